/*
 * Builds the combat layer, starts its timers and plays the cannon's blast. The constructor first
 * fixes the layer's scale and the hero's level, since the places of the actors and the number of
 * walkers follow from them, and then adds shadows, actors and effects from back to front. Pausing
 * and resuming go through one helper that reaches the layer itself and its fighters. The blast has
 * a slower timer of its own, which does nothing until a shot sets its step to zero.
 */
#include "battle/LayerFight.h"

#include <algorithm>
#include <array>

#include "battle/Ground.h"
#include "battle/actors/Boss.h"
#include "battle/actors/Car.h"
#include "battle/actors/Dog.h"
#include "battle/actors/Drop.h"
#include "battle/actors/DropBomb.h"
#include "battle/actors/Hero1.h"
#include "battle/actors/Medicine.h"
#include "battle/actors/Walker1.h"
#include "core/Random.h"
#include "core/Widgets.h"

namespace ghast {
namespace {

constexpr int kMostWalkers = 15;
constexpr int kWalkersBesideBoss = 3;
constexpr int kFirstWalkerType = 1;

/// By boss type, in layout points.
constexpr std::array<Vec2, kBossTypeCount> kBossPlaces{{{235, 62.5F}, {335, 57.5F}, {235, 71}}};
constexpr float kBossLift = scpYInScene(24);

constexpr float kBlastFrameSeconds = 0.1F;
constexpr float kBlastDistance = scpXInScene(100);

// Two more walkers come with every third level: level 7 gives 5 + 2 * 2 = 9, or 6 in rob mode. The
// cap of 15 is reached at level 15.
int countWalkers(int level) {
    if (FightControl::fightMode == kBossMode) return kWalkersBesideBoss;
    const int count = std::min(kMostWalkers, 5 + 2 * (level / 3));
    return FightControl::fightMode == kRobMode ? 2 * count / 3 : count;
}

}  // namespace

// The order of adding is the order of drawing.
LayerFight::LayerFight() {
    ScreenChanger::spriteChanger(*this, true);
    // groundY() divides by this scale, so it must be stored before anything is placed with
    // onGround().
    FightControl::fightLayerScaleY = scaleY();
    setAnchor(kLowerLeft);

    const int heroIndex = FightControl::heroType;
    FightControl::heroLevel[heroIndex] = FightControl::convertExpToLevel(FightControl::heroExp[heroIndex]);
    const int walkerCount = countWalkers(FightControl::currentLevel());

    heroShadow = addShadow(0.5F);
    // One shadow is made for each walker that addWalkers() creates below, so both lists have the
    // same length.
    for (int i = 0; i < walkerCount; ++i) walkerShadows.push_back(addShadow(0.5F));
    dogShadow = addShadow(0.5F);
    if (FightControl::fightMode == kBossMode) addBoss();

    drop = addChild(Drop::create());
    drop->setDropType(Drop::kHeal);
    drop->setDropPosition(onGround(100, kDropHeight));
    levelUpSprite = addSprite(*this, "showlevelup.png");
    levelUpSprite->setVisible(false);

    addHero();
    addWalkers(walkerCount);
    dog = addChild(Dog::create());
    dog->setDogPosition(onGround(1750, kEnemyHeight));

    dropBomb = addChild(DropBomb::createDropBomb());
    if (FightControl::fightMode == kRobMode) {
        medicine = addChild(Medicine::createMedicine());
        car = addChild(Car::createCar());
    }
    addCannonBlast();

    schedule(&LayerFight::update, kBattleTick);
    schedule(&LayerFight::updateFire, kBlastFrameSeconds);
}

Sprite* LayerFight::addShadow(float scale) {
    Sprite* shadow = addSprite(*this, "shadow.png");
    shadow->setScale(scale);
    return shadow;
}

void LayerFight::addBoss() {
    bossShadow = addShadow(1);
    boss = addChild(Boss::create(FightControl::bossType));
    const Vec2 place = kBossPlaces[FightControl::bossType];
    // The lift is added after onGround(), so unlike the height it is not divided by the layer's
    // scale.
    boss->setBossPosition(onGround(place.x, place.y) + Vec2{0, kBossLift});
}

void LayerFight::addHero() {
    hero = addChild(Hero1::heroWithinLayer());
    hero->setHeroPosition(heroHome(hero->heroIndex));
}

void LayerFight::addWalkers(int count) {
    for (int i = 0; i < count; ++i) {
        Walker1* walker = addChild(Walker1::create(kFirstWalkerType));
        // With randomUnit() between 0 and 1 the walkers spread over 450 to 1950 layout points, all
        // to the right of the hero's start at 240. In the tutorial they wait out of sight on the
        // left.
        const float x = (randomUnit() * 3000 + 900) / 2;
        walker->setWalkerPosition(onGround(FightControl::isTutorial ? -500 : x, kEnemyHeight));
        walkers.push_back(walker);
    }
}

void LayerFight::addCannonBlast() {
    fireSmokeSprite = addSprite(*this, "fire100.png", onGround(240, 60), kBottomCenter);
    fireSmokeSprite->setScale(1.5F);
    ScreenChanger::spriteChanger(*fireSmokeSprite);
    fireSmokeSprite->setVisible(false);
}

void LayerFight::onExit() {
    // A show that has begun has paid its coins, and must not begin again in the next battle.
    if (levelUpCount > 0) FightControl::isToShowLevelUp = false;
    Layer::onExit();
}

void LayerFight::pause() { forEachFighter(&Node::pauseTimers); }

void LayerFight::resume() { forEachFighter(&Node::resumeTimers); }

void LayerFight::forEachFighter(void (Node::*action)()) {
    // The boss is null outside boss mode and is skipped. Including the layer itself also stops its
    // own ticks, and with them the damage and the blast.
    for (Node* node : std::initializer_list<Node*>{this, hero, boss, dog}) {
        if (node) (node->*action)();
    }
    for (Walker1* walker : walkers) (walker->*action)();
}

// Starting again during a blast plays it from the first frame at the hero's present place.
void LayerFight::startCannonBlast() {
    fireSmokeStep = 0;
    fireSmokeSprite->setX(hero->centerX() + facing() * kBlastDistance);
}

void LayerFight::updateFire(float) {
    if (fireSmokeStep >= 0) dealGunFireSmoke();
}

// After the last frame one more call hides the sprite and switches the step off.
void LayerFight::dealGunFireSmoke() {
    const bool isBurning = fireSmokeStep < DropBomb::kBurstFrames;
    fireSmokeSprite->setVisible(isBurning);
    if (isBurning) DropBomb::showBurstFrame(*fireSmokeSprite, fireSmokeStep);
    fireSmokeStep = isBurning ? fireSmokeStep + 1 : kStepOff;
}

}  // namespace ghast
