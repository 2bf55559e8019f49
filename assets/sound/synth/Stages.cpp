/*
 * Each function here packs its settings into a Stage, and the work happens in place when that
 * Stage is applied to a signal. Curves are read from time zero at the signal's first sample.
 * Filter state starts afresh on each application, so one Stage can serve several signals. The
 * three filters share one loop and differ in the output they pick from it.
 */
#include "synth/Stages.h"

#include <algorithm>
#include <cmath>

namespace sound {
namespace {

constexpr size_t kSamplesPerRetune = 16;
constexpr int kEchoRepeats = 3;
constexpr double kEchoCutOff = 2800;

struct FilterTaps {
    double low;
    double band;
    double high;
};

/// A state-variable filter, which stays stable however fast it is swept.
Stage filter(Curve frequency, double resonance, double FilterTaps::*tap) {
    return {[=, frequency = std::move(frequency)](Signal& signal) {
        const double damping = 1 / resonance;
        double rate = 0;
        double scale = 0;
        double bandState = 0;
        double lowState = 0;
        for (size_t i = 0; i < signal.size(); ++i) {
            if (i % kSamplesPerRetune == 0) {
                // The tangent runs off to infinity at half the sample rate, so the cut-off is held
                // to 0.45 of it, 19845 Hz.
                rate = std::tan(std::numbers::pi * std::min(frequency(toSeconds(i)) / kSampleRate, 0.45));
                scale = 1 / (1 + rate * (rate + damping));
            }
            FilterTaps taps{};
            // `scale` solves for the high output directly, though it depends on the other two.
            // Band and low then follow from it in this order, and both states must keep their old
            // values until all three are known.
            taps.high = (signal[i] - (rate + damping) * bandState - lowState) * scale;
            taps.band = rate * taps.high + bandState;
            taps.low = rate * taps.band + lowState;
            bandState = 2 * taps.band - bandState;
            lowState = 2 * taps.low - lowState;
            signal[i] = taps.*tap;
        }
    }};
}

}  // namespace

Stage gain(Curve level) {
    return {[level = std::move(level)](Signal& signal) {
        for (size_t i = 0; i < signal.size(); ++i) signal[i] *= level(toSeconds(i));
    }};
}

Stage decay(double time) {
    return {[=](Signal& signal) {
        const double kept = std::exp(-1 / (time * kSampleRate));
        double level = 1;
        for (double& sample : signal) sample *= level *= kept;
        // An exponential does not reach zero by itself, so the last quarter is also faded, down to
        // exactly 0 on the final sample.
        fade(0, toSeconds(signal.size()) / 4).apply(signal);
    }};
}

Stage fade(double attack, double release) {
    return {[=](Signal& signal) {
        // A time of zero gives no samples, which skips the division by it. A signal shorter than
        // `attack` stops partway up: 0.05 s of a 0.1 s attack reaches about half.
        const size_t rise = std::min(toSamples(attack), signal.size());
        const size_t fall = std::min(toSamples(release), signal.size());
        for (size_t i = 0; i < rise; ++i) signal[i] *= toSeconds(i) / attack;
        for (size_t i = 0; i < fall; ++i) signal[signal.size() - 1 - i] *= toSeconds(i) / release;
    }};
}

Stage lowPass(Curve frequency, double resonance) { return filter(std::move(frequency), resonance, &FilterTaps::low); }

Stage highPass(Curve frequency, double resonance) { return filter(std::move(frequency), resonance, &FilterTaps::high); }

Stage bandPass(Curve frequency, double resonance) { return filter(std::move(frequency), resonance, &FilterTaps::band); }

Stage drive(double amount) {
    return {[=](Signal& signal) {
        // Dividing by the peak puts the loudest sample at tanh(amount), 0.76 for an amount of 1,
        // so a constant gain placed before this stage has no effect.
        const double push = amount / peakOf(signal);
        for (double& sample : signal) sample = std::tanh(sample * push);
    }};
}

Stage echo(double delay, double feedback) {
    return {[=](Signal& signal) {
        // Copied before any repeat is added, so the echoes come from the dry sound. The copy is
        // filtered again on each turn; with feedback 0.5 the levels are 0.5, 0.25 and 0.125.
        Signal repeat = signal;
        for (int i = 1; i <= kEchoRepeats; ++i) {
            lowPass(kEchoCutOff).apply(repeat);
            addTo(signal, repeat, std::pow(feedback, i), delay * i);
        }
    }};
}

}  // namespace sound
