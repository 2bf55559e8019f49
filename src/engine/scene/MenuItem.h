#pragma once

#include <functional>

#include "engine/scene/Sprite.h"

namespace engine {

/// A button of a menu, anchored at its centre and as large as its normal picture. Both pictures stand at its lower
/// left corner.
class MenuItem : public Node, public Tint {
public:
    using Callback = std::function<void()>;

    static std::unique_ptr<MenuItem> create(FramePtr normal, FramePtr pressed, Callback callback);

    MenuItem(FramePtr normal, FramePtr pressed, Callback callback);

    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled) { isEnabled_ = enabled; }

    Sprite& pressedPicture() const { return *pressed_; }

private:
    friend class Menu;

    Sprite* addPicture(FramePtr frame);
    void showPressed(bool pressed);
    void onOpacityChanged() override;
    void onColorChanged() override;

    Sprite* normal_;
    Sprite* pressed_;
    Callback callback_;
    bool isEnabled_ = true;
};

}  // namespace engine
