/*
 * Parses SVG path data and replays it on a `Path`. The path's constructor hands itself to a
 * reader, whose `read` passes one command at a time to `run`; that draws it, then takes the pen
 * position from the path's last contour. `m_origin` makes coordinates relative or absolute, and
 * `m_control` keeps the last control point for smooth curves. Data that cannot be read throws.
 */
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "draw/Path.h"

namespace art {
namespace {

/// Reads SVG path data into a path.
class SvgReader {
public:
    SvgReader(const char* svg, Path& path) : m_svg(svg), m_next(svg), m_path(path) {}

    void read() {
        char command = 0;
        while (skipSeparators()) {
            // Without a new letter the last command repeats. A number at the very start, or after
            // a close, meets command 0, which `run` rejects.
            if (std::isalpha(*m_next) != 0) command = *m_next++;
            m_origin = std::islower(command) != 0 ? m_pen : Point{};
            run(static_cast<char>(std::toupper(command)));
            // Further pairs after a move are lines, and nothing repeats a close.
            if (std::toupper(command) == 'M') command = command == 'M' ? 'L' : 'l';
            if (std::toupper(command) == 'Z') command = 0;
        }
    }

private:
    void run(char command) {
        // Taken before the command overwrites `m_control`. Lines, moves and arcs leave that on
        // their own end, so a smooth curve after one of them gets the pen itself as its first
        // control.
        const Point reflected = m_pen * 2 - m_control;
        switch (command) {
            case 'M': m_path.moveTo(m_control = point()); break;
            case 'L': m_path.lineTo(m_control = point()); break;
            case 'H': m_path.lineTo(m_control = {m_origin.x + number(), m_pen.y}); break;
            case 'V': m_path.lineTo(m_control = {m_pen.x, m_origin.y + number()}); break;
            case 'C': cubic(point()); break;
            case 'S': cubic(reflected); break;
            case 'Q': quadratic(point()); break;
            case 'T': quadratic(reflected); break;
            case 'A': arc(); break;
            case 'Z': m_path.close(); break;
            default: fail();
        }
        if (m_path.contours().empty()) fail();
        const Path::Contour& contour = m_path.contours().back();
        m_pen = contour.closed ? contour.start : contour.end();
    }

    void cubic(Point control1) {
        m_control = point();
        m_path.curveTo(control1, m_control, point());
    }

    void quadratic(Point control) {
        m_control = control;
        m_path.quadTo(control, point());
    }

    void arc() {
        Point radii{std::abs(number()), std::abs(number())};
        const double tilt = number();
        const bool large = number() != 0;
        const bool clockwise = number() != 0;
        const Point end = m_control = point();

        // On the unit circle, the centre lies on the chord's perpendicular bisector.
        const Point chord = (end - m_pen).rotated(-tilt);
        // A zero radius gives an infinity or a NaN here, and equal ends give 0; both become a
        // plain line.
        Point half{chord.x / radii.x / 2, chord.y / radii.y / 2};
        if (!std::isfinite(half.length()) || half.length() == 0) {
            m_path.lineTo(end);
            return;
        }
        // Radii too short for the chord grow until it is a diameter: radius 5 across 20 gives 2,
        // so the radius becomes 10.
        const double growth = std::max(1.0, half.length());
        radii = radii * growth;
        half = half / growth;
        const double height = std::sqrt(std::max(0.0, 1 - half.length() * half.length()));
        const Point centre = half.unit().rotated(large == clockwise ? -90 : 90) * height;
        const double from = (-half - centre).angle();
        // The clockwise turn, from 0 up to 360. The other way round is the rest of the circle, so
        // 90 becomes -270.
        double sweep = std::fmod((half - centre).angle() - from + 720, 360);
        if (!clockwise) sweep -= 360;
        const Transform ontoEllipse{.at = lerp(m_pen, end, 0.5), .rotate = tilt, .stretch = radii};
        m_path.arcTo(ontoEllipse(centre), radii, from, from + sweep, tilt);
    }

    bool skipSeparators() {
        while (*m_next == ',' || std::isspace(*m_next) != 0) ++m_next;
        return *m_next != 0;
    }

    double number() {
        skipSeparators();
        char* end = nullptr;
        // `strtod` stops where the number ends, so `0-46` reads as 0 and then -46 without a
        // separator.
        const double value = std::strtod(m_next, &end);
        if (end == m_next) fail();
        m_next = end;
        return value;
    }

    // The braces matter: they make x be read before y, which a call's parentheses would not.
    Point point() { return m_origin + Point{number(), number()}; }

    [[noreturn]] void fail() const {
        throw std::runtime_error("bad path data at character " + std::to_string(m_next - m_svg) + " of \"" + m_svg +
                                 '"');
    }

    const char* m_svg;
    const char* m_next;
    Path& m_path;
    Point m_pen;
    Point m_origin;
    Point m_control;
};

}  // namespace

Path::Path(const char* svg) { SvgReader(svg, *this).read(); }

}  // namespace art
