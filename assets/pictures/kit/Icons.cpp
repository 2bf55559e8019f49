/*
 * Draws the small symbols that the pictures share, each fitted to a centre and a radius. Shapes
 * are written in units that reach about 50 from the origin, and `inIconUnits` scales them while
 * keeping the outline at a width that suits the final size. Symbols made of one main shape go
 * through `icon`, with any details drawn on top in the same units, while those that need several
 * outlined parts or their own shading call `inIconUnits` directly. The pointing hand is measured
 * by its length instead, so it sets up its own scale.
 */
#include "kit/Icons.h"

#include <algorithm>

namespace art::kit {
namespace {

constexpr double kIconReach = 50;
// The hand's length in its own units, from the fingertip at 0 to just past the cuff's end at 117.
constexpr double kHandLength = 120;

/// Runs `draw` in the icon's own units, and tells it the outline's width in them.
void inIconUnits(Canvas& c, Point centre, double radius, const std::function<void(double ink)>& draw) {
    // Room for the outline is taken off the radius first. A radius of 20 has ink of 2.3, so the
    // scale is (20 - 2.76) / 50, about 0.345, and `draw` is told 6.67, which scales back to 2.3.
    // The radius must be more than 1.56, or the scale is no longer positive.
    const double scale = (radius - iconInk(radius) * 1.2) / kIconReach;
    c.with({.at = centre, .scale = scale}, [&] { draw(iconInk(radius) / scale); });
}

Path plusShape(double reach, double half) {
    return box({-reach, -half, 2 * reach, 2 * half}, 7) + box({-half, -reach, 2 * half, 2 * reach}, 7);
}

}  // namespace

// Grows with the icon between limits: a radius of 30 gives 3, while the ends are reached at about
// 5.7 and 44.3.
double iconInk(double radius) { return std::clamp(0.9 + radius * 0.07, 1.3, 4.0); }

void icon(Canvas& c, Point centre, double radius, const Path& shape, Colour colour, const Block& details) {
    inIconUnits(c, centre, radius,
                [&](double ink) { c.cel(shape, colour, {.ink = ink, .shade = 9, .light = 4.5}, details); });
}

void star(Canvas& c, Point centre, double radius, Colour colour) {
    const Point middle{0, 4};
    inIconUnits(c, centre, radius, [&](double ink) {
        // The middle is 4 low because a five-pointed star reaches further up than down: this one
        // spans about 52 above the origin and 49 below.
        const Path shape = starShape(middle, 5, 56, 29, 7);
        c.flat(shape, colour, ink);
        c.clip(shape, [&] {
            for (int i = 0; i < 10; ++i) {
                // Each ridge has a side towards the light and a side away from it.
                const double from = 36.0 * i - 90;
                // Ten wedges of 36 degrees start from the top point, and neighbours on either side
                // of a ridge lean opposite ways. The light comes from the upper left, at -125
                // degrees. Wedge 0 faces -12, so its light is about -0.39 and it darkens; wedge 1
                // faces -96, gets 0.87 and brightens.
                const double facing = from + 18 + (i % 2 == 0 ? 60 : -60);
                const double light = std::cos(radians(facing + 125));
                // The wedges reach 70, well past the points at 56, and rely on the clip to trim
                // them.
                c.fill(polygon({middle, middle + polar(70, from), middle + polar(70, from + 36)}),
                       light > 0 ? colour.lighter(light * 0.55) : colour.darker(-light * 0.25));
            }
        });
    });
}

void heart(Canvas& c, Point centre, double radius, Colour colour) {
    const Path shape("M0-26C10-52 50-48 50-14C50 12 22 32 0 47C-22 32-50 12-50-14C-50-48-10-52 0-26Z");
    icon(c, centre, radius, shape, colour, [&] { c.fill(ellipse({-27, -21}, 11, 7, -40), kWhite.alpha(0.85)); });
}

void lock(Canvas& c, Point centre, double radius) {
    inIconUnits(c, centre, radius, [&](double ink) {
        // The shackle comes first, so the body, whose top is at -8, hides the ends of its legs at
        // 0.
        c.cel("M-29 0V-21A29 29 0 0 1 29-21V0H15V-21A15 15 0 0 0-15-21V0Z", kSteel.lighter(0.45),
              {.ink = ink, .shade = 5, .light = 3});
        c.cel(box({-40, -8, 80, 58}, 12), kGold, {.ink = ink, .shade = 9, .light = 5});
        c.fill(circle({0, 14}, 9.5) + polygon({{-4, 16}, {4, 16}, {7, 37}, {-7, 37}}, 2), kInk);
    });
}

void tick(Canvas& c, Point centre, double radius, Colour colour) {
    icon(c, centre, radius, polygon({{-51, 4}, {-32, -15}, {-14, 5}, {32, -44}, {51, -25}, {-14, 44}}, 6), colour);
}

void cross(Canvas& c, Point centre, double radius, Colour colour) {
    icon(c, centre, radius, plusShape(52, 14).rotated(45), colour);
}

void plus(Canvas& c, Point centre, double radius, Colour colour) { icon(c, centre, radius, plusShape(48, 16), colour); }

Path skullShape() {
    return "M0-48C28-48 46-31 46-7C46 6 42 12 43 18C42 26 33 28 27 28V39Q27 48 18 48H-18Q-27 48-27 39V28"
           "C-33 28-42 26-43 18C-42 12-46 6-46-7C-46-31-28-48 0-48Z";
}

Path skullHollows() {
    const Path eye("M7-2L30-13C38-8 37 13 22 14C12 15 6 8 7-2Z");
    // Only one eye is written out; the other is its mirror image. The units are those of
    // `skullShape`, so the two can be laid over each other unmoved.
    return eye + eye.mirrored() + polygon({{0, 11}, {8, 27}, {-8, 27}}, 3);
}

void skull(Canvas& c, Point centre, double radius, Colour colour) {
    icon(c, centre, radius, skullShape(), colour, [&] {
        c.fill(skullHollows(), kInk);
        // The lines between the teeth run to 50, past the jaw's edge at 48, so that no gap is left
        // at the bottom.
        for (const int x : {-13, 0, 13}) c.stroke(line({x, 37}, {x, 50}), 4);
        c.stroke("M14-48L10-37L18-31L14-23", 3);
    });
}

void bolt(Canvas& c, Point centre, double radius, Colour colour) {
    icon(c, centre, radius, polygon({{-10, -50}, {28, -50}, {10, -14}, {36, -14}, {-20, 52}, {-8, 8}, {-33, 8}}, 3),
         colour);
}

void shield(Canvas& c, Point centre, double radius, Colour colour) {
    const Path shape("M0-50Q20-37 43-37C46 6 32 36 0 50C-32 36-46 6-43-37Q-20-37 0-50Z");
    icon(c, centre, radius, shape, kSteel.lighter(0.55), [&] {
        c.flat(shape.scaled(0.72), colour, 3);
        // The box covers only the left half, which splits the shield's face into a light side and
        // a dark one.
        c.clip(box({-50, -50, 50, 100}), [&] { c.fill(shape.scaled(0.72), colour.lighter()); });
    });
}

void stopwatch(Canvas& c, Point centre, double radius) {
    // The hub is 8 low to leave room for the crown: the case then ends at 50 below and the crown
    // at 50 above.
    const Point hub{0, 8};
    const Path crown = box({-12, -50, 24, 11}, 4) + box({-6, -42, 12, 14});
    icon(c, centre, radius, circle(hub, 42) + crown + box({-7, -43, 14, 14}, 3).rotated(42, hub), kRed, [&] {
        c.flat(circle(hub, 29), kBone, 3);
        // The gold wedge covers 120 degrees, a third of the dial, clockwise from the top. The
        // hands below lie along its two edges, so the angles must change together.
        c.fill(arc(hub, 29, -90, 30).lineTo(hub).close(), kGold);
        c.stroke(polyline({hub + polar(22, -90), hub, hub + polar(17, 30)}), 6);
    });
}

void crosshair(Canvas& c, Point centre, double radius, Colour colour) {
    inIconUnits(c, centre, radius, [&](double ink) {
        // The dot is added after the inner circle is cut away; added before, it would be cut out
        // too.
        Path sight = circle({}, 40) - circle({}, 29) + circle({}, 7);
        for (int quarter = 0; quarter < 4; ++quarter) sight += box({-5.5, -50, 11, 32}, 4).rotated(90 * quarter);
        c.flat(sight, linear({0, -50}, {0, 50}, colour, colour.darker(0.12)), ink);
    });
}

void arrow(Canvas& c, Point centre, double radius, double heading, Colour colour) {
    // Drawn pointing right, so a heading of 0 is right and 180 is left.
    const Path shape = polygon({{-46, -19}, {0, -19}, {0, -46}, {53, 0}, {0, 46}, {0, 19}, {-46, 19}}, 6);
    icon(c, centre, radius, shape.rotated(heading), colour);
}

void triangle(Canvas& c, Point centre, double radius, double heading, Colour colour) {
    icon(c, centre, radius, polygon({{-32, -50}, {52, 0}, {-32, 50}}, 14).rotated(heading), colour);
}

void pointingHand(Canvas& c, Point tip, double length, double heading) {
    const double scale = length / kHandLength;
    // Divided by the scale so that it comes out right once scaled: a length of 60 halves the hand,
    // and ink of 3 is passed on as 6.
    const double ink = iconInk(length / 2) / scale;
    // The hand is drawn pointing up, and the extra 90 makes a heading of 0 point right, as for
    // `arrow`.
    c.with({.at = tip, .rotate = heading + 90, .scale = scale}, [&] {
        // The first finger's end is centred at 11 with a radius of 11, so its tip touches the
        // origin and lands exactly on `tip`.
        const Path fingers = capsule({0, 11}, {1, 62}, 11, 12.5) + capsule({21, 48}, {21, 66}, 10, 10) +
                             capsule({38, 53}, {37, 70}, 9.5, 10) + capsule({52, 61}, {48, 76}, 8.5, 9);
        const Path palm = blob({{-10, 60}, {24, 56}, {57, 68}, {52, 92}, {40, 104}, {4, 104}, {-10, 88}});
        const Path glove = fingers + palm + limb({{-26, 58, 9}, {-17, 74, 10}, {0, 90, 13}});
        c.cel(glove, 0xfdfaf2, {.ink = ink, .shade = 7, .light = 0, .shadeColour = 0xc9c3e0}, [&] {
            for (const Point gap : {Point{12, 44}, {30, 47}, {46, 55}})
                c.brush({gap - Point{0, 6}, gap + Point{0, 6}, gap + Point{-1, 18}}, 3.2);
            c.brush({{-12, 54}, {-11, 66}, {-7, 76}}, 3.2);
        });
        // Comes last so that the cuff covers the lower edge of the palm.
        c.cel(box({-3, 100, 52, 17}, 7), kRed, {.ink = ink, .shade = 4, .light = 2.5});
    });
}

}  // namespace art::kit
