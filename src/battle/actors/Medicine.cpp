#include "battle/actors/Medicine.h"

#include <algorithm>

#include "battle/actors/BattlePhase.h"
#include "core/ScreenChanger.h"
#include "core/Widgets.h"

namespace ghast {
namespace {

float xAtDistance(float distance) { return scpXInScene(1300 - kPointsPerDistance * distance); }

}  // namespace

Medicine::Medicine() {
    // A battle may be retried at the end of the street, where the cabinet no longer follows the distance.
    setPosition({xAtDistance(std::min(FightControl::missionDistance, kRobStreetLength)), scpYInScene(70)});
    addSprite(*this, "medicine.png", {}, kLowerLeft)->setScale(1.3F);
    schedule(&Medicine::update);
}

void Medicine::update(float) {
    if (FightControl::missionDistance < kRobStreetLength) setX(xAtDistance(FightControl::missionDistance));
}

}  // namespace ghast
