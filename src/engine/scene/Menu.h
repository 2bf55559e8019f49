#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace engine {

/// A layer whose children are menu items. It starts at the centre of the screen.
///
/// While it is enabled and on show it claims and swallows a touch that begins on an item, one touch at a time. The
/// item looks pressed while the finger is on it, and fires if the finger lifts there.
class Menu : public Layer, public Tint {
public:
    static constexpr int kTouchPriority = -128;

    static std::unique_ptr<Menu> create() { return std::make_unique<Menu>(); }

    Menu();

    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled) { isEnabled_ = enabled; }

    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    template <class Visit>
    void forEachItem(Visit visit) const;
    bool canPress(const MenuItem& item, Vec2 location) const;
    /// The item on which the followed touch began, unless it has been removed since.
    MenuItem* heldItem() const;
    void onOpacityChanged() override;
    void onColorChanged() override;

    const MenuItem* held_ = nullptr;
    bool isEnabled_ = true;
};

}  // namespace engine
