/*
 * Runs the boss's round of walking, idling and attacking, one step for each action tick. The start
 * functions set a counter to 0 and choose the action; the setAction functions show the counter's
 * step, advance it and hand over to the next action at the end, with the leaper skipping the walk.
 * The glob has a counter of its own, so it flies and lies as a puddle while the boss moves on.
 * Damage is tied to the same counters, so hit steps and pictures have to be kept in line.
 */
#include <algorithm>

#include "battle/actors/Boss.h"
#include "core/FightControl.h"
#include "core/MusicManager.h"
#include "core/Random.h"

namespace ghast {

namespace {

constexpr float kWalkSpeed = 9;
constexpr float kWalkRightEdge = 960;
constexpr float kLeapRightEdge = 854;
/// How many cycles the brute and the spitter walk, and then idle, before each attack.
constexpr std::array kWalkCycles{4, 8};
constexpr int kStopCycles = 2;
/// The leaper jumps after one idle cycle in so many.
constexpr int kLeapOdds = 3;

constexpr std::array kBreathSwell{1.0F, 1.03F, 1.06F, 1.09F, 1.12F, 1.09F, 1.06F, 1.03F};

constexpr std::array kSwingLegs{0, 1, 2, 3, 4, 5, 0, 0};
constexpr int kClubHitStep = 7;

struct SpitStep {
    float swell;
    int leg;
    int head;
    const char* sound = nullptr;
};
constexpr std::array<SpitStep, 8> kSpit{{
    {1.0F, 0, 0, "m_boss_attack10.mp3"},
    {1.03F, 1, 0},
    {1.06F, 2, 1},
    {1.03F, 1, 2, "m_boss_attack11.mp3"},
    {1.0F, 0, 3},
    {1.0F, 0, 3},
    {1.0F, 0, 3},
    {1.0F, 0, 3, "m_boss_attack12.mp3"},
}};
constexpr int kSpitLaunchStep = 3;

/// From the head's place inside the root to the glob's start. The root's x is that of its middle, not of its corner,
/// hence the lopsided pair.
constexpr float kGlobOffsetRight = -100;
constexpr float kGlobOffsetLeft = -280;
constexpr float kGlobSpeed = 20;
constexpr float kGlobGravity = 10;
constexpr std::array<float, 8> kGlobTilt{15, -3, -30, -56, -75, -86, -93, -98};
constexpr int kLastFlightStep = 8;
constexpr float kSplatDrop = 20;
constexpr int kLastSplatStep = 11;
// The puddle can hurt on steps 16, 20 and so on up to 80, which makes 17 hits if the hero stays in
// it.
constexpr int kFirstPuddleHitStep = 16;
constexpr int kPuddleHitPeriod = 4;
constexpr int kPuddleGoneStep = 81;

/// A row holds from its step until the next row's.
struct LeapStep {
    int from;
    float rise;
    float stretch;
    int leg;
};
// A rise is added on every tick its row holds, so a row with one must last a single step. The
// rises sum to zero: 560 up on steps 5 to 7, 570 down on 51 to 53 and 10 back up on 54, which
// returns the leaper to the height it left.
constexpr std::array<LeapStep, 10> kLeap{{
    {0, 0, 1, 0},
    {5, 250, 1, 2},
    {6, 180, 1, 1},
    {7, 130, 1, 1},
    {8, 0, 1, 1},
    {51, -130, 1, 1},
    {52, -180, 1.1F, 1},
    {53, -260, 0.95F, 1},
    {54, 10, 1, 1},
    {55, 0, 1, 1},
}};
constexpr int kFirstSteerStep = 8;
constexpr int kLastSteerStep = 39;
constexpr float kSteerLag = 10;
constexpr int kLandingHitStep = 54;
constexpr int kFirstDustStep = 53;
constexpr std::array kDustFrames{0, 1, 1, 2, 2};
constexpr engine::Vec2 kDustOffset{0, 40};

// At level 1 the brute takes 300, the spitter 100 for each puddle hit and the leaper 400.
int damageAtLevel(int bossType, int level) {
    switch (bossType) {
        case kBruteBoss: return level * (3 * level + 15) + 282;
        case kSpitterBoss: return level * (level + 5) + 94;
        default: return 4 * level * (level + 5) + 376;
    }
}

bool isHeroBetween(float left, float right) {
    return left < FightControl::heroCenterX && FightControl::heroCenterX < right;
}

}  // namespace

void Boss::startWalk() {
    walkStep = 0;
    bossAction = kWalk;
}

void Boss::startStop() {
    stopStep = 0;
    bossAction = kStop;
}

void Boss::startAttack() {
    attackStep = 0;
    bossAction = kAttack;
}

void Boss::setActionWalk() {
    // Has to come before the walk tables are used: kWalkCycles has no entry for the leaper.
    if (bossType == kLeaperBoss) {
        startStop();
        return;
    }
    move(mirrored(-kWalkSpeed), 0);
    turnAtEdges(kWalkRightEdge);
    setBossActionFrame(bossWalkFrameBody[bossType][walkStep], bossWalkFrameHandFront[bossType][walkStep],
                       bossWalkFrameHandBack[bossType][walkStep], bossWalkFrameHead[bossType][walkStep]);
    showFrame(*leg, "walk", walkStep);

    if (++walkStep < kWalkPoses) return;
    walkStep = 0;
    if (++walkCycles < kWalkCycles[bossType]) return;
    walkCycles = 0;
    startStop();
    // Neither the idling nor the attack turns the boss, so this settles which side the coming
    // attack goes to.
    setFlipX(centerX() < FightControl::heroCenterX);
}

void Boss::turnAtEdges(float rightEdge) {
    if (left() < 0) setFlipX(true);
    if (right() > rightEdge) setFlipX(false);
}

void Boss::setActionStop() {
    // Takes off the leg frame that the walk left on.
    if (stopStep == 0) showFrame(*leg, "leg", 0);
    setBossActionFrame(bossStopFrameBody[bossType][stopStep], bossStopFrameHandFront[bossType][stopStep],
                       bossStopFrameHandBack[bossType][stopStep], bossStopFrameHead[bossType][stopStep]);
    body->setScaleX(bossType == kSpitterBoss ? kBreathSwell[stopStep] : 1);

    if (++stopStep < kStopPoses) return;
    stopStep = 0;
    const bool isRested = bossType == kLeaperBoss ? randomRoll(100000, kLeapOdds) == 0 : ++stopCycles == kStopCycles;
    if (!isRested) return;
    stopCycles = 0;
    startAttack();
}

void Boss::setActionAttack() {
    // There is only one glob, so the spitter walks on while its last puddle lies.
    if (attackStep == 0 && projectileStep >= 0) {
        attackStep = kStepOff;
        startWalk();
        return;
    }
    // An attack longer than the pose tables holds their last pose.
    if (attackStep < kAttackPoses) {
        setBossActionFrame(bossAttackFrameBody[bossType][attackStep], bossAttackFrameHandFront[bossType][attackStep],
                           bossAttackFrameHandBack[bossType][attackStep], bossAttackFrameHead[bossType][attackStep]);
    }
    switch (bossType) {
        case kBruteBoss: swingClub(); break;
        case kSpitterBoss: spit(); break;
        default: leap(); break;
    }
    if (++attackStep == bossAttackFrameCount[bossType]) endAttack();
}

void Boss::swingClub() {
    const bool isHit = attackStep == kClubHitStep;
    showFrame(*leg, "leg", kSwingLegs[attackStep]);
    // The bloodied club is carried until the next swing.
    showFrame(*handBack, "handback", isHit ? 1 : 0);
    if (isHit) {
        MusicManager::playSound("m_boss_attack0.mp3");
        FightControl::isShake = true;
    }
}

void Boss::spit() {
    const SpitStep& step = kSpit[attackStep];
    body->setScaleX(step.swell);
    showFrame(*leg, "leg", step.leg);
    showFrame(*head, "head", step.head);
    // stepProjectile() runs later in the same tick and launches the glob at once.
    if (attackStep == kSpitLaunchStep) projectileStep = 0;
    if (step.sound != nullptr) MusicManager::playSound(step.sound);
}

void Boss::leap() {
    // Finds the last row that starts at or before this step: step 30 gives the row from 8, which
    // hangs still. The row from 0 keeps std::prev inside the table.
    const LeapStep& step = *std::prev(std::ranges::upper_bound(kLeap, attackStep, {}, &LeapStep::from));
    move(0, step.rise);
    root->setScaleY(step.stretch);
    showFrame(*leg, "leg", step.leg);

    if (attackStep >= kFirstSteerStep && attackStep <= kLastSteerStep) {
        // Closes a tenth of the remaining gap each tick: 300 units give 30, then 27, and after all
        // 32 steps about 10 are left. Steering ends before the fall, so the hero can still walk
        // out from under it.
        move((FightControl::heroCenterX - centerX()) / kSteerLag, 0);
    }
    if (attackStep == kLandingHitStep) {
        MusicManager::playSound("m_boss_attack2.mp3");
        FightControl::isShake = true;
    }
    if (const int dust = attackStep - kFirstDustStep; dust >= 0 && dust < std::ssize(kDustFrames)) {
        showFrame(*effectSprite, "attack", kDustFrames[dust]);
        effectSprite->setPosition(root->position() + kDustOffset);
        effectSprite->setVisible(true);
    }
}

void Boss::endAttack() {
    attackStep = kStepOff;
    startWalk();
    if (bossType == kSpitterBoss) showFrame(*head, "head", 0);
    if (bossType == kLeaperBoss) {
        showFrame(*leg, "leg", 0);
        effectSprite->setVisible(false);
        // The leaper has no walk in which to turn, so its edges are checked after each landing.
        turnAtEdges(kLeapRightEdge);
    }
    // poseAt() keeps the angles, so the head's is cleared first.
    pose.head.rotation = 0;
    poseAt(0, 0);
}

void Boss::stepProjectile() {
    if (projectileStep < 0) return;
    // Advanced before the branches, so that the last one can switch the counter off for good.
    const int step = projectileStep++;
    if (step == 0) {
        launchProjectile();
    } else if (step <= kLastFlightStep) {
        effectSprite->moveBy(projectileVelocity);
        effectSprite->setRotation(mirrored(kGlobTilt[step - 1]));
        // Gravity acts after the move, so the eight steps go 20, 10, 0 and on down to -50, ending
        // 120 below the start and 160 ahead.
        projectileVelocity.y -= kGlobGravity;
    } else if (step <= kLastSplatStep) {
        if (step == kLastFlightStep + 1) effectSprite->moveBy({0, -kSplatDrop});
        showFrame(*effectSprite, "attack", step - kLastFlightStep);
        effectSprite->setRotation(0);
    } else if (step == kPuddleGoneStep) {
        effectSprite->setVisible(false);
        effectSprite->setFlippedX(isFacingRight);
        projectileStep = kStepOff;
    }
}

void Boss::launchProjectile() {
    const engine::Vec2 offset{isFacingRight ? kGlobOffsetRight : kGlobOffsetLeft, 0};
    effectSprite->setPosition(root->position() + head->position() + offset);
    effectSprite->setRotation(0);
    effectSprite->setVisible(true);
    showFrame(*effectSprite, "attack", 0);
    projectileVelocity = {mirrored(-kGlobSpeed), kGlobSpeed};
}

// update() calls this once a tick, before the counters move, so a hit step that lasts one tick
// costs the hero one blow.
void Boss::dealHurtHero() {
    if (FightControl::isDropGodMode || !isHittingHero()) return;
    FightControl::isHeroHurt = true;
    FightControl::currentHP() -= static_cast<float>(damageAtLevel(bossType, FightControl::currentLevel()));
}

bool Boss::isHittingHero() const {
    switch (bossType) {
        case kBruteBoss:
            // Only the front half of the box hits. A hero behind the brute's middle is missed, as
            // is one exactly on an edge.
            return attackStep == kClubHitStep &&
                   (isFacingRight ? isHeroBetween(centerX(), right()) : isHeroBetween(left(), centerX()));
        case kSpitterBoss: {
            const float reach = effectSprite->contentSize().width / 2;
            return projectileStep >= kFirstPuddleHitStep && projectileStep % kPuddleHitPeriod == 0 &&
                   isHeroBetween(effectSprite->x() - reach, effectSprite->x() + reach);
        }
        default: return attackStep == kLandingHitStep && isHeroBetween(left(), right());
    }
}

}  // namespace ghast
