#include "synth/Voice.h"

#include <algorithm>
#include <cmath>

#include "synth/Random.h"
#include "synth/Stages.h"

namespace sound {
namespace {

constexpr double kOpenShare = 0.55;  // Of each period; less sounds more strained.
constexpr double kShimmerPerJitter = 4;
constexpr std::array<double, 3> kMouthBandwidths{100, 120, 170};
constexpr std::array<double, 2> kThroatResonances{3400, 4400};
constexpr double kThroatBandwidth = 320;

// A raised voice is brighter than a speaking one; without this edge, cries sound muffled.
constexpr double kEdgePitch = 1700;
constexpr double kEdge = 4;

Signal glottalPulses(const Utterance& utterance) {
    Signal out(toSamples(utterance.length));
    double phase = 0;
    double detune = 1;
    double strength = 1;
    bool weakPulse = false;
    for (size_t i = 0; i < out.size(); ++i) {
        phase += utterance.pitch(toSeconds(i)) * detune / kSampleRate;
        if (phase >= 1) {
            phase -= 1;
            weakPulse = !weakPulse;
            detune = 1 + randomBetween(-utterance.jitter, utterance.jitter);
            strength =
                (weakPulse ? 1 - utterance.growl : 1) * (1 - randomBetween(0, utterance.jitter * kShimmerPerJitter));
        }
        // The slope of the air flow: it swells while the folds open, and ends sharply as they snap shut.
        const double open = phase / kOpenShare;
        const double slope = open < 1 ? open * (2 - 3 * open) : 0;
        out[i] = slope * strength + randomBetween(-1, 1) * utterance.breath * (open < 1 ? 1 : 0.4);
    }
    return out;
}

Curve formantTrack(const Utterance& utterance, size_t formant) {
    return Curve([&utterance, formant](double time) {
        const size_t last = utterance.vowels.size() - 1;
        const double position = time / utterance.length * static_cast<double>(last);
        const auto from = static_cast<size_t>(position);
        const Vowel& next = utterance.vowels[std::min(from + 1, last)];
        return std::lerp(utterance.vowels[from][formant], next[formant], position - std::floor(position)) /
               utterance.size;
    });
}

/// Lifts one band and passes what lies below it, so that resonators in a row weigh the formants as a mouth does.
void resonate(Signal& signal, const Curve& frequency, double bandwidth) {
    const double radius = std::exp(-std::numbers::pi * bandwidth / kSampleRate);
    double last = 0;
    double beforeLast = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        const double pull = 2 * radius * std::cos(kTau * frequency(toSeconds(i)) / kSampleRate);
        signal[i] = (1 - pull + radius * radius) * signal[i] + pull * last - radius * radius * beforeLast;
        beforeLast = last;
        last = signal[i];
    }
}

}  // namespace

Signal voice(const Utterance& utterance) {
    Signal out = glottalPulses(utterance);
    for (size_t i = 0; i < kMouthBandwidths.size(); ++i) resonate(out, formantTrack(utterance, i), kMouthBandwidths[i]);
    for (double frequency : kThroatResonances) resonate(out, frequency / utterance.size, kThroatBandwidth);
    const Signal upperFormants = out | highPass(kEdgePitch / utterance.size);
    addTo(out, upperFormants, kEdge);
    return std::move(out) | highPass(110) | gain(utterance.level);
}

}  // namespace sound
