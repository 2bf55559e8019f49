/*
 * Builds shapes from contours of cubic curves, combines them and measures them. Lines, quadratic
 * curves and arcs are all turned into cubics by curveTo, so transforming, reversing and flattening
 * handle one kind of piece. Adding and subtracting shapes only appends contours, reversed where
 * needed so that the non-zero fill rule merges or cancels them. Area, bounds and girth are taken
 * from flattened points and are therefore approximate for curves.
 */
#include "draw/Path.h"

#include <algorithm>

namespace art {
namespace {

constexpr int kMeasuringSteps = 8;

// Evaluates each cubic at even steps of t. The start is listed once and each curve adds its own
// end, so one curve at 8 steps gives 9 points.
std::vector<Point> flatten(const Path::Contour& contour, int steps) {
    std::vector<Point> points{contour.start};
    for (const auto& [control1, control2, end] : contour.curves) {
        const Point start = points.back();
        for (int step = 1; step <= steps; ++step) {
            const double t = static_cast<double>(step) / steps;
            const double u = 1 - t;
            points.push_back(start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                             end * (t * t * t));
        }
    }
    return points;
}

struct Measures {
    /// Positive if the contour runs clockwise.
    double area = 0;
    double perimeter = 0;
};

Measures measure(const Path::Contour& contour) {
    const std::vector<Point> points = flatten(contour, kMeasuringSteps);
    Measures measures;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Wrapping to the first point closes the outline, so open contours are measured as if
        // closed.
        const Point next = points[(i + 1) % points.size()];
        // The shoelace sum, with y pointing down: the square (0,0), (1,0), (1,1), (0,1) gives +1.
        measures.area += (points[i].x * next.y - next.x * points[i].y) / 2;
        measures.perimeter += (next - points[i]).length();
    }
    return measures;
}

Path::Contour backwards(const Path::Contour& contour) {
    Path::Contour reversed{.start = contour.end(), .closed = contour.closed};
    for (auto i = contour.curves.size(); i-- > 0;) {
        const Point start = i > 0 ? contour.curves[i - 1].end : contour.start;
        // Run backwards, a curve swaps its control points and ends where it used to start.
        reversed.curves.push_back({contour.curves[i].control2, contour.curves[i].control1, start});
    }
    return reversed;
}

}  // namespace

Path::Contour& Path::openContour() {
    if (m_contours.empty()) return moveTo({}).m_contours.back();
    // Drawing on after a close starts a new contour from the closed one's start point.
    if (m_contours.back().closed) moveTo(m_contours.back().start);
    return m_contours.back();
}

Path& Path::moveTo(Point point) {
    m_contours.push_back({.start = point});
    return *this;
}

Path& Path::lineTo(Point point) {
    if (m_contours.empty()) return moveTo(point);
    const Point start = openContour().end();
    // Control points at the thirds make the cubic a straight line walked at an even pace.
    return curveTo(lerp(start, point, 1.0 / 3), lerp(start, point, 2.0 / 3), point);
}

Path& Path::quadTo(Point control, Point end) {
    const Point start = openContour().end();
    // This cubic matches the quadratic exactly: along one axis, 0, 3, 6 becomes 0, 2, 4, 6.
    return curveTo(lerp(start, control, 2.0 / 3), lerp(end, control, 2.0 / 3), end);
}

Path& Path::curveTo(Point control1, Point control2, Point end) {
    openContour().curves.push_back({control1, control2, end});
    return *this;
}

Path& Path::arcTo(Point centre, Point radii, double fromDegrees, double toDegrees, double tilt) {
    // Points are worked out on a unit circle, then stretched by the radii, tilted and moved to the
    // centre.
    const Transform ontoEllipse{.at = centre, .rotate = tilt, .stretch = radii};
    // After a closed contour the arc starts a fresh one; otherwise a line joins it to the current
    // end, or begins the path if it is empty.
    if (!m_contours.empty() && m_contours.back().closed) {
        moveTo(ontoEllipse(polar(1, fromDegrees)));
    } else {
        lineTo(ontoEllipse(polar(1, fromDegrees)));
    }
    // No piece spans more than 90 degrees, where a cubic stays close to a circle: 270 makes three
    // of 90, and 100 makes two of 50.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / 90)));
    const double sweep = (toDegrees - fromDegrees) / pieces;
    // About 0.552 for a quarter turn. It turns negative with the sweep, so anticlockwise arcs need
    // no special case.
    const double handle = 4.0 / 3 * std::tan(radians(sweep) / 4);
    for (int piece = 0; piece < pieces; ++piece) {
        const double from = fromDegrees + sweep * piece;
        const double to = from + sweep;
        curveTo(ontoEllipse(polar(1, from) + polar(handle, from + 90)),
                ontoEllipse(polar(1, to) - polar(handle, to + 90)), ontoEllipse(polar(1, to)));
    }
    return *this;
}

Path& Path::close() {
    if (!m_contours.empty()) m_contours.back().closed = true;
    return *this;
}

Path Path::transformed(const Transform& transform) const {
    Path result = *this;
    for (Contour& contour : result.m_contours) {
        contour.start = transform(contour.start);
        for (Curve& curve : contour.curves) {
            curve = {transform(curve.control1), transform(curve.control2), transform(curve.end)};
        }
    }
    return result;
}

Path Path::operator+(const Path& other) const { return Path(*this) += other; }

// Shapes are filled by the non-zero rule: contours that wind the same way merge, and opposite ones cancel.
Path& Path::operator+=(const Path& other) {
    append(other, !m_contours.empty() && isClockwise() != other.isClockwise());
    return *this;
}

Path Path::operator-(const Path& hole) const {
    Path result = *this;
    // A hole that winds the same way is reversed, so the windings add up to zero where the two
    // overlap.
    result.append(hole, isClockwise() == hole.isClockwise());
    return result;
}

void Path::append(const Path& other, bool reversed) {
    for (const Contour& contour : other.m_contours) m_contours.push_back(reversed ? backwards(contour) : contour);
}

// The first contour speaks for the whole path, so an outer contour has to come before its holes.
// Zero area counts as clockwise.
bool Path::isClockwise() const { return m_contours.empty() || measure(m_contours.front()).area >= 0; }

double Path::girth() const {
    double widest = 0;
    for (const Contour& contour : m_contours) {
        const auto [area, perimeter] = measure(contour);
        // Four times area over perimeter gives a circle's diameter or a square's side.
        if (perimeter > 0) widest = std::max(widest, 4 * std::abs(area) / perimeter);
    }
    const Rect extent = bounds();
    // The bounds correct long thin shapes: a strip of 100 by 2 scores 3.9 above and is cut to 2.
    return std::min({widest, extent.width, extent.height});
}

Rect Path::bounds() const {
    if (m_contours.empty()) return {};
    Point low = m_contours.front().start;
    Point high = low;
    for (const Contour& contour : m_contours) {
        for (const Point point : flatten(contour, kMeasuringSteps)) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::vector<Point> Path::sample(int stepsPerCurve) const {
    // Only the first contour is sampled.
    return m_contours.empty() ? std::vector<Point>{} : flatten(m_contours.front(), stepsPerCurve);
}

}  // namespace art
