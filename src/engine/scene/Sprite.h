#pragma once

#include <string_view>

#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tint.h"

namespace engine {

/// A node that shows one frame, anchored at its centre. Without a frame it draws nothing.
class Sprite : public Node, public Tint {
public:
    static std::unique_ptr<Sprite> create(FramePtr frame = nullptr);
    /// Shows a whole picture file, as a frame with the file's name.
    static std::unique_ptr<Sprite> createFromFile(std::string_view name);

    explicit Sprite(FramePtr frame = nullptr);

    const FramePtr& frame() const { return frame_; }
    /// The frame brings its own size, the untrimmed one.
    void setFrame(FramePtr frame);

    /// Shows only this rectangle of the texture, measured from its top left corner, and takes its size.
    void setTextureRect(Rect rect);

    /// A flip mirrors the picture inside its own box: anchor, position and children stay.
    bool isFlippedX() const { return isFlippedX_; }
    void setFlippedX(bool flipped) { isFlippedX_ = flipped; }

protected:
    void draw(DrawList& list, const Transform& toScreen) const override;

private:
    FramePtr frame_;
    Rect region_;
    Vec2 inset_;
    bool isFlippedX_ = false;
};

}  // namespace engine
