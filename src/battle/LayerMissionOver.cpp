/*
 * Writes a battle's outcome into the shared totals and then stages the result. The constructor
 * builds the parts and hides them. show then picks the side: dealWin or dealLose changes the
 * counters and saves before anything appears, so the outcome does not depend on the animation
 * running to its end. A win passes its figures on as Winnings and plays out on a timer, while a
 * loss appears at once. Both end with showAd, and the tap that leaves calls hideAd.
 */
#include "battle/LayerMissionOver.h"

#include <algorithm>

#include "core/BuyCoins.h"
#include "core/DataManager.h"
#include "core/FightControl.h"
#include "core/FreeButton.h"
#include "core/HostCalls.h"
#include "core/MusicManager.h"
#include "core/Scenes.h"
#include "core/ScreenChanger.h"
#include "core/Text.h"
#include "core/Widgets.h"

namespace ghast {
namespace {

constexpr int kFreeButtonType = 5;
constexpr int kBuyCoinsZOrder = 100;
constexpr float kDigitHeight = 27;

constexpr float kAnimationSeconds = 0.1F;
constexpr int kTitleFrames = 4;
constexpr int kAnimationSteps = 9;

constexpr int kStreakThatSurvivesALoss = 101;

int coinReward(int level) {
    const int coins = FightControl::priseCoinsByLevel(level);
    // Whole coins only: a prize of 75 is halved to 37.
    return FightControl::fightMode == kDistanceMode ? coins / 2 : coins;
}

int experienceReward(int level) { return 25 + 4 * level; }

// The division drops the remainder, so a gem is added every seventh level: level 20 gives 2 + 2 =
// 4, or 2 + 5 = 7 in boss mode.
int gemReward(int level) { return level / 7 + (FightControl::fightMode == kBossMode ? 5 : 2); }

bool isOutOfBullets() {
    int bullets = 0;
    for (int gun = 0; gun < kFirearmCount; ++gun) {
        // Bullets for a gun this hero has not unlocked do not count, so they cannot spoil the
        // achievement.
        if (FightControl::isHeroGunUnlock[heroGunSlot(FightControl::heroType, gun)])
            bullets += FightControl::bullets(gun);
    }
    return bullets == 0;
}

void recordWin(int kills) {
    ++FightControl::achieveBattle;
    ++FightControl::achieveWinContinuously;
    FightControl::achieveKillPerRound = std::max(FightControl::achieveKillPerRound, kills);
    if (isOutOfBullets()) FightControl::achieveBulletOut = true;

    const float healthLeft = FightControl::currentHP() / FightControl::currentMaxHP();
    // Keeps the smallest share of health a win was ever left with. Zero or less stands for no
    // record yet: after a first win at 0.4, one at 0.6 changes nothing and one at 0.3 replaces it.
    if (healthLeft < FightControl::achievePassHP || FightControl::achievePassHP <= 0) {
        FightControl::achievePassHP = healthLeft;
    }

    // Counts the wins since the last boss win. The reset has to follow the increment, or a boss
    // win would itself count as 1.
    ++FightControl::countBossAppareTime;
    if (FightControl::fightMode == kBossMode) {
        ++FightControl::achieveKillBoss;
        FightControl::countBossAppareTime = 0;
    }
    // From the next battle on, LayerModeState leaves out its guiding arrow.
    if (FightControl::fightMode == kRobMode) FightControl::isPlayedRob = true;
}

}  // namespace

LayerMissionOver::LayerMissionOver()
    : panelNode(addChild(Node::create())),
      resultTitle(addSprite(*this, "missionover_fail.png", scpInScene(105.5F, 187.5F), kLowerLeft)),
      freeButton(addChild(FreeButton::create(kFreeButtonType))),
      buyCoinsBar(addChild(BuyCoins::create(kBattleScene), kBuyCoinsZOrder)) {
    // As large as the screen, so that it grows from the middle.
    panelNode->setContentSize(contentSize());
    panelNode->setAnchor(kCenter);
    panelNode->setPosition(scpInScene(240, 160));
    Node* panelBack = addSprite(*panelNode, "missionover_back.png", scpInScene(78, 80), kLowerLeft);
    Node* tapItem = addButton(*addMenu(*panelNode), "missionover_tap.png", "missionover_tap_on.png",
                              scpInScene(152.5F, 83), tapCallBack, kLowerLeft);
    freeButton->setFreeButtonPosition(scpInScene(360, 166));
    buyCoinsBar->setBuyCoinsPosition(scpYInScene(17));

    for (Node* node : std::initializer_list<Node*>{panelBack, tapItem, resultTitle, buyCoinsBar}) {
        ScreenChanger::spriteChanger(*node);
    }
    // A loss later shows all of these again. A win shows only the title and the panel, so the free
    // button and the coins bar stay hidden.
    for (const auto& child : children()) child->setVisible(false);
}

void LayerMissionOver::show() {
    FightControl::afterTryGun();
    isShown = true;
    if (FightControl::isHeroDie) {
        dealLose();
        showLoss();
    } else {
        showWin(dealWin());
    }
}

LayerMissionOver::Winnings LayerMissionOver::dealWin() {
    // Read once, before the experience is paid, so that all the rewards go by the level the
    // mission was won at.
    const int level = FightControl::currentLevel();
    FightControl::totalMoney += coinReward(level);
    FightControl::achieveMoney += coinReward(level);
    FightControl::heroExp[FightControl::heroType] += experienceReward(level);
    FightControl::totalGem += gemReward(level);

    // Taken after the reward has been added, so the panel's coins include it: from a mark of 500,
    // a total of 800 plus a reward of 200 shows 500.
    const Winnings won{.kills = FightControl::missionKillWalker - FightControl::missionKillWalkerTmp,
                       .coins = std::max(FightControl::achieveMoney - FightControl::totalAchieveMoneyTmp, 0),
                       .gems = gemReward(level)};
    recordWin(won.kills);
    DataManager::saveData();
    return won;
}

void LayerMissionOver::dealLose() {
    // A streak of 100 wins is lost, one of 101 or more is kept.
    if (FightControl::achieveWinContinuously < kStreakThatSurvivesALoss) FightControl::achieveWinContinuously = 0;
    ++FightControl::achieveDeadTime;
    ++FightControl::achieveBattle;
    DataManager::saveData();
}

void LayerMissionOver::showLoss() {
    MusicManager::playSound("m_mission_fail.mp3");
    for (const auto& child : children()) child->setVisible(true);
    showAd();
}

void LayerMissionOver::showWin(const Winnings& won) {
    MusicManager::playSound("m_mission.mp3");
    resultTitle->setPosition(scpInScene(26.5F, 217.5F));
    addFigure("missionover_kill.png", 190, won.kills);
    addFigure("missionover_money.png", 170, won.coins);
    addFigure("missionover_gem.png", 150, won.gems);
    schedule(&LayerMissionOver::update, kAnimationSeconds);
}

void LayerMissionOver::addFigure(const char* icon, float y, int value) {
    // A child of the panel, so the figure stays hidden and grows together with it.
    Sprite* picture = addSprite(*panelNode, icon, scpInScene(146, y + 2), kLowerLeft);
    picture->setScale(0.8F);
    NumberLabel* label = addDigitLabel(*panelNode, kDigitHeight, scpInScene(260, y));
    showNumber(*label, value);
    ScreenChanger::spriteChanger(*picture);
    ScreenChanger::spriteChanger(*label);
}

// The title plays first, and then the panel grows under it.
void LayerMissionOver::update(float) {
    // Steps 0 to 3 show the title's frames with the panel shrunk to nothing. Steps 4 to 8 each
    // halve what is missing from full size: 0.5, 0.75, 0.875, 0.9375, 0.96875.
    if (titleStep < kTitleFrames) {
        showFrame(*resultTitle, formatText("missionover_com%d.png", titleStep));
        resultTitle->setVisible(true);
        panelNode->setVisible(true);
        panelNode->setScale(0);
    } else {
        panelNode->setScale(panelNode->scaleX() + (1 - panelNode->scaleX()) / 2);
    }
    if (++titleStep < kAnimationSteps) return;
    // Halving the rest never reaches full size, so the last bit is set outright.
    panelNode->setScale(1);
    unschedule(&LayerMissionOver::update);
    showAd();
}

void LayerMissionOver::tapCallBack() {
    hideAd();
    routeToScene(kBattleScene, kArmoryScene);
}

}  // namespace ghast
