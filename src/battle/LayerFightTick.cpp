// The combat tick, where the battle's shared flags meet the actors.

#include <algorithm>
#include <array>
#include <utility>

#include "battle/Ground.h"
#include "battle/LayerFight.h"
#include "battle/actors/Boss.h"
#include "battle/actors/Car.h"
#include "battle/actors/Dog.h"
#include "battle/actors/Drop.h"
#include "battle/actors/DropBomb.h"
#include "battle/actors/Hero1.h"
#include "battle/actors/Medicine.h"
#include "battle/actors/Walker1.h"
#include "core/MusicManager.h"
#include "core/Random.h"
#include "core/Text.h"
#include "core/Widgets.h"

namespace ghast {
namespace {

constexpr int kBombSpentStep = 24;
constexpr float kCarReach = scpXInScene(40);
constexpr int kStickHitStep = 4;

constexpr int kLevelUpCoins = 1000;
constexpr int kLevelUpTicksPerFrame = 6;
constexpr int kLevelUpLightTicks = 29;
constexpr int kLevelUpFadesAfter = 40;
constexpr int kLevelUpTicks = 48;
constexpr float kLevelUpLightLift = scpYInScene(37.5F);
constexpr float kLevelUpTitleStartY = scpYInScene(100);
constexpr float kLevelUpTitleGoalY = scpYInScene(175);

// How far a shadow lies to the right of its owner's centre. The dog's and the brute's are for facing left.
constexpr float kWalkerShadowShift = scpXInScene(5);
constexpr float kDogShadowShift = scpXInScene(7.5F);
constexpr float kBruteShadowShift = scpXInScene(52.5F);

// The attack steps during which the leaper's shadow warns of where he will land.
constexpr int kFirstLeapShadowStep = 8;
constexpr int kLastLeapShadowStep = 53;

constexpr int kSupplyKinds = 5;
/// Every fifth level adds the next of these to what a drop may be.
constexpr PerHero<std::array<Drop::Type, kSupplyKinds>> kSupplies{{
    {Drop::kHeal, Drop::kHandGunBullets, Drop::kShotGunBullets, Drop::kAK47Bullets, Drop::kIceBullets},
    {Drop::kHeal, Drop::kHandGunBullets, Drop::kCannonBullets, Drop::kAK47Bullets, Drop::kFlameBullets},
}};
constexpr std::array<Drop::Type, 3> kBonuses{Drop::kGodMode, Drop::kPowerUp, Drop::kBomb};

Drop::Type rollDropType(int heroIndex) {
    // The cap keeps the roll inside the table: level 4 leaves the first 2 supplies to choose from,
    // level 12 leaves 4, and from level 15 on it stays at all 5.
    const int choices = std::min(FightControl::heroLevel[heroIndex] / 5 + 2, kSupplyKinds);
    const Drop::Type supply = kSupplies[heroIndex][randomBelow(choices)];
    return coinToss() ? kBonuses[randomBelow(kBonuses.size())] : supply;
}

// Follows the experience upwards only. Taking the larger value keeps a level that the experience
// alone would not reach.
void raiseHeroLevel() {
    int& level = FightControl::heroLevel[FightControl::heroType];
    level = std::max(level, FightControl::convertExpToLevel(FightControl::heroExp[FightControl::heroType]));
}

}  // namespace

// Death is checked before isFightOn is worked out, so the tick that finds the health gone already
// locks the touches and skips driveHero. The steps above that test run in any case, so shadows,
// drops and the level-up show go on while the hero dies or once the mission is over.
void LayerFight::update(float) {
    detonateBomb();
    markRobZones();
    showLevelUp();
    collectDrop();
    placeShadows();
    raiseHeroLevel();
    switchGun();
    startHeroDeath();

    const bool isFightOn = hero->dieStep < 0 && !FightControl::isMissionOver;
    FightControl::layerControllerTouchesAvailable = isFightOn;
    if (isFightOn) {
        driveHero();
    } else {
        FightControl::isWalk = false;
    }
}

// isDropBomb stays set from the request until bombStep reaches kBombSpentStep, and
// LayerHeroState::useBomb refuses another bomb meanwhile. The bomb may still be running after
// that, and isBombSpent then keeps a new request from dealing the old bomb's late steps as its
// own.
void LayerFight::detonateBomb() {
    if (!FightControl::isDropBomb) return;
    if (!dropBomb->isRunning) {
        dropBomb->showBomb();
        isBombSpent = false;
    }
    // A bomb asked for in the last moments of the one before waits for that to end.
    if (isBombSpent) return;

    dealBomb(dropBomb->bombStep);
    if (dropBomb->bombStep < kBombSpentStep) return;
    FightControl::isDropBomb = false;
    isBombSpent = true;
}

void LayerFight::markRobZones() {
    if (FightControl::fightMode != kRobMode) return;
    hero->isAtCabinet = hero->centerX() > medicine->x();
    hero->isAtCar = hero->centerX() < car->x() + kCarReach;
}

// Plays one step per tick while isToShowLevelUp is set, 48 in all, and then clears the flag
// itself. The coins and the doubled shadow hang on levelUpCount being 0, so it must be back there
// before the next showing. The doubling is relative to the present scale and has to be undone
// exactly once, by the halving at kLevelUpLightTicks.
void LayerFight::showLevelUp() {
    if (!FightControl::isToShowLevelUp) return;

    if (levelUpCount == 0) {
        heroShadow->setY(groundY(kShadowHeight) + kLevelUpLightLift);
        heroShadow->setScale(heroShadow->scaleX() * 2);
        levelUpSprite->setPosition({hero->centerX(), kLevelUpTitleStartY});
        levelUpSprite->setVisible(true);
        FightControl::totalMoney += kLevelUpCoins;
        FightControl::achieveMoney += kLevelUpCoins;
    }
    if (levelUpCount < kLevelUpLightTicks) {
        // Counts 0 to 28 divided by 6 give frames 0 to 4, the last one held for five ticks instead
        // of six.
        showFrame(*heroShadow, formatText("levelup0%d.png", levelUpCount / kLevelUpTicksPerFrame));
    } else if (levelUpCount == kLevelUpLightTicks) {
        showFrame(*heroShadow, "shadow.png");
        heroShadow->setY(groundY(kShadowHeight));
        heroShadow->setScale(heroShadow->scaleX() / 2);
    }
    if (levelUpCount > kLevelUpFadesAfter) levelUpSprite->setOpacity(levelUpSprite->opacity() / 2);
    // Covers a sixth of the remaining way, so the title slows as it nears its goal: a gap of 75
    // shrinks by 12.5, then by about 10.4.
    levelUpSprite->moveBy({0, (kLevelUpTitleGoalY - levelUpSprite->y()) / 6});

    if (++levelUpCount < kLevelUpTicks) return;
    FightControl::isToShowLevelUp = false;
    levelUpCount = 0;
    levelUpSprite->setVisible(false);
    levelUpSprite->setOpacity(kOpaque);
}

void LayerFight::collectDrop() {
    if (FightControl::isShowDrop) dealDrop();
    // driveHero writes this value later in the tick, so the test uses an earlier position of the
    // hero. Standing exactly on the drop's edge does not count.
    const float heroX = FightControl::heroCenterX;
    if (drop->isShowing && drop->left() < heroX && heroX < drop->right()) drop->pickUp();
}

// Clears the request first, so one that comes while a drop is still showing is discarded, not
// queued.
void LayerFight::dealDrop() {
    FightControl::isShowDrop = false;
    if (drop->isShowing) return;
    drop->setDropType(rollDropType(hero->heroIndex));
    drop->showDrop(FightControl::showDropPosition, groundY(kDropHeight));
}

void LayerFight::placeShadows() {
    const float y = groundY(kShadowHeight);
    // During the level-up show the height belongs to showLevelUp. Setting it to the ground here
    // would pull the light down.
    heroShadow->setPosition({FightControl::heroCenterX, FightControl::isToShowLevelUp ? heroShadow->y() : y});

    for (std::size_t i = 0; i < walkers.size(); ++i) {
        walkerShadows[i]->setVisible(walkers[i]->hp > 0);
        walkerShadows[i]->setPosition({walkers[i]->centerX() + kWalkerShadowShift, y});
    }
    dogShadow->setVisible(dog->hp > 0);
    dogShadow->setPosition({dog->centerX() + (dog->isFacingRight ? -kDogShadowShift : kDogShadowShift), y});
    if (boss) placeBossShadow();
}

void LayerFight::placeBossShadow() {
    const float shift = boss->bossType == kBruteBoss ? kBruteShadowShift : 0;
    bossShadow->setPosition({boss->centerX() + (boss->isFacingRight ? -shift : shift), groundY(kShadowHeight)});

    // Worked out afresh on every call, so the plain shadow comes back by itself once the attack
    // step leaves the range 8 to 53.
    const bool isWarning = boss->bossType == kLeaperBoss && boss->attackStep >= kFirstLeapShadowStep &&
                           boss->attackStep <= kLastLeapShadowStep;
    showFrame(*bossShadow, isWarning ? "boss2shadow.png" : "shadow.png");
    bossShadow->setOpacity(isWarning ? 200 : kOpaque);
}

void LayerFight::switchGun() {
    // Reads and clears the flag in one go, so that one request switches the gun once.
    if (!std::exchange(FightControl::isShift, false)) return;
    hero->setGunType(hero->withGunType() + 1);
    MusicManager::playSound("m_shift.mp3");
}

void LayerFight::startHeroDeath() {
    // A dieStep of 0 or more marks a death under way. Without that test every tick would set it
    // back to 0 and the death would never get past its start.
    if (FightControl::currentHP() > 0 || hero->dieStep >= 0) return;
    hero->dieStep = 0;
    hero->hurtStep = kStepOff;
    hero->isDying = true;
}

void LayerFight::driveHero() {
    FightControl::heroCanBeAttacked = hero->dodgeStep <= 0;
    // A blow that comes during a running hurt reaction keeps its flag and starts a new one when
    // hurtStep is negative again.
    if (FightControl::isHeroHurt && hero->hurtStep < 0) {
        hero->hurtStep = 0;
        FightControl::isHeroHurt = false;
    }
    FightControl::heroCenterX = hero->centerX();
    if (hero->isFacingRight != FightControl::isRight && hero->dodgeStep < 0) hero->isTurnRequested = true;

    if (FightControl::isGun) {
        dealGun();
    } else {
        continueLaser();
    }
    // The dodge goes first and wins when both can start: it sets dodgeStep and isDodgeRequested,
    // which startSwing tests, so the swing keeps its flag for a later tick.
    if (FightControl::isDodge) startDodge();
    if (FightControl::isStick) startSwing();
    if (hero->stickStep == kStickHitStep) dealStick();

    hero->isWalking = FightControl::isWalk;
    hero->hitPoints = FightControl::currentHP();
    if (fireSmokeStep >= 0) fireSmokeSprite->moveBy({-WorldScroll::speedX, 0});
    // Stored last, so that the calls above still find the shoot step of the tick before.
    lastShootStep = hero->shootStep;
}

// A request that has to wait keeps its flag, for as long as its button is held.
void LayerFight::startDodge() {
    if (hero->isDodgeRequested || hero->isStickAction || hero->shootStep >= 0) return;
    // A dodge already running is not restarted. Only the request is noted, below.
    if (hero->dodgeStep < 0) {
        hero->dodgeStep = 0;
        hero->dodgeSprite->setVisible(false);
    }
    hero->isDodgeRequested = true;
    FightControl::isDodge = false;
}

void LayerFight::startSwing() {
    if (hero->dodgeStep < 0) {
        hero->isStickAction = true;
        FightControl::isStick = false;
        FightControl::isWalk = false;
    }
    if (hero->stickStep < 0 && !hero->isDodgeRequested) hero->stickStep = 0;
}

}  // namespace ghast
