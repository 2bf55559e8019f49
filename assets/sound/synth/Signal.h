#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <vector>

// Throughout the synthesiser, times are seconds, pitches are hertz and levels are plain factors unless named as dB.
namespace sound {

constexpr int kSampleRate = 44100;
constexpr double kTau = 2 * std::numbers::pi;

/// One channel of samples.
using Signal = std::vector<double>;

/// One signal for mono; left and right for stereo.
using Channels = std::vector<Signal>;

/// A step of a chain such as `noise(0.2) | lowPass(800) | decay(0.05)`.
struct Stage {
    std::function<void(Signal&)> apply;
};

Signal operator|(Signal signal, const Stage& stage);

size_t toSamples(double seconds);
double toSeconds(size_t samples);
double fromDecibels(double decibels);
double peakOf(const Signal& signal);

/// Adds `source` to `target` from time `at`, lengthening `target` if it must.
void addTo(Signal& target, const Signal& source, double level = 1, double at = 0);

struct Layer {
    double level;
    Signal signal;
    double at = 0;
};

/// Sums layers, each scaled to peak at its level, so that retuning a layer's filter does not upset the balance.
Signal mix(std::initializer_list<Layer> layers);

}  // namespace sound
