/*
 * Puts a boss together from five separately drawn parts, and enrols those parts as frames for the
 * game to assemble in the same way. Both paths start from the rig: `draw` turns each part about
 * its joint, while `addPart` shifts the frame so that the joint falls on its anchor. The rig
 * counts y upward and the canvas downward, so y changes sign on the way. The head icons and the
 * figures for other pictures are built from the same puppets.
 */
#include "bosses/Puppet.h"

#include "bosses/Portraits.h"

namespace art::bosses {
namespace {

/// Frames are trimmed, so one box with room for every part around every anchor costs nothing.
constexpr Size kPartBox{500, 640};
constexpr double kPacePerStep = 9;

constexpr Size kIconSize{78, 72};
constexpr double kIconScale = 0.45;
constexpr std::array kWindUpStep{4, 2, 3};

Point placeOf(const ghast::BossJoint& joint) { return {joint.x, -joint.y}; }

void drawPart(Canvas& c, const Drawing& drawing, const ghast::BossJoint& joint, BossPartPose pose) {
    c.with({.at = {pose.dx, -pose.dy}, .rotate = pose.rotation, .pivot = placeOf(joint)}, [&] { drawing(c); });
}

// A type that is neither the brute nor the spitter gives the leaper.
Puppet puppetOf(int type) { return type == kBrute ? brute() : type == kSpitter ? spitter() : leaper(); }

void addIcons(Catalogue& catalogue) {
    for (const int type : {kBrute, kSpitter, kLeaper}) {
        catalogue.frame("fight_stateheromode_ctrlbutton", numbered("f_bosshead", type), kIconSize, [=](Canvas& c) {
            c.group({.ink = 1.2},
                    [&] { c.with({.at = c.bounds().centre(), .scale = kIconScale}, [&] { drawHead(c, type); }); });
        });
    }
}

const Subject kIcons("boss-icons", addIcons);

}  // namespace

// The order is the depth: the back hand lies behind the legs and body, the head in front of
// everything.
void Puppet::draw(Canvas& c, const Pose& pose) const {
    drawPart(c, handBack, rig().handBack, pose.handBack);
    legs(c);
    drawPart(c, body, rig().body, pose.body);
    drawPart(c, handFront, rig().handFront, pose.handFront);
    // The head is drawn around its own middle, so it is moved to its joint first and then turns
    // about the origin.
    c.at(placeOf(rig().head), [&] { drawPart(c, head, {}, pose.head); });
}

void Puppet::addParts(Catalogue& catalogue, const std::string& atlas) const {
    addPart(catalogue, atlas, "leg", 0, rig().leg, legs);
    addPart(catalogue, atlas, "body", 0, rig().body, body);
    addPart(catalogue, atlas, "handfront", 0, rig().handFront, handFront);
    addPart(catalogue, atlas, "handback", 0, rig().handBack, handBack);
    addCentred(catalogue, atlas, "head", 0, kPartBox, {}, head);
}

void Puppet::addPart(Catalogue& catalogue, const std::string& atlas, const std::string& kind, int number,
                     const ghast::BossJoint& joint, const Drawing& drawing) const {
    // From the joint to the middle of the box. An anchor of (0.5, 0.5) gives no shift; (0, 0) is
    // the bottom left corner, so the middle lies 250 to the right and 320 up.
    const Point fromAnchor{kPartBox.width * (0.5 - joint.anchorX), kPartBox.height * (joint.anchorY - 0.5)};
    addCentred(catalogue, atlas, kind, number, kPartBox, placeOf(joint) + fromAnchor, drawing);
}

void Puppet::addCentred(Catalogue& catalogue, const std::string& atlas, const std::string& kind, int number, Size size,
                        Point centre, const Drawing& drawing) const {
    catalogue.frame(atlas, numbered("b_" + kind + std::to_string(type), number), size,
                    [=](Canvas& c) { c.at(c.bounds().centre() - centre, [&] { drawing(c); }); });
}

Pose attackPose(int type, int step) {
    return {BossPoses::bossAttackFrameBody[type][step], BossPoses::bossAttackFrameHandFront[type][step],
            BossPoses::bossAttackFrameHandBack[type][step], BossPoses::bossAttackFrameHead[type][step]};
}

Stance walkStance(int step, double lift) {
    // A foot is planted for half the cycle, so the stride is the pace times half the poses. One
    // step then slides it by exactly `kPacePerStep`.
    constexpr double kStride = kPacePerStep * BossPoses::kWalkPoses / 2;
    const auto foot = [&](double lead) {
        // Below 1 the foot is planted and slides back; from 1 to 2 it swings forward through an
        // arc that peaks at `lift`. The feet are half a cycle apart.
        const double phase = 2 * std::fmod(lead + static_cast<double>(step) / BossPoses::kWalkPoses, 1);
        if (phase < 1) return Point{kStride * (phase - 0.5), 0};
        return Point{kStride * (1.5 - phase), -lift * std::sin(kPi * (phase - 1))};
    };
    return {foot(0.5), foot(0)};
}

void drawHead(Canvas& c, int type) { puppetOf(type).head(c); }

void drawFigure(Canvas& c, int type, bool isWindingUp) {
    const Puppet puppet = puppetOf(type);
    c.at(-puppet.ground, [&] { puppet.draw(c, isWindingUp ? attackPose(type, kWindUpStep[type]) : Pose{}); });
}

}  // namespace art::bosses
