#include "synth/Sources.h"

#include <cmath>
#include <complex>
#include <utility>

#include "synth/Random.h"

namespace sound {
namespace {

constexpr double kHighestMode = 17000;
constexpr double kRingsToSilence = 7;  // 60 dB down.
constexpr double kPickPosition = 0.13;

/// Calls `wave(cycles so far, cycles per sample, time)` for each sample.
template <class Wave>
Signal oscillate(double length, const Curve& pitch, Wave wave) {
    Signal out(toSamples(length));
    double cycles = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double time = toSeconds(i);
        const double step = pitch(time) / kSampleRate;
        out[i] = wave(cycles, step, time);
        cycles += step;
    }
    return out;
}

/// What rounds off a sawtooth's jump so that it does not alias.
double edgeCorrection(double phase, double step) {
    if (phase < step) return -std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return std::pow(1 - (1 - phase) / step, 2);
    return 0;
}

/// One period of a string just let go: a narrow pulse, roughened by the pick.
Signal pickedShape(size_t period, double brightness) {
    Signal shape(period);
    double smoothed = 0;
    double sum = 0;
    for (size_t i = 0; i < period; ++i) {
        const double pulse = static_cast<double>(i) < kPickPosition * static_cast<double>(period) ? 1 : 0;
        smoothed += (pulse + randomBetween(-0.3, 0.3) - smoothed) * std::lerp(0.02, 0.8, brightness * brightness);
        shape[i] = smoothed;
        sum += smoothed;
    }
    for (double& sample : shape) sample -= sum / static_cast<double>(period);
    return shape;
}

}  // namespace

Signal sine(double length, const Curve& pitch) {
    return oscillate(length, pitch, [](double cycles, double, double) { return std::sin(kTau * cycles); });
}

Signal saw(double length, const Curve& pitch) {
    return oscillate(length, pitch, [](double cycles, double step, double) {
        const double phase = cycles - std::floor(cycles);
        return 2 * phase - 1 - edgeCorrection(phase, step);
    });
}

Signal noise(double length) {
    Signal out(toSamples(length));
    for (double& sample : out) sample = randomBetween(-1, 1);
    return out;
}

Signal harmonics(double length, const Curve& pitch, std::span<const double> levels) {
    return oscillate(length, pitch, [levels](double cycles, double, double) {
        // Each harmonic follows from the two below it, which is far cheaper than a sine apiece.
        const double twiceCosine = 2 * std::cos(kTau * cycles);
        double harmonic = std::sin(kTau * cycles);
        double below = 0;
        double sum = 0;
        for (double level : levels) {
            sum += level * harmonic;
            below = std::exchange(harmonic, twiceCosine * harmonic - below);
        }
        return sum;
    });
}

Signal fm(double length, const Curve& pitch, double ratio, const Curve& index) {
    return oscillate(length, pitch, [&](double cycles, double, double time) {
        return std::sin(kTau * cycles + index(time) * std::sin(kTau * cycles * ratio));
    });
}

Signal crackle(double length, const Curve& density) {
    Signal out(toSamples(length));
    for (size_t i = 0; i < out.size(); ++i) {
        if (randomBetween(0, kSampleRate) < density(toSeconds(i))) out[i] = randomBetween(-1, 1);
    }
    return out;
}

Signal modal(std::span<const Mode> modes, double pitch, double ring) {
    Signal out(toSamples(ring * kRingsToSilence));
    for (const Mode& mode : modes) {
        if (pitch * mode.ratio > kHighestMode) continue;
        const auto turn =
            std::polar(std::exp(-1 / (ring * mode.ring * kSampleRate)), kTau * pitch * mode.ratio / kSampleRate);
        std::complex<double> phasor = mode.level;
        for (double& sample : out) {
            sample += phasor.imag();
            phasor *= turn;
        }
    }
    return out;
}

Signal pluck(double length, double pitch, double ring, double brightness) {
    // The wave runs round a delay one period long and is dulled a little on each lap. Dulling delays it too, and an
    // all-pass makes up the last fraction of a sample, or high notes would be out of tune.
    const double dulling = std::lerp(0.5, 0.15, brightness);
    const double delay = kSampleRate / pitch - dulling;
    const auto period = static_cast<size_t>(delay - 0.2);
    const double fraction = delay - static_cast<double>(period);
    const double allPass = (1 - fraction) / (1 + fraction);
    const double keptPerLap = std::exp(-1 / (ring * pitch));

    Signal lap = pickedShape(period, brightness);
    Signal out(toSamples(length));
    double previous = 0;
    double previousDulled = 0;
    double tuned = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = lap[i % period];
        const double dulled = keptPerLap * std::lerp(out[i], previous, dulling);
        tuned = allPass * (dulled - tuned) + previousDulled;
        lap[i % period] = tuned;
        previous = out[i];
        previousDulled = dulled;
    }
    return out;
}

Signal scatter(double length, int count, const std::function<Signal()>& grain) {
    Signal out;
    for (int i = 0; i < count; ++i) {
        const double progress = std::pow((i + randomBetween(0, 0.9)) / count, 1.5);
        const double level = (1 - 0.8 * progress) * randomBetween(0.5, 1);
        addTo(out, grain(), level, length * progress);
    }
    return out;
}

}  // namespace sound
