/*
 * Turns constants, point lists and formulas into one stored function of time, so that callers
 * evaluate them all alike.
 */
#include "synth/Curve.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "synth/Signal.h"

namespace sound {

Curve::Curve(double value) : shape_([value](double) { return value; }) {}

Curve::Curve(std::initializer_list<Point> points)
    : shape_([points = std::vector(points)](double time) {
          // The points must be in time order. Taking the first one strictly later than `time`
          // keeps the divisor below above zero, even where two points share a time to make a jump.
          const auto next = std::ranges::upper_bound(points, time, {}, &Point::time);
          if (next == points.begin()) return next->value;
          const Point& last = *std::prev(next);
          if (next == points.end()) return last.value;
          return std::lerp(last.value, next->value, (time - last.time) / (next->time - last.time));
      }) {}

Curve::Curve(std::function<double(double)> shape) : shape_(std::move(shape)) {}

// glide(300, 100, t) has reached about 174 after t, as 1/e of the gap is left.
Curve glide(double from, double to, double time) {
    return Curve([=](double now) { return to + (from - to) * std::exp(-now / time); });
}

Curve wobble(Curve curve, double rate, double depth) {
    return Curve(
        [=, curve = std::move(curve)](double now) { return curve(now) * (1 + depth * std::sin(kTau * rate * now)); });
}

}  // namespace sound
