/*
 * Draws arms and legs from three joints each, as outlined capsules that taper towards the hand or
 * foot. drawLegs turns a stance into hips and ankles, lets kneeBetween find each knee, and paints
 * far leg, seat and near leg in that order so that nearer parts cover farther ones. Arms come
 * whole from drawArm, or as drawBareArm and drawFist for callers that put a grip between the two.
 */
#include "heroes/Limbs.h"

#include <algorithm>

namespace art::heroes {
namespace {

constexpr double kOutline = 2.7;
constexpr Colour kCuff = 0xfbeccb;

double shadowOn(Side side) { return side == Side::kFar ? 0.14 : 0; }

/// The knee of a leg that bends forwards.
Point kneeBetween(Point hip, Point ankle, double boneLength) {
    // Hip, knee and ankle form a triangle with two equal sides, so the knee stands off the
    // midpoint by a Pythagorean height: bones of 14.5 with hip and ankle 24 apart give sqrt(210.25
    // - 144), about 8.1. The floor of 1 keeps the root real when the ankle is out of reach; the
    // drawn bones then stretch to meet it.
    const Point half = (ankle - hip) / 2;
    const double rise = std::sqrt(std::max(1.0, boneLength * boneLength - half.length() * half.length()));
    return hip + half + half.unit().rotated(-90) * rise;
}

void drawPlantedLeg(Canvas& c, const Legs& legs, const Stance& stance, Side side) {
    const Foot& foot = side == Side::kNear ? stance.near : stance.far;
    const Point socket = legs.hips + Point{legs.hipWidth * stance.openness * (side == Side::kNear ? -0.5 : 0.5), 0};
    const Point hip = socket + stance.shift;
    // Measured from the unshifted socket, so that a stance's shift moves the hips while the feet
    // stay planted.
    const Point ankle{socket.x + foot.ahead * legs.stride, -kAnkleHeight - foot.lift};
    drawLeg(c, legs, {hip, kneeBetween(hip, ankle, legs.boneLength), ankle}, foot.pitch, side);
}

}  // namespace

void drawBareArm(Canvas& c, const Arms& arms, const Bones& bones, Side side) {
    const double shadow = shadowOn(side);
    const double girth = arms.girth;
    const Colour skin = arms.skin.darker(shadow * 0.6);
    const Path arm = capsule(bones.root, bones.joint, girth, girth * 0.8) +
                     capsule(bones.joint, bones.end, girth * 0.8, girth * 0.66);
    c.cel(arm, skin, {.ink = kOutline, .shadeColour = skin.mix(0xc8604a, 0.4)},
          [&] { c.fill(circle(bones.end, 12 * arms.fistScale), arms.glove); });
    // A sleeve with zero alpha means bare arms, so the cuff is left out too.
    if (arms.sleeve.a == 0) return;
    c.cel(capsule(bones.root, bones.joint, girth + 0.8, girth * 0.9), arms.sleeve.darker(shadow), {.ink = kOutline});
    const Point forearm = (bones.end - bones.joint).unit();
    const Point across = forearm.rotated(90) * girth * 0.72;
    const Point cuff = bones.joint + forearm * 5;
    c.cel(capsule(cuff - across, cuff + across, 3, 3), kCuff.darker(shadow), {.ink = 1.8});
}

void drawFist(Canvas& c, const Arms& arms, Point at, double angle, Side side) {
    // Must match the skin tone in drawBareArm, or the hand would differ from its arm.
    const Colour skin = arms.skin.darker(shadowOn(side) * 0.6);
    c.with({.at = at, .rotate = angle, .scale = arms.fistScale}, [&] {
        const Path fist = "M-8-5Q-4-9 4-8Q10-8 9.5-3.5Q11 0 9 2Q10 8 3 8.5Q-5 9-8 5Z";
        // Dividing by the scale in force cancels it, so that the outline stays 2.3 thick at any
        // fist size.
        c.cel(fist, skin, {.ink = 2.3 / arms.fistScale, .shade = 1.8, .shadeColour = skin.darker(0.16)}, [&] {
            c.flat("M-10-10H-1Q2 0-1 10H-10Z", arms.glove, 0.8);
            c.stroke("M4-2.5H10M4 2.5H9", 1.3);
        });
        c.flat(capsule({-3, -6}, {4, -6.5}, 2.6, 2.2), skin, 1.3);
    });
}

void drawArm(Canvas& c, const Arms& arms, const Bones& bones, Side side) {
    drawBareArm(c, arms, bones, side);
    drawFist(c, arms, bones.end, (bones.end - bones.joint).angle(), side);
}

void drawLeg(Canvas& c, const Legs& legs, const Bones& bones, double pitch, Side side) {
    const Colour cloth = legs.trousers.darker(shadowOn(side));
    const Path leg = capsule(bones.root, bones.joint, legs.girth, legs.girth * 0.86) +
                     capsule(bones.joint, bones.end, legs.girth * 0.86, legs.girth * 0.66);
    c.cel(leg, cloth, {.ink = kOutline}, [&] {
        c.fill(ellipse(bones.joint + Point{legs.girth * 0.4, -1}, legs.girth * 0.45, legs.girth * 0.4),
               cloth.lighter());
    });
    c.with({.at = bones.end, .rotate = pitch}, [&] { legs.boot(c, shadowOn(side)); });
}

void drawSeat(Canvas& c, const Legs& legs, Point hips) {
    // One girth on either side of the hips, plus 2: for the man 18 + 19 + 2 = 39.
    const double width = legs.hipWidth + 2 * legs.girth + 2;
    c.cel(box(Rect::around(hips, width, legs.girth * 1.7), legs.girth * 0.7), legs.trousers, {.ink = kOutline});
}

void drawLegs(Canvas& c, const Legs& legs, const Stance& stance) {
    drawPlantedLeg(c, legs, stance, Side::kFar);
    drawSeat(c, legs, legs.hips + stance.shift);
    drawPlantedLeg(c, legs, stance, Side::kNear);
}

}  // namespace art::heroes
