#pragma once

#include <functional>
#include <string_view>

#include "draw/Colour.h"
#include "draw/Image.h"
#include "draw/Shapes.h"
#include "draw/Text.h"

struct _cairo;  // NOLINT(bugprone-reserved-identifier): Cairo's own name, declared to keep its header out of ours

namespace art {

class Canvas;

/// Draws a whole picture.
using Drawing = std::function<void(Canvas&)>;
/// Draws on the canvas that it captured: `[&] { ... }`.
using Block = std::function<void()>;

/// How `Canvas::cel` shades a shape. A negative depth follows the shape's size, and 0 leaves that part out.
struct Cel {
    /// The outline's width. It lies outside the shape.
    double ink = 3;
    /// The depth of the crescent of shadow at the lower right.
    double shade = -1;
    /// The width of the streak of light at the upper left.
    double light = -1;
    Colour inkColour = kInk;
    /// These two follow the base colour unless given.
    Colour shadeColour;
    Colour lightColour;
};

/// What `Canvas::group` does to everything drawn in it, taken as one shape.
struct Effects {
    double opacity = 1;
    /// Laid over the drawing at its own opacity: an opaque tint leaves a silhouette.
    Colour tint;
    /// Drains the colours, wholly at 1.
    double grey = 0;
    /// The depth of one crescent of shadow along the lower right of the whole group.
    double shade = 0;
    /// The width of an outline round the whole group.
    double ink = 0;
    Colour inkColour = kInk;
    double blur = 0;
    /// The reach of a halo.
    double glow = 0;
    Colour glowColour = 0xffe27a;
    /// Where a drop shadow falls, whichever way the canvas is turned.
    Point shadow;
    double shadowBlur = 4;
    Colour shadowColour = kInk.alpha(0.5);
    /// Adds the group's light to what lies beneath.
    bool additive = false;
};

/// A picture being drawn. The origin is its top left corner, y points down and angles run clockwise in degrees.
/// Widths and depths scale with the transform, but the light stays at the picture's upper left.
class Canvas {
public:
    /// Draws a picture of `size`, magnified `zoom` times.
    static Image render(Size size, const Drawing& drawing, double zoom = 1);

    /// The whole picture, whatever the transform.
    Rect bounds() const { return {0, 0, m_size.width, m_size.height}; }
    /// Pixels to a unit under the current transform.
    double pixelScale() const;

    /// Covers everything within the clip.
    void paint(const Paint& paint);
    void fill(const Path& path, const Paint& paint);
    /// A line of even width along the path, with round ends and corners.
    void stroke(const Path& path, double width, const Paint& paint = kInk);
    /// An ink line through the points that tapers at both ends: a crease, a brow, a crack.
    void brush(const std::vector<Knot>& knots, double width, const Paint& paint = kInk);
    /// An unshaded fill with an outline outside it.
    void flat(const Path& path, const Paint& paint, double ink = 3, Colour inkColour = kInk);
    /// A cartoon solid: base colour, shadow, highlight and outline. `details` is clipped to it and shaded with it.
    void cel(const Path& path, Colour base, const Cel& style = {}, const Block& details = {});
    /// A soft spot of light that fades to nothing at `radius`.
    void glow(Point centre, double radius, Colour colour);
    /// Clears the shape; within a group, only from that group.
    void erase(const Path& path);
    /// Multiplies the opacity of what is drawn so far (within a group, of that group) by the paint's.
    void fade(const Paint& mask);
    /// Draws pixels stretched over `area`.
    void image(const Image& image, Rect area, double opacity = 1);

    /// Words with the middle of their capitals at `anchor.y`; `anchor.x` is their left end, middle or right end.
    void text(std::string_view words, Point anchor, const TextStyle& style = {});
    /// Words centred vertically in a box. It is an error if they do not fit.
    void textIn(std::string_view words, Rect area, const TextStyle& style = {});

    void with(const Transform& transform, const Block& block);
    void at(Point origin, const Block& block) { with({.at = origin}, block); }
    void clip(const Path& path, const Block& block);
    /// Draws only outside the shape, whose parts must not overlap.
    void clipOut(const Path& path, const Block& block);
    void group(const Effects& effects, const Block& block);

private:
    Canvas(_cairo* context, Size size) : m_context(context), m_size(size) {}

    void trace(const Path& path, Point pixelShift = {});
    void use(const Paint& paint);
    void fillCrescent(const Path& path, double inset, double width, Colour colour);
    Image renderLayer(Region region, const Block& block);

    _cairo* m_context;
    Size m_size;
};

/// `draw`, with its origin at the middle of the picture.
Drawing centred(Drawing draw);

}  // namespace art
