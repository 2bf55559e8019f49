#pragma once

#include "builder/Catalogue.h"

namespace art {

/// Where a sprite stands, in the game's own terms: y is up, and the anchor is measured from the lower left.
struct Placement {
    Point at;
    Point anchor{0.5, 0.5};
    /// Degrees clockwise.
    double rotate = 0;
    double scale = 1;
    Point stretch{1, 1};
    /// Mirrors the picture inside its box; its children stay.
    bool flipX = false;
    double opacity = 1;
};

/// Puts the catalogue's pictures on a canvas the way the game puts sprites on the screen, so that a rig or a layout
/// can be judged with the game's own numbers. The origin is the canvas's lower left corner.
class Stage {
public:
    Stage(Canvas& canvas, const Catalogue& catalogue)
        : m_canvas(canvas), m_catalogue(catalogue), m_floor(canvas.bounds().height) {}

    /// What the blocks put is measured from this sprite's lower left corner, and lies in front of it or behind it.
    void put(const std::string& name, const Placement& placement, const Block& inFront = {}, const Block& behind = {});
    /// A node with no size and no picture.
    void node(const Placement& placement, const Block& children);
    /// A number label cut from "numeral.png". The game anchors one at (0, 0) unless told otherwise.
    void number(const std::string& digits, const Placement& placement);

private:
    void enter(Size size, const Placement& placement, const Block& block);
    void stamp(const Picture& picture, Rect area, double opacity);

    Canvas& m_canvas;
    const Catalogue& m_catalogue;
    /// The canvas's y of the current parent's bottom edge.
    double m_floor;
};

}  // namespace art
