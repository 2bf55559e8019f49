#pragma once

#include <functional>
#include <initializer_list>

namespace sound {

/// A value that changes over the length of a sound: a pitch, a cut-off or a level.
class Curve {
public:
    struct Point {
        double time;
        double value;
    };

    /// A constant.
    Curve(double value);

    /// Straight lines through the points, level before the first and after the last.
    Curve(std::initializer_list<Point> points);

    explicit Curve(std::function<double(double)> shape);

    double operator()(double time) const { return shape_(time); }

private:
    std::function<double(double)> shape_;
};

/// Starts at `from` and settles on `to`, covering two thirds of the way in each `time`.
Curve glide(double from, double to, double time);

/// Swings `curve` up and down by the fraction `depth`, `rate` times a second.
Curve wobble(Curve curve, double rate, double depth);

}  // namespace sound
