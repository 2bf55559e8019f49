/*
 * Plays what a hit does to a walker. Whoever hits it sets hurtStep to 0, and updateMove then calls
 * setActionHurt tick by tick, which picks the reaction from the gun in hand. Bullets play a
 * flinch: a fixed run of steps that tilts the parts and shows the splash. Ice, fire and laser set
 * an affliction instead, which hides the body behind the overlay and is counted by
 * afflictionTicks, apart from hurtStep. When it ends by time or by death, unfreezeWalker gives the
 * walker back to updateMove.
 */
#include "battle/actors/EnemyRules.h"
#include "battle/actors/IceChip.h"
#include "battle/actors/Walker1.h"
#include "core/FightControl.h"
#include "core/Random.h"
#include "core/Text.h"
#include "core/TextureManager.h"

namespace ghast {

using namespace walker_types;

// The steps at which a flinch changes something, counted in hurtStep. They are compared for
// equality, so each should lie within lastStep to take effect.
struct Flinch {
    int normalHeadStep;
    int walkOnStep;
    int lastStep;
    float knockBack;
    bool jerksHead;
};

namespace {

// Steps 0 to 13 make 14 ticks. The walker moves again from step 10 while the rest of the flinch
// plays out. knockBack is left out and so is 0.
constexpr Flinch kHandGunFlinch{.normalHeadStep = 7, .walkOnStep = 10, .lastStep = 13, .jerksHead = true};
constexpr Flinch kShotGunFlinch{
    .normalHeadStep = 7, .walkOnStep = 7, .lastStep = 8, .knockBack = 50, .jerksHead = true};
constexpr Flinch kAk47Flinch{.normalHeadStep = 4, .walkOnStep = 10, .lastStep = 13};

constexpr int kLeanStep = 1;
constexpr int kStraightenStep = 4;
/// The splash has three pictures, two ticks each.
constexpr int kSplashSteps = 6;
constexpr float kWalkingJerk = 45;
constexpr float kAttackingJerk = 30;
/// Its front arm alone is put back on its joint after a flinch.
constexpr int kTypeWithStiffArms = 2;

constexpr int kLastIceStep = 3;
// The thaw comes when the count exceeds this, at tick 101.
constexpr int kFreezeTicks = 100;
constexpr int kFirstShakeTick = 80;
constexpr int kFirstShardTick = 83;
constexpr int kSecondShardTick = 99;

// As with the ice, the count has to exceed this, so the overlay goes at tick 21.
constexpr int kScorchTicks = 20;
constexpr int kOverlayFrames = 3;
constexpr float kBurntDeathInterval = 0.08F;

}  // namespace

void Walker1::setActionHurt() {
    if (hurtStep < 0) return;
    switch (FightControl::heroGunType) {
        // Bullets return at once because flinch looks after the splash. The guns that break have
        // none, so it is hidden below.
        case kHandGun: hurtByHandGun(); return;
        case kShotGun: hurtByShotGun(); return;
        case kAK47: hurtByAk47(); return;
        case kIceGun: FightControl::heroType == kMan ? hurtByIceGun() : hurtByFireGun(); break;
        case kLaserGun: hurtByLaser(); break;
        default: return;
    }
    bloodSprite->setVisible(false);
}

void Walker1::hurtByHandGun() { flinch(kHandGunFlinch); }
void Walker1::hurtByShotGun() { flinch(kShotGunFlinch); }
void Walker1::hurtByAk47() { flinch(kAk47Flinch); }

void Walker1::flinch(const Flinch& kind) {
    if (hurtStep == 0) startFlinch(kind);
    if (hurtStep == kLeanStep) leanBack();
    if (hurtStep == kStraightenStep) straightenUp();
    if (hurtStep == kind.normalHeadStep) showHead(0);
    // startFlinch stopped the walker. Restoring the full signed speed here lets faceHero see that
    // nothing needs turning if the hero is still on that side.
    if (hurtStep == kind.walkOnStep) {
        headSprite->setRotation(0);
        walkSpeed = typeSpeed() * forwards();
    }

    if (hurtStep < kSplashSteps) {
        // Steps 0 and 1 show picture 0, steps 2 and 3 picture 1, steps 4 and 5 picture 2.
        bloodSprite->setFrame(TextureManager::loadFrame(formatText("w_blood%d.png", hurtStep / 2)));
    } else {
        bloodSprite->setVisible(false);
    }
    // A change of gun can bring a longer flinch here past this one's end.
    if (++hurtStep > kind.lastStep) hurtStep = kStepOff;
}

void Walker1::startFlinch(const Flinch& kind) {
    const bool isFrozen = affliction == Affliction::kFrozen;

    moveBlood(0, randomSigned() * 20);
    const bool spraysLeft = coinToss();
    bloodSprite->setFlippedX(spraysLeft);
    // The anchor changes sides with the flip, so the splash starts at the same point whichever way
    // it sprays.
    bloodSprite->setAnchor({spraysLeft ? 1.0F : 0.0F, 0});
    bloodSprite->setScaleX(randomUnit() + 0.6F);
    bloodSprite->setScaleY(randomUnit() + 1.1F);
    bloodSprite->setVisible(!isFrozen);

    if (kind.jerksHead) jerkHead();
    walkSpeed = 0;
    // On a frozen walker a bullet throws shards in place of blood.
    if (isFrozen) showIce();

    if (kind.knockBack == 0) return;
    // Backwards is against the facing: one that faces left has forwards() of -1 and is thrown 50
    // to the right.
    move(-kind.knockBack * forwards() - WorldScroll::speedX, 0);
    // The blow may have pushed it out of reach, so its attack is dropped and the walk begins
    // afresh.
    if (attackStep >= 0) {
        attackStep = kStepOff;
        walkStep = 0;
    }
}

void Walker1::jerkHead() {
    // Between two attacks both counters can be below 0, and the remainder of a negative step would
    // index before the table.
    if (attackStep < 0 && walkStep < 0) return;
    // The walk cycle counts up to 7 before it wraps.
    PartPose jerked = attackStep >= 0 ? walkerAttackFrameHead[type][attackStep % kAttackFrames]
                                      : walkerWalkFrameHead[type][walkStep % kWalkFrames];
    // The jerk is added to the frame's own angle: for type 0 at attack frame 1 that makes 4 + 30 =
    // 34 degrees, before pose mirrors it.
    jerked.rotation += attackStep >= 0 ? kAttackingJerk : kWalkingJerk;
    pose(headSprite, parts().head, jerked);
}

void Walker1::leanBack() {
    headSprite->setFrame(TextureManager::loadFrame(formatText("w_headhurt%d%s.png", type, eliteSuffix())));
    // pose mirrors its angle by -forwards(), so -10 here turns the head the same way as 10 *
    // forwards() turns the hands below.
    pose(headSprite, parts().head, {.dx = 15, .dy = -10, .rotation = -10});
    handBackSprite->setRotation(10 * forwards());
    handFrontSprite->setRotation(10 * forwards());
    bodySprite->setRotation(-5 * forwards());
}

void Walker1::straightenUp() {
    pose(headSprite, parts().head, {});
    // The hands swing past their rest and stay there until the next walking or attacking frame
    // sets them again.
    handBackSprite->setRotation(-10 * forwards());
    handFrontSprite->setRotation(-10 * forwards());
    bodySprite->setRotation(0);
    if (type == kTypeWithStiffArms) place(handFrontSprite, parts().handFront.offset);
}

void Walker1::hurtByIceGun() {
    if (hurtStep == 0) {
        afflict(Affliction::kFrozen);
        // The overlay is shared, and may still hold a fire or laser picture from an earlier hit.
        showIceBlock();
    }
    if (++hurtStep > kLastIceStep) hurtStep = kStepOff;
}

void Walker1::scorch(Affliction kind) {
    // A new hit during the burn comes through here as well and starts its count again from 0.
    if (hurtStep == 0) afflict(kind);

    if (affliction != kind) {
        // Either it is over, or the gun was changed: then the other gun's overlay is still all there is to see.
        if (affliction == Affliction::kNone) {
            overlaySprite->setVisible(false);
            setWalkerVisible(true);
        }
        hurtStep = kStepOff;
        return;
    }

    const bool isFire = kind == Affliction::kOnFire;
    // Each of the three frames lasts two ticks: steps 4 and 5 show frame 2, and step 6 is back at
    // frame 0.
    const int frame = hurtStep / 2 % kOverlayFrames;
    place(overlaySprite, isFire ? parts().fire : parts().laser);
    overlaySprite->setFrame(
        TextureManager::loadFrame(formatText("w_%s0%d%d.png", isFire ? "fire" : "laser", type, frame)));
    ++hurtStep;
}

void Walker1::afflict(Affliction kind) {
    affliction = kind;
    afflictionTicks = 0;
    walkSpeed = 0;
    overlaySprite->setVisible(true);
    setWalkerVisible(false);
}

void Walker1::endureAffliction() {
    const bool isFrozen = affliction == Affliction::kFrozen;
    setWalkerVisible(false);
    ++afflictionTicks;

    // The style has to be noted now, because unfreezeWalker below clears the affliction it is read
    // from. updateMove starts the death itself at a later tick.
    if (hp <= 0 && isFrozen) {
        deathStyle = DeathStyle::kShattered;
    } else if (hp <= 0) {
        deathStyle = affliction == Affliction::kOnFire ? DeathStyle::kFire : DeathStyle::kLaser;
        unschedule(&Walker1::updateActionDie);
        // Burnt deaths run faster. setWalkerType puts the usual interval back when the walker
        // returns.
        schedule(&Walker1::updateActionDie, kBurntDeathInterval);
    }
    if (hp <= 0 || afflictionTicks > (isFrozen ? kFreezeTicks : kScorchTicks)) unfreezeWalker();

    move((isFrozen ? shakeIce() : 0) - WorldScroll::speedX, 0);
    // A hit is still played out here, which is how bullets can strike a frozen walker.
    setActionHurt();
}

/// A block trembles and sheds shards before it thaws. Answers this tick's tremor.
float Walker1::shakeIce() {
    // The block shakes at ticks 80 to 99, with shards at 83 and 99.
    if (afflictionTicks < kFirstShakeTick || afflictionTicks >= kFreezeTicks) return 0;
    if (afflictionTicks == kFirstShardTick || afflictionTicks == kSecondShardTick) showIce();
    return kIceTremor[(afflictionTicks - kFirstShakeTick) % kIceTremor.size()];
}

void Walker1::unfreezeWalker() {
    affliction = Affliction::kNone;
    afflictionTicks = 0;
    // A dead walker stays hidden, since its death has pictures of its own.
    if (hp > 0) setWalkerVisible(true);
    overlaySprite->setVisible(false);
}

void Walker1::showIce() { iceChips->showPair(centerX(), rootNode->y() + rootNode->contentSize().height); }

}  // namespace ghast
