#pragma once

#include <vector>

#include "draw/Path.h"

namespace art {

/// Marks a spline's point as a corner: `{12, 30, kSharp}`.
constexpr double kSharp = 0;

/// A point that a spline passes through. `roundness` 1 is smooth, 0 a corner, and between them a tight turn.
struct Knot {
    Point at;
    double roundness = 1;

    constexpr Knot(Point point, double round = 1) : at(point), roundness(round) {}
    constexpr Knot(Number auto x, Number auto y, double round = 1) : at(x, y), roundness(round) {}
};

/// A point on a limb's axis, and the limb's half width there.
struct Joint {
    Point at;
    double radius;

    constexpr Joint(Point point, double halfWidth) : at(point), radius(halfWidth) {}
    constexpr Joint(Number auto x, Number auto y, double halfWidth) : at(x, y), radius(halfWidth) {}
};

Path circle(Point centre, double radius);
Path ellipse(Point centre, double radiusX, double radiusY, double tilt = 0);
/// An open stretch of a circle, in degrees clockwise from the positive x axis.
Path arc(Point centre, double radius, double fromDegrees, double toDegrees);
/// A rectangle, with round corners if `radius` is given.
Path box(Rect rect, double radius = 0);
/// Straight sides, with round corners if `radius` is given.
Path polygon(const std::vector<Point>& corners, double radius = 0);
Path polyline(const std::vector<Point>& points);
Path line(Point from, Point to);
/// A star whose first tip points up.
Path starShape(Point centre, int tips, double outerRadius, double innerRadius, double cornerRadius = 0);
/// Four points joined by hollow sides, which a smaller `waist` draws further in.
Path twinkleShape(Point centre, double reach, double waist = 0.13);
/// A flame that stands on `foot`.
Path flameShape(Point foot, double height);

/// A smooth closed shape through the points.
Path blob(const std::vector<Knot>& knots);
/// A smooth open line through the points.
Path curve(const std::vector<Knot>& knots);

/// A round-ended sausage that bends smoothly through the joints: an arm, a tail, a branch.
Path limb(const std::vector<Joint>& joints);
/// A straight round-ended bar, tapering if the radii differ.
Path capsule(Point from, Point to, double fromRadius, double toRadius);
/// The shape of a brush stroke along the points: `width` in the middle, and these fractions of it at the ends.
Path brushStroke(const std::vector<Knot>& knots, double width, double startWidth = 0.15, double endWidth = 0.15);

}  // namespace art
