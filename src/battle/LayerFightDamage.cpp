// Whom the hero's guns, his stick and the bomb hit, and how hard.

#include <cmath>
#include <optional>

#include "battle/LayerFight.h"
#include "battle/actors/BattlePhase.h"
#include "battle/actors/Boss.h"
#include "battle/actors/Dog.h"
#include "battle/actors/HPBar.h"
#include "battle/actors/Hero1.h"
#include "battle/actors/Walker1.h"
#include "core/MusicManager.h"
#include "core/ScreenChanger.h"

namespace ghast {
namespace {

// Distances that put a dead dog and an absent boss out of every reach.
constexpr float kFarAhead = scpXInScene(500);
constexpr float kFarBehind = scpXInScene(-500);

constexpr float kAimingRange = scpXInScene(400);
constexpr float kRightmostTarget = scpXInScene(470);

/// How far the guns that hit everything in front of the hero carry, in layout points. They carry differently to
/// walkers and to the boss and the dog.
struct Reach {
    float cannonMinimum;
    float scrollingLaser;
    float fixedScreenLeftward;
};

constexpr Reach kWalkerReach{.cannonMinimum = 12, .scrollingLaser = 300, .fixedScreenLeftward = 300};
constexpr Reach kBeastReach{.cannonMinimum = 25, .scrollingLaser = 250, .fixedScreenLeftward = 250};
constexpr float kScreenEdgeReach = 250;
constexpr float kStreamReach = 200;
constexpr float kCannonReach = 175;
constexpr float kPelletReach = 200;
constexpr float kPelletShare = 0.25F;

constexpr int kFirstLaserHitStep = 3;
constexpr int kLastLaserHitStep = 5;
constexpr float kLaserHitsPerShot = 3;
constexpr int kLastStepOfOnePress = 2;

constexpr float kStickReach = scpXInScene(60);
constexpr float kStickKnockBack = 80;

constexpr int kBombDeadlySteps = 12;
constexpr float kBombCenterX = scpXInScene(240);
constexpr float kBombSpreadPerStep = scpXInScene(24);
constexpr float kBombWalkerDamage = 100000;
constexpr float kBombDogReach = scpXInScene(250);
constexpr float kBombDogDamage = 100;
constexpr int kBombBossStep = 3;
constexpr float kBombHitsToKillBoss = 30;

bool isLaserHitting(int shootStep) { return shootStep >= kFirstLaserHitStep && shootStep <= kLastLaserHitStep; }
bool holdsCannon(const Hero1& hero) { return hero.heroIndex == kVuzoda && hero.gunType == kShotGun; }
bool holdsFlameGun(const Hero1& hero) { return hero.heroIndex == kVuzoda && hero.gunType == kIceGun; }

/// The shotgun and the laser carry to about the edge of the screen, which on a fixed screen depends on how far the
/// hero has walked from its middle.
float reachToScreenEdge(const Hero1& hero, const Reach& reach) {
    if (!isFixedScreenPhase()) return hero.gunType == kLaserGun ? reach.scrollingLaser : kScreenEdgeReach;
    const float leftOfMiddle = kPointsPerDistance * (FightControl::kScrollingDistance - FightControl::missionDistance);
    return hero.isFacingRight ? kScreenEdgeReach + leftOfMiddle : reach.fixedScreenLeftward - leftOfMiddle;
}

/// What one blast of the gun in hand does to a target at this distance; nothing if it misses.
std::optional<float> spreadDamage(const Hero1& hero, const Reach& reach, float distance, bool isNearest) {
    const float power = FightControl::gunPower(hero.heroIndex, hero.gunType);
    const auto within = [distance](float from, float to, float damage) -> std::optional<float> {
        if (distance > scpXInScene(from) && distance < scpXInScene(to)) return damage;
        return std::nullopt;
    };

    if (hero.gunType == kIceGun) return within(0, kStreamReach, power);
    if (hero.gunType == kLaserGun) return within(0, reachToScreenEdge(hero, reach), power / kLaserHitsPerShot);
    if (holdsCannon(hero)) return within(reach.cannonMinimum, kCannonReach, power);

    // The shotgun: the nearest target takes the charge, and those behind it only stray pellets.
    if (!isNearest && distance > scpXInScene(kPelletReach)) return std::nullopt;
    return within(0, reachToScreenEdge(hero, reach), isNearest ? power : power * kPelletShare);
}

Dog::HitKind spreadHitKind(const Hero1& hero) {
    if (hero.gunType == kLaserGun) return Dog::kLaserHit;
    if (hero.gunType == kIceGun) return holdsFlameGun(hero) ? Dog::kFireHit : Dog::kIceHit;
    return Dog::kSpreadHit;
}

}  // namespace

float LayerFight::facing() const { return hero->isFacingRight ? 1 : -1; }

float LayerFight::getHeroWalkerDistance(const Walker1& walker) const {
    return (walker.centerX() - hero->centerX()) * facing();
}

float LayerFight::getHeroDogDistance() const {
    return dog->hp > 0 ? (dog->centerX() - hero->centerX()) * facing() : kFarAhead;
}

float LayerFight::getHeroBossDistance() const {
    return boss && !boss->isInAir() ? (boss->centerX() - hero->centerX()) * facing() : kFarBehind;
}

// Of equally near ones the first walker is taken, then the dog, then the boss.
Node* LayerFight::getNearestWalker() const {
    Node* nearest = nullptr;
    float shortest = kAimingRange;
    const auto consider = [&](Node* target, float distance) {
        if (distance >= shortest) return;
        nearest = target;
        shortest = distance;
    };

    for (Walker1* walker : walkers) {
        const bool isOnScreen = walker->left() <= kRightmostTarget && walker->right() >= 0;
        const float distance = getHeroWalkerDistance(*walker);
        if (distance >= 0 && isOnScreen && walker->dieStep < 0) consider(walker, distance);
    }
    if (getHeroDogDistance() > 0) consider(dog, getHeroDogDistance());
    if (getHeroBossDistance() > 0) consider(boss, getHeroBossDistance());
    return nearest;
}

void LayerFight::dealGun() {
    if (FightControl::bullets(hero->gunType) < 1) {
        MusicManager::playSound("m_bullet_out.mp3");
        hero->setGunType(hero->gunType + 1);
        FightControl::isGun = false;
        return;
    }
    if (hero->shootStep < 0 && !hero->isDodgeRequested && !hero->isStickAction) startShot();

    // A step of the hero's lasts several ticks, and hits only on the first.
    const int step = hero->shootStep;
    const bool isHittingStep = hero->gunType == kLaserGun ? isLaserHitting(step) : holdsFlameGun(*hero) && step == 0;
    if (isHittingStep && step != lastShootStep) hitAllInReach();

    if (FightControl::heroGunType <= kShotGun && step > kLastStepOfOnePress) FightControl::isGun = false;
    if (holdsCannon(*hero) && step == 0) startCannonBlast();
}

void LayerFight::startShot() {
    hero->shootStep = 0;
    if (hero->gunType == kHandGun || hero->gunType == kAK47) {
        hitNearest();
    } else if (hero->gunType != kLaserGun && !holdsFlameGun(*hero)) {
        hitAllInReach();
    }
}

// A laser shot plays to its end after the button is let go, and so it goes on hitting.
void LayerFight::continueLaser() {
    if (hero->gunType != kLaserGun || hero->shootStep < 0) return;
    const int step = isLaserHitting(hero->shootStep) ? hero->shootStep : 0;
    if (step != 0 && step != countLaser) hitAllInReach();
    countLaser = step;
}

void LayerFight::hitNearest() {
    Node* target = getNearestWalker();
    if (!target) return;

    const float power = FightControl::gunPower(hero->heroIndex, hero->gunType);
    if (target == boss) {
        boss->damageByHP(power);
        boss->showHurt();
    } else if (target == dog) {
        dog->damageDogByHP(power, Dog::kPlainHit);
    } else {
        auto* walker = static_cast<Walker1*>(target);
        walker->damageByHP(power);
        walker->hurtStep = 0;
    }
}

void LayerFight::hitAllInReach() {
    const Node* nearest = getNearestWalker();
    for (Walker1* walker : walkers) dealMultiDamage(*walker, nearest);
    dealMultiDamageBoss(nearest);
    dealMultiDamageDog(nearest);
}

void LayerFight::dealMultiDamage(Walker1& walker, const Node* nearest) {
    const auto damage = spreadDamage(*hero, kWalkerReach, getHeroWalkerDistance(walker), nearest == &walker);
    if (!damage) return;
    walker.damageByHP(*damage);
    // The laser hits too often to start its reaction anew each time.
    if (hero->gunType != kLaserGun || walker.hurtStep < 0) walker.hurtStep = 0;
}

void LayerFight::dealMultiDamageBoss(const Node* nearest) {
    if (!boss) return;
    const auto damage = spreadDamage(*hero, kBeastReach, getHeroBossDistance(), nearest == boss);
    if (damage) boss->damageByHP(*damage);
}

void LayerFight::dealMultiDamageDog(const Node* nearest) {
    const auto damage = spreadDamage(*hero, kBeastReach, getHeroDogDistance(), nearest == dog);
    if (damage) dog->damageDogByHP(*damage, spreadHitKind(*hero));
}

void LayerFight::dealStick() {
    const float power = FightControl::gunPower(hero->heroIndex, kStick);
    const auto strikes = [](float distance) {
        const bool isHit = distance >= 0 && distance < kStickReach;
        if (isHit) MusicManager::playSound("m_walker_stick.mp3");
        return isHit;
    };

    for (Walker1* walker : walkers) {
        if (!strikes(getHeroWalkerDistance(*walker))) continue;
        walker->move(facing() * kStickKnockBack, 0);
        walker->damageByHP(power);
        walker->showHurtBlood();
    }
    if (strikes(getHeroBossDistance())) boss->damageByHP(power);
    if (strikes(getHeroDogDistance())) dog->damageDogByHP(power, Dog::kKnockBackHit);
}

// This runs on every tick of a step: a walker is hit once, but the dog and the boss each time.
void LayerFight::dealBomb(int step) {
    if (step >= kBombDeadlySteps) return;

    const float spread = kBombSpreadPerStep * static_cast<float>(step);
    for (Walker1* walker : walkers) {
        if (std::abs(walker->centerX() - kBombCenterX) >= spread || walker->hp <= 0 || walker->isDead) continue;
        walker->damageByHP(kBombWalkerDamage);
        walker->isDead = true;
    }
    if (getHeroDogDistance() < kBombDogReach) dog->damageDogByHP(kBombDogDamage, Dog::kKnockBackHit);
    if (boss && step == kBombBossStep && Boss::bossHP > 0) boss->damageByHP(HPBar::maxHP / kBombHitsToKillBoss);
}

}  // namespace ghast
