/*
 * Redraws the hero's status from FightControl ten times a second and turns touches into spending.
 * Each update first looks for a new level, then sets the bars and labels, then pulses the items
 * that need attention, and last counts towards the tutorial's end. The combat tick is reached only
 * through shared flags: checkLevelUp raises isToShowLevelUp and useBomb raises isDropBomb, and the
 * tick carries them out and clears them. In the tutorial, using the blood bag starts the countdown
 * to the closing screen, whose tap starts the battle scene anew.
 */
#include "battle/LayerHeroState.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/FightControl.h"
#include "core/HostCalls.h"
#include "core/MusicManager.h"
#include "core/Scenes.h"
#include "core/ScreenChanger.h"
#include "core/Text.h"
#include "core/Widgets.h"

namespace ghast {
namespace {

constexpr float kRefreshSeconds = 0.1F;
constexpr float kDigitHeight = 26;

struct Portrait {
    const char* frame;
    Vec2 points;
};

constexpr PerHero<Portrait> kPortraits{{{"head0.png", {25, 218}}, {"headstate1.png", {27, 219}}}};

constexpr float kLowHealth = 0.5F;
constexpr int kPulseStep = 40;
constexpr int kBloodBagTurningOpacity = 180;
constexpr int kBuyBulletsTurningOpacity = 220;

constexpr int kTutorialEndDelay = 10;
constexpr int kTutorialReward = 3000;

int earnedLevel() { return FightControl::convertExpToLevel(FightControl::heroExp[FightControl::heroType]); }

/// How much of a bar `value` fills, from 0 to 1.
float fillShare(float value, float full) {
    // With this case gone, a `full` of zero or less falls under value >= full and answers 1, so
    // the division never meets a zero.
    if (value <= 0) return 0;
    return value >= full ? 1 : value / full;
}

// Measures within the present level only: if the level starts at 100 and the next at 300, an
// experience of 150 fills a quarter. Should the level lag behind the experience, fillShare holds
// the bar at full.
float experienceShare() {
    const int level = FightControl::currentLevel();
    const int start = FightControl::convertLevelToExp(level);
    return fillShare(static_cast<float>(FightControl::heroExp[FightControl::heroType] - start),
                     static_cast<float>(FightControl::convertLevelToExp(level + 1) - start));
}

bool isAllowedNow(int tutorialStep) { return !FightControl::isTutorial || FightControl::tutorailStep == tutorialStep; }

bool spriteContainsTouchLocation(const Sprite& item, const Touch& touch) { return item.covers(touch.location); }

void confirmAndSave() {
    playButtonSound();
    DataManager::saveData();
}

void stopPulsing(Sprite& item) {
    item.setOpacity(kOpaque);
    item.setColor({});
}

}  // namespace

// shownLevel starts at the level already earned, so experience from earlier battles sets off no
// level-up here. showStatus needs the labels and bars, so it comes after addPanel and addSupplies,
// and it fills them before the first timer call.
LayerHeroState::LayerHeroState()
    : hpBarFull(FightControl::currentHP()), shownLevel(earnedLevel()), pulseStep(kPulseStep) {
    setAnchor(kLowerLeft);
    setPosition(scpInScene(0, 80));
    addPanel();
    addSupplies();
    addClosingScreen();
    showStatus();
    schedule(&LayerHeroState::update, kRefreshSeconds);
}

void LayerHeroState::addPanel() {
    addSprite(*this, "fight_gold_coins.png", scpInScene(64, 199))->setScale(0.7F);
    bulletLabel = addDigitLabel(*this, kDigitHeight, scpInScene(64, 172));
    expBar = addSprite(*this, "herostateexp.png", scpInScene(59, 209), kLowerLeft);
    hpBar = addSprite(*this, "herostatehp.png", scpInScene(62, 219), kLowerLeft);
    stateFrame = addSprite(*this, "herostate.png", scpInScene(0, 187), kLowerLeft);
    moneyLabel = addDigitLabel(*this, kDigitHeight, scpInScene(73, 190));
    Sprite* bulletIcon = addSprite(*this, "herostatebullet.png", scpInScene(52, 174), kLowerLeft);
    bulletIcon->setScale(0.7F);
    const Portrait& portrait = kPortraits[FightControl::heroType];
    addSprite(*this, portrait.frame, scpInScene(portrait.points));

    for (Node* node : {stateFrame, hpBar, expBar}) ScreenChanger::spriteChanger(*node);
    for (Node* node : std::initializer_list<Node*>{moneyLabel, bulletLabel, bulletIcon}) {
        ScreenChanger::spriteChanger(*node, true);
    }
}

void LayerHeroState::addSupplies() {
    bloodBagLabel = addDigitLabel(*this, kDigitHeight, scpInScene(45, 137));
    bombLabel = addDigitLabel(*this, kDigitHeight, scpInScene(45, 97));
    bloodBagItem = addSprite(*this, "hpbag.png", scpInScene(5, 132), kLowerLeft);
    bombItem = addSprite(*this, "dropbomb.png", scpInScene(5, 92), kLowerLeft);
    buyBulletsItem = addSprite(*this, "herostatebuybullet.png", scpInScene(450, 115));
    bloodBagItem->setScale(0.8F);
    bombItem->setScale(0.8F);

    for (Node* node : std::initializer_list<Node*>{bloodBagLabel, bombLabel, bloodBagItem, buyBulletsItem}) {
        ScreenChanger::spriteChanger(*node, true);
    }
}

void LayerHeroState::addClosingScreen() {
    closingNode = addChild(Node::create());
    closingNode->setPosition(scpInScene(240, 100));
    closingNode->setVisible(false);
    addSprite(*closingNode, "missionover_back.png");
    addButton(*addMenu(*closingNode), "missionover_tap.png", "missionover_tap_on.png", scpInScene(36, -53),
              [this] { tapContinueCallBack(); });
    addSprite(*closingNode, "tutorialend.png", scpInScene(0, 10));
    ScreenChanger::spriteChanger(*closingNode);
}

void LayerHeroState::onEnter() {
    Layer::onEnter();
    listenToAllTouches(0);
}

// No touch end arrives once listening has stopped, so a held buy button is put back to its normal
// picture here.
void LayerHeroState::pause() {
    pauseTimers();
    stopListeningToTouches();
    releaseBuyBullets();
}

void LayerHeroState::resume() {
    resumeTimers();
    listenToAllTouches(0);
}

// Moves the bar's full mark and the health together, so the bar reads full after any refill.
void LayerHeroState::refillHero(int level) {
    hpBarFull = static_cast<float>(heroMaxHP(level));
    FightControl::currentHP() = hpBarFull;
}

// The order matters: a level-up refills the health before showStatus draws it, and pulseItems
// judges low health by the bar scale that showStatus has just set.
void LayerHeroState::update(float) {
    checkLevelUp();
    showStatus();
    pulseItems();
    countTutorialEnd();
}

// By the experience, since the combat layer may not have raised the hero's level yet.
void LayerHeroState::checkLevelUp() {
    const int level = earnedLevel();
    // Only the latest level is compared, so a jump over several levels makes one celebration and
    // one refill, for the level reached.
    if (level == shownLevel) return;
    shownLevel = level;
    FightControl::isToShowLevelUp = true;
    refillHero(level);
    MusicManager::playSound("m_hero_levelup.mp3");
    flurryLog(formatText("%sLevelUpTo: %d", FightControl::heroName(), level));
    apsalarLog1("hero_levelup", FightControl::heroType == kMan ? "man_level" : "vuzoda_level", level);
}

void LayerHeroState::showStatus() {
    // Setting the scale replaces whatever the bar had, so the frame's own scale is multiplied in
    // to keep both bars fitting the frame.
    expBar->setScaleX(stateFrame->scaleX() * experienceShare());
    hpBar->setScaleX(stateFrame->scaleX() * fillShare(FightControl::currentHP(), hpBarFull));
    showNumber(*moneyLabel, FightControl::totalMoney);
    bulletLabel->setText(formatText(" %d", FightControl::bullets(FightControl::heroGunType)));
    bloodBagLabel->setText(formatText(" %d", FightControl::bloodNumber));
    bombLabel->setText(formatText(" %d", FightControl::bombNumber));
}

void LayerHeroState::pulseItems() {
    if (hpBar->scaleX() < kLowHealth) {
        const int opacity = pulse(*bloodBagItem, kBloodBagTurningOpacity);
        bloodBagItem->setColor({static_cast<std::uint8_t>(opacity), 127, 127});
    } else {
        stopPulsing(*bloodBagItem);
    }

    if (FightControl::bullets(FightControl::heroGunType) < 1) {
        const int opacity = pulse(*buyBulletsItem, kBuyBulletsTurningOpacity);
        buyBulletsItem->setColor({200, 200, static_cast<std::uint8_t>(opacity)});
        // The size follows the opacity around 1: opacity 230 gives exactly 1, 255 about 1.03 and
        // 175 about 0.94.
        buyBulletsItem->setScale((static_cast<float>(opacity) / 230 - 1) * 0.25F + 1);
    } else {
        stopPulsing(*buyBulletsItem);
        // stopPulsing restores opacity and colour but not size, and only this item changes its
        // size.
        buyBulletsItem->setScale(1);
    }
}

/// Answers the item's new opacity.
int LayerHeroState::pulse(Sprite& item, int turningOpacity) {
    // The item turns upwards once its opacity plus 40 is below turningOpacity, so it sinks lower
    // than that value. If kOpaque is 255, a lone blood bag with 180 goes 255, 215, 175, 135 and
    // back up, as 175 + 40 is still not below 180. A lone buy button with 220 goes 255, 215, 175
    // and back.
    if (item.opacity() + pulseStep > kOpaque) pulseStep = -kPulseStep;
    if (item.opacity() - pulseStep < turningOpacity) pulseStep = kPulseStep;
    item.setOpacity(item.opacity() + pulseStep);
    return item.opacity();
}

void LayerHeroState::countTutorialEnd() {
    // tutorialEndTicks stays negative until useBloodBag sets it to 0 in the tutorial.
    if (!FightControl::isTutorial || tutorialEndTicks < 0) return;
    // The eleventh update gets past this, a little over a second after the blood bag was used.
    if (++tutorialEndTicks <= kTutorialEndDelay) return;
    FightControl::totalMoney += kTutorialReward;
    DataManager::saveData();
    showTapContinue();
    // Ends the counting, so that the reward is paid once. The status display stands still from
    // here on too.
    unschedule(&LayerHeroState::update);
}

void LayerHeroState::showTapContinue() { closingNode->setVisible(true); }

void LayerHeroState::tapContinueCallBack() {
    FightControl::isTutorial = false;
    // The lesson's kills count towards the mission, unless they would leave nothing of it to play.
    if (FightControl::missionKillWalker >= FightControl::targetKill) FightControl::missionKillWalker = 0;
    actionComplete();
    DataManager::saveData();
    MusicManager::stopBackMusic();
    // Out of the lesson now, this battle would run on for the rest of the step under the feet of the next.
    if (pauseBattle) pauseBattle();
    fadeToScene(kBattleScene);
}

bool LayerHeroState::onTouchBegan(const Touch& touch) {
    // A hero without health can no longer be brought back with a blood bag, nor can anything be
    // spent after the mission.
    if (FightControl::isMissionOver || FightControl::currentHP() <= 0) return false;
    if (spriteContainsTouchLocation(*bloodBagItem, touch) && isAllowedNow(kTutorialBloodBag)) useBloodBag();
    if (spriteContainsTouchLocation(*buyBulletsItem, touch) && !FightControl::isTutorial) buyBullets();
    if (spriteContainsTouchLocation(*bombItem, touch) && isAllowedNow(kTutorialBomb)) useBomb();
    return false;
}

void LayerHeroState::useBloodBag() {
    if (FightControl::bloodNumber <= 0) return;
    // At full health no bag is spent, yet the save and the tutorial step below still happen, so
    // the lesson goes on even for an unhurt hero.
    if (FightControl::currentHP() < hpBarFull) {
        --FightControl::bloodNumber;
        FightControl::currentHP() = hpBarFull;
    }
    bloodBagLabel->setText(formatText(" X %d", FightControl::bloodNumber));
    confirmAndSave();
    if (!FightControl::isTutorial) return;
    ++FightControl::tutorailStep;
    tutorialEndTicks = 0;
}

void LayerHeroState::buyBullets() {
    const int gun = FightControl::heroGunType;
    // Having exactly the price is enough. Coins and bullets both change before the save, so it
    // never falls between the two.
    if (FightControl::bulletCost[gun] > FightControl::totalMoney) return;
    FightControl::totalMoney -= FightControl::bulletCost[gun];
    FightControl::bullets(gun) += FightControl::bulletPerBuy[gun];
    confirmAndSave();
    // Stays pressed until the touch ends or is cancelled, or the layer is paused.
    showFrame(*buyBulletsItem, "herostatebuybullet_on.png");
}

void LayerHeroState::releaseBuyBullets() { showFrame(*buyBulletsItem, "herostatebuybullet.png"); }

void LayerHeroState::useBomb() {
    // While the last request is still set, a further tap costs nothing. Without this test it would
    // use up a bomb and merely set a flag that is already set.
    if (FightControl::bombNumber <= 0 || FightControl::isDropBomb) return;
    --FightControl::bombNumber;
    FightControl::isDropBomb = true;
    bombLabel->setText(formatText(" X %d", FightControl::bombNumber));
    confirmAndSave();
    if (FightControl::isTutorial) ++FightControl::tutorailStep;
}

}  // namespace ghast
