/*
 * Puts a walker together from its character and the game's part positions, then draws it whole, in
 * parts or as bones. A Figure looks both up by type. Its legs stay upright, while the trunk, head
 * and arms are drawn inside leaning(), which turns them about the hip. The free functions move a
 * head or a standing figure onto the origin for other pictures.
 */
#include "walkers/Figure.h"

#include "walkers/Gore.h"
#include "walkers/Portraits.h"

namespace art::walkers {
namespace {

constexpr Colour kEliteSkin = 0xe8483c;
// Indexed by the Type enum, so the order must match it. The type is not checked: pass 0 to
// kTypeCount - 1.
constexpr Character (*kCast[kTypeCount])() = {butcher, clerk, builder, granny, punk};

// Arm joints are relative to the rig's joint for that hand, so the shoulder can serve as the pivot
// as it stands.
Transform hung(const Arm& arm, const ghast::walker_types::Joint& joint, double raise) {
    return {.at = Figure::place(joint.offset), .rotate = raise, .pivot = arm.shoulder.at};
}

void drawArmBones(Canvas& c, const Arm& arm) {
    drawBone(c, arm.shoulder.at, arm.elbow.at, 2.2);
    drawBone(c, arm.elbow.at, arm.wrist.at, 2);
    for (const double angle : {140, 172, 204}) {
        c.stroke(line(arm.wrist.at + polar(5, angle), arm.wrist.at + polar(18, angle)), 2.8, kBone);
    }
}

// Runs straight from hip to ankle, so the pose's knee and foot turn have no effect here.
void drawLegBones(Canvas& c, const LegPose& leg) {
    drawBone(c, leg.hip, leg.ankle, 2.4);
    drawBone(c, leg.ankle + Point{0, 4}, leg.ankle + Point{-11, 5}, 1.8);
}

void drawRibcage(Canvas& c, Point neck, Point hip, double halfWidth) {
    c.flat(capsule(neck, hip, 2.6, 2.6), kBone, 1.4);
    for (const double along : {0.2, 0.38, 0.56, 0.74}) {
        const Point at = lerp(neck, hip, along);
        // Widest near 0.4 of the way down: a half width of 18 gives 14.4 at 0.2 and 17.64 at 0.38.
        const double reach = halfWidth * (1 - std::abs(along - 0.4));
        c.flat(limb({{at + Point{-reach, 4}, 1.6}, {at, 2.2}, {at + Point{reach, 4}, 1.6}}), kBone, 1.2);
    }
    c.flat(ellipse(hip + Point{-6, 0}, 7, 4.5, 25) + ellipse(hip + Point{6, 0}, 7, 4.5, -25), kBone, 1.4);
}

}  // namespace

Figure::Figure(int type) : who(kCast[type]()), rig(ghast::walker_types::walkerPartPosition[type]) {}

Face Figure::face(Mood mood, bool elite) const { return {mood, elite, elite ? kEliteSkin : who.skin}; }

void Figure::drawHead(Canvas& c, const Face& face) const {
    c.at(who.headCentre, [&] { who.head(c, face); });
}

void Figure::drawFrontArm(Canvas& c, double raise) const {
    c.with(hung(who.frontArm, rig.handFront, raise), [&] { drawArm(c, who.frontArm, who.skin); });
}

void Figure::drawBackArm(Canvas& c, double raise) const {
    c.with(hung(who.backArm, rig.handBack, raise), [&] { drawArm(c, who.backArm, who.skin.darker(0.14)); });
}

void Figure::leaning(Canvas& c, const Pose& pose, const Block& block) const {
    c.with({.rotate = pose.lean, .pivot = who.legs.hip}, block);
}

// Painted back to front, so the order of calls decides what covers what.
void Figure::draw(Canvas& c, const Pose& pose, const Block& head) const {
    drawLegs(c, who, pose.stance);
    leaning(c, pose, [&] {
        drawBackArm(c, pose.backArm);
        who.trunk(c);
        head();
        drawFrontArm(c, pose.frontArm);
    });
}

void Figure::draw(Canvas& c, const Pose& pose, const Face& face) const {
    draw(c, pose, [&] { drawHead(c, face); });
}

void Figure::drawSkeleton(Canvas& c, const Pose& pose) const {
    drawLegBones(c, pose.stance.farLeg);
    drawLegBones(c, pose.stance.nearLeg);
    leaning(c, pose, [&] {
        c.with(hung(who.backArm, rig.handBack, pose.backArm), [&] { drawArmBones(c, who.backArm); });
        drawRibcage(c, who.neck, who.legs.hip, who.girth * 0.72);
        c.with({.at = who.headCentre, .scale = 1.12}, [&] { drawSkull(c, 7); });
        c.with(hung(who.frontArm, rig.handFront, pose.frontArm), [&] { drawArmBones(c, who.frontArm); });
    });
}

void drawHead(Canvas& c, int type, bool elite) {
    const Figure figure(type);
    // Skips Figure::drawHead, which would shift the head to headCentre.
    figure.who.head(c, figure.face(Mood::kGroan, elite));
}

void drawFigure(Canvas& c, int type, bool elite, int step) {
    const Figure figure(type);
    // Brings the hip over x 0: a hip at 33 shifts the figure by -33. The ground is at y 0 already.
    c.at({-figure.who.legs.hip.x, 0},
         [&] { figure.draw(c, {.stance = shamble(figure.who.legs, step)}, figure.face(Mood::kGroan, elite)); });
}

}  // namespace art::walkers
