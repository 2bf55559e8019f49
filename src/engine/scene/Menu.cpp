/*
 * Turns touches into presses of the child items. A touch that begins on a pressable item stores it
 * in held_, later events look it up again through heldItem, and the end or a cancellation clears
 * it. Opacity and colour set on the menu are copied to its items.
 */
#include "engine/scene/Menu.h"

namespace engine {

Menu::Menu() { setPosition({contentSize().width / 2, contentSize().height / 2}); }

template <class Visit>
void Menu::forEachItem(Visit visit) const {
    for (const auto& child : children()) {
        if (auto* item = dynamic_cast<MenuItem*>(child.get())) visit(*item);
    }
}

void Menu::onEnter() {
    Layer::onEnter();
    listenToSingleTouches(kTouchPriority, Swallow::yes);
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (held_) return false;
    forEachItem([&](MenuItem& item) {
        // The visit cannot stop early, so the test of held_ makes the first match win and skips
        // the rest.
        if (held_ || !canPress(item, touch.location)) return;
        held_ = &item;
        item.showPressed(true);
    });
    return held_ != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (MenuItem* item = heldItem()) item->showPressed(canPress(*item, touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    const MenuItem* item = heldItem();
    // The item is looked up first because this call clears held_. Releasing before the callback
    // means that the callback finds the menu ready for another touch.
    onTouchCancelled(touch);
    if (item && item->callback_ && canPress(*item, touch.location)) item->callback_();
}

void Menu::onTouchCancelled(const Touch& /*touch*/) {
    if (MenuItem* item = heldItem()) item->showPressed(false);
    held_ = nullptr;
}

bool Menu::canPress(const MenuItem& item, Vec2 location) const {
    return isEnabled_ && item.isEnabled() && item.isVisibleInTree() && item.covers(location);
}

MenuItem* Menu::heldItem() const {
    MenuItem* found = nullptr;
    forEachItem([&](MenuItem& item) {
        // Only addresses are compared, so a held_ that points to a removed item is never
        // dereferenced.
        if (&item == held_) found = &item;
    });
    return found;
}

void Menu::onOpacityChanged() {
    forEachItem([this](MenuItem& item) { item.setOpacity(opacity()); });
}

void Menu::onColorChanged() {
    forEachItem([this](MenuItem& item) { item.setColor(color()); });
}

}  // namespace engine
