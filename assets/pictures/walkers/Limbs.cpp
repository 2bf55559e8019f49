/*
 * Poses a walker's legs and draws its legs and arms. shamble(), braced() and sprawled() turn the
 * measures in Legs into a Stance of hip, knee and ankle points, which drawLegs() then paints; the
 * arms come with their joints already placed. Limbs are tapering shapes in skin colour with cloth
 * laid over them by clothOver(). Figures face left with y growing downwards, so forwards means a
 * smaller x and a foot is lifted by a smaller y.
 */
#include "walkers/Limbs.h"

#include <algorithm>

#include "battle/actors/WalkerTypes.h"

namespace art::walkers {
namespace {

/// Room under a sole for its outline. The far foot stands a little higher, as it is farther away.
constexpr double kNearSole = 5;
constexpr double kFarSole = 7;
// The strength of the ink tint laid over the far leg, to set it back from the near one.
constexpr double kFarShade = 0.2;

Joint between(const Joint& from, const Joint& to, double t) {
    return {lerp(from.at, to.at, t), lerp(from.radius, to.radius, t)};
}

/// A sleeve or a trouser leg over a limb, ending in a torn hem.
Path clothOver(const Joint& root, const Joint& middle, const Joint& end, double length) {
    constexpr double kSlack = 1.6;
    // Lengths up to 1 are a share of the first bone, and the rest is a share of the second: 0.9
    // ends before the knee, 1.55 ends 0.55 along the forearm.
    const bool isLong = length > 1;
    const Joint hem = isLong ? between(middle, end, length - 1) : between(root, middle, length);
    const Point along = (isLong ? end.at - middle.at : middle.at - root.at).unit();
    const double width = hem.radius + kSlack;
    const Point across = along.rotated(90) * (width + 0.6);
    // Set back by its own radius, so that the round end of the cloth reaches the hem and goes no
    // farther.
    const Point cuff = hem.at - along * width;

    std::vector<Joint> joints{{root.at, root.radius + kSlack}};
    // With the hem this close to the middle joint, the cuff would fall on the joint or behind it
    // and double the cloth back, so the joint is left out.
    if (isLong && (hem.at - middle.at).length() > width + 2) joints.emplace_back(middle.at, middle.radius + kSlack);
    joints.emplace_back(cuff, width);
    // `side` runs from 1 to -1 across the hem and `reach` is how far a rag hangs past it;
    // alternating 3, 0, 4, 0, 3 gives the torn edge.
    const auto rag = [&](double side, double reach) { return hem.at + across * side + along * reach; };
    return limb(joints) + polygon({cuff + across * 0.9, rag(1, 3), rag(0.5, 0), rag(0.1, 4), rag(-0.4, 0), rag(-1, 3),
                                   cuff - across * 0.9});
}

/// Fingers hooked and drooping, from the wrist at the origin.
void drawClaw(Canvas& c, Colour skin) {
    const auto finger = [&](Point knuckle, Point bend, Point tip, Colour colour) {
        c.cel(limb({{knuckle, 3.3}, {bend, 3}, {tip, 2.3}}), colour, {.ink = 2, .shade = 1.4, .light = 0});
    };
    finger({-10, -5}, {-20, -8}, {-26, -3}, skin.darker(0.12));
    finger({-11, -2}, {-21, -1}, {-25, 7}, skin);
    // Palm, thumb and last finger are one path, so no outline cuts them apart. They cover the
    // roots of the two fingers drawn before.
    const Path palm = ellipse({-7, -0.5}, 9, 7) + limb({{-10, 2, 3.3}, {-16, 6, 3}, {-17, 13, 2.3}}) +
                      limb({{-4, 3, 3.4}, {-5, 9, 3}, {-8, 12, 2.4}});
    c.cel(palm, skin, {.ink = 2.2, .shade = 2.2, .light = 1.4});
}

void drawFist(Canvas& c, Colour skin) {
    c.cel(box({-17, -8, 18, 17}, 7), skin, {.ink = 2.3});
    for (const double y : {-1, 4}) c.brush({{-17, y}, {-13, y + 0.6}, {-9, y}}, 1.7);
    c.cel(capsule({-5, -6}, {-13, -7}, 3.4, 2.8), skin, {.ink = 1.6, .shade = 1});
}

void drawLeg(Canvas& c, const Character& who, const LegPose& leg) {
    const Legs& legs = who.legs;
    const Joint hip{leg.hip, legs.thigh};
    const Joint knee{leg.knee, (legs.thigh + legs.shin) / 2};
    const Joint ankle{leg.ankle, legs.shin};
    c.cel(limb({hip, knee, ankle}), who.skin, {.ink = 2.5});
    // The shoe goes over the bare ankle but under the trousers, so long legs fall over it.
    c.with({.at = leg.ankle, .rotate = leg.footTurn}, [&] { legs.shoe(c); });
    c.cel(clothOver(hip, knee, ankle, legs.trouserLength), legs.trousers, {.ink = 2.6}, [&] {
        c.brush({knee.at + Point{2, -2}, knee.at + Point{6, 0}, knee.at + Point{10, -2}}, 1.6,
                legs.trousers.darker(0.6));
    });
}

LegPose reach(Point hip, Point ankle, double bend, double footTurn) {
    // The knee is the midpoint pushed forwards by `bend` and up by a quarter of it: a bend of 8
    // moves it by -8 and -2.
    return {hip, lerp(hip, ankle, 0.5) + Point{-bend, -bend * 0.25}, ankle, footTurn};
}

Point nearHip(const Legs& legs) { return legs.hip + Point{legs.hipWidth / 2, 0}; }
Point farHip(const Legs& legs) { return legs.hip - Point{legs.hipWidth / 2, 0}; }

/// The feet tread nearer the middle than the hips are. Toes point left, so the ankles stand a little behind, which
/// keeps the shoes inside the box.
Point footing(const Legs& legs, Point hip, double forwards, double sole) {
    // For a hip centre of 33 and a near hip of 39 the foot rests at 35.4 + 3 = 38.4, less the
    // distance it is put forwards. `sole` is the height of the sole above the ground.
    return {lerp(legs.hip.x, hip.x, 0.4) + 3 - forwards, -sole - kAnkleHeight};
}

}  // namespace

Stance shamble(const Legs& legs, int step) {
    // One turn of this phase is one walk cycle. Step 0 gives (-1, 0), with the near foot farthest
    // back and the far foot farthest forwards.
    const Point phase = polar(1, 180 + 360.0 * step / ghast::walker_types::kWalkFrames);
    // The phase's y has one sign at a time, so lift and drag are not both above zero and one foot
    // stays down. The near foot swings forwards in the first half of the cycle, the far foot in
    // the second.
    const double lift = std::max(-phase.y, 0.0);
    const double drag = std::max(phase.y, 0.0);
    const double swing = legs.stride * phase.x;
    return {reach(nearHip(legs), footing(legs, nearHip(legs), swing, kNearSole + 8 * lift), 2 + 6 * lift,
                  16 * lift * phase.x),
            reach(farHip(legs), footing(legs, farHip(legs), -swing, kFarSole + 6 * drag), 2 + 2 * drag, -32 * drag)};
}

Stance braced(const Legs& legs) {
    // The far foot goes forwards and the near one back, each by 0.8 of the stride.
    const double spread = legs.stride * 0.8;
    return {reach(nearHip(legs), footing(legs, nearHip(legs), -spread, kNearSole), 2, 0),
            reach(farHip(legs), footing(legs, farHip(legs), spread, kFarSole), 4, 0)};
}

Stance sprawled(const Legs& legs, double nearAngle, double farAngle, double fold) {
    // Half the standing height from hip to ankle, and a little over, so thigh and shin are equally
    // long.
    const double half = (-legs.hip.y - kAnkleHeight - kNearSole) / 2 + 1;
    const auto swung = [&](Point hip, double angle) {
        // 90 points straight down. With an angle of 90 and a fold of 30 the thigh lies level
        // forwards, the shin drops 30 degrees below it and the foot turns by 60.
        const Point knee = hip + polar(half, 90 + angle);
        return LegPose{hip, knee, knee + polar(half, 90 + angle - fold), angle - fold};
    };
    return {swung(nearHip(legs), nearAngle), swung(farHip(legs), farAngle)};
}

void drawLegs(Canvas& c, const Character& who, const Stance& stance) {
    const Legs& legs = who.legs;
    c.group({.tint = kInk.alpha(kFarShade)}, [&] { drawLeg(c, who, stance.farLeg); });
    // The seat reaches well above the hips, as the trunk lifts off them in a lunge.
    const Path seat = ellipse(legs.hip + Point{0, -4}, legs.hipWidth / 2 + legs.thigh + 2, legs.thigh + 2);
    // Joins the two legs at the hips: it covers the top of the far leg, and the near leg is drawn
    // over it.
    c.flat(seat, legs.trousers, 2.6);
    drawLeg(c, who, stance.nearLeg);
    // The same seat again without an outline, which wipes out the near leg's outline where it
    // crosses the hips.
    c.fill(seat, legs.trousers);
}

void drawArm(Canvas& c, const Arm& arm, Colour skin) {
    // Hands shrink with the wrist down to 0.95: a wrist of 4 would give 0.73 and is held at 0.95,
    // while one of 6 gives 1.09.
    const double size = std::max(arm.wrist.radius / 5.5, 0.95);
    const Transform hand{.at = arm.wrist.at, .scale = size};
    const Path flesh = limb({arm.shoulder, arm.elbow, arm.wrist});
    c.cel(flesh, skin, {.ink = 2.6}, [&] { drawBlotches(c, skin, lerp(arm.elbow.at, arm.wrist.at, 0.4)); });
    // Drawn before the fist, which closes over it. Just the grip point goes through the hand's
    // transform, so the thing held is moved but not scaled.
    if (arm.held != nullptr) c.at(hand({-9, 0}), [&] { arm.held(c); });
    c.with(hand, [&] { arm.held != nullptr ? drawFist(c, skin) : drawClaw(c, skin); });
    // Paints out the hand's outline where it crosses the wrist.
    c.fill(capsule(arm.wrist.at, lerp(arm.wrist.at, arm.elbow.at, 0.3), arm.wrist.radius - 0.8, arm.wrist.radius - 1.6),
           skin);
    // A sleeve colour with zero alpha means a bare arm.
    if (arm.sleeve.a > 0)
        c.cel(clothOver(arm.shoulder, arm.elbow, arm.wrist, arm.sleeveLength), arm.sleeve, {.ink = 2.5});
    if (arm.trimming != nullptr) arm.trimming(c, arm);
}

}  // namespace art::walkers
