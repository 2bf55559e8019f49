// Where things stand in the combat layer.
#pragma once

#include "core/FightControl.h"
#include "core/ScreenChanger.h"

namespace ghast {

// In layout points above the foot of the screen.
inline constexpr float kEnemyHeight = 81;
inline constexpr float kDropHeight = 82.5F;
inline constexpr float kShadowHeight = 85;
inline constexpr PerHero<float> kHeroHeight{79.5F, 82.5F};

/// A height is divided by the layer's scale, so that the ground keeps its place on the screen.
inline float groundY(float height) { return scpYInScene(height / FightControl::fightLayerScaleY); }
inline Vec2 onGround(float x, float height) { return {scpXInScene(x), groundY(height)}; }

/// Where the hero starts, and where he stays while the world scrolls.
inline Vec2 heroHome(int heroIndex) { return onGround(240, kHeroHeight[heroIndex]); }

}  // namespace ghast
