/*
 * Translates placements with y up into canvas transforms with y down, and draws catalogue pictures
 * through them. put, node and number all go through enter, which moves m_floor to the new sprite's
 * bottom edge while its block runs, so nested calls measure from their parent.
 */
#include "builder/Stage.h"

#include <algorithm>
#include <utility>

namespace art {
namespace {

constexpr Size kNumeralCell{16, 28};
// The strip's cells follow character order from here, so '0' is cell 1 and '7' is cell 8.
constexpr char kFirstNumeral = '/';

}  // namespace

void Stage::enter(Size size, const Placement& placement, const Block& block) {
    const Point anchor{placement.anchor.x * size.width, (1 - placement.anchor.y) * size.height};
    // Taking the anchor away makes the anchor itself land on the point. With the floor at 600, a
    // 40 x 60 sprite centred on (100, 50) has its anchor at (20, 30) and is moved by (80, 520),
    // which puts that anchor at (100, 550).
    const Transform transform{.at = Point{placement.at.x, m_floor - placement.at.y} - anchor,
                              .rotate = placement.rotate,
                              .scale = placement.scale,
                              .stretch = placement.stretch,
                              .pivot = anchor};
    const double outerFloor = std::exchange(m_floor, size.height);
    m_canvas.with(transform, block);
    m_floor = outerFloor;
}

void Stage::stamp(const Picture& picture, Rect area, double opacity) {
    // Renders at a whole zoom that is no coarser than the canvas, within 1 to 4. The 0.01 keeps a
    // scale of 2.005 at 2, where rounding up would give 3.
    const double zoom = std::clamp(std::ceil(m_canvas.pixelScale() - 0.01), 1.0, 4.0);
    m_canvas.image(Canvas::render(picture.size, picture.draw, zoom), area, opacity);
}

void Stage::put(const std::string& name, const Placement& placement, const Block& inFront, const Block& behind) {
    const Picture& picture = m_catalogue.find(name);
    const Rect area{0, 0, picture.size.width, picture.size.height};
    enter(picture.size, placement, [&] {
        if (behind) behind();
        // The flip and the opacity wrap the picture alone, so what the blocks draw is neither
        // mirrored nor faded by them.
        m_canvas.with({.flipX = placement.flipX, .pivot = area.centre()},
                      [&] { stamp(picture, area, placement.opacity); });
        if (inFront) inFront();
    });
}

void Stage::node(const Placement& placement, const Block& children) { enter({}, placement, children); }

void Stage::number(const std::string& digits, const Placement& placement) {
    const Picture& strip = m_catalogue.find("numeral.png");
    enter({kNumeralCell.width * static_cast<int>(digits.size()), kNumeralCell.height}, placement, [&] {
        Rect cell{0, 0, kNumeralCell.width, kNumeralCell.height};
        for (const char digit : digits) {
            // Slides the whole strip left until the wanted numeral lies under the cell, and the
            // clip hides the others. A '7' in the second place has its cell at 16 and the strip at
            // 16 - 8 * 16 = -112.
            const Rect area{cell.x - (digit - kFirstNumeral) * cell.width, 0, strip.size.width, strip.size.height};
            m_canvas.clip(box(cell), [&] { stamp(strip, area, placement.opacity); });
            cell.x += cell.width;
        }
    });
}

}  // namespace art
