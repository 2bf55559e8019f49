// What stops or ends a battle: the pause dialog, the revive offer and the mission's goal. Also the achievement banner.

#include <utility>

#include "battle/FightScene1.h"
#include "battle/LayerFight.h"
#include "battle/LayerHeroState.h"
#include "battle/LayerMissionOver.h"
#include "battle/actors/Car.h"
#include "battle/actors/Hero1.h"
#include "core/FightControl.h"
#include "core/HostCalls.h"
#include "core/MusicManager.h"
#include "core/Scenes.h"
#include "core/ScreenChanger.h"
#include "core/Widgets.h"
#include "hub/AchieveBar.h"
#include "hub/MyList.h"

namespace ghast {
namespace {

constexpr float kPopInGrowth = 0.16F;
constexpr float kPopInOvershoot = 1.1F;
constexpr int kReviveGems = 5;
constexpr float kGetawaySpeed = -5;

bool isGoalMet() {
    switch (FightControl::fightMode) {
        case kBattleMode:
        case kTimeMode: return FightControl::missionTime <= 0;
        case kDistanceMode: return FightControl::missionDistance > static_cast<float>(FightControl::targetDistance);
        case kKillMode: return FightControl::missionKillWalker >= FightControl::targetKill;
        case kBossMode: return FightControl::missionBossDie;
        case kRobMode: return FightControl::missionRob >= FightControl::targetRob;
        default: return false;
    }
}

}  // namespace

void FightScene1::initPauseDialog() {
    pauseDialog = addChild(Node::create());
    pauseDialog->setContentSize(contentSize());
    pauseDialog->setAnchor({0.5F, 0.2F});
    pauseDialog->setPosition(scpInScene(240, 80));
    pauseDialog->setVisible(false);
    ScreenChanger::spriteChanger(*pauseDialog);

    pauseBack = addSprite(*pauseDialog, "pauseback.png", scpInScene(240, 160));
    pauseMenu = addMenu(*pauseDialog);
    addButton(*pauseMenu, "pauseretry.png", "pauseretryon.png", scpInScene(240, 100), [this] { retryCallBack(); });
    resumeItem = addButton(*pauseMenu, "pauseresume.png", "pauseresumeon.png", scpInScene(340, 100),
                           [this] { resumeCallBack(); });
    addButton(*pauseMenu, "pausemain.png", "pausemainon.png", scpInScene(140, 100), [this] { mainCallBack(); });
}

void FightScene1::openPauseDialog() {
    FightControl::isPause = false;
    // A retry from here would pay the mission's reward again.
    if (FightControl::isMissionOver) return;

    isPauseDialogOpen = true;
    schedule(&FightScene1::updateShowPause, kBattleTick);
    showAd();
    pauseDialog->setScale(0);
    pauseDialog->setVisible(true);
    playButtonSound();
}

// The battle runs on until the dialog has popped in.
void FightScene1::updateShowPause(float) {
    const float scale = pauseDialog->scaleX() + kPopInGrowth;
    const int opacity = static_cast<int>(scale * kOpaque);
    pauseDialog->setScale(scale);
    veil->setVisible(true);
    veil->setOpacity(opacity);
    pauseBack->setOpacity(opacity);
    pauseMenu->setOpacity(opacity);
    if (scale <= kPopInOvershoot) return;

    pauseDialog->setScale(1);
    pause();
    unschedule(&FightScene1::updateShowPause);
}

void FightScene1::closePauseDialog() {
    if (!std::exchange(isPauseDialogOpen, false)) return;
    hideAd();
    unschedule(&FightScene1::updateShowPause);
    pauseDialog->setVisible(false);
    veil->setVisible(false);
}

void FightScene1::resumeCallBack() {
    if (FightControl::isTutorial) return;
    closePauseDialog();
    playButtonSound();
    resume();
}

void FightScene1::retryCallBack() {
    freeAssetsOnExit = false;
    if (FightControl::isTutorial) return;
    hideAd();
    playButtonSound();
    // Tapped during the pop-in, this battle could still end on this step, under the feet of the next.
    pause();
    fadeToScene(kBattleScene);
}

void FightScene1::mainCallBack() {
    hideAd();
    FightControl::afterTryGun();
    playButtonSound();
    // Tapped during the pop-in, this battle could still end, credit and save on this step.
    pause();
    routeToScene(kBattleScene, kArmoryScene);
    MusicManager::stopMusic();
    FightControl::isHeroDie = false;
}

void FightScene1::initRevive() {
    reviveDialog = addChild(Node::create());
    reviveDialog->setPosition(scpInScene(240, 160));
    reviveDialog->setScale(1.5F);
    reviveDialog->setVisible(false);

    Sprite* back = addSprite(*reviveDialog, "missionbackground.png");
    back->setScaleX(0.5F);
    back->setScaleY(0.3F);
    addSprite(*reviveDialog, "reviveword.png")->setScale(0.7F);
    Menu& menu = *addMenu(*reviveDialog);
    addButton(menu, "reset_yes.png", "reset_yes_on.png", scpInScene(38, -30), [this] { reviveItemYesCallBack(); });
    addButton(menu, "reset_no.png", "reset_no_on.png", scpInScene(-38, -30), [this] { reviveItemNoCallBack(); });
    for (const auto& item : menu.children()) item->setScale(0.7F);
}

void FightScene1::showRevive() {
    apsalarLog("die");
    if (FightControl::isMissionOver) return;
    if (FightControl::totalGem < kReviveGems) {
        showOver();
        return;
    }
    closePauseDialog();
    reviveDialog->setVisible(true);
    apsalarLog("showRevive");
    pause();
}

// He comes back with a bomb and a spell of god mode, or the crowd around him would kill him again at once.
void FightScene1::reviveItemYesCallBack() {
    // The host may have taken gems back while the offer stood.
    if (FightControl::totalGem < kReviveGems) return reviveItemNoCallBack();
    reviveDialog->setVisible(false);
    resume();
    layerFight->hero->revive();
    layerHeroState->refillHero(FightControl::currentLevel());
    FightControl::isDropBomb = true;
    FightControl::isDropGodMode = true;
    FightControl::totalGem -= kReviveGems;
    apsalarLog("revive");
}

void FightScene1::reviveItemNoCallBack() {
    reviveDialog->setVisible(false);
    showOver();
    resume();
}

void FightScene1::dealTaskOver() {
    // The tutorial's bomb can meet the goal. A result would lead to the armory, whose buttons wait for steps that are
    // long past.
    if (FightControl::isHeroDie || FightControl::isTutorial || !isGoalMet()) return;
    if (FightControl::fightMode == kRobMode) {
        layerFight->car->driveSpeed = kGetawaySpeed;
        layerFight->hero->setHeroVisible(false);
    }
    showOver();
}

void FightScene1::showOver() {
    if (layerMissionOver->isShown) return;
    endStart();  // A mission that was all but done may end under the next battle's banner.
    closePauseDialog();
    layerMissionOver->show();
    FightControl::heroCenterX = FightControl::kOutOfReach;
    FightControl::heroCanBeAttacked = false;
    FightControl::isMissionOver = true;
    veil->setVisible(true);
    veil->setOpacity(kOpaque);
    pauseFight();
}

// One banner at a time; the others wait their turn. One that has been lost is only noted.
void FightScene1::updateCheckAchieve(float) {
    MyList::setAchieve();
    for (int index = 0; index < MyList::kAchievementCount && !achieveBar->isBusy; ++index) {
        const bool wasReached = std::exchange(MyList::isAchieveTmp[index], MyList::isAchieve[index]);
        if (MyList::isAchieve[index] && !wasReached) achieveBar->showBar(index);
    }
}

}  // namespace ghast
