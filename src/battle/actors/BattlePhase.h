// Whether the hero walks across a still screen or the world scrolls past him.
#pragma once

#include "core/FightControl.h"

namespace ghast {

/// The world scrolls this many layout points for each unit of the mission's distance.
inline constexpr float kPointsPerDistance = 5;

/// Where the street of rob mode ends, with the medicine cabinet in view.
inline constexpr float kRobStreetLength = 200;

/// Battle mode and boss mode are fought on one screen from start to end.
inline bool canWorldScroll() { return FightControl::fightMode != kBattleMode && FightControl::fightMode != kBossMode; }

inline bool isFixedScreenPhase() {
    return !canWorldScroll() || FightControl::missionDistance < FightControl::kScrollingDistance;
}

/// Here the world stands still again, and the hero walks the rest of the way to the cabinet.
inline bool isAtEndOfRobStreet() {
    return FightControl::fightMode == kRobMode && FightControl::missionDistance > kRobStreetLength;
}

}  // namespace ghast
