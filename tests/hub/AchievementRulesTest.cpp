/*
 * Sets the counters and flags behind the achievements and compares which ones the hub then
 * reports. The rules are run afresh by reached, which turns their flags into a set of indexes, so
 * a test also notices an achievement that it did not expect. State set by one case remains for the
 * next, which is why counters are checked by comparing two sets rather than with a fixed one.
 */
#include <set>

#include "hub/MyList.h"
#include "support/GameFixture.h"

namespace ghast::test {
namespace {

using State = FightControl;
using Indexes = std::set<int>;

class AchievementRules : public GameFixture {
protected:
    // Starts with full health, because a low value would count as a narrow win and add index 6 to
    // the sets.
    AchievementRules() { State::achievePassHP = 1; }

    static Indexes reached() {
        MyList::setAchieve();
        Indexes indexes;
        for (int index = 0; index < MyList::kAchievementCount; ++index) {
            if (MyList::isAchieve[index]) indexes.insert(index);
        }
        return indexes;
    }
};

TEST_F(AchievementRules, ACounterReachesItsAchievementAtTheThresholdAndLosesItBelow) {
    struct Case {
        int index;
        // Refers to the game's own counter, so assigning to it changes the state that the rules
        // read.
        int& counter;
        int threshold;
    };
    const std::vector<Case> cases{
        {0, State::achieveKill, 1},          {1, State::achieveKill, 100},
        {2, State::achieveKill, 1000},       {3, State::achieveKill, 10000},
        {4, State::achieveKill, 100000},     {5, State::achieveKillPerRound, 100},
        {7, State::achieveDeadTime, 1},      {8, State::achieveMoney, 10000},
        {9, State::achieveMoney, 1000000},   {10, State::achieveWinContinuously, 100},
        {11, State::achieveBattle, 100},     {19, State::achieveKillBoss, 1},
        {20, State::achieveKillBoss, 10},    {21, State::achieveKillBoss, 20},
        {23, State::heroLevel[kVuzoda], 5},  {24, State::heroLevel[kMan], 10},
        {37, State::heroLevel[kVuzoda], 75},
    };
    for (const auto& [index, counter, threshold] : cases) {
        // For index 1, 100 kills give the indexes 0 and 1, and 99 give only 0. With 1 erased from
        // the first set the two must match, so crossing the threshold changes nothing else.
        counter = threshold;
        Indexes atThreshold = reached();
        counter = threshold - 1;
        EXPECT_EQ(atThreshold.erase(index), 1) << index;
        EXPECT_EQ(reached(), atThreshold) << index;
    }
}

TEST_F(AchievementRules, ANarrowWinIsOneWithLessThanATenthOfHealth) {
    State::achievePassHP = 0.1F;
    EXPECT_EQ(reached(), Indexes{});
    State::achievePassHP = 0.09F;
    EXPECT_EQ(reached(), Indexes{6});
}

TEST_F(AchievementRules, AGunCountsUnlessItIsOnTrial) {
    struct Case {
        int hero, gun, index;
        bool canBeLent;
    };
    for (auto [hero, gun, index, canBeLent] : {Case{kMan, kShotGun, 13, false},
                                               {kMan, kAK47, 12, true},
                                               {kMan, kIceGun, 16, true},
                                               {kMan, kLaserGun, 17, true},
                                               {kVuzoda, kShotGun, 14, false},
                                               {kVuzoda, kAK47, 12, true},
                                               {kVuzoda, kIceGun, 15, false},
                                               {kVuzoda, kLaserGun, 17, true}}) {
        // Locks the guns again, so that the one unlocked next is the sole reason for an
        // achievement.
        State::isHeroGunUnlock = {};
        State::isHeroGunUnlock[heroGunSlot(hero, gun)] = true;
        State::triedAk47 = State::triedIce = State::triedLaser = kTrialOver;
        EXPECT_EQ(reached(), Indexes{index});
        State::triedAk47 = State::triedIce = State::triedLaser = kTrialRunning;
        // While the trials run, a gun that can be lent no longer counts, but the others do. Both
        // heroes share 12 and 17, whereas the shotgun and the ice gun have an index for each hero.
        EXPECT_EQ(reached().empty(), canBeLent) << index;
    }
}

TEST_F(AchievementRules, TheLastNeedsEveryOther) {
    State::achieveKill = State::achieveKillPerRound = State::achieveDeadTime = State::achieveMoney = 1000000;
    State::achieveWinContinuously = State::achieveBattle = State::achieveKillBoss = State::heroLevel[kMan] = 200;
    State::achievePassHP = 0.05F;
    State::isHeroGunUnlock.fill(true);
    EXPECT_EQ(reached().size(), 37);
    State::achieveBulletOut = true;
    // One flag adds two achievements: its own and one that was waiting for it.
    EXPECT_EQ(reached().size(), 39);
}

}  // namespace
}  // namespace ghast::test
