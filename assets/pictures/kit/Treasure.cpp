/*
 * Draws coins, gems, heaps of them and the light that surrounds a prize. A single coin or gem is
 * designed within about 50 of the origin and scaled to the radius asked for, less its ink; the ink
 * is divided by the same scale so that it comes out at its intended width. Heaps derive a radius
 * from the area and the number of rows, then paint from the top row down so that lower rows lie in
 * front. Their random jitter is seeded from the number of rows.
 */
#include "kit/Treasure.h"

#include <algorithm>

#include "kit/Icons.h"

namespace art::kit {
namespace {

constexpr Colour kGoldEdge = 0xd97f12;
constexpr Colour kGoldInk = 0x4a1f10;

void coinFace(Canvas& c) {
    c.cel(circle({}, 50), kGold, {.ink = 0, .shade = 7, .light = 5, .shadeColour = 0xf09a16, .lightColour = 0xfff5b5});
    c.fill(circle({}, 36), kGoldEdge);
    // The shifted disc leaves a dark crescent at the upper left of the field, which makes it look
    // sunk below the rim.
    c.clip(circle({}, 36), [&] { c.fill(circle({3, 4}, 36), 0xf7ab1c); });
    const Path stamp = skullShape().scaled(0.52);
    // The darker copy, moved down and right, has to be filled first to give the stamp its
    // thickness. At 0.52 the skull reaches 26 from the centre, well inside the field of 36.
    c.fill(stamp.moved({2, 3.5}), kGoldEdge.darker(0.1));
    c.fill(stamp, 0xffe77a);
    c.fill(skullHollows().scaled(0.52), kGoldEdge.darker(0.2));
}

void lyingCoin(Canvas& c, Point centre, double radius, double tilt) {
    const double depth = radius * 0.46;
    const double thick = radius * 0.3;
    c.with({.at = centre, .rotate = tilt}, [&] {
        // Two ellipses joined by a box give the outline of a thick disc seen at a slant. The top
        // face is painted over it, leaving the lower part visible as the edge.
        const Path side =
            ellipse({0, thick}, radius, depth) + box({-radius, 0, 2 * radius, thick}) + ellipse({}, radius, depth);
        c.flat(side, linear({-radius, 0}, {radius, 0}, {{0, 0xf0a01c}, {0.3, 0xffc93a}, {1, 0xc46a10}}),
               std::clamp(radius * 0.1, 1.0, 2.0), kGoldInk);
        c.fill(ellipse({}, radius, depth), linear({-radius, -depth}, {radius, depth}, 0xfff3a6, kGold));
        c.fill(ellipse({}, radius * 0.66, depth * 0.6), 0xf5ac1e);
        c.fill(ellipse({radius * 0.05, depth * 0.14}, radius * 0.58, depth * 0.46), 0xffd645);
    });
}

struct Facet {
    std::vector<Point> corners;
    // Above zero it is the share of white mixed in, below zero the amount of darkening.
    double light;
};

}  // namespace

void coin(Canvas& c, Point centre, double radius, double turn) {
    const double ink = iconInk(radius);
    // The floor keeps the face a thin sliver at 90 degrees instead of squashing it to nothing. A
    // turn of 60 gives a facing of 0.5 and a half of about 6.9.
    const double facing = std::max(std::abs(std::cos(radians(turn))), 0.04);
    const double half = 8 * std::sin(radians(turn));
    const double scale = (radius - ink) / 50;
    c.with({.at = centre, .scale = scale}, [&] {
        // A negative turn makes half negative, so the box needs its absolute value to keep a
        // positive width.
        const Path side = ellipse({half, 0}, 50 * facing, 50) + ellipse({-half, 0}, 50 * facing, 50) +
                          box({-std::abs(half), -50, 2 * std::abs(half), 100});
        c.flat(side, kGoldEdge, ink / scale, kGoldInk.mix(kInk, 0.6));
        c.with({.at = {-half, 0}, .stretch = {facing, 1}}, [&] { coinFace(c); });
    });
}

void gem(Canvas& c, Point centre, double radius, Colour colour, double tilt) {
    const Point tip{0, 44};
    const Facet facets[] = {
        {{{-28, -38}, {-50, -10}, {-22, -10}}, 0.35}, {{{-28, -38}, {-22, -10}, {0, -38}}, 0.75},
        {{{0, -38}, {-22, -10}, {22, -10}}, 0.45},    {{{0, -38}, {22, -10}, {28, -38}}, 0.2},
        {{{28, -38}, {22, -10}, {50, -10}}, -0.1},    {{{-50, -10}, tip, {-22, -10}}, -0.14},
        {{{-22, -10}, tip, {22, -10}}, 0.04},         {{{22, -10}, tip, {50, -10}}, -0.38},
    };
    const double ink = iconInk(radius);
    const double scale = (radius - ink) / 50;
    c.with({.at = centre, .rotate = tilt, .scale = scale}, [&] {
        const Path shape = polygon({{-28, -38}, {28, -38}, {50, -10}, tip, {-50, -10}}, 4);
        c.flat(shape, colour, ink / scale);
        // The facets have sharp corners while the gem's are rounded, so without the clip they
        // would stick out at the tips.
        c.clip(shape, [&] {
            for (const auto& [corners, light] : facets) {
                c.fill(polygon(corners), light >= 0 ? colour.mix(kWhite, light) : colour.darker(-light));
            }
            c.brush({{-48, -10}, {-10, -10}, {44, -10}}, 3, kWhite.alpha(0.8));
            c.fill(polygon({{-16, -4}, {-7, -4}, {-2, 26}}), kWhite.alpha(0.5));
        });
    });
}

void coinHeap(Canvas& c, Rect area, int rows) {
    const Rect inner = area.inset(4);
    // The bottom row spans 1.5 * rows + 0.5 radii, and the rest of the 0.8 allows for jitter. Four
    // rows in 160 by 120 give 152 / 6.8, about 22.4, against 29.6 from the height, so the width
    // decides.
    const double radius = std::min(inner.width / (1.5 * rows + 0.8), inner.height / (0.62 * rows + 1.3));
    // The maximum avoids dividing by zero for a single row; the cap keeps rows close enough to
    // overlap.
    const double rise = std::min((inner.height - radius * 2.1) / std::max(rows - 1, 1), radius * 0.75);
    const Point foot{inner.centre().x, inner.bottom() - radius * 0.9};
    Random random(rows);
    c.group({.ink = 1.5}, [&] {
        const double peak = rise * (rows - 1);
        const double reach = radius * 0.75 * (rows - 1);
        // A dark backing, so that gaps between the coins show gold and not the background.
        c.fill(polygon({foot - Point{reach, 0}, foot - Point{0, peak}, foot + Point{reach, 0}}), kGoldEdge.darker());
        // Painted before the rows, so that the standing coin looks half buried in the top of the
        // pile.
        coin(c, foot - Point{-radius * 0.15, peak + radius * 0.32}, radius * 0.88, 25);
        for (int row = 0; row < rows; ++row) {
            for (int i = 0; i <= row; ++i) {
                // Braces evaluate their items from left to right, so the two random draws keep a
                // fixed order; as function arguments their order would be unspecified.
                const Point jitter{random.spread(radius * 0.12), random.spread(radius * 0.1)};
                // Coins lean further the nearer they lie to the end of a row, up to 14 degrees
                // before the random part: the ends of row 1 get 7 and those of row 2 get 14. The
                // bottom row lies on the ground and has no slope.
                const double slope = row == rows - 1 ? 0 : (i - row / 2.0) * 14 / std::max(row / 2.0, 1.0);
                const Point at = foot + Point{(i - row / 2.0) * radius * 1.5, row * rise - peak} + jitter;
                lyingCoin(c, at, radius, slope + random.spread(11));
            }
        }
    });
    sparkle(c, foot + Point{-radius * 0.5 * rows, -rise * rows * 0.45}, radius * 0.5);
}

void gemHeap(Canvas& c, Rect area, int rows) {
    const Rect inner = area.inset(2);
    const double radius = std::min(inner.width / (1.45 * (rows - 1) + 2), inner.height / (0.85 * (rows - 1) + 2));
    const Point top{inner.centre().x, inner.bottom() - radius * (0.95 + 0.85 * (rows - 1))};
    Random random(rows);
    for (int row = 0; row < rows; ++row) {
        for (int step = 0; step <= row; ++step) {
            // From both ends inwards, so that the middle gem lies in front.
            const double across = (step % 2 == 0 ? step / 2 : row - step / 2) - row / 2.0;
            // In row 2 the gems come at -1, 1 and then 0. The outer ones lean 18 degrees in
            // opposite directions before the random part, and the maximum covers row 0, where row
            // is zero.
            const double tilt = across * 36 / std::max(row, 1) + random.spread(9);
            gem(c, top + Point{across * 1.45, row * 0.85} * radius, radius, kCyan, tilt);
        }
    }
    sparkle(c, top + Point{-0.5, -0.5} * radius, radius * 0.45);
}

void sparkle(Canvas& c, Point centre, double radius, Colour colour) {
    // Scales the colour's own alpha, so a translucent glint gets an equally weaker glow.
    c.glow(centre, radius * 0.8, colour.alpha(colour.a * 0.55));
    c.fill(twinkleShape(centre, radius, 0.12), colour);
}

void rays(Canvas& c, Point centre, double radius, Colour colour, int count) {
    Path beams;
    const double step = 360.0 / count;
    for (int i = 0; i < count; ++i) {
        // Each beam fills half of its step: 12 beams are 30 degrees apart, 15 wide with gaps of
        // 15.
        beams +=
            polygon({centre, centre + polar(radius, step * (i - 0.25)), centre + polar(radius, step * (i + 0.25))});
    }
    // The colour reaches zero alpha exactly at the radius, which hides the straight outer ends of
    // the beams.
    c.fill(beams, radial(centre, radius, {{0, colour}, {0.45, colour.alpha(colour.a * 0.55)}, {1, colour.alpha(0)}}));
    c.glow(centre, radius * 0.7, colour);
}

}  // namespace art::kit
