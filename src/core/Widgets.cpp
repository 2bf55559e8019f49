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

template <class Child>
Child* place(Node& parent, std::unique_ptr<Child> child, Vec2 position, Vec2 anchor, int zOrder = 0) {
    child->setPosition(position);
    child->setAnchor(anchor);
    return parent.addChild(std::move(child), zOrder);
}

}  // namespace

std::unique_ptr<Sprite> createSprite(std::string_view frame) {
    return Sprite::create(TextureManager::loadFrame(frame));
}

Sprite* addSprite(Node& parent, std::string_view frame, Vec2 position, Vec2 anchor, int zOrder) {
    return place(parent, createSprite(frame), position, anchor, zOrder);
}

void showFrame(Sprite& sprite, std::string_view frame) { sprite.setFrame(TextureManager::loadFrame(frame)); }

Menu* addMenu(Node& parent, int zOrder) { return place(parent, Menu::create(), {}, kLowerLeft, zOrder); }

std::unique_ptr<MenuItem> createButton(std::string_view frame, MenuItem::Callback onTap) {
    return createButton(frame, frame, std::move(onTap));
}

std::unique_ptr<MenuItem> createButton(std::string_view normal, std::string_view pressed, MenuItem::Callback onTap) {
    return MenuItem::create(TextureManager::loadFrame(normal), TextureManager::loadFrame(pressed), std::move(onTap));
}

MenuItem* addButton(Menu& menu, std::string_view frame, Vec2 position, MenuItem::Callback onTap, Vec2 anchor) {
    return addButton(menu, frame, frame, position, std::move(onTap), anchor);
}

MenuItem* addButton(Menu& menu, std::string_view normal, std::string_view pressed, Vec2 position,
                    MenuItem::Callback onTap, Vec2 anchor) {
    return place(menu, createButton(normal, pressed, std::move(onTap)), position, anchor);
}

void playButtonSound() { MusicManager::playSound("m_button.mp3"); }

std::unique_ptr<NumberLabel> createDigitLabel(float cellHeight) {
    return NumberLabel::create("", "numeral.png", {kDigitWidth, cellHeight}, '/');
}

NumberLabel* addDigitLabel(Node& parent, float cellHeight, Vec2 position, int zOrder) {
    return place(parent, createDigitLabel(cellHeight), position, kLowerLeft, zOrder);
}

void showNumber(NumberLabel& label, int number) { label.setText(formatText("%d", number)); }

float aspectCorrection() {
    const Size surface = engine::Engine::current().view().frameSize();
    return (surface.width / ScreenChanger::screenWidth) / (surface.height / ScreenChanger::screenHeight);
}

void correctAspect(Node& node) { node.setScaleX(node.scaleX() / aspectCorrection()); }

}  // namespace ghast
