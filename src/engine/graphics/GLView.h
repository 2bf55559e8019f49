#pragma once

#include "engine/Geometry.h"

namespace engine {

/// The host's surface, and the design resolution that is stretched onto the whole of it.
class GLView {
public:
    /// In framebuffer pixels. Never 0: an empty surface keeps the size that it had before.
    Size frameSize() const { return frameSize_; }
    bool isEmpty() const { return isEmpty_; }

    void setFrameSize(int width, int height) {
        isEmpty_ = width <= 0 || height <= 0;
        if (!isEmpty_) frameSize_ = {static_cast<float>(width), static_cast<float>(height)};
    }

    Size designSize() const { return designSize_; }
    void setDesignSize(Size size) { designSize_ = size; }

    /// The part of the design area that is on the screen: with an exact fit, all of it.
    Rect visibleRect() const { return {0, 0, designSize_.width, designSize_.height}; }

    /// From surface pixels, which are measured from the top left.
    Vec2 toDesign(Vec2 pixel) const {
        return {pixel.x * (designSize_.width / frameSize_.width),
                designSize_.height - pixel.y * (designSize_.height / frameSize_.height)};
    }

    Vec2 toSurface(Vec2 point) const {
        return {point.x * (frameSize_.width / designSize_.width),
                (designSize_.height - point.y) * (frameSize_.height / designSize_.height)};
    }

private:
    Size designSize_{960, 640};
    Size frameSize_ = designSize_;
    bool isEmpty_ = true;
};

}  // namespace engine
