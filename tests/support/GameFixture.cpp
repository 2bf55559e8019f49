/*
 * Imitates process restarts inside one test binary: static fields are copied at load time and
 * written back at each kill, while the save file stays on disk. A test prepares a save through the
 * game's own DataManager, launches the engine on it, and steps until a screen has settled. Names
 * of unusable assets are collected from the engine before each close, and TearDown judges the
 * whole list.
 */
#include "support/GameFixture.h"

#include "core/DataManager.h"
#include "core/HostCalls.h"
#include "core/Loading.h"
#include "core/SceneRouter.h"
#include "core/Scenes.h"
#include "entry/Library.h"

namespace ghast::test {
namespace {

using State = FightControl;

constexpr const char* kSaveFile = "settings.xml";

// The initialiser runs at load, ahead of the tests, so the copies are taken before a game has
// changed the fields. A static that is not registered, here or elsewhere, carries its value from
// one test into the next.
const bool kIsCoreRegistered = restoreAtRestart(
    GiftDialogState::isShowGiftDialog, State::totalMoney, State::totalGem, State::isFirstPurchase, State::bloodNumber,
    State::bombNumber, State::bulletValue, State::heroType, State::heroExp, State::heroLevel, State::heroHP,
    State::heroGunType, State::hero, State::heroHandGunLevel, State::heroShotGunLevel, State::heroAK47Level,
    State::heroIceGunLevel, State::heroLaserLevel, State::heroStickLevel, State::isHiredHero1, State::isHeroGunUnlock,
    State::heroGunUnlockValue, State::triedAk47, State::triedIce, State::triedLaser, State::fightMode, State::sceneType,
    State::bossType, State::missionTime, State::missionDistance, State::missionKillWalker, State::missionRob,
    State::missionBossDie, State::targetKill, State::targetDistance, State::targetRob, State::countBossAppareTime,
    State::isPlayedRob, State::heroExpTmp, State::bulletValueTmp, State::bloodNumberTmp, State::totalAchieveMoneyTmp,
    State::missionKillWalkerTmp, State::isWalk, State::isRight, State::isShift, State::isDodge, State::isStick,
    State::isGun, State::isPause, State::layerControllerTouchesAvailable, State::isFighting, State::heroCanBeAttacked,
    State::isHeroHurt, State::isHeroDie, State::isMissionOver, State::isOnStick, State::isKillBoss, State::heroCenterX,
    State::isShake, State::isToShowLevelUp, State::isHeroRobbed, State::isDropGodMode, State::dropGodModeTime,
    State::isDropPowerUp, State::dropPowerUpTime, State::isDropBomb, State::isShowDrop, State::showDropPosition,
    State::fightLayerScaleY, State::bossHP, State::achieveKill, State::achieveKillPerRound, State::achievePassHP,
    State::achieveDeadTime, State::achieveMoney, State::achieveWinContinuously, State::achieveBattle,
    State::achieveKillBoss, State::achieveBulletOut, State::currentDate, State::installDate, State::lastOpenDate,
    State::lastFreeDate, State::maxDate, State::totalFreeTime, State::isFreeSpinedToday, State::slotTimes,
    State::promotionStartDate, State::promotionDays, State::promotionRatio, State::startGameCount, State::isFirstOpen,
    State::isMusicOn, State::isSoundOn, State::isRated, State::isChinese, State::isiPhone5, State::screenWidth,
    State::screemHeight, State::isTutorial, State::tutorailStep);

void restoreStatics() {
    for (const auto& restore : staticRestorers()) restore();
}

// A Loading node or a TransitionLayer still counts as being between screens, even when the
// director reports no change.
bool isOnAScreen() {
    return !Harness::engine().director().isChangingScene() && !Harness::findNode<Loading>() &&
           !Harness::findNode<TransitionLayer>();
}

}  // namespace

std::vector<std::function<void()>>& staticRestorers() {
    // Being local to the function, the list is built on first use, so other files can register
    // during static initialisation in whatever order they are linked.
    static std::vector<std::function<void()>> restorers;
    return restorers;
}

// GoogleTest constructs a new fixture for each test, so this also clears what a test of another
// file left behind.
GameFixture::GameFixture() { restoreStatics(); }

void GameFixture::TearDown() {
    noteMissingAssets();
    if (!needsEveryAsset) return;
    EXPECT_TRUE(missingAssets.empty()) << "Missing or damaged: " << testing::PrintToString(missingAssets);
}

void GameFixture::prepareSave(const Setup& setUp) {
    // kill preserves the save file, so the directory is emptied afterwards to begin with no save.
    kill();
    dataDirectory.empty();
    open();
    DataManager::getAllData();
    State::isFirstOpen = State::isTutorial = false;
    // Copied before setUp runs, to show whether the flags changed. Converting regardless would
    // overwrite masks that setUp wrote directly.
    const auto unlocked = State::isHeroGunUnlock;
    if (setUp) setUp();
    // The set-up may have written either the flags or their masks.
    if (State::isHeroGunUnlock != unlocked) State::convertHeroGunBoolToInt();
    // The save must be on disk before kill, which keeps only what it can read from the file.
    DataManager::saveData();
    kill();
}

void GameFixture::launch() {
    beginLaunch();
    finishSceneChange();
}

void GameFixture::launchPastTutorial(const Setup& setUp) {
    prepareSave(setUp);
    launch();
}

void GameFixture::beginLaunch() {
    kill();
    open();
    createSurface();
}

void GameFixture::kill() {
    noteMissingAssets();
    // An engine that is closed in good order flushes, which a killed one never gets to do.
    const std::string onDisk = dataDirectory.read(kSaveFile);
    close();
    // An empty read means there was no save, so whatever close wrote is removed. Otherwise only
    // the save file is put back, and other files stay as close left them.
    if (onDisk.empty()) {
        dataDirectory.empty();
    } else {
        dataDirectory.write(kSaveFile, onDisk);
    }
    restoreStatics();
}

void GameFixture::goToScene(int to, int from) {
    // The router takes the origin first, the reverse of this method's own order.
    routeToScene(from, to);
    finishSceneChange();
}

void GameFixture::finishSceneChange() {
    // The hub, the armory and the bank wait a frame before they ask for the next scene, and the hub's Go waits two.
    constexpr float kLongestWait = 0.1F;
    // A change may not have begun yet, and then isOnAScreen holds at once and the second wait
    // would return without a step. This result is ignored because a change may also be under way
    // already.
    stepUntil([] { return !isOnAScreen(); }, kLongestWait);
    ASSERT_TRUE(stepUntil(isOnAScreen)) << "The change of scene never ended";
}

void GameFixture::noteMissingAssets() {
    // Names add up over all launches of a test, so an asset missing in two of them can be listed
    // twice.
    library::withEngine([this](engine::Engine& opened) {
        for (const std::string& name : opened.assets().unusable()) missingAssets.push_back(name);
    });
}

}  // namespace ghast::test
