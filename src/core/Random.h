// All the chance in the game comes from one generator, seeded at launch.
#pragma once

#include <algorithm>
#include <cstdlib>

namespace ghast {

/// A draw from [0, 1).
inline float randomUnit() {
    // A float has too few bits for the largest draws, which would round up to 1 and index past a table.
    constexpr float kLargestBelowOne = 0x1.fffffep-1F;
    return std::min(static_cast<float>(lrand48()) * 0x1p-31F, kLargestBelowOne);
}

/// A whole number from 0 to count - 1: (int)(u * count).
inline int randomBelow(int count) { return static_cast<int>(randomUnit() * static_cast<float>(count)); }

/// The usual roll, from 0 to count - 1: (int)(u * spread) % count.
inline int randomRoll(int spread, int count) { return randomBelow(spread) % count; }

/// A draw from [-1, 1).
inline float randomSigned() { return 2 * randomUnit() - 1; }

/// True half the time.
inline bool coinToss() { return randomUnit() > 0.5F; }

/// +1 or -1.
inline float randomSign() { return coinToss() ? 1 : -1; }

}  // namespace ghast
