#pragma once

#include <cstdint>
#include <initializer_list>

#include "draw/Geometry.h"

namespace art {

/// Scatter that is the same on every run and with every standard library. Draw at most one number among the
/// arguments of a call (braces are fine): compilers evaluate arguments in different orders.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    /// From 0 up to, but not including, 1.
    double next() {
        std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }

    double range(double low, double high) { return lerp(low, high, next()); }
    /// Within `reach` of zero, either way.
    double spread(double reach) { return range(-reach, reach); }
    /// From `low` to `high`, both included.
    int integer(int low, int high) { return low + static_cast<int>(next() * (high - low + 1)); }
    bool chance(double probability) { return next() < probability; }
    Point in(Rect area) { return {range(area.x, area.right()), range(area.y, area.bottom())}; }

    template <class T>
    T pick(std::initializer_list<T> choices) {
        return choices.begin()[integer(0, static_cast<int>(choices.size()) - 1)];
    }

private:
    std::uint64_t m_state;
};

}  // namespace art
