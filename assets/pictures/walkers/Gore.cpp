/*
 * Builds blood, bones and wounds out of simple shapes and paints them on a canvas. The irregular
 * blood shapes draw their jitter from a Random made afresh from the caller's seed, so one seed
 * gives one picture, and adding or reordering random calls changes the pictures that exist. Pieces
 * are mostly joined into one path before painting, which gives them a shared outline. The skull,
 * brain and rib wound are drawn at fixed coordinates; the last two are then scaled to the size
 * asked for.
 */
#include "walkers/Gore.h"

#include <algorithm>

namespace art::walkers {
namespace {

constexpr Colour kHollow = 0x33142b;

// `first` is the place of the leftmost tooth; the others follow 7 apart, so four from x -17 stand
// at -17, -10, -3 and 4.
void drawTeethRow(Canvas& c, Point first, int count) {
    for (int tooth = 0; tooth < count; ++tooth) {
        c.flat(box(Rect::around(first + Point{tooth * 7, 0}, 5.2, 7), 2), kEyeWhite, 1.3);
    }
}

}  // namespace

void drawBlood(Canvas& c, const Path& shape) {
    c.cel(shape, kBlood, {.ink = 1.5, .inkColour = kBloodInk, .lightColour = 0xff6f61});
}

void drawSplat(Canvas& c, Point centre, double radius, int seed) {
    constexpr int kArms = 10;
    Random random(seed);
    std::vector<Knot> rim;
    Path drops;
    for (int arm = 0; arm < kArms; ++arm) {
        const double angle = arm * 360.0 / kArms + random.spread(7);
        const double reach = radius * random.range(0.62, 0.9);
        // Three knots make a rounded tip, and the fourth, halfway to the next arm at 0.46 of the
        // radius, pulls the rim in between them.
        rim.emplace_back(centre + polar(reach * 0.9, angle - 6));
        rim.emplace_back(centre + polar(reach, angle));
        rim.emplace_back(centre + polar(reach * 0.9, angle + 6));
        rim.emplace_back(centre + polar(radius * 0.46, angle + 18));
        // Tips reach at most 0.9 of the radius and a drop comes in no nearer than 0.92, so the
        // drops stay loose.
        if (arm % 2 == 0) drops += circle(centre + polar(radius, angle + 16), radius * random.range(0.04, 0.08));
    }
    drawBlood(c, blob(rim));
    drawBlood(c, drops);
}

void drawSpray(Canvas& c, Point from, double direction, double reach, double age, int seed) {
    constexpr int kJets = 5;
    constexpr double kFan = 84;
    Random random(seed);
    Path jets;
    for (int jet = 0; jet < kJets; ++jet) {
        // The jets stand at -42, -21, 0, 21 and 42 degrees from `direction`, before jitter. The
        // 1.0 keeps the division from being done in whole numbers.
        const double angle = direction + kFan * (jet / (kJets - 1.0) - 0.5) + random.spread(4);
        const double length = reach * (jet % 2 == 0 ? random.range(0.8, 1) : random.range(0.5, 0.65));
        const double size = reach * random.range(0.05, 0.072) * (1 - 0.4 * age);
        // A point at a share of the jet's length, sagging with the square of that share as a
        // falling drop does.
        const auto along = [&](double share) {
            return from + polar(length * share, angle) + Point{0, share * share * reach * 0.16};
        };
        // The tail catches up with the tip: a jet spans 0 to 0.66 of its length at age 0, and 0.86
        // to 1 at age 1.
        const double tip = lerp(0.66, 1, age);
        const double tail = 0.86 * age;
        jets += limb({{along(tail), 0.4}, {along(lerp(tail, tip, 0.6)), size * 0.5}, {along(tip), size}});
        if (jet % 2 == 1) jets += circle(along(tip + 0.42), size * 0.6);
    }
    drawBlood(c, jets);
}

void drawPuddle(Canvas& c, Point centre, double halfWidth, int seed) {
    Random random(seed);
    const double depth = 1.2 + halfWidth * 0.11;
    Path pool = ellipse(centre, halfWidth * 0.8, depth);
    for (const double side : {-1, 1}) {
        // The lobes end exactly at the half width, 0.58 + 0.42, and lie on opposite sides of the
        // middle line, one high and one low.
        const Point lobe = centre + Point{side * halfWidth * 0.58, side * depth * random.range(0.3, 0.55)};
        pool += ellipse(lobe, halfWidth * 0.42, depth * 0.62);
    }
    c.flat(pool, kBlood.darker(0.14), 1.3, kBloodInk);
    c.fill(ellipse(centre + Point{-halfWidth * 0.35, -depth * 0.25}, halfWidth * 0.24, depth * 0.2), 0xff6f61);
}

void drawStain(Canvas& c, Point centre, double radius, int seed) {
    Random random(seed);
    Path stain = circle(centre, radius * 0.62);
    for (int lobe = 0; lobe < 5; ++lobe) {
        // The seed also turns the five lobes, by 20 degrees a step.
        const Point tip = centre + polar(radius * random.range(0.6, 1.05), 72 * lobe + 20 * seed);
        stain += capsule(centre, tip, radius * 0.42, radius * random.range(0.14, 0.34));
        if (lobe % 2 == 0) stain += circle(lerp(centre, tip, 1.6).rotated(22, centre), radius * 0.13);
    }
    // One run trickles straight down and thickens towards its end, whatever the seed.
    const Point run = centre + Point{radius * 0.2, 0};
    stain += capsule(run, run + Point{0, radius * 1.6}, radius * 0.14, radius * 0.2);
    c.fill(stain, kBlood.darker(0.08));
}

Path boneShape(Point from, Point to, double radius) {
    // The knobs sit to either side of the shaft and reach twice its radius from the axis, 0.85 +
    // 1.15. The ends must differ, as the line between them gives the direction.
    const Point across = (to - from).unit().rotated(90) * radius * 0.85;
    Path bone = capsule(from, to, radius, radius);
    for (const Point end : {from, to})
        bone += circle(end + across, radius * 1.15) + circle(end - across, radius * 1.15);
    return bone;
}

void drawBone(Canvas& c, Point from, Point to, double radius) {
    // The outline thins with the bone, 1.4 for a radius of 2, and stops growing at 2.4.
    c.cel(boneShape(from, to, radius), kBone, {.ink = std::min(radius * 0.7, 2.4), .light = 0});
}

void drawSkull(Canvas& c, double jawDrop) {
    // Drawn first, so that the cranium covers the top of the jaw however far it drops.
    c.at({0, jawDrop}, [&] {
        c.cel(blob({{-20, 20}, {4, 21}, {14, 9}, {18, 14}, {11, 29}, {-16, 31}}), kBone, {.ink = 2.6, .light = 0});
    });
    const Path cranium = blob({{-2, -30},
                               {24, -21},
                               {29, 2},
                               {17, 14},
                               {8, 14},
                               {5, 20, 0.3},
                               {-20, 20, 0.3},
                               {-22, 12},
                               {-28, 3},
                               {-25, -19}});
    c.cel(cranium, kBone, {.ink = 2.8}, [&] {
        c.fill(ellipse({-18, -2}, 6, 8.5, -8) + ellipse({3, -3}, 9, 10, 10), kHollow);
        c.fill(polygon({{-9, 5}, {-4.5, 13}, {-13, 13}}, 1.5), kHollow);
        c.stroke(polyline({{12, -28}, {10, -21}, {16, -18}, {15, -13}}), 1.4);
    });
    // These teeth belong to the cranium, so they stay put when the jaw drops.
    drawTeethRow(c, {-17, 20}, 4);
}

void drawBrain(Canvas& c, Point centre, double radius) {
    // Drawn for a radius of 20, so a radius of 14 scales it by 0.7.
    c.with({.at = centre, .scale = radius / 20}, [&] {
        Path lobes = ellipse({0, 1}, 17, 12);
        for (const Point lobe : {Point{-13, 2}, {-8, -7}, {2, -9}, {11, -5}, {14, 4}, {4, 7}})
            lobes += circle(lobe, 7.5);
        c.cel(lobes, kBrain, {.ink = 2.6}, [&] {
            const Path folds("M-16 1q3-5 8-2t7-2M-4-14q-2 5 3 7t1 6M7-10q-1 6 5 6M4 4q4-4 8 0t7-1M-10 9q2-5 7-3t5 4");
            c.stroke(folds, 1.7, 0xb13d69);
        });
    });
}

void drawEyeball(Canvas& c, Point centre, double radius, Point gaze) {
    c.cel(circle(centre, radius), kEyeWhite, {.ink = 2.1, .light = 0}, [&] {
        for (const double angle : {25, 75, 160}) {
            c.stroke(polyline({centre + polar(radius, angle), centre + polar(radius * 0.78, angle + 9),
                               centre + polar(radius * 0.6, angle - 4)}),
                     0.9, kBlood);
        }
        // The gaze is a share of the radius: -0.3 on an eye of 8.5 moves the pupil 2.55 to the
        // left.
        const Point pupil = centre + gaze * radius;
        c.fill(circle(pupil, 1.6 + radius * 0.17), 0xa3341f);
        c.fill(circle(pupil, 1.1 + radius * 0.11), kInk);
    });
}

void drawRibWound(Canvas& c, Point centre, double width, double height, double tilt) {
    c.with({.at = centre, .rotate = tilt, .stretch = {width / 20, height / 24}}, [&] {
        const Path hole =
            blob({{-8, -10}, {0, -12, 0.3}, {8, -10}, {10, 0, 0.3}, {8, 10}, {-2, 12, 0.3}, {-9, 7}, {-10, -2, 0.3}});
        c.fill(hole, kFlesh);
        // The ribs run to 12 on both sides and the hole only to about 10, so the clip cuts them
        // off at its edge.
        c.clip(hole, [&] {
            for (const double y : {-7, 0, 7})
                c.flat(limb({{-12, y - 1, 1.9}, {0, y + 1.5, 1.9}, {12, y - 2, 1.9}}), kBone, 0.9);
        });
        // Stroked after the ribs, so that the rim covers their cut ends.
        c.stroke(hole, 1.7);
    });
}

void drawStitches(Canvas& c, Point from, Point to, int count) {
    const Point across = (to - from).unit().rotated(80) * 3;
    c.brush({from, lerp(from, to, 0.5) + across * 0.3, to}, 2.2, kBloodInk);
    for (int stitch = 0; stitch < count; ++stitch) {
        // Leaves the same gap at both ends: three stitches fall at about 0.21, 0.5 and 0.79. With
        // a count of zero only the seam is drawn.
        const Point at = lerp(from, to, (stitch + 0.7) / (count + 0.4));
        c.stroke(line(at - across, at + across), 1.3);
    }
}

}  // namespace art::walkers
