/*
 * Drives a walker's ordinary life: rolling its type and variants, walking up to the hero and
 * striking him. Two timers share the work. updateMove runs at the battle tick and settles
 * position, facing and which step counter is running, while updateAction runs at the type's own
 * pace and turns those counters into poses and blows. updateMove also hands over to the reactions
 * while the walker is hurt or afflicted, and sets dieStep to 0 once the hit points are gone, which
 * the death timer then picks up. A counter below 0 is idle, and a running attack takes precedence
 * over the walk.
 */
#include "battle/actors/Walker1.h"

#include "battle/actors/Blood.h"
#include "battle/actors/EnemyRules.h"
#include "battle/actors/HeroHurtBlood.h"
#include "battle/actors/IceChip.h"
#include "core/MusicManager.h"
#include "core/Random.h"
#include "core/Text.h"
#include "core/TextureManager.h"

namespace ghast {

using namespace walker_types;

namespace {

constexpr int kIceChipCount = 30;
constexpr float kHurtBloodHeight = 130;

/// A walker stops this near the hero, and its blows reach as far.
constexpr float kReach = 80;

constexpr float kVisibleFrom = -100;
constexpr float kVisibleTo = 1200;
constexpr float kStrayedLeft = -1200;
constexpr float kStrayedRight = 2000;
constexpr float kWrapSpread = 1500;
constexpr float kWrapToRight = 1100;
constexpr float kWrapToLeft = 300;

// Up to level 1 the answer is type 1, at level 2 the roll starts from type 1, and from level 3 it
// covers all the types.
int rollType(int level) {
    const int anyType = randomRoll(20, kTypeCount);
    if (level <= 1) return 1;
    if (level == 2) return randomRoll(20, 2) + 1;
    return anyType;
}

// The extras add up instead of multiplying: elite is worth 0.5 and flashing 1, so a walker with
// both has 2.5 times the hit points, not 3.
float toughness(bool isElite, bool isFlashing) {
    if (isElite) return isFlashing ? 2.5F : 1.5F;
    return isFlashing ? 2 : 1;
}

/// Each tier of ten levels climbs faster than the last but starts afresh, so the damage dips at levels 20 and 30.
float blowDamage(int type, int level) {
    const auto [base, step] = FightControl::walkerData[type];
    // In steps above the base, level 9 gives 8 and level 10 gives 9 + 2 * 1 = 11. Level 19 reaches
    // 9 + 2 * 10 = 29, and level 20 falls back to 19 + 3 * 1 = 22. The cap at 3 lets the last tier
    // run on, so level 40 has no dip.
    const int tier = std::min(level / 10, 3);
    if (tier == 0) return base + static_cast<float>(level - 1) * step;
    const int tierStart = 10 * tier - 1;
    return base + static_cast<float>(tierStart) * step + static_cast<float>((tier + 1) * (level - tierStart)) * step;
}

}  // namespace

float Walker1::walkerHPMax(int type, int level) {
    const float ratio = walkerHPRatio[type];
    float hitPoints = 35 * ratio;
    // The gain per level grows at each multiple of five. For a ratio of 1, level 5 has 35 + 9 + 9
    // + 9 + 18 = 80.
    for (int reached = 2; reached <= level; ++reached) {
        const int gain = 9 + 9 * (reached / 5);
        hitPoints += static_cast<float>(gain) * ratio;
    }
    return hitPoints;
}

Walker1::Walker1(int walkerType) : type(walkerType) { walkerInit(); }

void Walker1::walkerInit() {
    hp = walkerHPMax(type, FightControl::currentLevel());
    buildRig();
    deathBlood = addChild(Blood::create(type));
    hurtBlood = addChild(HeroHurtBlood::blood());
    iceChips = addChild(std::make_unique<IceChipRing>(kIceChipCount));

    schedule(&Walker1::updateAction, walkerTypeScheduleCycle[type]);
    schedule(&Walker1::updateMove, kBattleTick);
    schedule(&Walker1::updateActionDie, kDeathInterval);
}

// buildRig dresses the parts but does not hang them on their joints. setFlipX does that, so it has
// to run before the walker is seen.
void Walker1::onEnter() {
    setFlipX(true);
    Node::onEnter();
}

float Walker1::damageByHP(float damage) {
    hp -= poweredDamage(damage);
    return hp;
}

void Walker1::showHurtBlood() { hurtBlood->showBlood(centerX(), rootNode->y() + kHurtBloodHeight); }

void Walker1::setWalkerType() {
    affliction = Affliction::kNone;
    deathStyle = DeathStyle::kNormal;
    isDead = false;
    // With no speed, faceHero finds a mismatch at its next look and turns the walker the right
    // way, unless it already stands next to the hero.
    walkSpeed = 0;

    const int level = FightControl::currentLevel();
    type = rollType(level);
    rollVariants(level);
    hp = walkerHPMax(type, level) * toughness(isElite, isFlashing);
    flashStep = isFlashing ? 0 : kStepOff;

    // Stopped first, so that each timer starts a whole interval from now.
    unschedule(&Walker1::updateAction);
    unschedule(&Walker1::updateActionDie);
    unschedule(&Walker1::updateChangeColor);
    schedule(&Walker1::updateActionDie, kDeathInterval);
    if (isFlashing) schedule(&Walker1::updateChangeColor, kBattleTick);
    schedule(&Walker1::updateAction, walkerTypeScheduleCycle[type]);

    // The legs must have their new place before setFlipX hangs the other parts from them.
    dress();
    setFlipX(!isFacingRight);
    if (coinToss()) MusicManager::playSound(formatText("m_walker_appear%d.mp3", randomRoll(10000, 3)));
}

void Walker1::rollVariants(int level) {
    const AppearLevels& from = walkerApppearLevel[type];
    // Elite is settled first because it picks the flashing threshold. A plain type 0 may flash
    // from level 10, an elite one not before level 15.
    isElite = coinToss() && level >= from.elite;
    isFlashing = randomRoll(1019201, 3) == 0 && level >= (isElite ? from.both : from.flashing);
}

void Walker1::updateMove(float) {
    rootNode->setVisible(centerX() >= kVisibleFrom && centerX() <= kVisibleTo);

    // An afflicted walker skips everything below, so endureAffliction has to do its scrolling, its
    // reactions and its death style itself.
    if (affliction != Affliction::kNone) {
        endureAffliction();
        return;
    }
    if (hurtStep >= 0 && dieStep < 0) {
        walk();
        if (hp > 0) {
            setActionHurt();
            return;
        }
        hurtStep = kStepOff;
    }
    if (dieStep < 0) faceHero();
    stopOrWalkOn();
    if (hp <= 0) {
        walkSpeed = 0;
        // The counter is started once. Later ticks leave it to the death timer, while walk still
        // carries the corpse along with the street.
        if (dieStep < 0) {
            dieStep = 0;
            walkStep = kStepOff;
        }
    }
    walk();
    // A burnt walker leaves the screen a tick before its death ends. Rolled anew then, it would die a second time.
    if (dieStep < 0) wrapAround();
}

void Walker1::faceHero() {
    if (isNearHero(centerX(), kReach)) return;
    const bool isHeroToTheRight = centerX() < FightControl::heroCenterX;
    const float towardsHero = isHeroToTheRight ? typeSpeed() : -typeSpeed();
    // Without this return setFlipX would run at each tick and put walkStep back to 0, so the legs
    // would never get past their first frames. Comparing floats exactly works because both values
    // come from the same table entry.
    if (walkSpeed == towardsHero) return;
    setFlipX(isHeroToTheRight);
    walkSpeed = towardsHero;
}

void Walker1::stopOrWalkOn() {
    if (isNearHero(centerX(), kReach)) {
        walkSpeed = 0;
        // A finished attack leaves its counter below 0, so a walker that stays in reach starts the
        // next one here.
        if (attackStep < 0) {
            walkStep = kStepOff;
            attackStep = 0;
        }
        return;
    }
    if (attackStep >= 0) attackStep = kStepOff;
    if (walkStep < 0 && hurtStep < 0 && dieStep < 0) walkStep = 0;
}

void Walker1::walk() {
    if (FightControl::isTutorial) walkSpeed = 0;
    // The scroll is taken off so that the walker keeps its place on the street. A type 0 walking
    // left under a scroll of 3 moves by -1.8 - 3 = -4.8.
    move(walkSpeed - WorldScroll::speedX, 0);
}

void Walker1::wrapAround() {
    if (left() < kStrayedLeft) {
        setWalkerType();
        rootNode->setX(randomUnit() * kWrapSpread + kWrapToRight);
    }
    if (left() > kStrayedRight) {
        rootNode->setX(-(randomUnit() * kWrapSpread + kWrapToLeft));
        setWalkerType();
    }
}

void Walker1::updateAction(float) {
    if (hurtStep >= 0 || affliction != Affliction::kNone) return;
    // The attack goes first, as setActionWalk does nothing while attackStep is running.
    setActionAttack();
    setActionWalk();
}

void Walker1::setActionAttack() {
    if (FightControl::isKillBoss) return;
    // Calling the attack off is not final: updateMove starts it again from frame 0 while the
    // walker is in reach.
    if (attackStep < 0 || hp <= 0 || !FightControl::heroCanBeAttacked || FightControl::isTutorial) {
        attackStep = kStepOff;
        return;
    }

    const int step = attackStep % kAttackFrames;
    if (step == 0) {
        walkStep = kStepOff;
        legSprite->setFrame(TextureManager::loadFrame(formatText("w_legstop%1d.png", type)));
    }
    setWalkerActionFrame(walkerAttackFrameBody[type][step], walkerAttackFrameHandFront[type][step],
                         walkerAttackFrameHandBack[type][step], walkerAttackFrameHead[type][step]);

    // Frames 1 and 3 land, so one attack has two blows. The distance is checked again because the
    // hero may have moved off since the attack began.
    const bool isBlow = step % 2 == 1;
    if (isBlow && isNearHero(centerX(), kReach)) strikeHero(blowDamage(type, FightControl::currentLevel()));
    showHead(isBlow ? 0 : 1);
    attackStep = step + 1 < kAttackFrames ? step + 1 : kStepDone;
}

void Walker1::setActionWalk() {
    if (walkStep < 0 || attackStep >= 0) return;
    if (!partsVisible) setWalkerVisible(true);
    if (isNearHero(centerX(), kReach)) return;

    // walkStep runs from 0 to 7, and 7 wraps to frame 0 here.
    const int frame = walkStep % kWalkFrames;
    bloodSprite->setVisible(false);
    setWalkerActionFrame(walkerWalkFrameBody[type][frame], walkerWalkFrameHandFront[type][frame],
                         walkerWalkFrameHandBack[type][frame], walkerWalkFrameHead[type][frame]);
    showHead(frame == 2 || frame == 5 ? 0 : 1);
    legSprite->setFrame(TextureManager::loadFrame(formatText("w_leg%1d%1d.png", type, frame)));
    walkStep = frame + 1;
}

}  // namespace ghast
