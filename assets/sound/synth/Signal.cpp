/*
 * Holds the arithmetic that the synthesiser shares: running a stage on a signal, converting units,
 * and summing signals at an offset.
 */
#include "synth/Signal.h"

#include <algorithm>
#include <cmath>

namespace sound {

// The signal comes by value, so a named one is copied and left unchanged, while a temporary moves
// along the chain.
Signal operator|(Signal signal, const Stage& stage) {
    stage.apply(signal);
    return signal;
}

size_t toSamples(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

double toSeconds(size_t samples) { return static_cast<double>(samples) / kSampleRate; }

double fromDecibels(double decibels) { return std::pow(10, decibels / 20); }

double peakOf(const Signal& signal) {
    double peak = 1e-12;  // Callers divide by it.
    for (double sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

void addTo(Signal& target, const Signal& source, double level, double at) {
    const size_t start = toSamples(at);
    target.resize(std::max(target.size(), start + source.size()));
    for (size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * level;
}

Signal mix(std::initializer_list<Layer> layers) {
    Signal sum;
    // A layer peaking at 3 with level 0.6 is scaled by 0.2. The sum itself is not scaled, so
    // overlapping layers can peak higher.
    for (const Layer& layer : layers) addTo(sum, layer.signal, layer.level / peakOf(layer.signal), layer.at);
    return sum;
}

}  // namespace sound
