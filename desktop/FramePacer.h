#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/StepClock.h"

namespace desktop {

/// Holds the loop to 60 frames a second where the display's vsync does not.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and answers the time in nanoseconds.
    std::int64_t waitForFrame() {
        std::this_thread::sleep_until(due_);
        const auto now = Clock::now();
        due_ = std::max(due_ + kPeriod, now);
        return std::chrono::nanoseconds(now.time_since_epoch()).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::nanoseconds kPeriod{1'000'000'000 / engine::kStepsPerSecond};

    Clock::time_point due_ = Clock::now();
};

}  // namespace desktop
