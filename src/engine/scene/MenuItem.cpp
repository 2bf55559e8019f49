/*
 * Builds a button from two sprites and shows one of them at a time. The sprites are children, so
 * the node owns them and the two fields merely point to them; opacity and colour are handed on to
 * both.
 */
#include "engine/scene/MenuItem.h"

namespace engine {

std::unique_ptr<MenuItem> MenuItem::create(FramePtr normal, FramePtr pressed, Callback callback) {
    return std::make_unique<MenuItem>(std::move(normal), std::move(pressed), std::move(callback));
}

MenuItem::MenuItem(FramePtr normal, FramePtr pressed, Callback callback)
    : normal_(addPicture(std::move(normal))), pressed_(addPicture(std::move(pressed))), callback_(std::move(callback)) {
    setAnchor({0.5F, 0.5F});
    setContentSize(normal_->contentSize());
    // Both sprites start out visible, so the pressed one has to be hidden here.
    showPressed(false);
}

Sprite* MenuItem::addPicture(FramePtr frame) {
    Sprite* picture = addChild(Sprite::create(std::move(frame)));
    // A sprite is anchored at its centre by default, which would put its middle on the item's
    // corner.
    picture->setAnchor({0, 0});
    return picture;
}

void MenuItem::showPressed(bool pressed) {
    normal_->setVisible(!pressed);
    pressed_->setVisible(pressed);
}

void MenuItem::onOpacityChanged() {
    for (Sprite* picture : {normal_, pressed_}) picture->setOpacity(opacity());
}

void MenuItem::onColorChanged() {
    for (Sprite* picture : {normal_, pressed_}) picture->setColor(color());
}

}  // namespace engine
