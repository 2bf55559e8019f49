#include "engine/StepClock.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr double kNanosPerStep = 1e9 / kStepsPerSecond;

// Anything from 0.25 to 1.75 unspent steps runs exactly one. The band is wider than a step, so a frame that does
// run none or two lands well inside it, and jitter cannot make the next one swing back.
constexpr double kMargin = 0.25;

}  // namespace

int StepClock::advanceTo(std::int64_t nanos) {
    const auto last = std::exchange(lastNanos_, nanos);
    if (!last) return 1;
    if (nanos <= *last) return 0;

    const auto elapsed = static_cast<std::uint64_t>(nanos) - static_cast<std::uint64_t>(*last);
    unspentSteps_ = std::min<double>(unspentSteps_ + static_cast<double>(elapsed) / kNanosPerStep, kMostStepsPerFrame);
    if (unspentSteps_ < kMargin) return 0;

    const int steps = std::max(1, static_cast<int>(unspentSteps_ + kMargin));
    unspentSteps_ -= steps;
    return steps;
}

}  // namespace engine
