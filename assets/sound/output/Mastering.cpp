/*
 * Brings rendered sound to a fixed loudness. Effects are first cleared of rumble, trimmed and
 * faded, and their loudness is set last because those steps change it. Music is neither cut nor
 * faded, which would break its loop.
 */
#include "output/Mastering.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "synth/Loudness.h"
#include "synth/Stages.h"

namespace sound {
namespace {

constexpr double kEffectDecibels = -16;
constexpr double kEffectWindow = 0.15;  // About as long as the ear sums up a short sound.
constexpr double kMusicDecibels = -23;
constexpr double kMusicWindow = 3;

constexpr double kRumblePitch = 45;
constexpr double kSilentStartDecibels = -36;
constexpr double kSilentTailDecibels = -48;

void trimSilence(Signal& signal) {
    const double peak = peakOf(signal);
    const auto above = [peak](double decibels) {
        return [floor = peak * fromDecibels(decibels)](double sample) { return std::abs(sample) > floor; };
    };
    // `base()` points just past the last sample above the floor. In a silent effect the floor is 0
    // and nothing exceeds it, so everything is erased here and the check below throws.
    signal.erase(std::find_if(signal.rbegin(), signal.rend(), above(kSilentTailDecibels)).base(), signal.end());
    signal.erase(signal.begin(), std::ranges::find_if(signal, above(kSilentStartDecibels)));
    if (signal.empty()) throw std::runtime_error("the effect is silent");
}

}  // namespace

Channels masterEffect(Signal effect, double trimDecibels) {
    // Done before trimming, or low rumble could raise the peak and pass for sound.
    highPass(kRumblePitch).apply(effect);
    trimSilence(effect);
    // Trimming can cut the wave away from zero, so short fades keep the new ends from clicking.
    Channels mono{std::move(effect) | fade(0.0004, 0.02)};
    matchLoudness(mono, kEffectDecibels + trimDecibels, kEffectWindow);
    return mono;
}

Channels masterMusic(Channels track) {
    matchLoudness(track, kMusicDecibels, kMusicWindow);
    return track;
}

}  // namespace sound
