/*
 * Manages one item that lies in the battle until it is picked up or vanishes, and pays out what it
 * holds. setDropType settles the content and showDrop puts it down; updateDrop then makes it hop
 * until it is too old or too far away, when hideDrop hands over to updateHide. pickUp pays at once
 * and starts updatePick, which raises labels or plays the trial banner. The object is reused, so a
 * fade or a banner from the last item may still be running when the next one arrives.
 */
#include "battle/actors/Drop.h"

#include <algorithm>
#include <array>

#include "battle/actors/Hero1.h"
#include "core/DataManager.h"
#include "core/FightControl.h"
#include "core/Random.h"
#include "core/ScreenChanger.h"
#include "core/Text.h"
#include "core/Widgets.h"

namespace ghast {
namespace {

/// By type. The label that rises from a heal or from bullets is the same name with "plus" added.
constexpr std::array<const char*, Drop::kTypeCount> kItemNames{
    "hpbag",        "bullethandgun",  "bulletshotgun", "bullethandgunak47", "bulletice", "bulletlaser", "bulletfire",
    "gun_try_ak47", "gun_try_icegun", "gun_try_laser", "dropgodmode",       "droppower", "dropbomb",
};

// A gun that an item hands over at one level of kMan, with the bullets it starts with.
struct GunTrial {
    int level;
    int gun;
    int bullets;
};

/// By type, from kAK47Trial on.
constexpr std::array<GunTrial, 3> kGunTrials{{{3, kAK47, 300}, {5, kIceGun, 100}, {7, kLaserGun, 100}}};

/// The roll is from 0 to 209, and each of these that it exceeds adds ten bullets.
constexpr std::array<int, 5> kAmountThresholds{100, 150, 180, 200, 208};
constexpr int kBulletsPerThreshold = 10;

constexpr float kHealShare = 0.25F;

constexpr float kHopSpeed = 3;
constexpr float kGravity = 0.2F;
constexpr float kLifeSeconds = 10;
// Marks that no item is on the ground. After a pick-up updateDrop counts on from here, so it runs
// for about 12 more seconds unless the spot leaves the limits first.
constexpr float kNotShown = -2;
constexpr float kLeftLimit = scpXInScene(-500);
constexpr float kRightLimit = scpXInScene(950);

constexpr float kSwollenScale = 1.3F;
// Lies below kSwollenScale because easing nears its goal without arriving.
constexpr float kVanishedScale = 1.25F;

constexpr float kLabelStartY = scpYInScene(50);
constexpr float kLabelEndY = scpYInScene(125);
constexpr float kLabelGoalY = scpYInScene(130);

constexpr float kBannerScale = 0.8F;
constexpr int kBannerHoldsFrom = 50;
constexpr int kBannerFadesFrom = 200;
constexpr int kBannerEnd = 220;

// Relies on the order of Drop's types: heals and bullets must come first, up to kFlameBullets.
bool hasLabel(int type) { return type <= Drop::kFlameBullets; }
bool isTrial(int type) { return type >= Drop::kAK47Trial && type <= Drop::kLaserTrial; }

// The level must match exactly, so a hero who has grown past it is no longer offered the trial.
// The levels in the table differ, so at most one trial is due at a time.
bool isDue(const GunTrial& trial) {
    return FightControl::heroType == kMan && FightControl::heroLevel[kMan] == trial.level &&
           FightControl::trialState(trial.gun) == kNeverTried &&
           !FightControl::isHeroGunUnlock[heroGunSlot(kMan, trial.gun)];
}

// The bullets are set to the trial's amount, not added to what was there. Saving waits until the
// unlock, the bullets and the trial's state have all changed. Clearing isTryBattle lets later
// items keep their own types.
void startTrial(const GunTrial& trial) {
    const int slot = heroGunSlot(kMan, trial.gun);
    FightControl::isHeroGunUnlock[slot] = true;
    FightControl::convertHeroGunBoolToInt();
    FightControl::bulletValue[slot] = trial.bullets;
    FightControl::trialState(trial.gun) = kTrialRunning;
    DataManager::saveData();
    FightControl::hero->setGunType(trial.gun);
    Drop::isTryBattle = false;
}

// A roll of 190 exceeds 100, 150 and 180, which gives 10 * (1 + 3) = 40. Results go from 10 to 60
// in tens, and setDropType names a picture after each amount.
int rollAmount() {
    const int roll = randomRoll(100000, 210);
    const auto exceeded = std::ranges::count_if(kAmountThresholds, [roll](int threshold) { return roll > threshold; });
    return kBulletsPerThreshold * (1 + static_cast<int>(exceeded));
}

void heal() {
    const float full = FightControl::currentMaxHP();
    // With 170 left of 200, a quarter more would make 220, so the cap leaves 200.
    FightControl::currentHP() = std::min(FightControl::currentHP() + full * kHealShare, full);
}

/// Takes a sixth of the way to `goal`, and answers the new scale.
float easeScale(Node& node, float goal) {
    node.setScale(node.scaleX() + (goal - node.scaleX()) / 6);
    return node.scaleX();
}

}  // namespace

Drop::Drop()
    : dropRoot(addChild(Node::create())),
      glowSprite(addSprite(*dropRoot, "bulletback.png", {}, {0.5F, 0.08F})),
      itemSprite(addSprite(*dropRoot, "hpbag.png", {}, kBottomCenter)),
      plusLabel(addSprite(*dropRoot, "hpbagplus.png", {0, kLabelStartY})),
      amountLabel(addSprite(*dropRoot, "plus10.png", {scpXInScene(22.5F), kLabelStartY})),
      trialBanner(addSprite(*this, "pickgun.png", scpInScene(240, 240))),
      bobSpeed(kHopSpeed),
      lifeTime(kNotShown) {
    dropRoot->setContentSize({scpXInScene(55), scpYInScene(55)});
    dropRoot->setVisible(false);
    trialBanner->setVisible(false);
    for (Sprite* label : {plusLabel, amountLabel}) {
        label->setScale(1.2F);
        label->setVisible(false);
    }
    // Settled when a Drop is built; a trial that falls due later waits until another one is built.
    isTryBattle = std::ranges::any_of(kGunTrials, isDue);
}

void Drop::setDropType(int type) {
    dropType = type;
    bulletAmount = rollAmount();
    if (type == kIceBullets || type == kFlameBullets) bulletAmount = kBulletsPerThreshold;

    const auto* trial = std::ranges::find_if(kGunTrials, isDue);
    // A due trial replaces the type that was asked for: at level 5, with the ice gun untried and
    // locked, the index is 1 and the type kAK47Trial + 1. The level may have changed since the
    // flag was set, so the search can come back empty.
    if (isTryBattle && trial != kGunTrials.end()) dropType = kAK47Trial + static_cast<int>(trial - kGunTrials.begin());

    showFrame(*itemSprite, formatText("%s.png", kItemNames[dropType]));
    if (!hasLabel(dropType)) return;
    showFrame(*plusLabel, formatText("%splus.png", kItemNames[dropType]));
    showFrame(*amountLabel, formatText("plus%d.png", bulletAmount));
}

void Drop::showDrop(float x, float y) {
    endFade();  // The last item's fade would hide this one.
    dropRoot->setPosition({x, y});
    dropRoot->setVisible(true);
    itemSprite->setVisible(true);
    glowSprite->setVisible(true);
    setItemOpacity(kOpaque);
    isShowing = true;
    lifeTime = 0;
    schedule(&Drop::updateDrop, kBattleTick);
}

void Drop::updateDrop(float elapsed) {
    // A step that would end below the resting height starts a new hop instead. Gravity is taken
    // off after this test, so the item can still dip by about 0.2.
    if (itemSprite->y() + bobSpeed < 0) bobSpeed = kHopSpeed;
    bobSpeed -= kGravity;
    itemSprite->moveBy({0, bobSpeed});
    move(-WorldScroll::speedX, 0);

    lifeTime += elapsed;
    if (centerX() < kLeftLimit || centerX() > kRightLimit || lifeTime > kLifeSeconds) hideDrop();
}

void Drop::hideDrop() {
    takeOffGround();
    unschedule(&Drop::updateDrop);
    schedule(&Drop::updateHide, kBattleTick);
}

void Drop::updateHide(float) {
    if (dropRoot->scaleX() < kVanishedScale) {
        const float scale = easeScale(*dropRoot, kSwollenScale);
        // The first step from scale 1 gives 1.05, and (1.3 - 1.05) * 3 leaves 0.75 of full
        // opacity.
        setItemOpacity(static_cast<int>((kSwollenScale - scale) * 3 * kOpaque));
    } else {
        dropRoot->setVisible(false);
        endFade();
    }
    move(-WorldScroll::speedX, 0);
}

// Restores the scale for the next item; the opacity stays faded until showDrop resets it.
void Drop::endFade() {
    dropRoot->setScale(1);
    unschedule(&Drop::updateHide);
}

// updateDrop runs on, so that the rising labels stay over their spot of the world.
void Drop::pickUp() {
    takeOffGround();
    itemSprite->setVisible(false);
    glowSprite->setVisible(false);
    plusLabel->setVisible(hasLabel(dropType));
    amountLabel->setVisible(hasLabel(dropType) && dropType != kHeal);
    addBullet(dropType, bulletAmount);
    schedule(&Drop::updatePick, kBattleTick);
}

// Shotgun, ice, cannon and flame bullets go to a fixed hero's slot, whoever is playing; cannon and
// flame use kVuzoda's shotgun and ice gun slots. Picking up god mode or the power-up again sets
// its time back to 0.
void Drop::addBullet(int type, int amount) {
    auto& bullets = FightControl::bulletValue;
    switch (type) {
        case kHeal: heal(); break;
        case kHandGunBullets: FightControl::bullets(kHandGun) += amount; break;
        case kAK47Bullets: FightControl::bullets(kAK47) += amount; break;
        case kShotGunBullets: bullets[heroGunSlot(kMan, kShotGun)] += amount; break;
        case kIceBullets: bullets[heroGunSlot(kMan, kIceGun)] += amount; break;
        case kCannonBullets: bullets[heroGunSlot(kVuzoda, kShotGun)] += amount; break;
        case kFlameBullets: bullets[heroGunSlot(kVuzoda, kIceGun)] += amount; break;
        case kGodMode:
            FightControl::isDropGodMode = true;
            FightControl::dropGodModeTime = 0;
            break;
        case kPowerUp:
            FightControl::isDropPowerUp = true;
            FightControl::dropPowerUpTime = 0;
            break;
        case kBomb: FightControl::isDropBomb = true; break;
        // Only trials may get here: another type without its own case would index outside
        // kGunTrials.
        default: startTrial(kGunTrials[type - kAK47Trial]); break;
    }
}

// Labels and banner can run side by side: an ordinary item picked up during a banner raises its
// labels while bannerStep keeps the banner going.
void Drop::updatePick(float) {
    if (!isTrial(dropType)) {
        raiseLabels();
    } else if (bannerStep < 0) {
        bannerStep = 0;
    }
    if (bannerStep >= 0) stepBanner();
}

void Drop::raiseLabels() {
    const float y = plusLabel->y();
    if (y < kLabelEndY) {
        setLabelsY(y + (kLabelGoalY - y) / 15);
        return;
    }
    // Labels that finish first take a running banner down with them, because the timer that drives
    // both stops here.
    for (Sprite* sprite : {plusLabel, amountLabel, trialBanner}) sprite->setVisible(false);
    bannerStep = kStepOff;
    unschedule(&Drop::updatePick);
}

void Drop::stepBanner() {
    if (bannerStep == 0) {
        trialBanner->setVisible(true);
        trialBanner->setScale(0);
    }
    if (bannerStep >= kBannerEnd) {
        trialBanner->setVisible(false);
        bannerStep = kStepOff;
        // Another item may have been picked up since, whose labels have yet to finish.
        if (isTrial(dropType)) unschedule(&Drop::updatePick);
        return;
    }
    // Steps 0 to 49 grow the banner from nothing towards 0.8, steps 50 to 199 leave it as it is,
    // steps 200 to 219 swell it again, and step 220 hides it.
    if (bannerStep < kBannerHoldsFrom) {
        const float scale = easeScale(*trialBanner, kBannerScale);
        trialBanner->setOpacity(static_cast<int>(scale * kOpaque / kBannerScale));
    } else if (bannerStep >= kBannerFadesFrom) {
        const float scale = easeScale(*trialBanner, kSwollenScale);
        trialBanner->setOpacity(static_cast<int>((kSwollenScale - scale) * kOpaque / 0.3F));
    }
    ++bannerStep;
}

// Shared by pick-up and expiry. The labels return to their start because raiseLabels judges its
// progress by their height alone.
void Drop::takeOffGround() {
    isShowing = false;
    lifeTime = kNotShown;
    setLabelsY(kLabelStartY);
}

void Drop::setItemOpacity(int opacity) {
    itemSprite->setOpacity(opacity);
    glowSprite->setOpacity(opacity);
}

void Drop::setLabelsY(float y) {
    plusLabel->setY(y);
    amountLabel->setY(y);
}

}  // namespace ghast
