#pragma once

#include <vector>

#include "draw/Geometry.h"

namespace art {

/// An outline made of curves. It is a value: build it once, then move, mirror and combine copies of it.
class Path {
public:
    struct Curve {
        Point control1;
        Point control2;
        Point end;
    };

    struct Contour {
        Point start;
        std::vector<Curve> curves;
        bool closed = false;

        Point end() const { return curves.empty() ? start : curves.back().end; }
    };

    Path() = default;
    /// From SVG path data: M L H V C S Q T A Z, absolute or relative.
    Path(const char* svg);

    Path& moveTo(Point point);
    Path& lineTo(Point point);
    Path& quadTo(Point control, Point end);
    Path& curveTo(Point control1, Point control2, Point end);
    /// A line to the start of an elliptic arc (or a move, if nothing is open), then the arc. Degrees run clockwise.
    Path& arcTo(Point centre, Point radii, double fromDegrees, double toDegrees, double tilt = 0);
    Path& close();

    Path transformed(const Transform& transform) const;
    Path moved(Point by) const { return transformed({.at = by}); }
    Path rotated(double degrees, Point pivot = {}) const { return transformed({.rotate = degrees, .pivot = pivot}); }
    Path scaled(double factor, Point pivot = {}) const { return transformed({.scale = factor, .pivot = pivot}); }
    /// Reflected in the vertical line at `x`.
    Path mirrored(double x = 0) const { return transformed({.flipX = true, .pivot = {x, 0}}); }

    /// The union: `Canvas::cel` and `Canvas::flat` shade and outline it as one shape.
    Path operator+(const Path& other) const;
    Path& operator+=(const Path& other);
    /// With a hole, which must lie wholly inside. To bite an edge, use `Canvas::clipOut`.
    Path operator-(const Path& hole) const;

    Rect bounds() const;
    /// Roughly how thick the shape is: a disc's diameter, but far less than its bounds for a bent limb.
    double girth() const;
    /// Points along the first contour, `stepsPerCurve` to each of its curves.
    std::vector<Point> sample(int stepsPerCurve) const;
    const std::vector<Contour>& contours() const { return m_contours; }

private:
    bool isClockwise() const;
    void append(const Path& other, bool reversed);
    Contour& openContour();

    std::vector<Contour> m_contours;
};

}  // namespace art
