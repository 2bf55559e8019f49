#pragma once

#include <cmath>
#include <type_traits>

namespace art {

constexpr double kPi = 3.14159265358979323846;

/// Lets braces hold any mix of int, float and double without narrowing errors.
template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr double radians(double degrees) { return degrees * kPi / 180; }
constexpr double lerp(double from, double to, double t) { return from + (to - from) * t; }

/// A place or an offset in pixels. The origin is the picture's top left corner and y points down.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto atX, Number auto atY) : x(atX), y(atY) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }

    double length() const { return std::hypot(x, y); }
    /// Degrees clockwise from the positive x axis.
    double angle() const { return std::atan2(y, x) * 180 / kPi; }
    Point unit() const { return length() > 0 ? *this / length() : *this; }
    /// Turned clockwise about `pivot`.
    Point rotated(double degrees, Point pivot = {0, 0}) const {
        const Point arm = *this - pivot;
        const double cosine = std::cos(radians(degrees));
        const double sine = std::sin(radians(degrees));
        return pivot + Point{arm.x * cosine - arm.y * sine, arm.x * sine + arm.y * cosine};
    }
};

constexpr Point lerp(Point from, Point to, double t) { return from + (to - from) * t; }

/// The offset `length` long that points `degrees` clockwise from the positive x axis.
inline Point polar(double length, double degrees) { return Point{length, 0}.rotated(degrees); }

/// A picture's size in whole pixels.
struct Size {
    int width = 0;
    int height = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto left, Number auto top, Number auto wide, Number auto high)
        : x(left), y(top), width(wide), height(high) {}

    static constexpr Rect around(Point centre, double wide, double high) {
        return {centre.x - wide / 2, centre.y - high / 2, wide, high};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    /// The point at these fractions of the width and the height, from the top left.
    constexpr Point at(double across, double down) const { return {x + width * across, y + height * down}; }
    constexpr Point centre() const { return at(0.5, 0.5); }
    constexpr Rect inset(double dx, double dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }
    constexpr Rect inset(double margin) const { return inset(margin, margin); }
    constexpr Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
};

/// Mirrors and scales about `pivot`, turns clockwise about it, then moves by `at`.
struct Transform {
    Point at;
    double rotate = 0;
    double scale = 1;
    Point stretch{1, 1};
    bool flipX = false;
    Point pivot;

    Point operator()(Point point) const {
        const Point arm = (point - pivot) * scale;
        return at + pivot + Point{arm.x * stretch.x * (flipX ? -1 : 1), arm.y * stretch.y}.rotated(rotate);
    }
};

}  // namespace art
