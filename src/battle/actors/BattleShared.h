#pragma once

// Two values that belong to the battle's layers but that the actors use too. The layers derive from these, which gives
// the values their names there (FightScene1::speedX, LayerController::cdTime) without any actor including a layer.

namespace ghast {

/// Seconds between two ticks of the battle's logic.
inline constexpr float kBattleTick = 0.025F;

// An action is a step counter: 0 starts it, and it is negative while the action does not run.
inline constexpr int kStepOff = -2;   ///< Cut off or reset.
inline constexpr int kStepDone = -1;  ///< Ran to its end.

struct WorldScroll {
    /// How far the world slides to the left on each tick, in design-resolution units; negative slides it to the right.
    static inline float speedX = 0;
};

struct DodgeCooldown {
    /// Seconds since the last dodge, or -1 while the hero may dodge.
    static inline float cdTime = -1;
};

}  // namespace ghast
