#include "synth/Reverb.h"

#include <array>
#include <cmath>

#include "synth/Stages.h"

namespace sound {
namespace {

// In samples. Primes, so that the echoes never line up into a pitch.
constexpr std::array<size_t, 4> kDiffusers{113, 197, 331, 479};
constexpr std::array<size_t, 8> kPaths{887, 1129, 1361, 1613, 1871, 2179, 2459, 2843};

constexpr double kDiffusion = 0.6;
constexpr double kTrebleKept = 0.6;
constexpr double kLowestPitch = 180;  // Reverberating bass is mud.
constexpr double kOutputLevel = 0.35;

/// Smears a transient into many small echoes without colouring it.
void diffuse(Signal& signal, size_t delay) {
    Signal line(delay);
    for (size_t i = 0; i < signal.size(); ++i) {
        const double delayed = line[i % delay];
        line[i % delay] = signal[i] + kDiffusion * delayed;
        signal[i] = delayed - kDiffusion * line[i % delay];
    }
}

/// One way across the room and back.
class Path {
public:
    Path(size_t length, double time) : line_(length), kept_(fromDecibels(-60 * toSeconds(length) / time)) {}

    double arrive() { return arrived_ += (line_[position_] * kept_ - arrived_) * kTrebleKept; }

    /// Sends what last arrived round again, together with `sample`.
    void depart(double sample) {
        line_[position_] = arrived_ + sample;
        if (++position_ == line_.size()) position_ = 0;
    }

private:
    Signal line_;
    double kept_;
    double arrived_ = 0;
    size_t position_ = 0;
};

}  // namespace

Channels reverberate(const Signal& dry, double time) {
    Signal input = dry | highPass(kLowestPitch);
    input.resize(dry.size() + toSamples(time));
    for (size_t delay : kDiffusers) diffuse(input, delay);

    std::vector<Path> paths;
    paths.reserve(std::size(kPaths));
    for (size_t length : kPaths) paths.emplace_back(length, time);

    Channels wet(2, Signal(input.size()));
    for (size_t i = 0; i < input.size(); ++i) {
        double sum = 0;
        for (size_t p = 0; p < paths.size(); ++p) {
            const double arrived = paths[p].arrive();
            wet[p % 2][i] += arrived * kOutputLevel;
            sum += arrived;
        }
        // Taking twice the mean from each path feeds every path into every other, and neither adds nor loses energy.
        for (Path& path : paths) path.depart(input[i] - 2 * sum / kPaths.size());
    }
    return wet;
}

Stage reverb(double time, double wet) {
    return {[=](Signal& signal) { addTo(signal, reverberate(signal, time).front(), wet); }};
}

}  // namespace sound
