/*
 * Supplies the body parts and trimmings from which larger figures can be built. The first group
 * returns paths and paints nothing, so the caller chooses the colour and can join or clip them;
 * the second group paints straight onto the canvas. Stitches and teeth are both spaced by `along`,
 * which walks a curve and gives the direction at each place. Irregular shapes draw their numbers
 * from a seed: the paths take it as a parameter, while the painters use their count, so a
 * different count also changes the scatter.
 */
#include "bosses/Anatomy.h"

namespace art::bosses {
namespace {

/// Calls `mark` at `count` places along a line, with the line's direction there.
void along(const Knots& line, int count, const std::function<void(Point at, Point direction)>& mark) {
    const std::vector<Point> points = curve(line).sample(24);
    for (int i = 0; i < count; ++i) {
        // Marks sit in the middle of equal shares: of 25 points, a count of 4 picks 3, 9, 15 and
        // 21. The fraction stays below 1, so the next point, needed for the direction, exists as
        // long as the curve gives at least two.
        const auto index = static_cast<std::size_t>((i + 0.5) / count * static_cast<double>(points.size() - 1));
        mark(points[index], (points[index + 1] - points[index]).unit());
    }
}

}  // namespace

Path horn(Point base, Point tip, double halfWidth, double bend) {
    const Point ahead = (tip - base).unit();
    const Point side = ahead.rotated(90);
    // A positive bend pushes the middle to the side a quarter turn from the way to the tip, a
    // negative one to the other. Base and tip must differ, or there is no direction to turn.
    const Point middle = lerp(base, tip, 0.55) + side * bend;
    return Path()
        .moveTo(base - side * halfWidth)
        .quadTo(middle - side * halfWidth * 0.85, tip)
        .quadTo(middle + side * halfWidth * 0.85, base + side * halfWidth)
        .quadTo(base - ahead * halfWidth, base - side * halfWidth)
        .close();
}

Path tornCloth(Knots edge, int tatters, double depth, int seed) {
    Random random(seed);
    // `edge` is a copy, so it can be changed here, but it must not be empty. Its ends turn sharp
    // to make corners where the tear begins.
    edge.front().roundness = edge.back().roundness = kSharp;
    const Point from = edge.back().at;
    const Point to = edge.front().at;
    // The hem runs back from the edge's end to its start. An edge given from left to right
    // therefore tears downwards; reversed, it would tear upwards.
    const Point outward = (to - from).unit().rotated(-90);
    // Odd steps stick out and even ones cut back in. Three tatters make five points, with 1, 3 and
    // 5 as the tips.
    for (int i = 1; i < 2 * tatters; ++i) {
        const Point onHem = lerp(from, to, (i + random.spread(0.35)) / (2 * tatters));
        edge.emplace_back(onHem + outward * depth * (i % 2 == 1 ? random.range(0.5, 1) : random.range(-0.4, 0)),
                          kSharp);
    }
    return blob(edge);
}

Path drip(Point from, double length, double radius) {
    return limb(
        {{from, radius * 1.1}, {from + Point{0, length * 0.55}, radius * 0.45}, {from + Point{0, length}, radius}});
}

Path droplet(Point at, double radius, Point heading) {
    // `at` is the centre of the round front, and the thin tail trails 2.4 radii behind it. Only
    // the heading's direction counts, not its length.
    return capsule(at - heading.unit() * radius * 2.4, at, radius * 0.15, radius);
}

Path splat(Point centre, double radius, int fingers, int seed) {
    Random random(seed);
    const double pitch = 360.0 / fingers;
    Knots outline;
    for (int i = 0; i < fingers; ++i) {
        const double angle = pitch * (i + random.spread(0.15));
        // Long and short fingers take turns. With an odd number, the first and the last are both
        // long and stand side by side.
        const double reach = radius * (i % 2 == 0 ? random.range(0.88, 1) : random.range(0.66, 0.82));
        const Point tip = centre + polar(reach, angle);
        const Point bulb = polar(radius * 0.055, angle);
        outline.emplace_back(centre + polar(radius * random.range(0.44, 0.54), angle - pitch / 2));
        // Each finger narrows behind a round end: at a radius of 100, the bulb is 5.5 to each side
        // and the neck 3.85, set 16.5 back from the tip. The knots must go round in this order, or
        // the outline would cross itself.
        outline.emplace_back(tip - bulb * 3 + bulb.rotated(-90) * 0.7);
        outline.emplace_back(tip - bulb + bulb.rotated(-90));
        outline.emplace_back(tip);
        outline.emplace_back(tip - bulb + bulb.rotated(90));
        outline.emplace_back(tip - bulb * 3 + bulb.rotated(90) * 0.7);
    }
    return blob(outline);
}

Path pool(Point centre, double halfWidth, double halfDepth, int seed) {
    constexpr int kPoints = 16;
    Random random(seed);
    Knots shore;
    for (int i = 0; i < kPoints; ++i) {
        // Every other point lies on the full ellipse and those between are drawn in to 0.72 to 0.9
        // of it, which makes the shore uneven.
        const Point edge = polar(i % 2 == 0 ? 1 : random.range(0.72, 0.9), 360.0 * i / kPoints);
        shore.emplace_back(centre + Point{edge.x * halfWidth, edge.y * halfDepth});
    }
    return blob(shore);
}

void drawCrease(Canvas& c, const Knots& line, Colour skin, double width) {
    // A broad, softer shade goes under the line, shifted down and to the right, so the fold looks
    // deep.
    c.at({width * 0.5, width}, [&] { c.brush(line, width * 3, skin.darker()); });
    c.brush(line, width, skin.darker(0.8));
}

void drawStitches(Canvas& c, const Knots& seam, int count, double reach) {
    c.brush(seam, 6, kRawFlesh.alpha(0.6));
    c.brush(seam, 2.6);
    Random random(count);
    along(seam, count, [&](Point at, Point direction) {
        // Each stitch crosses the seam at a right angle, give or take 18 degrees, and reaches
        // `reach` to both sides.
        const Point across = direction.rotated(90 + random.spread(18)) * reach;
        c.stroke(line(at - across, at + across), 2.2);
    });
}

void drawTeeth(Canvas& c, const Knots& gum, int count, double length, Colour colour) {
    // Slightly less than half the pitch, so that roots do not touch: 8 teeth over 80 are 9.2 wide
    // and 10 apart. The width is taken straight from end to end, so a curved gum has wider gaps.
    const double halfWidth = (gum.back().at - gum.front().at).length() / count * 0.46;
    Random random(count);
    along(gum, count, [&](Point at, Point direction) {
        // Mixing in straight down keeps teeth hanging even where the gum curves. The gum must run
        // from left to right: the other way, the two directions would almost cancel out.
        const Point down = (direction.rotated(90 + random.spread(10)) + Point{0, 1}).unit();
        c.cel(horn(at, at + down * length * random.range(0.7, 1.15), halfWidth), colour, {.ink = 1.4, .light = 0});
    });
}

void drawBlotches(Canvas& c, Rect area, int count, Colour colour) {
    Random random(count);
    for (int i = 0; i < count; ++i) {
        const Point at = random.in(area);
        const double radius = random.range(1.8, 5);
        c.fill(ellipse(at, radius * 1.25, radius, random.spread(60)), colour);
    }
}

void drawGlowingEye(Canvas& c, const Path& eye, Point pupil, Colour colour) {
    c.flat(eye, radial(pupil, eye.bounds().width * 0.6, colour.lighter(0.85), colour), 2.4);
    c.glow(pupil, eye.bounds().width * 1.1, colour.alpha(0.4));
    // The pupil comes after the glow, which would otherwise wash it out.
    c.fill(ellipse(pupil, 1.9, 3.6), kInk);
}

void drawRivet(Canvas& c, Point at) { c.cel(circle(at, 2.4), kIron.lighter(0.55), {.ink = 1.2, .light = 0}); }

void drawShackle(Canvas& c, Point at, double tilt, double halfWidth, int links) {
    c.with({.at = at, .rotate = tilt}, [&] {
        for (int i = 0; i < links; ++i) {
            // Links alternate between broad and edge-on. They are 16 high but only 12 apart, so
            // each overlaps the next.
            const Path link = ellipse({halfWidth + 5 + 3 * i, 7 + 12 * i}, i % 2 == 0 ? 5 : 1.5, 8, -14);
            c.stroke(link, 7);
            c.stroke(link, 3, kIron.lighter());
        }
        const double w = halfWidth;
        // The band comes after the chain and hides where it starts. With no links, only the band
        // is drawn.
        c.cel(blob({{-w, -9, 0.2}, {0, -6}, {w, -9, 0.2}, {w, 7, 0.2}, {0, 11}, {-w, 7, 0.2}}), kIron);
        for (const double x : {-0.55, 0.05, 0.6}) drawRivet(c, {x * w, 2});
    });
}

void drawBone(Canvas& c, Point from, Point to) {
    const Point side = (to - from).unit().rotated(90) * 3.5;
    Path bone = capsule(from, to, 3.5, 3.5);
    // Two knobs at each end join the shaft in a single path, so no outline shows between them.
    for (const Point end : {from, to}) bone += circle(end + side, 5) + circle(end - side, 5);
    c.cel(bone, kBone, kDetail);
}

void drawCarcass(Canvas& c) {
    // The far ribs come first, darker, shorter and bent the other way, and the near ones go over
    // them. The second rib is the tallest: 61 on the near side, against 49 for the last.
    for (const double side : {1, -1}) {
        for (int i = 0; i < 4; ++i) {
            const Point foot{22 * i - 33 + 5 * side, 0};
            const double height = 56 - 3 * (i - 1) * (i - 1) - 5 * side;
            c.cel(horn(foot, foot + Point{4 * side, -height}, 5, 20 * side), side > 0 ? kBone.darker() : kBone,
                  kDetail);
        }
    }
    // The spine goes over the feet of the ribs and hides them. Its seven blocks, 13 wide and 15
    // apart, run from -54 to 49.
    for (int i = 0; i < 7; ++i) c.cel(box({15 * i - 54, -5, 13, 11}, 4), kBone, kDetail);
}

}  // namespace art::bosses
