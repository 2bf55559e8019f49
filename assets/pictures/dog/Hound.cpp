/*
 * Draws the dog from a pose, in the flesh, as a skeleton or as its eyes alone. The public
 * functions share their placing: posed shifts and turns the whole animal, atHead gives the head
 * its own origin at the neck, and legsOf works out the joints for flesh and bones alike. That
 * keeps the versions aligned when they are shown together. The flesh is painted from the far side
 * to the near, so later parts hide the roots of earlier ones.
 */
#include "dog/Hound.h"

#include "walkers/Gore.h"

namespace art::dog {
namespace {

using namespace walkers;

constexpr Colour kFur = 0xc08248;
constexpr Colour kMuzzle = 0xe8c28a;
constexpr Colour kRot = 0x8fbf4f;
constexpr Colour kCollar = 0xd8322f;

constexpr Point kMiddle{12, -44};
constexpr Point kShoulder{-6, -40};
constexpr Point kHip{38, -43};
constexpr Point kNeck{-24, -73};
constexpr Point kJawHinge{4, 10};
// A paw's joint stays this far above its footing: unturned, the ellipse reaches down to -2.2 and
// its ink to about 0.4.
constexpr double kPawHeight = 8;

/// Draws with the origin on the ground under the dog, wherever the pose has put it.
void posed(Canvas& c, const Pose& pose, const Block& block) {
    c.with({.at = pose.shift, .rotate = pose.pitch, .pivot = kMiddle}, block);
}

void atHead(Canvas& c, const Pose& pose, const Block& block) {
    c.with({.at = kNeck + Point{0, pose.crouch}, .rotate = pose.headPitch}, block);
}

struct Leg {
    Point top, bend, paw;
    double thickness;
};

/// A hind leg bends farther back, at the hock.
std::vector<Leg> legsOf(const Pose& pose, Point Paws::*side) {
    // The joint sinks with the crouch but the paw does not, so the leg folds. For the hip at (38,
    // -43) and a paw offset of (30, -14) without crouch, the paw ends at (68, -22) and the bend at
    // about (63.4, -30.8), pushed 8 backwards by the hock.
    const auto leg = [&](Point joint, Point paw, double hock, double thickness) {
        const Point top = joint + Point{0, pose.crouch};
        const Point end = Point{joint.x, -kPawHeight} + paw;
        return Leg{top, lerp(top, end, 0.58) + Point{hock + pose.crouch * 0.5, 0}, end, thickness};
    };
    return {leg(kHip, pose.hind.*side, 8, 11), leg(kShoulder, pose.front.*side, 3, 9)};
}

void drawLeg(Canvas& c, const Leg& leg, Colour fur) {
    // A leg hanging straight down has an angle of 90 and leaves the paw level; otherwise the paw
    // follows four fifths of the leg's slant.
    const double turn = ((leg.paw - leg.top).angle() - 90) * 0.8;
    const Transform paw{.at = leg.paw, .rotate = turn};
    // Leg and paw are one path, so no outline crosses the ankle.
    c.cel(limb({{leg.top, leg.thickness}, {leg.bend, 4.8}, {leg.paw, 3.8}}) + ellipse({-4, 1}, 9, 4.8).transformed(paw),
          fur, {.ink = 2.6});
    c.with(paw, [&] { c.flat("M-11 0l-6 5 7 0zM-6 1l-5 5 6-0.5z", kBone, 1.1); });
}

void drawTail(Canvas& c, double wag) {
    c.with({.at = {46, -54}, .rotate = wag}, [&] {
        drawBone(c, {10, -10}, {17, -25}, 2.2);
        c.cel(limb({{-2, 2, 5.5}, {7, -4, 4.6}, {11, -12, 4}}), kFur, {.ink = 2.6});
    });
}

void drawBody(Canvas& c) {
    for (const Point spine : {Point{10, -66}, {21, -64}, {32, -61}}) {
        c.flat(polygon({spine + Point{-4, 4}, spine + Point{2, -7}, spine + Point{5, 4}}, 1), kBone, 1.9);
    }
    const Path body =
        blob({{-22, -62}, {0, -70}, {24, -63}, {46, -58}, {50, -40}, {32, -35}, {12, -26}, {-10, -25}, {-23, -38}});
    c.cel(body, kFur, {}, [&] {
        c.fill(ellipse({-18, -34}, 12, 14), kMuzzle);
        c.fill(ellipse({38, -58}, 11, 6, 15), kRot);
        drawRibWound(c, {16, -46}, 22, 22, 96);
    });
}

void drawCollar(Canvas& c) {
    const std::vector<Joint> band{{20, -12, 4.5}, {22, 6, 5}, {8, 25, 4.5}};
    for (const auto& [root, angle] : {std::pair<Point, double>{{21, -12}, -50}, {{24, 2}, -5}, {{19, 17}, 40}}) {
        c.flat(polygon({root + polar(4, angle - 90), root + polar(13, angle), root + polar(4, angle + 90)}), 0xdfe7ef,
               1.8);
    }
    c.cel(limb(band), kCollar, {.ink = 2.3});
}

// Fangs stand 8 apart, the first 12 long and the rest 8. A way of 1 points them down and -1 up,
// and a fraction shortens them: 0.9 makes 10.8 and 7.2.
Path fangs(Point first, int count, double way) {
    Path row;
    for (int fang = 0; fang < count; ++fang) {
        const Point root = first + Point{8 * fang, 0};
        row += polygon({root + Point{-3.6, 0}, root + Point{3.6, 0}, root + Point{0, way * (fang == 0 ? 12 : 8)}});
    }
    return row;
}

void drawLowerJaw(Canvas& c, const Pose& pose) {
    // The last corner turns with the jaw while the others stay, so the dark of the mouth stretches
    // as it opens.
    c.flat(polygon({kJawHinge + Point{4, 0}, {-28, 5}, Point{-26, 14}.rotated(-pose.jaw, kJawHinge)}), 0x58122c, 1.5);
    c.with({.rotate = -pose.jaw, .pivot = kJawHinge}, [&] {
        c.flat(fangs({-35, 14}, 4, -1), kEyeWhite, 1.4);
        c.cel(blob({{-40, 13, 0.4}, {-16, 13}, {8, 6}, {10, 18}, {-12, 24}, {-35, 22}}), kMuzzle, {.ink = 2.7});
        // The tongue shows only when the jaw is open by more than 12 degrees: at 14 it does, at 8
        // it does not.
        if (pose.jaw > 12) c.cel(limb({{-8, 11, 3}, {-18, 13, 4.2}, {-17, 26, 4.4}}), 0xe8628a, {.ink = 1.8});
    });
}

void drawEar(Canvas& c, Point root, double tilt, Colour fur) {
    c.with({.at = root, .rotate = tilt}, [&] {
        const Path ear = polygon({{-9, 4}, {-3, -24}, {4, -15}, {1, -11}, {7, -9}, {9, 4}}, 1.2);
        c.cel(ear, fur, {.ink = 2.6}, [&] { c.fill(polygon({{-4, 4}, {-2, -12}, {4, 4}}), 0xb04a58); });
    });
}

void drawEyes(Canvas& c, const Pose& pose) {
    // The qualification is needed: the bare name would find this function instead.
    walkers::drawEyes(
        c, {.mood = pose.mood, .skin = kFur}, {.centre = {-18, -17}, .radius = 6.5, .lid = 0.15, .frown = 22},
        {.centre = {-1, -13}, .radius = 8.5, .gaze = {-0.4, 0.1}, .lid = 0.15, .frown = 22}, kFur.darker(0.7));
}

void drawHead(Canvas& c, const Pose& pose) {
    drawCollar(c);
    // The ears swing with the tail, the near one more: a tail at 26 tilts them to 14.4 and 47.6.
    drawEar(c, {-8, -24}, 4 + pose.tail * 0.4, kFur.darker());
    drawLowerJaw(c, pose);
    c.flat(fangs({-39, 7}, 4, 1), kEyeWhite, 1.4);
    const Path head = blob({{-4, -28},
                            {16, -18},
                            {19, 4},
                            {8, 15},
                            {-4, 8},
                            {-24, 9},
                            {-43, 8, 0.6},
                            {-45, -6},
                            {-26, -11, 0.5},
                            {-20, -23}});
    c.cel(head, kFur, {}, [&] {
        c.fill(ellipse({-30, 5}, 26, 11), kMuzzle);
        c.fill(ellipse({12, 2}, 7, 5, -30), kRot);
        c.stroke("M-31-9q3 2 2 6M-26-8q3 2 2 6", 1.4, kFur.darker(0.6));
        drawStain(c, {-20, 7}, 4, 1);
    });
    c.cel(ellipse({-44, -6}, 6, 4.6, -20), 0x3d2a44, {.ink = 1.8, .lightColour = 0xa48fb0});
    drawEar(c, {11, -20}, 32 + pose.tail * 0.6, kFur);
    drawEyes(c, pose);
}

}  // namespace

void drawHound(Canvas& c, const Pose& pose) {
    posed(c, pose, [&] {
        for (const Leg& leg : legsOf(pose, &Paws::farPaw)) drawLeg(c, leg, kFur.darker(0.35));
        // legsOf and atHead add the crouch themselves, so only the tail and body are lowered here.
        // Legs drawn inside this block would count it twice and sink their paws.
        c.at({0, pose.crouch}, [&] {
            drawTail(c, pose.tail);
            drawBody(c);
        });
        // The circle cut out reaches 3 below a hind leg's joint and 1 below a front one's, which
        // removes the outline there.
        for (const Leg& leg : legsOf(pose, &Paws::nearPaw)) {
            // The top of a near leg melts into the body.
            c.clipOut(circle(leg.top + Point{0, -11}, leg.thickness + 3), [&] { drawLeg(c, leg, kFur); });
        }
        atHead(c, pose, [&] { drawHead(c, pose); });
    });
}

void drawHoundSkeleton(Canvas& c, const Pose& pose) {
    posed(c, pose, [&] {
        for (const auto side : {&Paws::farPaw, &Paws::nearPaw}) {
            for (const Leg& leg : legsOf(pose, side)) {
                drawBone(c, leg.top, leg.bend, 1.8);
                drawBone(c, leg.bend, leg.paw, 1.6);
            }
        }
        c.flat(limb({{-16, -58, 2.4}, {12, -60, 2.4}, {44, -52, 2.2}, {60, -72, 1.4}}), kBone, 1.2);
        for (int rib = 0; rib < 4; ++rib) {
            c.flat(limb({{9 * rib - 2, -59, 1.9}, {9 * rib + 1, -48, 1.9}, {9 * rib - 3, -34 - 2 * rib, 1.2}}), kBone,
                   1.1);
        }
        atHead(c, pose, [&] {
            // The same turn about the same hinge as in drawLowerJaw, so the bare jaw opens as far
            // as the fleshy one.
            c.with({.rotate = -pose.jaw, .pivot = kJawHinge}, [&] {
                c.flat(capsule({4, 13}, {-35, 18}, 3.5, 2.5) + fangs({-33, 17}, 4, -0.8), kBone, 1.2);
            });
            c.flat(ellipse({-2, -8}, 16, 15) + capsule({-10, -2}, {-38, -1}, 7, 4.5) + fangs({-37, 2}, 4, 0.9), kBone,
                   1.2);
            c.fill(circle({-4, -10}, 6.5) + ellipse({-37, -2}, 2.5, 1.6), kInk);
        });
    });
}

void drawHoundEyes(Canvas& c, const Pose& pose) {
    posed(c, pose, [&] {
        atHead(c, pose, [&] {
            // The centres match those in drawEyes and must move with them.
            drawEyeball(c, {-18, -17}, 7.5, {0.2, 0});
            drawEyeball(c, {-1, -13}, 10, {-0.2, 0});
        });
    });
}

}  // namespace art::dog
