#pragma once

#include <string_view>
#include <vector>

namespace ghast {

/// Sound effects and the background track, by file name, each subject to its switch in the options.
class MusicManager {
public:
    MusicManager() = delete;

    /// Preloads every effect.
    static void loadMusic();
    static void playSound(std::string_view file);
    /// Stops the effects.
    static void stopMusic();

    /// The battle's two tracks.
    static constexpr std::string_view kBattleTrack = "m_background.mp3";
    static constexpr std::string_view kBossTrack = "m_boss_appear.mp3";

    /// Plays a track in a loop.
    static void playBackMusic(std::string_view file);
    static void stopBackMusic();
    static bool isBackGroundMusicPlaying();

    /// Each effect and track that the game may play.
    static std::vector<std::string_view> everySound();
};

}  // namespace ghast
