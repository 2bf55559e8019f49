/*
 * Draws a hero's arms together with the weapon they hold, from tables indexed by hero and then by
 * slot or pose. drawGunArm works out where the far hand goes, then layers arm, gun and fist so
 * that the fingers close over the weapon; drawStickArm layers its stick likewise. When Vuzoda's
 * gun is long, drawGunArm adds her near arm itself; otherwise that arm comes from drawNearArm.
 */
#include "heroes/Holds.h"

#include "guns/Guns.h"
#include "heroes/Limbs.h"
#include "heroes/Rig.h"

namespace art::heroes {
namespace {

// One past the last gun slot, so it must not index kHolds; here only guns::carriedBy receives it.
constexpr int kStickSlot = 5;

/// Each grip is placed so that the barrel ends where the battle shows that gun's fire.
struct Hold {
    Point grip;
    double scale;
    Point farShoulder;
};

constexpr Hold kHolds[2][kSlotCount] = {
    {{{112, -74}, 1.05, {63, -68}},
     {{62, -50}, 1, {71, -60}},
     {{62, -50}, 1, {71, -60}},
     {{59, -44}, 1, {71, -60}},
     {{54, -36}, 1, {71, -60}}},
    {{{77, -49}, 1.04, {24, -52}},
     {{64, -38}, 1, {34, -57}},
     {{26, -34}, 1, {41, -54}},
     {{30, -32}, 1, {42, -54}},
     {{35, -27}, 0.8, {42, -55}}},
};

constexpr Bones kNearArms[2][2] = {
    {{{4, -6}, {2, 13}, {21, 22}}, {{-4, -5}, {5, 14}, {32, 15}}},
    {{{1, -9}, {-6, 5}, {1, 19}}, {{1, -9}, {-8, 4}, {4, 14}}},
};

/// Vuzoda's near arm, where it is part of a long gun's picture.
constexpr Point kHerShoulder{15, -60};
constexpr Point kHerElbow{10, -43};

struct Swing {
    Bones arm;
    double stickAngle;
};

constexpr Swing kSwings[2][2] = {
    {{{{-40, 0}, {-14, 8}, {15, 6}}, -27}, {{{-50, -36}, {-31, -22}, {-8, -15}}, 8}},
    {{{{-54, 11}, {-33, 21}, {-10, 24}}, -24}, {{{-68, -34}, {-51, -24}, {-31, -17}}, 4}},
};

/// An arm that reaches for `hand` with its elbow dropped by `sag`.
Bones reaching(Point shoulder, Point hand, double sag) {
    // The y axis points down, so a positive sag lowers the elbow. The man's slot 0 reaches from
    // (63, -68) to (112, -74) with a sag of 3, which puts the elbow near (86.5, -67.9).
    return {shoulder, lerp(shoulder, hand, 0.48) + Point{0, sag}, hand};
}

}  // namespace

// The man has one handgun, slot 0; Vuzoda has two, slots 0 and 1.
bool isLongGun(int hero, int slot) { return slot > (hero == kMan ? 0 : 1); }

void drawGunArm(Canvas& c, int hero, int slot) {
    const Arms& arms = characterOf(hero).arms;
    const Hold& hold = kHolds[hero][slot];
    const guns::Gun gun = guns::carriedBy(hero, slot);
    const bool isLong = isLongGun(hero, slot);
    // The foregrip is measured in the gun's own units, so it takes the same scale as the gun drawn
    // below, or the hand would miss it wherever the scale is not 1.
    const Point farHand = isLong ? hold.grip + guns::layoutOf(gun).foregrip * hold.scale : hold.grip;

    drawBareArm(c, arms, reaching(hold.farShoulder, farHand, isLong ? 9 : 3), Side::kFar);
    c.with({.at = hold.grip, .scale = hold.scale}, [&] { guns::draw(c, gun); });
    drawFist(c, arms, farHand + Point{0, 2}, isLong ? -55 : 0, Side::kFar);
    if (isLong && hero == kVuzoda) drawArm(c, arms, {kHerShoulder, kHerElbow, hold.grip + Point{-1, 1}}, Side::kNear);
}

void drawNearArm(Canvas& c, int hero, bool isArmed) {
    drawArm(c, characterOf(hero).arms, kNearArms[hero][isArmed], Side::kNear);
}

void drawStickArm(Canvas& c, int hero, bool hasStruck) {
    const Arms& arms = characterOf(hero).arms;
    const auto& [arm, stickAngle] = kSwings[hero][hasStruck];
    drawBareArm(c, arms, arm, Side::kFar);
    c.with({.at = arm.end, .rotate = stickAngle}, [&] { guns::draw(c, guns::carriedBy(hero, kStickSlot)); });
    drawFist(c, arms, arm.end, stickAngle + 60, Side::kFar);
}

}  // namespace art::heroes
