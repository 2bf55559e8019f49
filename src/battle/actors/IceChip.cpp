/*
 * Throws ice chips that fly, bounce, come to rest and vanish. show gives a chip a random speed and
 * schedules update, which flies it or hands it to hitGround, and rest finally hides and
 * unschedules it. IceChipRing makes its chips once and launches them again in pairs.
 */
#include "battle/actors/IceChip.h"

#include "battle/actors/BattleShared.h"
#include "battle/actors/Droplet.h"
#include "core/Random.h"
#include "core/Text.h"
#include "core/TextureManager.h"

namespace ghast {
namespace {

constexpr float kSpin = 30;
constexpr float kSlowestBounce = -7;
constexpr float kBounce = 0.7F;
constexpr int kRestTicks = 20;

}  // namespace

IceChip::IceChip() : Sprite(TextureManager::loadFrame(formatText("w_ice_die0%d.png", randomRoll(100, 3)))) {
    setVisible(false);
}

void IceChip::show(float x, float y) {
    vx = randomSigned() * 5 + 7;
    vx *= randomSign();
    vy = randomSigned() * 5 + 15;
    restTicks = 0;
    setPosition({x, y});
    setVisible(true);
    schedule(&IceChip::update, kBattleTick);
}

void IceChip::update(float) {
    // Asks whether the next move stays above the ground: a chip 5 above it with vy at -7 lands
    // instead.
    if (y() > groundLine() - vy) {
        fly();
    } else {
        hitGround();
    }
    if (restTicks > 0) rest();
}

void IceChip::fly() {
    moveBy({vx - WorldScroll::speedX, vy});
    vy -= kGravity;
    setRotation(rotation() + (vx > 0 ? kSpin : -kSpin));
}

void IceChip::hitGround() {
    setY(groundLine());
    if (vy < kSlowestBounce) {
        vy *= -kBounce;
    } else {
        vx = 0;
        vy = 0;
        ++restTicks;
    }
}

void IceChip::rest() {
    moveBy({-WorldScroll::speedX, 0});
    // hitGround counts too in each resting update, so the count rises by two and the chip vanishes
    // at the eleventh.
    if (++restTicks > kRestTicks) {
        restTicks = 0;
        setVisible(false);
        unschedule(&IceChip::update);
    }
}

IceChipRing::IceChipRing(int chipCount) {
    for (int chip = 0; chip < chipCount; ++chip) iceChips.push_back(addChild(IceChip::createIceChip()));
}

void IceChipRing::showPair(float x, float y) {
    iceChips[iceChipIndex]->show(x, y);
    // Needs an even number of chips, or the last index would have no neighbour.
    iceChips[iceChipIndex + 1]->show(x, y);
    iceChipIndex = (iceChipIndex + 2) % iceChips.size();
}

}  // namespace ghast
