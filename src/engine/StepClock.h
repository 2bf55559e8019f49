#pragma once

#include <cstdint>
#include <optional>

namespace engine {

inline constexpr int kStepsPerSecond = 60;

/// Turns the host's frame times into whole steps, so that the game plays at one speed on any display.
class StepClock {
public:
    static constexpr int kMostStepsPerFrame = 8;

    /// The number of steps that the frame at this time has earned.
    int advanceTo(std::int64_t nanos);

    /// Forgets the last frame, so that the time since then is not made up.
    void restart() { *this = {}; }

private:
    std::optional<std::int64_t> lastNanos_;
    double unspentSteps_ = 0;
};

}  // namespace engine
