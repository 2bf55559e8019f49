/*
 * Makes the sprites, menus, buttons and digit labels of the screens. Each new node goes through
 * place(), which sets its position and anchor and then gives it to the parent, so the pointer
 * handed back does not own the node. Frames are looked up by name during the call, so their atlas
 * has to be loaded by then.
 */
#include "core/Widgets.h"

#include <utility>

#include "core/MusicManager.h"
#include "core/ScreenChanger.h"
#include "core/Text.h"
#include "core/TextureManager.h"
#include "engine/Engine.h"

namespace ghast {
namespace {

constexpr float kDigitWidth = 16;
constexpr float kVeilScale = 6;

template <class Child>
Child* place(Node& parent, std::unique_ptr<Child> child, Vec2 position, Vec2 anchor, int zOrder = 0) {
    child->setPosition(position);
    child->setAnchor(anchor);
    return parent.addChild(std::move(child), zOrder);
}

}  // namespace

Sprite* addSprite(Node& parent, std::string_view frame, Vec2 position, Vec2 anchor, int zOrder) {
    return place(parent, Sprite::create(TextureManager::loadFrame(frame)), position, anchor, zOrder);
}

void showFrame(Sprite& sprite, std::string_view frame) { sprite.setFrame(TextureManager::loadFrame(frame)); }

void addVeil(Node& parent, Vec2 anchor, int opacity) {
    Sprite* veil = addSprite(parent, "achieveshadow.png", {}, anchor);
    veil->setScale(kVeilScale);
    veil->setOpacity(opacity);
}

Menu* addMenu(Node& parent, int zOrder) { return place(parent, Menu::create(), {}, kLowerLeft, zOrder); }

MenuItem* addButton(Menu& menu, std::string_view frame, Vec2 position, MenuItem::Callback onTap, Vec2 anchor) {
    return addButton(menu, frame, frame, position, std::move(onTap), anchor);
}

MenuItem* addButton(Menu& menu, std::string_view normal, std::string_view pressed, Vec2 position,
                    MenuItem::Callback onTap, Vec2 anchor) {
    auto item =
        MenuItem::create(TextureManager::loadFrame(normal), TextureManager::loadFrame(pressed), std::move(onTap));
    return place(menu, std::move(item), position, anchor);
}

void playButtonSound() { MusicManager::playSound("m_button.mp3"); }

NumberLabel* addDigitLabel(Node& parent, float cellHeight, Vec2 position, int zOrder) {
    // The cells start at '/', the character just before '0' in ASCII, so the digit 0 is in the
    // second cell.
    auto label = NumberLabel::create("", "numeral.png", {kDigitWidth, cellHeight}, '/');
    return place(parent, std::move(label), position, kLowerLeft, zOrder);
}

void showNumber(NumberLabel& label, int number) { label.setText(formatText("%d", number)); }

// Starts from the x scale alone and sets the result for the whole node. From 1 towards 2 with an
// ease of 4 it gives 1.25, then 1.4375. An ease of 0 would divide by zero.
float easeScale(Node& node, double target, double ease) {
    const double scale = node.scaleX();
    node.setScale(static_cast<float>(scale + (target - scale) / ease));
    return node.scaleX();
}

void correctAspect(Node& node) {
    const Size surface = engine::Engine::current().view().frameSize();
    // A surface of 1920 x 1080 gives 2 / 1.6875, about 1.185, so an x scale of 1 becomes about
    // 0.84. Each further call narrows the node again.
    const float stretch = (surface.width / ScreenChanger::screenWidth) / (surface.height / ScreenChanger::screenHeight);
    node.setScaleX(node.scaleX() / stretch);
}

}  // namespace ghast
