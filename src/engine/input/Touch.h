#pragma once

#include "engine/Geometry.h"

namespace engine {

/// The numbers are those that the host passes.
enum class TouchPhase { began = 0, moved = 1, ended = 2, cancelled = 3 };

struct Touch {
    int id = 0;     ///< The same from a finger's beginning to its end; used again afterwards.
    Vec2 location;  ///< In the design resolution, from the lower left of the screen.
};

}  // namespace engine
