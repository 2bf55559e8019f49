/*
 * Runs an enemy as a state machine in which dogAction decides what happens. The battle tick steers
 * and moves the dog, while two timers step the pictures: updateAcion for walking, hurt and death,
 * updateAttack for the bite, fire, laser and ice. damageDogByHP only chooses a reaction; the
 * handlers play it and go back to walking, or, after a death, resetDog returns the same object to
 * the fight. The position lives in rootNode, and splash, chips and blood are placed from it.
 */
#include "battle/actors/Dog.h"

#include "battle/actors/Blood.h"
#include "battle/actors/EnemyRules.h"
#include "battle/actors/IceChip.h"
#include "core/Random.h"

namespace ghast {
namespace {

constexpr float kFullHP = 10;
constexpr int kFirstLevel = 2;
constexpr float kRespawnX = 3600;
constexpr int kIceChipCount = 20;
constexpr float kSlowInterval = 0.08F;
constexpr float kFastInterval = 0.05F;

constexpr float kSpeed = 4;
constexpr int kWalkFrames = 4;
/// It stops this near the hero, and sets off again only when he is farther than the dead zone.
constexpr float kStopReach = 20;
constexpr float kDeadZone = 50;

constexpr int kAttackFrames = 5;
/// The frames before this one are the pounce, and are shown only once.
constexpr int kBiteFrame = 2;
constexpr float kBiteReach = 80;
constexpr float kBiteDamage = 20;

constexpr float kKnockBack = 20;
constexpr float kChestHeight = 50;
constexpr int kSplashFrames = 3;
constexpr int kScorchFrames = 3;
constexpr int kLastScorchStep = 10;
constexpr int kFirstShakeStep = 60;
constexpr int kLastIceStep = 80;

constexpr int kDeathFrames = 7;
constexpr int kDeathBloodStep = 2;
constexpr float kDeathBloodHeight = 80;
constexpr int kShatteredChipPairs = 5;
/// The burnt deaths' pictures have room below their ground line.
constexpr float kBurntDeathDrop = 20;
constexpr int kDeathSteps = 20;
constexpr int kLaserDeathSteps = 30;

}  // namespace

void Dog::dogInit() {
    blood = addChild(Blood::create(0));
    rootNode = addChild(Node::create());
    rootNode->setContentSize({140, 140});
    dogSprite = rootNode->addChild(engine::Sprite::create());
    dogSprite->setAnchor({0.5F, 0});
    showFrame("walk", 0);
    iceChips = addChild(std::make_unique<IceChipRing>(kIceChipCount));
    hurtSplash = addChild(engine::Sprite::create());
    hurtSplash->setAnchor(kLeftMiddle);
    hurtSplash->setScale(0.6F);

    resetDog();
    schedule(&Dog::updateAcion, kSlowInterval);
    schedule(&Dog::updateAttack, kFastInterval);
    schedule(&Dog::update, kBattleTick);
}

// Only x is reset, so the height given by setDogPosition is kept. The sprite is shown and put back
// at 0 because an ice death hides it and a burnt death lowers it.
void Dog::resetDog() {
    rootNode->setX(kRespawnX);
    hp = kFullHP;
    isFacingRight = false;
    attackStep = kStepOff;
    iceStep = kStepOff;
    start(Action::kWalk);
    hurtSplash->setVisible(false);
    dogSprite->setVisible(true);
    dogSprite->setPosition({0, 0});
}

// Rewinds the counters that the new action needs. attackStep is left alone because chaseHero looks
// after it.
void Dog::start(Action action) {
    dogAction = action;
    reactionStep = 0;
    if (action == Action::kWalk) walkStep = 0;
    if (action == Action::kOnIce) iceStep = 0;
}

void Dog::move(float dx, float dy) {
    if (!FightControl::isTutorial) rootNode->moveBy({dx, dy});
}

void Dog::setDogFlipX(bool faceRight) {
    isFacingRight = faceRight;
    dogSprite->setFlippedX(faceRight);
}

void Dog::showFrame(const char* action, int frame) {
    dogSprite->setFrame(TextureManager::loadFrame(formatText("d_%s0%d.png", action, frame)));
}

void Dog::showIce() { iceChips->showPair(centerX(), rootNode->y() + kChestHeight); }

bool Dog::damageDogByHP(float damage, HitKind kind) {
    // A dead dog takes no more hits, so its death is not restarted and its reward is not paid
    // twice.
    if (hp <= 0) return true;
    hp -= poweredDamage(damage);

    switch (kind) {
        case kFireHit: start(Action::kOnFire); break;
        case kIceHit: start(Action::kOnIce); break;
        case kLaserHit: start(Action::kOnLaser); break;
        default: takeBlow(kind); break;
    }
    if (hp > 0) return false;

    // The fatal hit has already started a reaction above, which kDie now replaces. killedBy
    // selects the pictures and the length of the death.
    killedBy = kind;
    start(Action::kDie);
    return true;
}

// Ice holds the dog in place: a frozen one sheds chips instead of being knocked back, and only a
// spread hit makes it start the hurt. An unfrozen one is hurt by any blow, and is pushed 20
// backwards unless the hit is plain.
void Dog::takeBlow(HitKind kind) {
    // Still false between an ice hit and the first setActionOnIce, because iceStep is 0 until
    // then.
    const bool isFrozen = iceStep > 0;
    if (isFrozen) {
        showIce();
    } else if (kind != kPlainHit) {
        move(isFacingRight ? -kKnockBack : kKnockBack, 0);
    }
    if (!isFrozen || kind == kSpreadHit) start(Action::kHurt);
}

void Dog::update(float) {
    // Below level 2 the timers are paused, yet this call still runs to its end.
    if (FightControl::currentLevel() < kFirstLevel) pauseTimers();

    if (dogAction == Action::kWalk || dogAction == Action::kAttack) {
        chaseHero();
    } else {
        dogSpeed = 0;
    }
    move(dogSpeed - WorldScroll::speedX, 0);
}

// Between 20 and 50 from the hero, the last speed and direction hold. A running dog closes in, but
// one that has stopped stays put while the hero is 40 away, which keeps it from turning back and
// forth over him.
void Dog::chaseHero() {
    if (!isNearHero(centerX(), kDeadZone)) {
        setDogFlipX(centerX() < FightControl::heroCenterX);
        dogSpeed = isFacingRight ? kSpeed : -kSpeed;
    }

    if (isNearHero(centerX(), kStopReach)) {
        dogSpeed = 0;
        dogAction = Action::kAttack;
        // This runs on every tick beside the hero, so a bite in progress must keep its step.
        if (attackStep < 0) attackStep = 0;
    } else {
        attackStep = kStepOff;
        if (dogAction == Action::kAttack) start(Action::kWalk);
    }
}

void Dog::updateAcion(float) {
    switch (dogAction) {
        case Action::kWalk: setActionWalk(); break;
        case Action::kHurt: setActionHurt(); break;
        case Action::kDie: setActionDie(); break;
        default: break;
    }
}

void Dog::updateAttack(float) {
    switch (dogAction) {
        case Action::kAttack: setActionAttack(); break;
        case Action::kOnFire: setActionOnFire(); break;
        case Action::kOnLaser: setActionOnLaser(); break;
        case Action::kOnIce: setActionOnIce(); break;
        default: break;
    }
}

void Dog::setActionWalk() {
    showFrame("walk", walkStep);
    walkStep = (walkStep + 1) % kWalkFrames;
}

void Dog::setActionAttack() {
    if (FightControl::isMissionOver) return;
    showFrame("attack", attackStep);
    if (attackStep == kBiteFrame && isNearHero(centerX(), kBiteReach)) strikeHero(kBiteDamage);
    // The steps run 0, 1, 2, 3, 4, 2, 3, 4: the pounce plays once, and then every third step is a
    // bite.
    if (++attackStep == kAttackFrames) attackStep = kBiteFrame;
}

void Dog::setActionHurt() {
    if (reactionStep == 0) hurtSplash->setPosition({centerX(), rootNode->y() + kChestHeight + 10 * randomSigned()});
    hurtSplash->setVisible(reactionStep < kSplashFrames);
    if (reactionStep < kSplashFrames) {
        hurtSplash->setFrame(TextureManager::loadFrame(formatText("w_blood%d.png", reactionStep++)));
    } else {
        start(Action::kWalk);
    }
}

void Dog::setActionScorched(const char* action) {
    showFrame(action, reactionStep % kScorchFrames);
    // Steps 0 to 10 are shown, eleven in all, which at 0.05 seconds each last 0.55 seconds.
    if (++reactionStep > kLastScorchStep) start(Action::kWalk);
}

void Dog::setActionOnIce() {
    if (iceStep == 0) showFrame("ice", 0);
    // The dog stays still up to step 59 and shakes from 60 to 80. Chips fly each time the tremor
    // table starts again.
    if (iceStep >= kFirstShakeStep) {
        const std::size_t beat = iceStep % kIceTremor.size();
        move(kIceTremor[beat] - WorldScroll::speedX, 0);
        if (beat == 0) showIce();
    }
    if (++iceStep > kLastIceStep) {
        iceStep = kStepOff;
        start(Action::kWalk);
    }
}

void Dog::setActionDie() {
    hurtSplash->setVisible(false);
    // Paid on the first step alone; at level 2 it is 16.
    if (reactionStep == 0) rewardKill(FightControl::currentLevel() + 14);
    showDeathStep();
    // Twenty steps of 0.08 seconds make 1.6 seconds, and the laser's thirty make 2.4.
    if (++reactionStep == (killedBy == kLaserHit ? kLaserDeathSteps : kDeathSteps)) resetDog();
}

void Dog::showDeathStep() {
    const int step = reactionStep;
    if (killedBy == kIceHit) {
        dogSprite->setVisible(false);
        // The step is part of the loop's condition, so the five pairs fly on the first step only.
        for (int pair = 0; step == 0 && pair < kShatteredChipPairs; ++pair) showIce();
    } else if (killedBy == kFireHit || killedBy == kLaserHit) {
        dogSprite->setY(-kBurntDeathDrop);
        if (step < kBurntDeathFrames) dogSprite->setFrame(burntDeathFrame(killedBy == kLaserHit, step));
    } else {
        // The seven pictures run out before the twenty steps do, and the last one stays until
        // resetDog.
        if (step < kDeathFrames) showFrame("die", step);
        if (step == kDeathBloodStep) blood->showBlood(centerX(), rootNode->y() + kDeathBloodHeight);
    }
}

}  // namespace ghast
