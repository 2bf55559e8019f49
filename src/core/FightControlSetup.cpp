/*
 * Brings the game's shared state to a known start, once at launch and again before each mission.
 * At launch the saved data is loaded first, and the heroes, tutorial, dates and promotion are then
 * settled from it. Before a mission the battle flags are cleared, the targets are rolled from the
 * hero's level, and copies are taken of what the mission may change. Rolling back restores from
 * those copies.
 */
#include <algorithm>

#include "core/DataManager.h"
#include "core/FightControl.h"
#include "core/HostCalls.h"
#include "core/Random.h"
#include "core/ScreenChanger.h"
#include "core/Text.h"

namespace ghast {
namespace {

using State = FightControl;

constexpr float kDefaultMissionTime = 120;
constexpr int kTimeGrain = 5;
constexpr int kDistanceGrain = 25;

// What a mission asks of a hero of this level, before chance has its say.
constexpr int baseTime(int level) { return level > 24 ? 300 : 5 * level + 60; }
// Reaches its cap of 120 at level 23.
constexpr int baseKills(int level) { return std::min(5 * (level + 1), 120); }
// Reaches its cap of 2500 at level 42.
constexpr int baseDistance(int level) { return std::min(50 * level + 400, 2500); }
// Level 30 already gives 10 + 2 = 12, so the fixed 12 above level 32 continues without a jump.
constexpr int baseDeliveries(int level) { return level > 32 ? 12 : level / 3 + 2; }

/// The base, give or take a tenth, rounded down to a multiple of the grain.
int rollTarget(int base, int grain = 1) {
    // With a base of 110, a grain of 5 and a draw of 0.25, the factor is 0.95, the product 104.5
    // is cut to 104, and the remainder of 4 comes off to leave 100. A grain of 1 takes nothing
    // off.
    const int target = static_cast<int>(base * (0.9 + 0.2 * randomUnit()));
    return target - target % grain;
}

// Shared by launch and mission start. It also zeroes the mission's counters, so whatever needs
// their old values has to read them before this call.
void clearBattle() {
    State::isWalk = State::isShift = State::isDodge = State::isStick = State::isGun = State::isPause = false;
    State::isRight = State::layerControllerTouchesAvailable = true;
    State::isDropGodMode = State::isDropPowerUp = State::isDropBomb = State::isShowDrop = false;
    State::isHeroHurt = State::isHeroDie = State::isOnStick = State::heroCanBeAttacked = false;
    State::isMissionOver = State::missionBossDie = false;
    State::missionKillWalker = State::missionRob = 0;
}

// Levels are derived from experience, and health from levels, so the order within the loop
// matters. A trial that the loaded data still shows as running is ended here.
void prepareHeroes() {
    for (const int hero : {kMan, kVuzoda}) {
        State::heroLevel[hero] = State::convertExpToLevel(State::heroExp[hero], hero);
        State::heroHP[hero] = static_cast<float>(heroMaxHP(State::heroLevel[hero]));
    }
    State::heroGunType = kHandGun;
    State::afterTryGun();
}

/// The tutorial belongs to the very first run: a player who quits it half way is not shown it again.
void startOrDropTutorial() {
    if (State::isFirstOpen) {
        if (State::isTutorial) {
            State::fightMode = kNoModeChosen;
            State::tutorailStep = kTutorialOpenArmory;
        }
        // Saved at once, so the next launch takes the other branch and drops a tutorial that is
        // still open.
        State::isFirstOpen = false;
        DataManager::saveData();
    } else if (State::isTutorial) {
        State::isTutorial = false;
        DataManager::saveData();
    }
}

// An installDate of 0 means that none has been stored yet. This has to follow the loading of the
// data and come before the daily report and the promotion, which both read currentDate.
void readCalendar() {
    State::currentDate = State::getCurrentDate();
    if (State::installDate == 0) State::installDate = State::currentDate;
    if (State::lastFreeDate < State::currentDate) State::isFreeSpinedToday = false;
}

void reportFirstStartOfTheDay() {
    // Also returns when the device's clock has gone back to before the last start.
    if (State::lastOpenDate >= State::currentDate) return;
    // Worked out before lastOpenDate is overwritten, because its 0 marks the very first start,
    // which reports 0.
    const int days = State::lastOpenDate == 0 ? 0 : State::currentDate - State::installDate;
    State::lastOpenDate = State::currentDate;
    flurryLog(formatText("Open after %d days", days));
    apsalarLog1("StartGame", "day", days);
    DataManager::saveData();
}

// The host is asked only once the stored promotion is over. If it gives no valid code, the old
// values stay and the next launch asks again.
void renewPromotion() {
    const bool isOver = State::promotionStartDate + State::promotionDays < State::currentDate;
    if (isOver && State::dealPromotion()) DataManager::saveData();
}

}  // namespace

void FightControl::init() {
    clearBattle();
    isFighting = false;
    sceneType = 0;
    heroCenterX = ScreenChanger::scX(480);
    missionDistance = 0;
    missionTime = kDefaultMissionTime;

    DataManager::getAllData();
    // Must come before prepareHeroes: working out a level rebuilds the masks from the flags, and
    // would overwrite the loaded masks if the flags had not been filled from them.
    convertHeroGunIntToBool();
    prepareHeroes();
    startOrDropTutorial();
    readCalendar();
    reportFirstStartOfTheDay();
    renewPromotion();

    screenWidth = ScreenChanger::screenWidth;
    screemHeight = ScreenChanger::screenHeight;
    // The increment sits inside the argument, so removing this log call would also stop the count,
    // which is a saved field.
    apsalarLog1("StartGame", "count", ++startGameCount);
}

void FightControl::initTask() {
    clearBattle();
    dropGodModeTime = dropPowerUpTime = 0;
    isHeroRobbed = isKillBoss = false;
    missionDistance = kScrollingDistance;
    refillHP();

    const int level = currentLevel();
    missionTime = static_cast<float>(rollTarget(baseTime(level), kTimeGrain));
    targetKill = rollTarget(baseKills(level));
    targetDistance = rollTarget(baseDistance(level), kDistanceGrain);
    targetRob = rollTarget(baseDeliveries(level));

    // The copies for rollback. The kill count was just zeroed by clearBattle, so its copy is 0.
    // Unlike the others, the achieveMoney copy is not read back by rollback.
    totalAchieveMoneyTmp = achieveMoney;
    missionKillWalkerTmp = missionKillWalker;
    heroExpTmp[heroType] = heroExp[heroType];
    bloodNumberTmp = bloodNumber;
    for (int gun = 0; gun < kFirearmCount; ++gun) bulletValueTmp[heroGunSlot(heroType, gun)] = bullets(gun);
}

// Needs an earlier initTask with the same heroType, since both index the copies by it. The level
// is not copied but worked out again from the restored experience.
void FightControl::rollback() {
    missionKillWalker = missionKillWalkerTmp;
    heroExp[heroType] = heroExpTmp[heroType];
    heroLevel[heroType] = convertExpToLevel(heroExp[heroType]);
    bloodNumber = bloodNumberTmp;
    for (int gun = 0; gun < kFirearmCount; ++gun) bullets(gun) = bulletValueTmp[heroGunSlot(heroType, gun)];
}

}  // namespace ghast
