/*
 * Plays effects and the looping background track through the engine's audio, checking the player's
 * sound and music switches before starting either. Effects are preloaded together, while a track
 * is preloaded when it is first asked for.
 */
#include "core/MusicManager.h"

#include "core/FightControl.h"
#include "engine/Engine.h"

namespace ghast {
namespace {

// Drives both the preloading and everySound, so an effect left out here is neither loaded ahead
// nor listed.
constexpr std::string_view kEffects[]{
    "m_bullet_out.mp3",    "m_button.mp3",         "m_gun_ak47.mp3",       "m_gun_handgun.mp3",
    "m_gun_ice.mp3",       "m_gun_laser.mp3",      "m_gun_shotgun.mp3",    "m_hero_die.mp3",
    "m_hero_hurt.mp3",     "m_hero_levelup.mp3",   "m_mission.mp3",        "m_shift.mp3",
    "m_stick.mp3",         "m_walker_ice_die.mp3", "m_walker_laser.mp3",   "m_walker_stick.mp3",
    "m_hero_dodge.mp3",    "m_walker_appear0.mp3", "m_walker_appear1.mp3", "m_walker_appear2.mp3",
    "m_walker_die0.mp3",   "m_walker_die1.mp3",    "m_walker_die2.mp3",    "m_boss_attack0.mp3",
    "m_boss_attack10.mp3", "m_boss_attack11.mp3",  "m_boss_attack12.mp3",  "m_boss_attack2.mp3",
    "m_boss_die0.mp3",     "m_boss_die1.mp3",      "m_boss_die2.mp3",      "m_hero_die1.mp3",
    "m_hero_hurt1.mp3",    "m_gun_ak471.mp3",      "m_gun_ice1.mp3",       "m_gun_shotgun1.mp3",
    "m_mission_fail.mp3",  "m_slot_stop.mp3",      "m_slot_add_coins.mp3", "m_slot_add_coins2.mp3"};

/// Loaded when a battle starts one.
constexpr std::string_view kTracks[]{MusicManager::kBattleTrack, MusicManager::kBossTrack};

engine::Audio& audio() { return engine::Engine::current().audio(); }

}  // namespace

void MusicManager::loadMusic() {
    for (const std::string_view effect : kEffects) audio().preload(effect);
}

void MusicManager::playSound(std::string_view file) {
    if (FightControl::isSoundOn) audio().playEffect(file);
}

// Concerns effects only, and works whatever the sound switch says; the track is stopped by
// stopBackMusic.
void MusicManager::stopMusic() { audio().stopEffects(); }

void MusicManager::playBackMusic(std::string_view file) {
    // Done even with the music switched off, so the track is already requested from the audio
    // engine if the player turns music on later.
    audio().preload(file);
    if (FightControl::isMusicOn) audio().playMusic(file);
}

// Does nothing while the music switch is off, so code that turns the switch off has to call this
// first, while isMusicOn is still true.
void MusicManager::stopBackMusic() {
    if (FightControl::isMusicOn) audio().stopMusic();
}

bool MusicManager::isBackGroundMusicPlaying() { return audio().isMusicPlaying(); }

// Effects come first, then the battle tracks. The views point at string literals, so they stay
// valid for the whole run.
std::vector<std::string_view> MusicManager::everySound() {
    std::vector<std::string_view> every(std::begin(kEffects), std::end(kEffects));
    every.insert(every.end(), std::begin(kTracks), std::end(kTracks));
    return every;
}

}  // namespace ghast
