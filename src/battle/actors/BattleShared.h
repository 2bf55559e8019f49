#pragma once

// Two values that belong to the battle's layers but that the actors use too. The layers derive from these, which gives
// the values their names there (FightScene1::speedX, LayerController::cdTime) without any actor including a layer.

namespace ghast {

struct WorldScroll {
    /// How far the world slides to the left on each tick, in design-resolution units; negative slides it to the right.
    static inline float speedX = 0;
};

struct DodgeCooldown {
    /// Seconds since the last dodge, or -1 while the hero may dodge.
    static inline float cdTime = -1;
};

}  // namespace ghast
