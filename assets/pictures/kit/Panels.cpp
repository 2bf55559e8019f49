/*
 * Draws the metal and glossy furniture of the interface, from panels, wells and plates to ribbons,
 * gauges, goo and buttons. Most shapes take the same path: a rectangle is inset to make room for
 * its outline, rounded, filled with a vertical gradient, then given lit and shaded edges by
 * clipping the shape against a shifted copy of itself. No state is kept between calls, and random
 * marks are seeded from a size or an argument. Later paint covers earlier paint, so the order of
 * steps inside a function is part of the picture. Titles and button words are sized by fitted.
 */
#include "kit/Panels.h"

#include <algorithm>

namespace art::kit {
namespace {

// Shapes are inset by this much before they are outlined, which keeps the ink within the caller's
// rectangle.
constexpr double kEdgeInk = 3;
// The least distance between rivets, not the exact one: a side of 500 is split into 3 gaps of
// about 167 and gets 2 rivets, while a side shorter than 260 gets none.
constexpr double kRivetSpacing = 130;

/// The part of `shape` that it leaves uncovered when moved by `shift`: a lit or shaded edge.
void edge(Canvas& c, const Path& shape, Point shift, Colour colour) {
    // The strip that stays lies opposite to the shift: moving the copy right and down leaves paint
    // along the top and left edges.
    c.clip(shape, [&] { c.clipOut(shape.moved(shift), [&] { c.paint(colour); }); });
}

// Light falls from the upper left. A depth of 2.2 shifts the lit copy by (1.1, 2.2) and the shaded
// one by (-1.1, -2.64), so the lower edge looks slightly heavier.
void bevel(Canvas& c, const Path& shape, Colour colour, double depth) {
    edge(c, shape, {depth * 0.5, depth}, colour.lighter(0.45));
    edge(c, shape, {-depth * 0.5, -depth * 1.2}, colour.darker(0.5));
}

// Adds faint slanting bands and scratches. Both can run past the face, so the caller must clip to
// it first, as panelFace does.
void wear(Canvas& c, Rect face, Colour colour) {
    // Each band leans right by the height of the face, so the first starts that far to the left;
    // starting at the face's own edge would leave the upper left corner bare.
    for (double x = face.x - face.height; x < face.right(); x += 44) {
        const Point foot{x, face.bottom()};
        const Point top{x + face.height, face.y};
        c.fill(polygon({foot, top, top + Point{22, 0}, foot + Point{22, 0}}), kWhite.alpha(0.018));
    }
    // Seeding from the size ties the scratches to the panel's dimensions, so they stay put when
    // the same panel is drawn again.
    Random random(static_cast<int>(face.width * 7 + face.height));
    // One scratch per 22000 square units: a face of 914 by 564 gets 23, and a face smaller than
    // 22000 gets none.
    for (int i = 0; i < static_cast<int>(face.width * face.height / 22000); ++i) {
        const Point at = random.in(face);
        const Point along = Point{random.range(6, 15), random.range(-9, -3)};
        c.brush({at - along, at, at + along}, 2.2, colour.darker(0.4).alpha(0.5));
        // A pale copy slightly below the dark stroke makes the scratch look cut into the surface.
        c.brush({at - along + Point{1, 2}, at + Point{1, 2}, at + along + Point{1, 2}}, 1.4, kWhite.alpha(0.06));
    }
}

void panelFace(Canvas& c, Rect face, double radius, Colour colour) {
    const Path shape = box(face, radius);
    c.flat(shape, vertical(face, colour.lighter(0.05), colour.darker(0.32)), 2);
    c.clip(shape, [&] {
        wear(c, face, colour);
        // The three strokes overlap, so the ink is darkest near the edge and fades inwards. Moving
        // the path by (1, 3) makes this shadow deeper at the top and left, as under a raised rim.
        for (const double width : {26, 16, 8}) c.stroke(shape.moved({1, 3}), width, kInk.alpha(0.13));
    });
}

// Drawn for the upper left corner only, with the rim's corner at the origin; rimRivets mirrors it
// for the others. With the default style the arms reach 39.8 along each side and are 11.7 thick.
void cornerBracket(Canvas& c, const PanelStyle& style) {
    const double arm = style.radius + style.rim * 2.2;
    const double thick = style.rim * 1.3;
    const double knee = thick + style.radius * 0.62;
    Path shape;
    shape.arcTo({style.radius, style.radius}, {style.radius, style.radius}, 180, 270);
    for (const Point p : {Point{arm, 0}, {arm - 3, thick}, {knee, thick}, {thick, knee}, {thick, arm - 3}, {0, arm}}) {
        shape.lineTo(p);
    }
    c.cel(shape.close(), style.metal.lighter(0.16), {.ink = 2, .shade = 2.5, .light = 1.6});
    // Places the bolt on the diagonal, where the bracket is widest; the default style gives 6 +
    // 7.02 = 13.02 both ways.
    const double middle = style.radius * 0.3 + style.rim * 0.78;
    rivet(c, {middle, middle}, style.rim * 0.5, style.metal);
}

void rimRivets(Canvas& c, Rect rim, const PanelStyle& style) {
    const Rect track = rim.inset(style.rim / 2 - 0.5);
    const Point corners[] = {track.at(0, 0), track.at(1, 0), track.at(1, 1), track.at(0, 1)};
    for (int side = 0; side < 4; ++side) {
        const Point from = corners[side];
        const Point to = corners[(side + 1) % 4];
        const int gaps = static_cast<int>((to - from).length() / kRivetSpacing);
        // Starts at 1 and stops before the last gap because the ends of each side belong to the
        // corner brackets.
        for (int i = 1; i < gaps; ++i) rivet(c, lerp(from, to, 1.0 * i / gaps), style.rim * 0.3, style.metal);
    }
    for (const Point corner : {Point{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        // The stretch is 1 or -1 on each axis: corner (1, 0) gives (-1, 1), which flips the
        // bracket left to right so that its arms point into the rim.
        c.with({.at = rim.at(corner.x, corner.y), .stretch = {1 - 2 * corner.x, 1 - 2 * corner.y}},
               [&] { cornerBracket(c, style); });
    }
}

// Always draws the left tail; ribbon flips the canvas for the right one. The root lies 1.5 tails
// in while the band begins one tail in, so the last half is hidden behind the band.
void ribbonTail(Canvas& c, Rect area, double tail, Colour colour) {
    const double top = area.at(0, 0.3).y;
    const double bottom = area.bottom();
    const double left = area.x;
    const double root = left + tail * 1.5;
    c.cel(polygon({{left + 2, top + 2},
                   {root, top - 3},
                   {root, bottom - 5},
                   {left, bottom},
                   {left + tail * 0.36, lerp(top, bottom, 0.66)},
                   {left + tail * 0.2, lerp(top, bottom, 0.5)},
                   {left + tail * 0.4, lerp(top, bottom, 0.38)}}),
          colour.darker(0.22), {.shade = 4, .light = 2});
    // This height is also the band's lower edge in ribbon, so the dark triangle starts at the
    // band's corner and reads as cloth folded behind it. Change the 0.8 in both places together.
    const double fold = area.at(0, 0.8).y;
    c.flat(polygon({{left + tail, fold}, {root, fold - 4}, {root, bottom - 5}}), colour.darker(0.65), 2);
}

/// Pressing sinks the face by most of the button's depth.
double sinkOf(Press press, double depth) { return press == Press::kDown ? depth * 0.8 : 0; }

// Skips an empty legend, since calling an empty std::function throws. When the button is up the
// tint has zero alpha and leaves the legend's colours alone.
void bearLegend(Canvas& c, Rect room, Press press, const Legend& legend) {
    if (legend) c.group({.tint = kInk.alpha(press == Press::kDown ? 0.22 : 0)}, [&] { legend(room); });
}

}  // namespace

void rivet(Canvas& c, Point centre, double radius, Colour metal) {
    c.cel(circle(centre, radius), metal.lighter(0.4),
          {.ink = 0.7 + radius * 0.16, .shade = radius * 0.6, .light = 0, .shadeColour = metal.darker(0.15)});
    // The glint's far side lies about 0.7 radii from the centre, so it never crosses the rivet's
    // outline.
    c.fill(circle(centre - Point{radius, radius} * 0.3, radius * 0.28), kWhite);
}

// Callers lay out their content in the returned face. With the default style each side loses 3 for
// ink, 9 for the rim and 1 more, so an area of 940 by 590 returns 914 by 564.
Rect panel(Canvas& c, Rect area, const PanelStyle& style) {
    const Rect rim = area.inset(kEdgeInk);
    const Path outer = box(rim, style.radius);
    c.flat(outer, vertical(rim, style.metal, style.metal.darker(0.28)), kEdgeInk);
    bevel(c, outer, style.metal, std::min(2.2, style.rim / 3));
    const Rect face = rim.inset(style.rim + 1);
    // Taking the rim's width off the radius keeps the inner corners parallel to the outer ones, 20
    // - 9 = 11 by default. The floor of 4 serves rims nearly as wide as the radius or wider.
    panelFace(c, face, std::max(style.radius - style.rim, 4.0), style.face);
    if (style.rivets) rimRivets(c, rim, style);
    return face;
}

void well(Canvas& c, Rect area, double radius, Colour floor) {
    // This pale layer is covered except for 2 units at the bottom, where the hollow is shorter;
    // that sliver is the lit lower lip.
    c.fill(box(area, radius), kWhite.alpha(0.17));
    const Rect hollow{area.x, area.y, area.width, area.height - 2};
    c.fill(box(hollow, radius), kInk.darker(0.3));
    const Path bottom = box(hollow.inset(1.5), radius - 1.5);
    c.fill(bottom, vertical(hollow, floor, floor.lighter(0.05)));
    // The shadow under the upper edge grows with the well but stops at 5: a height of 28 gives
    // 3.36, a height of 76 the full 5.
    edge(c, bottom, {1.5, std::min(5.0, area.height * 0.12)}, kBlack.alpha(0.35));
}

void plate(Canvas& c, Rect area, Colour colour, double radius) {
    const Path shape = box(area.inset(kEdgeInk), radius);
    c.flat(shape, vertical(area, colour.lighter(0.08), colour.darker(0.18)), kEdgeInk);
    bevel(c, shape, colour, std::min(3.0, area.height * 0.06));
}

void titlePlate(Canvas& c, Rect area, std::string_view title, Colour colour) {
    plate(c, area, colour, area.height * 0.2);
    const double margin = area.height * 0.32;
    for (const double x : {area.x + margin, area.right() - margin}) {
        rivet(c, {x, area.centre().y}, std::min(area.height * 0.08, 5.0));
    }
    // The side inset of 1.6 margins keeps the words clear of the rivets. At a height of 54 the
    // rivets end 21.6 from the side and the words start at 27.6.
    fitted(c, title, area.inset(margin * 1.6, 3).moved({0, -1.5}), heading(area.height * 0.56));
}

void ribbon(Canvas& c, Rect area, std::string_view title, Colour colour) {
    const Rect inner = area.inset(kEdgeInk + 1);
    const double tail = inner.height * 0.55;
    // Both tails come before the band, which has to cover their roots.
    for (const bool right : {false, true}) {
        c.with({.flipX = right, .pivot = inner.centre()}, [&] { ribbonTail(c, inner, tail, colour); });
    }
    const double arch = inner.height * 0.09;
    // Starts one arch below the top so that the raised middle of the cloth just reaches the top of
    // the inner area. Ending at 0.8 of the height lets the tails hang lower than the band.
    const Rect band{inner.x + tail, inner.y + arch, inner.width - 2 * tail, inner.height * 0.8 - arch};
    const auto span = [&](double down) {
        return curve({band.at(0, down), band.at(0.5, down) - Point{0, arch}, band.at(1, down)});
    };
    const Path cloth = blob({{band.at(0, 0), kSharp},
                             band.at(0.5, 0) - Point{0, arch},
                             {band.at(1, 0), kSharp},
                             {band.at(1, 1), kSharp},
                             band.at(0.5, 1) - Point{0, arch},
                             {band.at(0, 1), kSharp}});
    c.flat(cloth, vertical(band, colour.lighter(0.12), colour.darker(0.14)), kEdgeInk);
    // The strokes follow the cloth's edges and the clip hides their outer halves, leaving hems
    // about 3 wide above and 4.5 below.
    c.clip(cloth, [&] {
        c.stroke(span(0), 6, colour.lighter(0.4));
        c.stroke(span(1), 9, colour.darker(0.35));
    });
    // The words move up because the arch lifts the middle of the band above its rectangle.
    fitted(c, title, band.inset(10, 0).moved({0, -arch * 0.8 - 2}), heading(band.height * 0.72));
}

void bar(Canvas& c, Rect area, Colour colour, double radius) {
    // No inset here, as there is no outline to make room for; the caller leaves the margin when
    // the bar lies in a well.
    c.fill(box(area, radius),
           linear(area.at(0, 0), area.at(0, 1), {{0, colour.lighter(0.25)}, {0.55, colour}, {1, colour.darker(0.3)}}));
    const Rect gleam{area.x + radius * 0.6, area.y + area.height * 0.14, area.width - radius * 1.2, area.height * 0.22};
    c.fill(box(gleam, radius), kWhite.alpha(0.45));
}

void hazardStripes(Canvas& c, Rect area, Colour colour) {
    c.clip(box(area), [&] {
        c.paint(colour);
        const double step = std::max(area.height, 12.0);
        // Starts one height early because the stripes lean right. Dark stripes and gaps are both
        // one step wide: an area of 120 by 16 gets stripes 16 wide, 32 apart, five in all.
        for (double x = area.x - area.height; x < area.right(); x += 2 * step) {
            const Point foot{x, area.bottom()};
            const Point top{x + area.height, area.y};
            c.fill(polygon({foot, top, top + Point{step, 0}, foot + Point{step, 0}}), kInk.lighter(0.05));
        }
    });
}

void drips(Canvas& c, Rect area, Colour colour, int seed) {
    const Rect inner = area.inset(kEdgeInk);
    const double lip = std::min(inner.height * 0.3, 11.0);
    const int count = std::max(2, static_cast<int>(inner.width / 26));
    const double step = (inner.width - 2 * lip) / count;
    Random random(seed);
    std::vector<Knot> outline{inner.at(1, 0) + Point{0, lip * 0.5},
                              {inner.at(1, 0) - Point{lip, 0}, kSharp},
                              {inner.at(0, 0) + Point{lip, 0}, kSharp},
                              inner.at(0, 0) + Point{0, lip * 0.5}};
    for (int i = 0; i < count; ++i) {
        const double x = inner.x + lip + step * (i + 0.5);
        const double half = step * random.range(0.17, 0.25);
        // Even drips stay short and odd ones run long, so neighbours differ for every seed. The
        // end is measured from two half-widths below the lip, which leaves room for the rounded
        // drop.
        const double end =
            lerp(inner.y + lip + half * 2, inner.bottom(), i % 2 == 0 ? random.range(0, 0.35) : random.range(0.5, 1));
        // The knots must go on from left to right: neck, drop and neck again, then the dip before
        // the next drip. A drip's half-width is at most 0.275 of a step, so neighbours never
        // cross.
        outline.insert(outline.end(), {{x - half * 1.1, inner.y + lip * 1.35},
                                       {x - half, end - half},
                                       {x, end},
                                       {x + half, end - half},
                                       {x + half * 1.1, inner.y + lip * 1.35},
                                       {x + step / 2, inner.y + lip * 0.95}});
    }
    c.cel(blob(outline), colour, {.ink = 2.5, .shade = 3, .light = 2});
}

void button(Canvas& c, Rect area, Colour colour, Press press, const Legend& legend) {
    const Rect whole = area.inset(kEdgeInk);
    const double depth = std::clamp(whole.height * 0.12, 4.0, 10.0);
    const double radius = std::min(std::min(whole.width, whole.height) * 0.26, 20.0);
    const double sink = sinkOf(press, depth);
    const Colour paint = press == Press::kDown ? colour.darker(0.26) : colour;

    // Top and height change by the same sink, so the base's lower edge stays still when pressed.
    // At 160 by 66 the depth is 7.2 and the sink 5.76, so the visible base shrinks from 7.2 to
    // 1.44.
    c.flat(box({whole.x, whole.y + sink, whole.width, whole.height - sink}, radius), paint.darker(0.5), kEdgeInk);
    const Rect face{whole.x, whole.y + sink, whole.width, whole.height - depth};
    const Path top = box(face, radius);
    c.fill(top, vertical(face, paint.lighter(0.1), paint.darker(0.14)));
    if (press == Press::kUp) {
        c.clip(top, [&] { c.stroke(top, 4, vertical(face, paint.lighter(0.65), paint.lighter(0.08))); });
        const Rect gleam{face.x + 5, face.y + 4.5, face.width - 10, face.height * 0.42};
        c.fill(box(gleam, radius - 4), vertical(gleam, kWhite.alpha(0.3), kWhite.alpha(0.1)));
        c.fill(ellipse(face.at(0, 0) + Point{radius * 0.75, radius * 0.58}, radius * 0.34, radius * 0.18, -35),
               kWhite.alpha(0.9));
    } else {
        // The shadow along the top and left makes the pressed face look lower than its
        // surroundings.
        edge(c, top, {1, 4}, kInk.alpha(0.3));
    }
    // The room is taken from the face after sinking, so the legend travels down with it.
    bearLegend(c, face.inset(std::max(radius * 0.5, 5.0), 2), press, legend);
}

void textButton(Canvas& c, Rect area, std::string_view words, Colour colour, Press press) {
    button(c, area, colour, press, [&](Rect face) {
        TextStyle style = label(face.height * 0.68);
        style.inkColour = colour.darker(0.85);
        fitted(c, words, face.moved({0, -1}), style);
    });
}

void roundButton(Canvas& c, Point centre, double radius, Colour colour, Press press, const Legend& legend) {
    const double ring = radius - kEdgeInk;
    const Rect extent = Rect::around(centre, 2 * ring, 2 * ring);
    c.flat(circle(centre, ring), vertical(extent, kSteel.lighter(0.2), kSteel.darker(0.35)), kEdgeInk);
    bevel(c, circle(centre, ring), kSteel, 1.5);

    const double dome = ring * 0.86 - 2;
    const bool down = press == Press::kDown;
    const Colour paint = down ? colour.darker(0.3) : colour;
    c.flat(circle(centre, dome), paint.darker(0.5), 2);
    const Point top = centre + Point{0, dome * (down ? 0.09 : -0.11)};
    // The moving dome is clipped to a fixed circle, and the dark disc beneath shows as a crescent:
    // below when up, above when pressed. For a radius of 40 the dome is 29.8 and moves from 3.3
    // above the centre to 2.7 below.
    c.clip(circle(centre, dome), [&] {
        c.fill(circle(top, dome),
               radial(top - Point{0.25, 0.45} * dome, dome * 1.5, paint.lighter(0.22), paint.darker(0.2)));
        if (down) return;
        const Rect gleam = Rect::around(centre - Point{0, dome * 0.48}, dome * 1.44, dome * 0.86);
        c.fill(ellipse(gleam.centre(), gleam.width / 2, gleam.height / 2),
               vertical(gleam, kWhite.alpha(0.42), kWhite.alpha(0.04)));
    });
    // A square inside a circle has sides of about 1.414 radii, hence 1.42; the smaller 1.3 makes
    // the legend shrink a little when pressed.
    const double room = dome * (down ? 1.3 : 1.42);
    bearLegend(c, Rect::around(lerp(centre, top, 0.5), room, room), press, legend);
}

void fitted(Canvas& c, std::string_view words, Rect area, const TextStyle& style) {
    constexpr double kTightestSqueeze = 0.9;
    const double room = area.width - 2 * style.inkWidth();
    // Keeps the full size while the words exceed the room by no more than the squeeze accounts
    // for. In a room of 180, words 200 wide give 1, and words 300 wide give 0.67. The inner
    // maximum avoids dividing by zero for empty words.
    const double shrink = std::min(1.0, room / (kTightestSqueeze * std::max(textWidth(words, style), 1.0)));
    // Words that would have to shrink to half are too long for the place, and fail like any other overflow.
    c.textIn(words, area, style.sized(style.size * std::max(shrink, 0.5)));
}

}  // namespace art::kit
