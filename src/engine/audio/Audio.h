#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/NameMap.h"
#include "engine/audio/Mixer.h"

namespace engine {

class Assets;

/// Sound effects and one looping music track, by the names of their MP3 files.
///
/// It behaves the same with and without a sound device, so what the game does never depends on one.
class Audio {
public:
    Audio(Assets& assets, AudioOutput output) : assets_(assets), mixer_(Mixer::open(output)) {}

    /// Decodes an effect or a track now, so that its first playing does not have to.
    void preload(std::string_view name) { clipFor(name); }

    void playEffect(std::string_view name);
    void stopEffects();

    void playMusic(std::string_view name);
    void stopMusic();
    void pauseMusic();
    /// Goes on with a paused track; does nothing otherwise.
    void resumeMusic();
    bool isMusicPlaying() const { return music_ == Music::playing; }

    /// Lets go of the device and of everything loaded.
    void end();

    /// Null while there is no output.
    Mixer* mixer() { return mixer_.get(); }

    /// Told the name of every effect and track that starts.
    std::function<void(std::string_view)> onPlay;

private:
    enum class Music { stopped, playing, paused };

    /// Nothing for a file that is missing or damaged.
    std::optional<Mixer::Clip> clipFor(std::string_view name);
    std::optional<Mixer::Clip> load(std::string_view name);

    Assets& assets_;
    std::unique_ptr<Mixer> mixer_;
    NameMap<std::optional<Mixer::Clip>> clips_;
    Music music_ = Music::stopped;
};

}  // namespace engine
