#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/Mp3.h"

namespace engine {

enum class AudioOutput {
    device,    ///< The system's sound device, or silence if there is none.
    loopback,  ///< Mixed only on request, into `Mixer::render`.
    none,
};

/// The sound device: one voice for music and a pool of voices for effects.
class Mixer {
public:
    using Clip = unsigned;
    static constexpr Clip kNoClip = 0;
    static constexpr int kEffectVoices = 24;
    static constexpr int kLoopbackRate = 44100;

    /// Null when that output cannot be had.
    static std::unique_ptr<Mixer> open(AudioOutput output);

    struct Device;
    explicit Mixer(std::unique_ptr<Device> device);
    ~Mixer();

    Clip addClip(const Pcm& pcm);

    /// With every voice busy, the effect that started first gives way.
    void playEffect(Clip clip);
    void stopEffects();

    void loopMusic(Clip clip) const;
    void pauseMusic() const;
    void resumeMusic() const;
    void stopMusic() const;

    /// Fills `stereo` with the next interleaved samples of a loopback output.
    void render(std::span<std::int16_t> stereo);

private:
    std::unique_ptr<Device> device_;
    std::vector<Clip> clips_;
    std::array<unsigned, kEffectVoices> effectVoices_{};  ///< The longest since it was started comes first.
    unsigned musicVoice_ = 0;
};

}  // namespace engine
