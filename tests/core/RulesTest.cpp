/*
 * Checks the arithmetic behind levels, guns, prices, missions, dates and random draws by setting
 * State directly and calling one rule at a time, mostly without starting the game. Many rules read
 * the current hero or the current date from State and write their results back there, so the
 * assignments before a call are its real arguments. Where a rule draws at random, the generator is
 * seeded first, or pinned to its largest value, to make the outcome repeatable.
 */
#include <set>

#include "core/CoreFixture.h"
#include "core/Random.h"

namespace ghast::test {
namespace {

using Rules = CoreFixture;

TEST_F(Rules, LevelsBeginAtTenTimesTheirCube) {
    // Level 2 begins at 10 * 2^3 = 80, so 79 is still level 1, and 156249 is one short of level
    // 25. The last pair pins the rounding at large values: 2621439 is one below 10 * 64^3 and
    // already counts as level 64.
    for (auto [exp, level] : {std::pair{0, 0}, {9, 0}, {10, 1}, {79, 1}, {80, 2}, {156249, 24}, {2621439, 64}}) {
        EXPECT_EQ(State::convertExpToLevel(exp), level) << exp;
    }
    // Turning a level into points and back must return the same level, so no threshold may round
    // down to the level below.
    for (int level = 0; level <= 200; ++level) {
        EXPECT_EQ(State::convertExpToLevel(State::convertLevelToExp(level)), level);
    }
}

TEST_F(Rules, ALevelUnlocksTheCurrentHerosGunsAndLocksNone) {
    State::heroType = kVuzoda;
    State::isHeroGunUnlock[heroGunSlot(kVuzoda, kLaserGun)] = true;
    State::heroExp[kVuzoda] = 10000;
    State::heroGunType = kStick;
    State::initGun();
    // Level 10 opens the first three guns, and the laser unlocked beforehand stays, which gives
    // 0b11101. kMan is not the current hero and keeps just his hand gun.
    EXPECT_EQ(State::heroGunUnlockValue, (PerHero<int>{0b10000, 0b11101}));
    // Matches 440 + 200 * level, as does the 1440 expected at level 5.
    EXPECT_EQ(State::heroHP[kVuzoda], 2440);
    EXPECT_EQ(State::heroGunType, kHandGun);

    State::isHeroGunUnlock = {};
    State::heroType = kMan;
    // Called for its side effect: 160000 points make level 25, and the conversion itself unlocks
    // the guns of the hero in State::heroType. The other hero's mask stays 0.
    State::convertExpToLevel(160000);
    EXPECT_EQ(State::heroGunUnlockValue, (PerHero<int>{0b11111, 0}));
}

TEST_F(Rules, OnlyARunningTrialIsTakenBack) {
    State::isHeroGunUnlock.fill(true);
    State::bulletValue.fill(77);
    State::triedIce = kTrialRunning;
    State::triedLaser = kTrialOver;
    State::afterTryGun();
    // Ice is the second bit from the right and is cleared for kMan alone. The laser's trial was
    // already over, so its bit must survive.
    EXPECT_EQ(State::heroGunUnlockValue, (PerHero<int>{0b11101, 0b11111}));
    // Slot 3 is kMan's ice gun; its ammunition goes back to 10 along with the gun, and the other
    // nine slots are untouched.
    EXPECT_EQ(State::bulletValue, (PerHeroGun<int>{77, 77, 77, 10, 77, 77, 77, 77, 77, 77}));
    EXPECT_EQ(State::triedIce, kTrialOver);
    EXPECT_EQ(State::triedAk47, kNeverTried);
}

TEST_F(Rules, RewardsPricesAndPowerGrowWithTheLevel) {
    // The amounts rise by 25 per level up to level 5, by 50 up to 10, by 75 up to 15 and so on.
    // Level 10 is therefore 500 + 5 * 25 + 5 * 50 = 875.
    for (auto [level, coins] : {std::pair{0, 500}, {1, 525}, {5, 625}, {6, 675}, {10, 875}, {20, 1750}, {30, 3125}}) {
        EXPECT_EQ(State::priseCoinsByLevel(level), coins) << level;
    }

    struct Upgrade {
        int gun, level, coins, gems;
    };
    // The hand gun's coin price grows by 300 per level, by 600 from level 10 and by 900 from level
    // 20: 1800 + 8 * 300 = 4200 at level 9, then 4800 at level 10. The laser follows the same
    // pattern with 2750 as its step.
    for (auto [gun, level, coins, gems] : {Upgrade{kHandGun, 1, 1800, 4},
                                           {kHandGun, 2, 2100, 4},
                                           {kHandGun, 9, 4200, 7},
                                           {kHandGun, 10, 4800, 8},
                                           {kHandGun, 20, 11100, 15},
                                           {kHandGun, 29, 19200, 23},
                                           {kLaserGun, 1, 18000, 35},
                                           {kLaserGun, 10, 45500, 75},
                                           {kLaserGun, 29, 177500, 213}}) {
        EXPECT_EQ(State::gunLevelUpMoney(kVuzoda, gun, level), coins) << gun << " at " << level;
        EXPECT_EQ(State::gunLevelUpGem(kVuzoda, gun, level), gems) << gun << " at " << level;
    }

    // Gun levels are kept per hero, so the same gun has a different power for each of them.
    State::heroIceGunLevel = {1, 4};
    EXPECT_EQ(State::gunPower(kMan, kIceGun), 100);
    EXPECT_EQ(State::gunPower(kVuzoda, kIceGun), 136);
}

TEST_F(Rules, MissionTargetsLieWithinATenthOfTheLevelsBase) {
    using Range = std::pair<int, int>;
    struct Targets {
        int level;
        Range time, kills, distance, deliveries;
    };
    // A set is ordered, so its first and last elements are the smallest and largest target seen.
    // It must not be empty.
    const auto rangeOf = [](const std::set<int>& seen) { return Range{*seen.begin(), *seen.rbegin()}; };
    srand48(1);
    // Levels 24 and 25 stand on either side of a jump in the time limit, which is then the same at
    // level 50. Kills stay level from 24 on, while distance keeps growing.
    for (const Targets& expected : {Targets{0, {50, 65}, {4, 5}, {350, 425}, {1, 2}},
                                    {24, {160, 195}, {108, 131}, {1425, 1750}, {9, 10}},
                                    {25, {270, 325}, {108, 131}, {1475, 1800}, {9, 10}},
                                    {50, {270, 325}, {108, 131}, {2250, 2725}, {10, 13}}}) {
        SCOPED_TRACE(expected.level);
        State::heroLevel[kMan] = expected.level;
        std::set<int> time, kills, distance, deliveries;
        // A thousand missions are enough for both ends of each range to turn up, and the fixed
        // seed makes the same ones turn up in each run.
        for (int mission = 0; mission < 1000; ++mission) {
            State::initTask();
            time.insert(static_cast<int>(State::missionTime));
            kills.insert(State::targetKill);
            distance.insert(State::targetDistance);
            deliveries.insert(State::targetRob);
        }
        EXPECT_EQ(rangeOf(time), expected.time);
        EXPECT_EQ(rangeOf(kills), expected.kills);
        EXPECT_EQ(rangeOf(distance), expected.distance);
        EXPECT_EQ(rangeOf(deliveries), expected.deliveries);
    }
}

TEST_F(Rules, ANewMissionForgetsTheLastBattle) {
    State::heroLevel[kMan] = 5;
    // Every flag is set to the opposite of what a new mission needs, so one that initTask leaves
    // alone shows up below.
    State::isHeroDie = State::isMissionOver = State::isHeroRobbed = State::isKillBoss = State::isGun = true;
    State::layerControllerTouchesAvailable = false;
    State::missionKillWalker = 30;
    State::achieveMoney = 4200;
    State::initTask();
    EXPECT_FALSE(State::isHeroDie || State::isMissionOver || State::isHeroRobbed || State::isKillBoss || State::isGun);
    EXPECT_TRUE(State::layerControllerTouchesAvailable);
    EXPECT_EQ(State::heroHP[kMan], 1440);
    EXPECT_EQ(State::missionDistance, 40);
    EXPECT_EQ(State::missionKillWalkerTmp, 0);
    // Money earned so far is carried over as the new mission's starting total, whereas the kill
    // count begins at 0 in spite of the 30 before.
    EXPECT_EQ(State::totalAchieveMoneyTmp, 4200);
}

TEST_F(Rules, DatesCountAsPlainIntegers) {
    State::promotionStartDate = 20240128;
    State::promotionDays = 5;
    // The month's end cuts a promotion short: 20240201 - 20240128 is 73, more than the 5 days
    // allowed, although the calendar says four.
    for (auto [day, runs] : {std::pair{20240127, false}, {20240128, true}, {20240131, true}, {20240201, false}}) {
        State::currentDate = day;
        EXPECT_EQ(State::isPromotion(), runs) << day;
    }

    struct Spin {
        int installed, wait, usedUp, granted;
        bool isDue;
    };
    State::currentDate = 20240201;
    // From 20240131 to 20240201 the difference is 70, so a wait of 70 is over and one of 71 is
    // not. In the last two rows the wait is long past, but a spin used up or granted today blocks
    // another.
    for (const Spin& spin : {Spin{20240131, 70, 20240131, 20240131, true},
                             {20240131, 71, 0, 0, false},
                             {20240101, 0, 20240201, 0, false},
                             {20240101, 0, 0, 20240201, false}}) {
        State::installDate = spin.installed;
        State::totalFreeTime = spin.wait;
        State::lastFreeDate = spin.usedUp;
        State::maxDate = spin.granted;
        EXPECT_EQ(State::isToFreeSpin(), spin.isDue) << spin.wait << ' ' << spin.usedUp << ' ' << spin.granted;
    }
}

TEST_F(Rules, TheLargestDrawStaysInsideEveryTable) {
    // All 48 bits set, times one, plus nothing: the generator's largest result, for ever.
    std::array<unsigned short, 7> stuck{0xFFFF, 0xFFFF, 0xFFFF, 1, 0, 0, 0};
    lcong48(stuck.data());
    ASSERT_EQ(lrand48(), 0x7FFFFFFF);
    // A float cannot hold 0x7FFFFFFF exactly and rounds it up to 2^31, so a plain float division
    // would give 1 here and an index one past the end of a table.
    EXPECT_LT(randomUnit(), 1);
    for (const int count : {2, 13, 100, 100000}) EXPECT_EQ(randomBelow(count), count - 1);
    // Seeding also restores the generator's usual multiplier and addend; without it later draws in
    // this process would stay stuck.
    srand48(1);
}

}  // namespace
}  // namespace ghast::test
