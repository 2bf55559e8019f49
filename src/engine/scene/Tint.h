#pragma once

#include <algorithm>

#include "engine/Color.h"

namespace engine {

/// The opacity and colour of one node. They do not reach its children, except from a menu to its items and their
/// pictures.
class Tint {
public:
    virtual ~Tint() = default;

    int opacity() const { return opacity_; }
    /// From 0 (clear) to 255; values beyond are brought into that range.
    void setOpacity(int opacity) {
        opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
        onOpacityChanged();
    }

    Color color() const { return color_; }
    void setColor(Color color) {
        color_ = color;
        onColorChanged();
    }

protected:
    Rgba vertexColor() const { return premultiplied(color_, opacity_); }

    virtual void onOpacityChanged() {}
    virtual void onColorChanged() {}

private:
    Color color_;
    std::uint8_t opacity_ = 255;
};

}  // namespace engine
