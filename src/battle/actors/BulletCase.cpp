/*
 * Drives one reusable ejected case: show launches it, and from then on update flies it, bounces it
 * or lets it lie until it hides itself and stops its own timer. The flip must be set before show,
 * which reads it to choose the direction of flight.
 */
#include "battle/actors/BulletCase.h"

#include "battle/actors/BattleShared.h"
#include "battle/actors/Droplet.h"
#include "core/Text.h"
#include "core/TextureManager.h"

namespace ghast {
namespace {

constexpr int kBackwardSpeed = 10;
constexpr int kUpwardSpeed = 17;
constexpr float kSpin = 30;
constexpr int kSlowestBounce = -3;
constexpr double kBounce = 0.7;
constexpr int kGroundTicks = 20;

}  // namespace

BulletCase::BulletCase() {
    setBulletType(kShell);
    setVisible(false);
}

void BulletCase::setBulletType(int type) { setFrame(TextureManager::loadFrame(formatText("bullet0%d.png", type))); }

void BulletCase::show(float x, float y) {
    vx = isFlippedX() ? kBackwardSpeed : -kBackwardSpeed;
    vy = kUpwardSpeed;
    groundTicks = 0;
    setPosition({x, y});
    setVisible(true);
    schedule(&BulletCase::update, kBattleTick);
}

void BulletCase::update(float /*elapsed*/) {
    // Looks one step ahead: at 5 above the ground with vy at -8, the case lands now instead of
    // sinking below the line.
    if (y() > groundLine() - static_cast<float>(vy)) {
        fly();
    } else {
        hitGround();
    }
    if (groundTicks > 0) lie();
}

void BulletCase::fly() {
    moveBy({static_cast<float>(vx) - WorldScroll::speedX, static_cast<float>(vy)});
    vy -= static_cast<int>(kGravity);
    setRotation(rotation() + (vx > 0 ? kSpin : -kSpin));
}

void BulletCase::hitGround() {
    setY(groundLine());
    setRotation(0);
    // A fall of -12 rebounds at 8, the fraction being cut off; from -3 upwards the case comes to
    // rest.
    if (vy < kSlowestBounce) {
        vy = static_cast<int>(-vy * kBounce);
    } else {
        vx = vy = 0;
        ++groundTicks;
    }
}

void BulletCase::lie() {
    moveBy({-WorldScroll::speedX, 0});
    // At rest the count rises both in hitGround and here, so it passes 20 on the eleventh update.
    if (++groundTicks <= kGroundTicks) return;
    groundTicks = 0;
    setVisible(false);
    unschedule(&BulletCase::update);
}

}  // namespace ghast
