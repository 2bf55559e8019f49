// The roll and the death, in which the whole figure is one picture.

#include "heroes/Limbs.h"
#include "heroes/Rig.h"

namespace art::heroes {
namespace {

constexpr Size kBox{440, 340};
constexpr int kBallFrame = 3;
/// The step of the roll at which each of its frames is first shown.
constexpr std::array<int, 5> kRollSteps{0, 1, 2, 3, 7};
/// The battle shows Vuzoda's death this much lower than its row says.
constexpr double kDeathDrop[2] = {0, 25};
constexpr Colour kDust = 0xd9cbb8;

/// The directions of a limb's two bones, in degrees clockwise from the trunk's forward direction: 90 hangs down.
struct Bend {
    double upper;
    double lower;
};

struct Posture {
    /// How far the hips have moved forwards.
    double ahead;
    /// The hips' height: 0 lying, 1 standing.
    double rise;
    /// The trunk, the head on it, and the hair on that, in degrees clockwise.
    double lean, nod, hair;
    Bend nearArm, farArm, nearLeg, farLeg;
    Mood mood = Mood::kNormal;
    /// The size of the puffs along the ground.
    double dust = 0;
};

constexpr std::array<Posture, 5> kRoll{{
    {0, 0.85, 8, -4, 0, {120, 50}, {60, 10}, {60, 120}, {35, 95}},
    {-4, 0.6, 30, -16, 5, {140, 90}, {120, 70}, {0, 85}, {-25, 55}},
    {-18, 1.7, 72, -30, 10, {-20, -35}, {-35, -50}, {85, 130}, {60, 110}, Mood::kNormal, 0.7},
    {0, 0, 62, 52, -50, {35, 60}, {30, 50}, {-5, 120}, {-20, 105}, Mood::kHurt},
    {0, 0.5, 22, -14, 25, {85, 45}, {10, -30}, {35, 135}, {-20, 60}, Mood::kNormal, 1},
}};

/// Struck, reeling, off the feet, flat on the back, a bounce, and still.
constexpr std::array<Posture, 8> kDeath{{
    {0, 1.15, -4, -8, 10, {140, 100}, {10, -30}, {100, 105}, {70, 95}, Mood::kHurt},
    {4, 1.25, -18, -12, 35, {170, 215}, {-15, -55}, {110, 125}, {65, 90}, Mood::kHurt},
    {12, 2.2, -42, -8, 50, {20, -20}, {-10, -40}, {95, 135}, {60, 95}, Mood::kHurt},
    {22, 2, -68, 6, 70, {15, 0}, {-15, -25}, {80, 110}, {50, 75}, Mood::kHurt},
    {30, 0, -82, 22, 105, {40, 5}, {10, -10}, {45, 60}, {25, 45}, Mood::kOut, 0.8},
    {33, 0.6, -72, 26, 80, {70, 30}, {35, 20}, {55, 95}, {40, 70}, Mood::kOut, 1.2},
    {35, 0, -80, 24, 100, {100, 60}, {60, 45}, {75, 95}, {45, 105}, Mood::kOut, 0.5},
    {35, 0, -81, 20, 108, {115, 85}, {80, 85}, {88, 88}, {55, 120}, Mood::kOut},
}};

Bones bonesOf(Point root, Bend bend, double length) {
    const Point joint = root + polar(length, bend.upper);
    return {root, joint, joint + polar(length, bend.lower)};
}

/// With its hips on the origin.
void drawPosed(Canvas& c, const Character& hero, const Posture& posture) {
    const Legs& legs = hero.legs;
    const Point head = jointOf(hero.who, poses::kHead);
    const Point neck{legs.hips.x, head.y + 32};
    const Point shoulders = lerp(neck, legs.hips, 0.28);
    const auto arm = [&](Bend bend, Side side) {
        const Point shoulder = shoulders + Point{legs.hipWidth * (side == Side::kNear ? -0.9 : 0.8), 0};
        drawArm(c, hero.arms, bonesOf(shoulder, bend, legs.boneLength * 1.45), side);
    };
    const auto leg = [&](Bend bend, Side side) {
        const Point hip = legs.hips + Point{legs.hipWidth * (side == Side::kNear ? -0.4 : 0.4), 0};
        drawLeg(c, legs, bonesOf(hip, bend, legs.boneLength), (bend.lower - 90) * 0.7, side);
    };
    const Transform nod{.rotate = posture.nod, .pivot = neck};

    c.with({.at = -legs.hips, .rotate = posture.lean, .pivot = legs.hips}, [&] {
        arm(posture.farArm, Side::kFar);
        c.with(nod, [&] {
            c.with({.at = jointOf(hero.who, poses::kHair), .rotate = posture.hair, .pivot = hero.hairRoot},
                   [&] { hero.hair(c); });
        });
        leg(posture.farLeg, Side::kFar);
        drawSeat(c, legs, legs.hips);
        leg(posture.nearLeg, Side::kNear);
        hero.trunk(c);
        c.with(nod, [&] { c.at(head, [&] { hero.head(c, posture.mood); }); });
        arm(posture.nearArm, Side::kNear);
    });
}

void drawDust(Canvas& c, double size) {
    for (const double side : {-1, 1}) {
        const Path puff = circle({0, -7}, 9) + circle({12, -10}, 11) + circle({24, -5}, 7);
        c.with({.at = {side * (46 + 14 * size) - 20, 0}, .scale = size, .flipX = side < 0},
               [&] { c.cel(puff, kDust, {.ink = 1.6, .inkColour = kDust.darker(0.5)}); });
    }
}

/// With the ground under its standing place on the origin.
void drawOnGround(Canvas& c, const Character& hero, const Posture& posture) {
    c.at({posture.ahead, 0}, [&] {
        if (posture.dust > 0) drawDust(c, posture.dust);
        c.at({0, lerp(-hero.lyingHeight, hero.legs.hips.y, posture.rise)}, [&] { drawPosed(c, hero, posture); });
    });
}

/// Curled up round the origin, about which the battle spins it.
void drawBall(Canvas& c, const Character& hero) {
    const double radius = hero.who == kMan ? 60 : 51;
    for (const double from : {20, 140, 260}) {
        const Path streak = brushStroke(
            {polar(radius, from), polar(radius + 2, from + 30), polar(radius + 2, from + 60), polar(radius, from + 90)},
            6);
        c.fill(streak, kWhite.alpha(0.7));
    }
    c.with({.at = Point{-0.76, -0.2} * radius, .scale = 0.88}, [&] { drawPosed(c, hero, kRoll[kBallFrame]); });
}

/// Where the hero stood, measured from a row's anchor. The row's two facings are not mirror images about the body,
/// and one picture serves both, so it stands midway.
Point standingPlace(int hero, poses::PartRow part) {
    const auto& rows = poses::heroPartPosition[hero];
    const double facingRight = rows[poses::kBody].rightX - rows[part].rightX;
    const double facingLeft = rows[part].leftX - rows[poses::kBody].leftX;
    return {(facingRight + facingLeft) / 2, rows[part].y};
}

void drawRoll(Canvas& c, int hero, int frame) {
    if (frame == kBallFrame) {
        drawBall(c, characterOf(hero));
        return;
    }
    const Point lift{0, poses::heroDodgeFrame[hero][kRollSteps[frame]].dy};
    c.at(standingPlace(hero, poses::kDodge) + lift, [&] { drawOnGround(c, characterOf(hero), kRoll[frame]); });
}

void drawDeath(Canvas& c, int hero, int frame) {
    c.at(standingPlace(hero, poses::kDeath) - Point{0, kDeathDrop[hero]},
         [&] { drawOnGround(c, characterOf(hero), kDeath[frame]); });
}

void addTumbles(Catalogue& catalogue) {
    for (const int hero : {kMan, kVuzoda}) {
        for (int frame = 0; frame < std::ssize(kRoll); ++frame) {
            addPart(catalogue, hero, frameOf("dodge", hero, frame), poses::kDodge, kBox,
                    [=](Canvas& c) { drawRoll(c, hero, frame); });
        }
        // The death takes its place from its own row, but its anchor from the roll's.
        for (int frame = 0; frame < std::ssize(kDeath); ++frame) {
            addPart(catalogue, hero, numbered(numbered("herodie", hero, "0"), frame), poses::kDodge, kBox,
                    [=](Canvas& c) { drawDeath(c, hero, frame); });
        }
    }
}

const Subject kTumbles("hero-tumbles", addTumbles);

}  // namespace
}  // namespace art::heroes
