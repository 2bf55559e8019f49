/*
 * Builds the walker's puppet and puts it into poses. buildRig makes the sprites once; dress gives
 * them the pictures and measures of the current type, and runs again whenever the walker is rolled
 * anew. setFlipX then hangs the parts on their joints for one facing, and pose moves and turns
 * them from there, working from the legs' position. The body parts, the corpse and the overlay are
 * shown and hidden separately, so that one can stand in for another.
 */
#include "battle/actors/Walker1.h"
#include "core/Text.h"
#include "core/TextureManager.h"

namespace ghast {

using namespace walker_types;
using engine::Sprite;

namespace {

// A flashing walker's green and blue sink towards the one value, then rise towards the other.
constexpr int kFlashDeep = 100;
constexpr int kFlashPale = 150;
// Five ticks sinking, five rising, and one more on which updateChangeColor only resets its
// counter.
constexpr int kFlashHalfPulse = 5;

// From 255 towards 100 the first step is -155 / 3 = -51, giving 204, and the next gives 170. The
// steps shrink as the gap closes, and whole-number division stops them once it is under 3.
std::uint8_t aThirdOfTheWay(int from, int to) { return static_cast<std::uint8_t>(from + (to - from) / 3); }

}  // namespace

void Walker1::buildRig() {
    rootNode = addChild(Node::create());
    for (Sprite** part : {&legSprite, &handBackSprite, &bodySprite, &headSprite, &handFrontSprite, &bloodSprite,
                          &dieSprite, &overlaySprite}) {
        *part = rootNode->addChild(Sprite::create());
    }
    // With this anchor the legs' position is their lower left corner, the point that the offsets
    // in the tables are measured from.
    legSprite->setAnchor({0, 0});
    bloodSprite->setAnchor({0, 0});
    bloodSprite->setFrame(TextureManager::loadFrame("w_blood0.png"));
    dieSprite->setVisible(false);
    overlaySprite->setVisible(false);
    dress();
}

void Walker1::dress() {
    rootNode->setContentSize({walkerSize[type].width, walkerSize[type].height});
    // This precedes showIceBlock, which places the overlay from the legs.
    legSprite->setPosition({walkerSize[type].width / 3, 0});
    legSprite->setFrame(TextureManager::loadFrame(formatText("w_leg%1d0.png", type)));
    handBackSprite->setFrame(TextureManager::loadFrame(formatText("w_handback%1d.png", type)));
    bodySprite->setFrame(TextureManager::loadFrame(formatText("w_body%1d.png", type)));
    handFrontSprite->setFrame(TextureManager::loadFrame(formatText("w_handfront%1d.png", type)));
    showHead(0);
    showIceBlock();
    showDeathFrame(0);
    dieSprite->setScale(1);
    bloodSprite->setVisible(false);
    // Clears the tint that a flashing predecessor left behind.
    setWalkerColor({});
}

// The splash, the corpse and the overlay are left out, because they must not appear, vanish or
// flip along with the body.
std::array<Sprite*, 5> Walker1::bodyParts() const {
    return {legSprite, handBackSprite, bodySprite, headSprite, handFrontSprite};
}

void Walker1::showHead(int frame) {
    headSprite->setFrame(TextureManager::loadFrame(formatText("w_head%1d%1d%s.png", type, frame, eliteSuffix())));
}

void Walker1::showIceBlock() {
    overlaySprite->setFrame(TextureManager::loadFrame(formatText("w_ice0%d%s.png", type, eliteSuffix())));
    moveFreeze(0, 0);
}

void Walker1::showDeathFrame(int frame) {
    const char* suffix = type == kTypeWithEliteDeath ? eliteSuffix() : "";
    dieSprite->setFrame(TextureManager::loadFrame(formatText("w_die0%d%d%s.png", type, frame, suffix)));
}

// Picks the x for the current facing but adds dx as it is. A caller that wants dx mirrored, like
// pose, has to do so first.
void Walker1::place(Sprite* part, const Offset& offset, float dx, float dy) {
    const float x = isFacingRight ? offset.xFacingRight : offset.xFacingLeft;
    part->setPosition(legSprite->position() + engine::Vec2{dx + x, dy + offset.y});
}

void Walker1::pose(Sprite* part, const Joint& joint, const PartPose& partPose) {
    // The pose tables are drawn for a walker facing left, where this is 1. Facing right it is -1,
    // so a dx of 7 and a turn of 4 become -7 and -4.
    const float mirror = -forwards();
    place(part, joint.offset, partPose.dx * mirror, partPose.dy);
    part->setRotation(partPose.rotation * mirror);
}

// Each part is set from its joint and not from where it was, so frames do not add up and whatever
// tilt a flinch left is wiped out.
void Walker1::setWalkerActionFrame(const PartPose& body, const PartPose& handFront, const PartPose& handBack,
                                   const PartPose& head) {
    pose(bodySprite, parts().body, body);
    pose(handFrontSprite, parts().handFront, handFront);
    pose(handBackSprite, parts().handBack, handBack);
    pose(headSprite, parts().head, head);
}

void Walker1::setFlipX(bool faceRight) {
    isFacingRight = faceRight;
    walkStep = 0;

    // The legs flip inside their box. The other parts swing round their joints.
    const auto hang = [&](Sprite* part, const Joint& joint) {
        // A flipped picture has its joint on the other side: an anchor of 0.8 becomes 0.2, at the
        // same height.
        part->setAnchor({faceRight ? 1 - joint.anchorX : joint.anchorX, joint.anchorY});
        place(part, joint.offset);
    };
    hang(bodySprite, parts().body);
    hang(handBackSprite, parts().handBack);
    hang(handFrontSprite, parts().handFront);
    hang(headSprite, parts().head);
    moveFreeze(0, 0);
    // The corpse's x in the tables is thus its left edge when facing left and its right edge when
    // facing right.
    dieSprite->setAnchor({faceRight ? 1.0F : 0.0F, 0});

    for (Sprite* part : bodyParts()) part->setFlippedX(faceRight);
    dieSprite->setFlippedX(faceRight);
    overlaySprite->setFlippedX(faceRight);
}

void Walker1::setWalkerVisible(bool visible) {
    partsVisible = visible;
    for (Sprite* part : bodyParts()) part->setVisible(visible);
    // Only a bullet shows the splash: one that came back with the body would hang there until the next step taken.
    bloodSprite->setVisible(false);
}

void Walker1::setWalkerColor(engine::Color color) {
    for (Sprite* part : bodyParts()) part->setColor(color);
    // The corpse takes the tint too, so a flashing walker keeps its colour as it falls.
    dieSprite->setColor(color);
}

void Walker1::updateChangeColor(float) {
    if (flashStep >= 2 * kFlashHalfPulse) {
        flashStep = 0;
        return;
    }
    const int target = flashStep < kFlashHalfPulse ? kFlashDeep : kFlashPale;
    // The head's colour serves for all the parts, since setWalkerColor gives them the same one.
    const engine::Color now = getWalkerColor();
    setWalkerColor({255, aThirdOfTheWay(now.g, target), aThirdOfTheWay(now.b, target)});
    ++flashStep;
}

}  // namespace ghast
