/*
 * Plays a walker's death and brings it back as a new one. The death timer ticks all the time but
 * acts only while dieStep is 0 or more. Step 0 settles the style, the reward and the drop, the
 * following steps play the pictures of that style, and the last one moves the walker off screen
 * and calls respawn. The style may already have been chosen by an affliction, and a bomb overrides
 * it at any step.
 */
#include "battle/actors/BattlePhase.h"
#include "battle/actors/Blood.h"
#include "battle/actors/Drop.h"
#include "battle/actors/EnemyRules.h"
#include "battle/actors/Walker1.h"
#include "core/MusicManager.h"
#include "core/Random.h"
#include "core/Text.h"
#include "core/TextureManager.h"

namespace ghast {

using namespace walker_types;

namespace {

// A death whose style changes on the way (a bomb does that) may be past the new style's end. It then starts over.
constexpr int kNormalDeathCycle = 11;
constexpr int kNormalRespawnStep = 9;
constexpr int kShatteredRespawnStep = 11;
// Six pairs are 12 shards, well within the 30 in the ring, so a single death does not take back
// shards it has just thrown.
constexpr int kShatteredChipPairs = 6;
constexpr int kBurntDeathCycle = 12;
constexpr int kBurntLeaveStep = 10;
constexpr int kBurntRespawnStep = 11;

constexpr float kRespawnDistance = 1400;
constexpr float kRespawnSpread = 1000;

// Where the screen does not scroll, a drop outside these could never be picked up.
constexpr float kLeftmostDrop = 80;
constexpr float kRightmostDrop = 860;

bool rollDrop() {
    if (Drop::isTryBattle && coinToss()) return true;
    // The bar drops by one for every five levels: 95 at level 4, 93 at level 10.
    return randomRoll(123430896, 99) > 95 - FightControl::currentLevel() / 5;
}

bool canHeroReach(float x) {
    if (x < kLeftmostDrop) return !isFixedScreenPhase();
    return x <= kRightmostDrop || canWorldScroll();
}

}  // namespace

void Walker1::updateActionDie(float) {
    if (dieStep >= 0) setActionDie();
}

void Walker1::setActionDie() {
    isDead = true;
    bloodSprite->setVisible(false);
    if (dieStep == 0) startDeath();
    // This comes after startDeath so that the bomb wins over the style the gun has just chosen.
    if (FightControl::isDropBomb) deathStyle = DeathStyle::kNormal;

    switch (deathStyle) {
        case DeathStyle::kNormal: dieNormal(); break;
        case DeathStyle::kShattered: dieWithFreeze(); break;
        case DeathStyle::kLaser: dieWithLaser(); break;
        case DeathStyle::kFire: dieWithFire(); break;
    }
    // After a respawn this takes the counter from "off" to "done".
    ++dieStep;
}

void Walker1::startDeath() {
    MusicManager::playSound(formatText("m_walker_die%d.mp3", randomRoll(1000, 3)));

    // A gun not named here keeps the style that endureAffliction set, so a frozen walker finished
    // off with bullets still shatters.
    if (FightControl::heroGunType == kLaserGun) deathStyle = DeathStyle::kLaser;
    if (FightControl::heroGunType == kIceGun) {
        deathStyle = FightControl::heroType == kMan ? DeathStyle::kShattered : DeathStyle::kFire;
    }
    if (FightControl::isOnStick) deathStyle = DeathStyle::kNormal;

    // A level 11 walker that is both elite and flashing is worth (11 + 9) * 2.5 = 50.
    const double bonus = (isElite ? 1.5 : 1) + (isFlashing ? 1 : 0);
    rewardKill((FightControl::currentLevel() + 9) * bonus);
    dealDrop();
}

void Walker1::dealDrop() const {
    if (!rollDrop()) return;
    FightControl::isShowDrop = canHeroReach(centerX());
    FightControl::showDropPosition = centerX();
}

void Walker1::dieNormal() {
    const int step = dieStep % kNormalDeathCycle;
    if (step == 0) {
        deathBlood->setType(type);
        deathBlood->showBlood(centerX(), rootNode->y() + rootNode->contentSize().height);
        showCorpse(walkerDiePosition[type]);
    }
    // Type 0 has six pictures, shown at steps 0 to 5. The last one then lies there until step 9.
    if (step < walkerDieFrames[type]) showDeathFrame(step);
    if (step == kNormalRespawnStep) {
        // The move comes before the respawn, or the new walker would stand up where the old one
        // fell.
        leaveScreen();
        respawn();
    }
}

void Walker1::dieWithFreeze() {
    setWalkerVisible(false);
    if (dieStep == 0) {
        for (int pair = 0; pair < kShatteredChipPairs; ++pair) showIce();
    }
    if (dieStep == kShatteredRespawnStep) {
        leaveScreen();
        respawn();
    }
}

void Walker1::dieBurnt(bool byLaser) {
    const int step = dieStep % kBurntDeathCycle;
    if (step == 0) {
        // The scale stays on the sprite until dress sets it back to 1 for the next walker.
        dieSprite->setScale(walkerDieWithLaserScaleRate[type]);
        showCorpse(parts().burntDeath);
    }
    if (step < kBurntDeathFrames) dieSprite->setFrame(burntDeathFrame(byLaser, step));
    if (step == kBurntLeaveStep) leaveScreen();
    if (step == kBurntRespawnStep) respawn();
}

void Walker1::showCorpse(const Offset& offset) {
    hurtStep = kStepOff;
    setWalkerVisible(false);
    overlaySprite->setVisible(false);
    dieSprite->setVisible(true);
    place(dieSprite, offset);
}

void Walker1::leaveScreen() {
    dieSprite->setVisible(false);
    const float distance = randomUnit() * kRespawnSpread + kRespawnDistance;
    // Sent left, it may pass the straying limit: from x = 100, a move of -1400 ends at -1300, and
    // wrapAround then places it anew.
    move(distance * randomSign(), 0);
}

// The counters are cleared here because setWalkerType leaves them alone. It is also used for
// walkers that merely strayed.
void Walker1::respawn() {
    setWalkerVisible(true);
    dieStep = kStepOff;
    hurtStep = kStepOff;
    attackStep = kStepOff;
    setWalkerType();
}

}  // namespace ghast
