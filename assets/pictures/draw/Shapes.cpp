/*
 * Turns centres, corners, knots and joints into `Path` outlines. Simple shapes are built from arcs
 * and lines, and `box` and `starShape` leave their corners to `polygon`. Free-form lines go
 * through `spline`, which `blob` closes and `curve` leaves open. Thick shapes are swept: `limb`
 * and `brushStroke` sample a `curve` and give each sample a radius, `capsule` supplies two discs
 * directly, and `sweep` draws the outline round them.
 */
#include "draw/Shapes.h"

#include <algorithm>

namespace art {
namespace {

constexpr int kStepsPerSpan = 12;
// The length of a Bezier handle that draws a quarter of a unit circle.
constexpr double kQuarterCircleHandle = 0.5523;
constexpr double kSplineHandle = 0.37;

Path spline(const std::vector<Knot>& knots, bool closed) {
    const int count = static_cast<int>(knots.size());
    if (count == 0) return {};
    // A closed spline wraps round, so index -1 is the last knot; an open one clamps to its end
    // knots.
    const auto knot = [&](int i) { return knots[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    // Handles grow with their own span, so that a short span beside a long one does not loop.
    const auto heading = [&](int i) {
        const Point bisector = (knot(i).at - knot(i - 1).at).unit() + (knot(i + 1).at - knot(i).at).unit();
        const bool isEnd = !closed && (i == 0 || i == count - 1);
        return isEnd ? Point{} : bisector.unit() * knot(i).roundness;
    };
    Path path;
    path.moveTo(knots.front().at);
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Point from = knot(i).at;
        const Point to = knot(i + 1).at;
        const double handle = (to - from).length() * kSplineHandle;
        const Point leaving = from + heading(i) * handle;
        const Point arriving = to - heading(i + 1) * handle;
        // At a corner the span aims at its other handle, and so keeps bending the same way.
        const auto aimed = [](Point own, Point end, Point other) {
            // A corner's handle has zero length, as has the end of an open line. Between two such
            // knots both handles land on the chord, and the span is straight.
            return (own - end).length() > 0 ? own : lerp(end, other, 0.45);
        };
        path.curveTo(aimed(leaving, from, arriving), aimed(arriving, to, leaving), to);
    }
    return closed ? path.close() : path;
}

/// The outline swept by a disc that moves through `discs`, changing size as it goes.
Path sweep(const std::vector<Joint>& discs) {
    if (discs.empty()) return {};
    const int last = static_cast<int>(discs.size()) - 1;
    struct Edges {
        double left;
        double right;
    };
    const auto edges = [&](int i) {
        const Joint& before = discs[std::max(i - 1, 0)];
        const Joint& after = discs[std::min(i + 1, last)];
        const Point step = after.at - before.at;
        // The cosine of the angle between the direction of travel and the point where the side
        // touches the disc. Equal radii give 0, so 90 degrees; radii 10 and 5 set 10 apart give
        // 0.5, so 60. The floor and the clamp cover discs that coincide or lie inside one another.
        const double slope = std::clamp((before.radius - after.radius) / std::max(step.length(), 1e-9), -0.95, 0.95);
        const double opening = std::acos(slope) * 180 / kPi;
        return Edges{step.angle() - opening, step.angle() + opening};
    };
    const auto radii = [&](int i) { return Point{discs[i].radius, discs[i].radius}; };
    Path path;
    // Round the back of the first disc, along the left side, round the front of the last and back
    // along the right. Without the 360 this cap would turn the other way, across the front.
    path.arcTo(discs[0].at, radii(0), edges(0).right, edges(0).left + 360);
    for (int i = 1; i < last; ++i) path.lineTo(discs[i].at + polar(discs[i].radius, edges(i).left));
    path.arcTo(discs[last].at, radii(last), edges(last).left, edges(last).right);
    for (int i = last - 1; i > 0; --i) path.lineTo(discs[i].at + polar(discs[i].radius, edges(i).right));
    return path.close();
}

}  // namespace

Path circle(Point centre, double radius) { return ellipse(centre, radius, radius); }

Path ellipse(Point centre, double radiusX, double radiusY, double tilt) {
    return Path().arcTo(centre, {radiusX, radiusY}, 0, 360, tilt).close();
}

Path arc(Point centre, double radius, double fromDegrees, double toDegrees) {
    return Path().arcTo(centre, {radius, radius}, fromDegrees, toDegrees);
}

Path box(Rect rect, double radius) {
    // The cap keeps the corners circular: a 100 by 20 box asked for 30 gets 10, where `polygon`
    // alone would cut 30 from one side and 10 from the other.
    return polygon({rect.at(0, 0), rect.at(1, 0), rect.at(1, 1), rect.at(0, 1)},
                   std::min({radius, std::abs(rect.width) / 2, std::abs(rect.height) / 2}));
}

Path polygon(const std::vector<Point>& corners, double radius) {
    if (radius <= 0) return polyline(corners).close();
    Path path;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Point corner = corners[i];
        const auto towards = [&](Point other) {
            // Stops at half the side, so that the cuts of neighbouring corners can meet but not
            // cross.
            return corner + (other - corner).unit() * std::min(radius, (other - corner).length() / 2);
        };
        const Point enter = towards(corners[(i + count - 1) % count]);
        const Point leave = towards(corners[(i + 1) % count]);
        path.lineTo(enter).curveTo(lerp(enter, corner, kQuarterCircleHandle), lerp(leave, corner, kQuarterCircleHandle),
                                   leave);
    }
    return path.close();
}

Path polyline(const std::vector<Point>& points) {
    Path path;
    for (const Point point : points) path.lineTo(point);
    return path;
}

Path line(Point from, Point to) { return polyline({from, to}); }

Path starShape(Point centre, int tips, double outerRadius, double innerRadius, double cornerRadius) {
    std::vector<Point> corners;
    corners.reserve(2 * tips);
    for (int i = 0; i < 2 * tips; ++i) {
        // Tips and notches alternate: five tips put ten corners 36 degrees apart, starting at -90,
        // which is up.
        corners.push_back(centre + polar(i % 2 == 0 ? outerRadius : innerRadius, 180.0 * i / tips - 90));
    }
    return polygon(corners, cornerRadius);
}

Path twinkleShape(Point centre, double reach, double waist) {
    Path shape;
    Point tip{0, -reach};
    shape.moveTo(centre + tip);
    for (int side = 0; side < 4; ++side) {
        const Point next{-tip.y, tip.x};
        // A `waist` of 0.5 would make the side straight; a smaller one pulls the control point
        // towards the centre.
        shape.quadTo(centre + (tip + next) * waist, centre + next);
        tip = next;
    }
    return shape.close();
}

Path flameShape(Point foot, double height) {
    return Path(
               "M0 0C-40 0-46-38-28-64C-26-54-22-50-17-48C-20-72-8-90 8-100C6-80 24-72 24-52C28-55 31-60 32-66"
               "C48-36 38 0 0 0Z")
        .transformed({.at = foot, .scale = height / 100});
}

Path blob(const std::vector<Knot>& knots) { return spline(knots, true); }

Path curve(const std::vector<Knot>& knots) { return spline(knots, false); }

Path limb(const std::vector<Joint>& joints) {
    std::vector<Knot> axis;
    axis.reserve(joints.size());
    for (const Joint& joint : joints) axis.emplace_back(joint.at);
    std::vector<Joint> discs;
    for (const Point point : curve(axis).sample(kStepsPerSpan)) {
        // The number of discs so far is this sample's index: 18 gives span 1 and t 0.5, halfway
        // between the second and third radii. A sample on the last joint has no next radius, hence
        // the `min`.
        const std::size_t span = discs.size() / kStepsPerSpan;
        const double t = static_cast<double>(discs.size() % kStepsPerSpan) / kStepsPerSpan;
        discs.emplace_back(point, lerp(joints[span].radius, joints[std::min(span + 1, joints.size() - 1)].radius, t));
    }
    return sweep(discs);
}

Path capsule(Point from, Point to, double fromRadius, double toRadius) {
    return sweep({{from, fromRadius}, {to, toRadius}});
}

Path brushStroke(const std::vector<Knot>& knots, double width, double startWidth, double endWidth) {
    const std::vector<Point> points = curve(knots).sample(kStepsPerSpan);
    std::vector<double> distances{0};
    for (std::size_t i = 1; i < points.size(); ++i) {
        distances.push_back(distances.back() + (points[i] - points[i - 1]).length());
    }
    std::vector<Joint> discs;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double t = distances[i] / std::max(distances.back(), 1e-9);
        // The sine is 0 at both ends and 1 in the middle, so changing from `startWidth` to
        // `endWidth` halfway leaves no step. With `width` 10 and ends of 0.15 the radius goes from
        // 0.75 to 5 and back.
        discs.emplace_back(points[i], width / 2 * lerp(t < 0.5 ? startWidth : endWidth, 1, std::sin(t * kPi)));
    }
    return sweep(discs);
}

}  // namespace art
