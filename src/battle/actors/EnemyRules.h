#pragma once

// What the enemies have in common.

#include <algorithm>
#include <array>

#include "core/FightControl.h"
#include "core/Text.h"
#include "core/TextureManager.h"

namespace ghast {

/// What a hit of the hero's really takes off an enemy.
inline float poweredDamage(float damage) { return FightControl::isDropPowerUp ? damage * 2 : damage; }

/// Whether `x` lies within `reach` of the hero, the edges included.
inline bool isNearHero(float x, float reach) {
    return x >= FightControl::heroCenterX - reach && x <= FightControl::heroCenterX + reach;
}

/// A blow that lands on the hero. God mode takes it without a flinch.
inline void strikeHero(float damage) {
    if (FightControl::isDropGodMode) return;
    FightControl::currentHP() = std::max(FightControl::currentHP() - damage, 0.0F);
    FightControl::isHeroHurt = true;
}

/// Counts and pays for a dead walker or dog. Half a coin is lost.
inline void rewardKill(double coins) {
    constexpr int kExperiencePerKill = 4;
    FightControl::heroExp[FightControl::heroType] += kExperiencePerKill;
    FightControl::totalMoney = static_cast<int>(FightControl::totalMoney + coins);
    FightControl::achieveMoney = static_cast<int>(FightControl::achieveMoney + coins);
    ++FightControl::missionKillWalker;
    ++FightControl::achieveKill;
}

/// How a block of ice trembles sideways, tick by tick, before it thaws.
inline constexpr std::array<float, 4> kIceTremor{-5, 5, 5, -5};

/// Walkers and the dog burn away in the same pictures.
inline constexpr int kBurntDeathFrames = 8;
inline engine::FramePtr burntDeathFrame(bool byLaser, int step) {
    return TextureManager::loadFrame(formatText("w_die%s00%d.png", byLaser ? "laser" : "fire", step));
}

}  // namespace ghast
