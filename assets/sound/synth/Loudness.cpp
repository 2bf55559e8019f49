/*
 * Measures loudness as the greatest mean power in a sliding window, after weighting for the ear
 * and a small speaker, and scales the sound towards a target under a peak limiter. Channels must
 * be present and equally long, since the first one's length sets the loops. One gain curve serves
 * them all, which keeps the stereo balance.
 */
#include "synth/Loudness.h"

#include <algorithm>
#include <cmath>

#include "synth/Stages.h"

namespace sound {
namespace {

constexpr double kSpeakerLowEnd = 140;
constexpr double kPresencePitch = 2000;
constexpr double kPresenceBoost = 0.5;

constexpr double kCeiling = 0.72;  // MP3 decoding overshoots the peaks that went in.
constexpr double kLookAhead = 0.002;
constexpr double kRelease = 0.02;
constexpr int kMatchingPasses = 3;  // Limiting takes back some of each pass's gain.

Signal asHeard(const Signal& signal) {
    Signal heard = signal | highPass(kSpeakerLowEnd);
    const Signal presence = heard | highPass(kPresencePitch, 0.5);
    // Pitches well above 2000 Hz count 1.5 times, or about 3.5 dB more.
    addTo(heard, presence, kPresenceBoost);
    return heard;
}

/// Lets each dip in `levels` recover gradually. It goes round twice, so that a loop's end agrees with its start.
void easeRecovery(Signal& levels, double time) {
    const double step = 1 / (time * kSampleRate);
    double eased = 1;
    for (int lap = 0; lap < 2; ++lap) {
        // The minimum means that easing can lower a level but not raise it, so the ceiling still
        // holds afterwards. `eased` carries over from the last sample into the second lap.
        for (double& level : levels) level = eased = std::min(level, eased + (1 - eased) * step);
    }
}

void amplifyAndLimit(Channels& channels, double factor) {
    Signal levels(channels.front().size(), 1);
    for (const Signal& channel : channels) {
        for (size_t i = 0; i < levels.size(); ++i) {
            // A peak that would reach 1.44 gets 0.72 / 1.44 = 0.5; anything below the ceiling gets
            // 1.
            levels[i] = std::min(levels[i], kCeiling / std::max(std::abs(channel[i]) * factor, kCeiling));
        }
    }
    // Run backwards, the recovery becomes a gradual drop that begins before the peak arrives.
    std::ranges::reverse(levels);
    easeRecovery(levels, kLookAhead);
    std::ranges::reverse(levels);
    easeRecovery(levels, kRelease);
    for (Signal& channel : channels) {
        for (size_t i = 0; i < levels.size(); ++i) channel[i] *= factor * levels[i];
    }
}

}  // namespace

double loudnessOf(const Channels& channels, double window) {
    Signal power(channels.front().size());
    for (const Signal& channel : channels) {
        const Signal heard = asHeard(channel);
        for (size_t i = 0; i < power.size(); ++i) power[i] += heard[i] * heard[i];
    }
    const size_t width = toSamples(window);
    double energy = 0;
    double loudest = 1e-12;
    for (size_t i = 0; i < power.size(); ++i) {
        energy += power[i] - (i >= width ? power[i - width] : 0);
        loudest = std::max(loudest, energy);
    }
    // The divisor is the full window even for a shorter sound: 0.1 s in a 0.4 s window reads 6 dB
    // below its own mean. `window` must round to at least one sample.
    return 10 * std::log10(loudest / static_cast<double>(width * channels.size()));
}

void matchLoudness(Channels& channels, double decibels, double window) {
    for (int pass = 0; pass < kMatchingPasses; ++pass) {
        amplifyAndLimit(channels, fromDecibels(decibels - loudnessOf(channels, window)));
    }
}

}  // namespace sound
