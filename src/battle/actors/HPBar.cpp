/*
 * Draws a boss's hit points by scaling one picture inside another; whoever changes currentHP calls
 * updateBar to show it.
 */
#include "battle/actors/HPBar.h"

#include <algorithm>

#include "core/ScreenChanger.h"
#include "core/TextureManager.h"

namespace ghast {

HPBar::HPBar(float max) : currentHP(max) {
    maxHP = max;
    setContentSize({108, 33});

    const auto addPicture = [this](std::string_view name, engine::Vec2 anchor, engine::Vec2 position) {
        engine::Sprite* picture = addChild(engine::Sprite::create(TextureManager::loadFrame(name)));
        picture->setAnchor(anchor);
        picture->setPosition(position);
        ScreenChanger::spriteChanger(*picture);
        return picture;
    };
    frame = addPicture("f_boss_hp0.png", {7.0F / 108, 9.0F / 33}, scpInScene(274.5F, 229));
    fill = addPicture("f_boss_hp1.png", {1, 0}, scpInScene(371, 224.5F));
}

void HPBar::updateBar() {
    // A negative value is written back as 0, while one above maxHP is kept and clipped just for
    // the drawing.
    currentHP = std::max(currentHP, 0.0F);
    // Outside boss mode the bar is there too, hidden, and may stand for nothing.
    const float share = maxHP > 0 ? std::min(currentHP / maxHP, 1.0F) : 0;
    // With 30 of 120 points left, the fill gets a quarter of the frame's horizontal scale.
    fill->setScaleX(share * frame->scaleX());
}

}  // namespace ghast
