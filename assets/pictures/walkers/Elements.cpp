/*
 * Paints fire, electricity and ice round a figure that the caller supplies as a drawing block,
 * together with the eyes or skeleton that must show through. Each effect works in layers from back
 * to front, tinting the figure as a group between what lies behind it and what lies in front.
 * Shapes are given as fractions of the area, so they stretch with it. Flames, embers and bolts
 * take their irregularity from a seeded Random, and the burning and shocked effects derive those
 * seeds from the frame number, so a frame comes out the same each time while neighbouring frames
 * differ.
 */
#include "walkers/Elements.h"

namespace art::walkers {
namespace {

constexpr Colour kIce = 0x9fe4fb;
constexpr Colour kIceInk = 0x1c4f8a;
constexpr Colour kSoot = 0x2a1620;

/// One colour of a fire: a round belly with curling tongues along its top. The same seed gives the same tongues, so
/// that a smaller `share` nests inside a larger one.
Path flameLayer(Rect area, double share, int seed) {
    // Share takes no part in the random draws, so layers with one seed get matching tongues.
    Random random(seed);
    // The count is odd and at least 3, so one tongue stands in the middle and the pitch below has
    // no zero divisor. A width of 134 gives 3 + 2 * 1 = 5 tongues, 0.425 apart, from -0.85 to
    // 0.85.
    const int tongues = 3 + 2 * static_cast<int>(area.width / 90);
    const double pitch = 1.7 / (tongues - 1);
    const Point foot = area.at(0.5, 1);
    // Across runs from -1 to 1 and up from 0 at the foot to 1. Height shrinks with share, width
    // more slowly: a share of 0.26 is 26% as high but still about 52% as wide.
    const auto at = [&](double across, double up) {
        return foot + Point{across * area.width / 2 * lerp(0.35, 1, share), -up * area.height * share};
    };
    // Lowers the tongues towards the sides: 1 in the middle, about 0.6 at 0.85.
    const auto crest = [](double across) { return 1 - 0.55 * across * across; };

    std::vector<Knot> rim{at(0, 0), at(-0.66, 0.03), at(-0.98, 0.22)};
    for (int tongue = 0; tongue < tongues; ++tongue) {
        const double across = -0.85 + pitch * tongue;
        const double height = crest(across) * random.range(0.82, 1);
        const double curl = pitch * random.range(0.2, 0.34) * (random.chance(0.5) ? 1 : -1);
        rim.emplace_back(at(across - pitch * 0.24 - curl * 0.3, height * 0.83));
        rim.emplace_back(at(across + curl * 0.7, height), kSharp);
        rim.emplace_back(at(across + pitch * 0.24 - curl * 0.1, height * 0.83));
        // The dip between two tongues; the last has no neighbour, so the rim goes straight on to
        // the right flank.
        if (tongue + 1 < tongues) rim.emplace_back(at(across + pitch / 2, crest(across + pitch / 2) * 0.67), 0.6);
    }
    rim.insert(rim.end(), {at(0.98, 0.22), at(0.66, 0.03)});
    return blob(rim);
}

std::vector<Point> iceCorners(Rect area) {
    // Runs from the lower left corner up, over the top and down the right side, so the closing
    // edge is the flat base.
    return {area.at(0.03, 1),    area.at(0.05, 0.72), area.at(0, 0.48), area.at(0.07, 0.17),
            area.at(0.26, 0.05), area.at(0.36, 0.07), area.at(0.55, 0), area.at(0.86, 0.08),
            area.at(0.98, 0.3),  area.at(0.95, 0.6),  area.at(1, 0.82), area.at(0.96, 1)};
}

void drawIceFacets(Canvas& c, Rect area) {
    // The corners arrive by value as fractions and are turned into points in place. Some lie
    // outside 0 to 1 on purpose of overlap, so the caller has to clip to the block, as drawFrozen
    // does.
    const auto facet = [&](std::vector<Point> corners, Colour colour) {
        for (Point& corner : corners) corner = area.at(corner.x, corner.y);
        c.fill(polygon(corners), colour);
        c.stroke(polygon(corners), 1.3, kWhite.alpha(0.7));
    };
    facet({{0, 0.17}, {0.2, 0.2}, {0.78, 0.16}, {0.9, 0.05}, {0.5, -0.1}, {0.1, 0}}, kWhite.alpha(0.45));
    facet({{0.78, 0.16}, {0.86, 0.55}, {0.8, 1.05}, {1.1, 1}, {1.1, 0.05}, {0.9, 0.05}}, Colour(0x2d7fd6, 0.42));
    facet({{0, 0.17}, {0.2, 0.2}, {0.11, 0.52}, {0.15, 1.05}, {-0.1, 1}}, kWhite.alpha(0.25));
    c.brush({area.at(0.42, 0.72), area.at(0.8, 0.4)}, 9, kWhite.alpha(0.35));
    c.brush({area.at(0.54, 0.72), area.at(0.8, 0.5)}, 3.5, kWhite.alpha(0.5));
    c.stroke(polyline({area.at(0.83, 0.72), area.at(0.7, 0.76), area.at(0.66, 0.86), area.at(0.55, 0.9)}), 1.6, kWhite);
}

void drawIceSpikes(Canvas& c, Rect area) {
    // Only the first entry names the tuple type; the others convert to it. Height is a length and
    // does not scale with the area. Lean is in degrees from upright, so -20 tilts a spike to the
    // left.
    for (const auto& [across, height, lean] :
         {std::tuple{0.04, 30, -20}, {0.16, 18, -6}, {0.96, 36, 16}, {0.83, 20, 4}}) {
        const Point foot = area.at(across, 1);
        const Point tip = foot + polar(height, lean - 90);
        drawIce(c,
                polygon({foot + Point{-8, 0}, lerp(foot, tip, 0.7) + Point{-6, 0}, tip, foot + Point{8, -6},
                         foot + Point{7, 0}}),
                [&] {
                    c.fill(polygon({foot, tip, foot + Point{-14, 0}}), kWhite.alpha(0.6));
                });
    }
}

}  // namespace

void drawFlames(Canvas& c, Rect area, int seed) {
    // Largest first, since each layer covers the middle of the one before. Passing one seed to all
    // four is what nests them.
    c.flat(flameLayer(area, 1, seed), vertical(area, 0xf0381c, 0xff7a1a), 2, 0x9c1a14);
    c.fill(flameLayer(area, 0.76, seed), 0xffa51f);
    c.fill(flameLayer(area, 0.52, seed), 0xffdd45);
    c.fill(flameLayer(area, 0.26, seed), 0xfffac8);
}

void drawEmbers(Canvas& c, Rect area, int count, Colour colour, int seed) {
    Random random(seed);
    for (int ember = 0; ember < count; ++ember) {
        // Only the centres stay inside the area: a glow can reach 4.2 * 2.2, about 9.2, beyond it.
        const Point at = random.in(area);
        const double size = random.range(2.2, 4.2);
        c.glow(at, size * 2.2, colour.alpha(0.7));
        c.fill(starShape(at, 4, size, size * 0.45), colour.lighter(0.7));
    }
}

void drawBolt(Canvas& c, Point from, Point to, int seed) {
    constexpr int kKinks = 5;
    Random random(seed);
    // Sideways sway is measured against the bolt's length. One 100 long has an across of 13, so
    // its four inner points swing between 6.5 and 15.6 to alternating sides.
    const Point across = (to - from).rotated(90) * 0.13;
    std::vector<Point> points{from};
    for (int kink = 1; kink < kKinks; ++kink) {
        const double side = (kink % 2 == 0 ? 1 : -1) * random.range(0.5, 1.2);
        points.push_back(lerp(from, to, (kink + random.spread(0.3)) / kKinks) + across * side);
    }
    points.push_back(to);
    const Path bolt = polyline(points);
    c.stroke(bolt, 9, kShock.alpha(0.25));
    c.stroke(bolt, 4.5, kShock);
    c.stroke(bolt, 2, kWhite);
}

void drawBurning(Canvas& c, Rect area, int frame, const Block& figure, const Block& eyes) {
    constexpr double kFlamesAbove = 62;
    // Raised by 62 and made taller by as much, so the fire keeps its foot on the area's bottom
    // while it rises above the figure.
    const Rect blaze{area.x - 6, area.y - kFlamesAbove, area.width + 12, area.height + kFlamesAbove};
    c.group({.glow = 10, .glowColour = Colour(0xff8a1e, 0.7)}, [&] { drawFlames(c, blaze, 11 + frame); });
    c.group({.tint = kSoot.alpha(0.72), .glow = 4, .glowColour = 0xffe27a}, figure);
    // The eyes follow the group so that the soot tint does not darken them.
    eyes();
    // The fire in front covers just the lower part: 36% of the height, held at 58 once the area is
    // taller than about 161.
    const double lick = std::min(area.height * 0.36, 58.0);
    drawFlames(c, {area.x + area.width * 0.14, area.bottom() - lick, area.width * 0.72, lick}, 20 + frame);
    drawEmbers(c, {blaze.x, blaze.y, blaze.width, blaze.height * 0.4}, 6, 0xffb02e, frame);
}

void drawShocked(Canvas& c, Rect area, int frame, const Block& figure, const Block& skeleton) {
    constexpr Colour kInside[kElementFrames] = {0x14235e, 0x2a55c4, 0x1b1650};
    constexpr int kBolts = 5;
    // The frame indexes kInside, so it must lie from 0 to kElementFrames - 1.
    c.group({.tint = kInside[frame], .ink = 3, .inkColour = kWhite, .glow = 11, .glowColour = kShock}, figure);
    c.group({.tint = Colour(0xbff6ff, 0.3)}, skeleton);
    for (int bolt = 0; bolt < kBolts; ++bolt) {
        // Bolts stand 50 degrees apart from 150 on, through the left, top and right, leaving the
        // underside free. Each frame turns them by a third of that gap; the divisor is 3.0 because
        // integer division would give 0.
        const double angle = 150 + (bolt + frame / 3.0) * 250 / kBolts;
        const auto round = [&](double share, double turn) {
            const Point way = polar(share / 2, angle + turn);
            return area.at(0.5 + way.x, 0.5 + way.y);
        };
        // Each bolt starts inside the area and ends outside it, 16 degrees further round. With
        // five bolts, steps of 7 keep the seeds of different frames apart.
        drawBolt(c, round(0.72, 0), round(1.2, 16), 7 * frame + bolt);
    }
}

void drawFrozen(Canvas& c, Rect area, const Block& figure) {
    const Path block = polygon(iceCorners(area), 3);
    // The translucent body of the ice goes behind the figure and the facets in front, which sets
    // the figure inside the block. Outline and spikes follow so that neither is covered.
    c.fill(block, vertical(area, kIce.alpha(0.8), Colour(0x4aa8ea, 0.88)));
    c.group({.tint = Colour(0x6fd0ff, 0.3)}, figure);
    c.clip(block, [&] { drawIceFacets(c, area); });
    c.stroke(block, 3.2, kIceInk);
    drawIceSpikes(c, area);
    c.fill(starShape(area.at(0.2, 0.2), 4, 11, 2.4) + starShape(area.at(0.86, 0.55), 4, 7, 1.7), kWhite);
}

void drawIce(Canvas& c, const Path& shape, const Block& facets) {
    c.cel(shape, kIce, {.ink = 2, .light = 0, .inkColour = kIceInk, .shadeColour = 0x55aeee}, facets);
}

}  // namespace art::walkers
