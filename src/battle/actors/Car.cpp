/*
 * Animates a car from a single battle tick: body and wheels bob without end, while the car's place
 * follows driveSpeed or, when that is 0, the mission's distance. A rise in
 * FightControl::missionRob starts the marker, which climbs, spins and fades until it hides itself.
 * shownRob holds the count already announced.
 */
#include "battle/actors/Car.h"

#include "battle/actors/BattlePhase.h"
#include "battle/actors/BattleShared.h"
#include "core/ScreenChanger.h"
#include "core/Widgets.h"

namespace ghast {
namespace {

// They add up to zero, so the bob ends each round of six ticks where it began; other values could
// make the car creep up or down.
constexpr std::array<float, 6> moveCarSpeedY{3, 2, 1, -1, -2, -3};
constexpr float kWheelDegreesPerTick = 3;

constexpr Vec2 kMarkerStart = scpInScene(20, 10);
constexpr float kMarkerGoalY = scpYInScene(80);
constexpr float kMarkerEndY = scpYInScene(75);
constexpr float kMarkerDegreesPerTick = 12;

}  // namespace

Car::Car()
    : carBody(addSprite(*this, "car.png")),
      wheels{addSprite(*this, "carwheel.png", scpInScene(23, -35)),
             addSprite(*this, "carwheel.png", scpInScene(-23, -35))},
      robMarker(addSprite(*this, "f_modebob.png")) {
    setPosition(scpInScene(50, 130));
    robMarker->setVisible(false);
    schedule(&Car::update, kBattleTick);
}

void Car::update(float) {
    // Several deliveries within one tick raise one marker, and a later one restarts a marker that
    // is still rising.
    if (shownRob < FightControl::missionRob) {
        showMedicine();
        shownRob = FightControl::missionRob;
    }

    moveCar(moveCarSpeedY[bobCount] / 2);
    bobCount = (bobCount + 1) % static_cast<int>(moveCarSpeedY.size());

    if (driveSpeed != 0) {
        drive();
    } else if (FightControl::missionDistance > FightControl::kScrollingDistance) {
        // Sets the place outright instead of adding to it, so no error builds up while the car is
        // parked.
        setX(scpXInScene(250 - kPointsPerDistance * FightControl::missionDistance));
    }

    if (robMarker->isVisible()) raiseMarker();
}

void Car::moveCar(float dy) {
    carBody->moveBy({0, dy});
    for (Sprite* wheel : wheels) wheel->moveBy({0, dy / 2});
}

void Car::drive() {
    const float turn = driveSpeed > 0 ? kWheelDegreesPerTick : -kWheelDegreesPerTick;
    for (Sprite* wheel : wheels) wheel->setRotation(wheel->rotation() + turn);
    moveBy({driveSpeed - WorldScroll::speedX, 0});
}

void Car::showMedicine() {
    robMarker->setVisible(true);
    robMarker->setPosition(kMarkerStart);
    robMarker->setRotation(0);
    robMarker->setOpacity(kOpaque);
}

void Car::raiseMarker() {
    // An eighth of the remaining way per tick gets ever closer to the goal without arriving, hence
    // the separate end line just below it.
    const float y = robMarker->y() + (kMarkerGoalY - robMarker->y()) / 8;
    // Falls from 1 at the start towards 0 at the goal. After the first step 7/8 is left, so the
    // opacity is about 0.875 * 200 + 55 = 230.
    const float shareToGo = (kMarkerGoalY - y) / (kMarkerGoalY - kMarkerStart.y);
    robMarker->setY(y);
    robMarker->setOpacity(static_cast<int>(shareToGo * 200 + 55));
    robMarker->setRotation(robMarker->rotation() + kMarkerDegreesPerTick);
    if (y > kMarkerEndY) robMarker->setVisible(false);
}

}  // namespace ghast
