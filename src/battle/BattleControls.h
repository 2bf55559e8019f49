// For a host that has no fingers to play with: where to touch the running battle. The game itself knows only touches.
#pragma once

#include <optional>

#include "engine/Geometry.h"

namespace ghast {

enum class BattleControl { shift, left, right, dodge, stick, gun, pause, bloodBag, bomb, buyBullets, resume };

/// Whether the running scene is a battle whose buttons take touches: not one that is paused, over or being left, or
/// whose hero is dying.
bool doesBattleAcceptTouches();

/// The middle of the control on the screen, in the design resolution; nothing unless it would take a touch now.
/// `resume` does while the pause dialog stands, and the others while doesBattleAcceptTouches().
std::optional<engine::Vec2> findBattleControl(BattleControl control);

}  // namespace ghast
