// Missions from the start banner to the result panel.

#include "battle/actors/Car.h"
#include "battle/actors/Medicine.h"
#include "core/BuyCoins.h"
#include "support/BattleFixture.h"

namespace ghast::test {
namespace {

using State = FightControl;

// The helpers end a mission in two ways: by really fighting, or by setting the counters to their
// goals. Either way the battle itself has to notice the victory, and expectVictory then checks
// what follows it.
class Mission : public BattleFixture {
protected:
    static bool isOver() { return State::isMissionOver; }

    /// Turns to the nearest living walker, or to the boss, and fires once.
    void shootAtNearestEnemy() {
        // Keeps the signed offset, since its sign tells which side to face. With walkers at -120
        // and 200 the result is -120, and the hero turns left. In a boss battle the walkers are
        // passed over.
        float nearest = fight().boss ? boss().centerX() - hero().centerX() : State::kOutOfReach;
        for (const Walker1* enemy : fight().walkers) {
            const float offset = enemy->centerX() - hero().centerX();
            if (!fight().boss && enemy->hp > 0 && std::abs(offset) < std::abs(nearest)) nearest = offset;
        }
        if ((nearest > 0) != hero().isFacingRight) tapControl(nearest > 0 ? Control::right : Control::left);
        holdFor(Control::gun, 0.3F);
    }

    void fightToTheEnd() {
        // The cap stops a fight that cannot be won after about two minutes of game time. Running
        // into it is no failure here, so the caller must check the outcome.
        for (int shots = 0; shots < 400 && !isOver(); ++shots) shootAtNearestEnemy();
    }

    void expectVictory() {
        ASSERT_TRUE(isOver());
        // Gives the result panel time to appear. The counts below must be exactly one, so a
        // victory handled twice would show.
        stepSeconds(1);
        EXPECT_TRUE(isShowing("missionover_com3.png"));
        EXPECT_EQ(timesPlayed("m_mission.mp3"), 1);
        EXPECT_EQ(host.count("showAd"), 1);
    }

    /// Wins a kill mission, or a mission of any mode, without a fight.
    static void meetEveryGoal() {
        State::missionTime = 0;
        // The distance has to pass the target, so it gets one more, while kills and bags only have
        // to equal theirs.
        State::missionDistance = static_cast<float>(State::targetDistance + 1);
        State::missionKillWalker = State::targetKill;
        State::missionRob = State::targetRob;
        State::missionBossDie = true;
        tick();
    }
};

TEST_F(Mission, OpensWithABannerAndThenShowsTheControls) {
    startBattle({.skipsBanner = false});
    EXPECT_FALSE(battle().isVisible());
    stepSeconds(0.5F);
    EXPECT_TRUE(isShowing("fightstart.png"));
    EXPECT_FALSE(isShowing("fightlayerbuttongun.png"));
    EXPECT_TRUE(engine().audio().isMusicPlaying());
    stepSeconds(1);
    EXPECT_FALSE(isShowing("fightstart.png"));
    EXPECT_FALSE(isShowing("front_shadow.png"));
    EXPECT_TRUE(isShowing("fightlayerbuttongun.png"));
}

TEST_F(Mission, HasMoreWalkersAtHigherLevels) {
    struct Case {
        int mode, level, walkers;
    };
    // The number of walkers depends on the mode as well as the level: at level 3 a kill mission
    // has 7 and a medicine run 4.
    for (auto [mode, level, walkers] : {Case{kKillMode, 2, 5},
                                        {kKillMode, 3, 7},
                                        {kTimeMode, 40, 15},
                                        {kRobMode, 3, 4},
                                        {kRobMode, 15, 10},
                                        {kBossMode, 20, 3}}) {
        startBattle({.mode = mode, .level = level, .skipsBanner = false});
        EXPECT_EQ(std::ssize(fight().walkers), walkers) << "mode " << mode << ", level " << level;
    }
}

TEST_F(Mission, OfTimeIsWonByOutlastingTheClock) {
    for (auto [mode, clock] : {std::pair{kBattleMode, "1:05"}, {kTimeMode, "01:05"}}) {
        startBattle({.mode = mode, .isQuiet = true, .adjust = [] { State::missionTime = 67; }});
        // The clock starts at 67 seconds, and this lines the test up with the moment 65 are left.
        // After 64 more the mission must still be running, and it ends within the next two. The
        // two modes write the same time differently.
        EXPECT_TRUE(stepUntil([&, clock = clock] { return isShowingText(clock); }, 1));
        stepSeconds(64);
        EXPECT_FALSE(isOver());
        stepUntil(isOver, 2);
        expectVictory();
    }
}

TEST_F(Mission, OfDistanceIsWonByWalkingPastTheTarget) {
    startBattle({.mode = kDistanceMode, .isQuiet = true, .adjust = [] { State::targetDistance = 400; }});
    const float heroX = hero().getHeroPosition().x;
    hold(Control::right);
    // That makes 40 + 14.5 * 24 = 388, just short of 400, which is passed half a second later. The
    // hero's own position stays the same meanwhile, because the street moves under him.
    stepSeconds(14.5F);  // 24 a second, from 40.
    EXPECT_FALSE(isOver());
    EXPECT_EQ(hero().getHeroPosition().x, heroX);
    stepUntil(isOver, 1);
    expectVictory();
}

TEST_F(Mission, OfKillsIsWonByShootingEnoughWalkers) {
    startBattle({.mode = kKillMode, .adjust = [] { State::targetKill = 6; }});
    EXPECT_TRUE(isShowingText("0/6"));
    fightToTheEnd();
    expectVictory();
    EXPECT_TRUE(isShowingText("6"));
    // The battle starts with 3000 coins, and the panel shows only what was earned on top of them.
    EXPECT_TRUE(isShowingText(std::to_string(State::totalMoney - 3000)));
}

TEST_F(Mission, OfTheBossIsWonByKillingHim) {
    startBattle({.mode = kBossMode, .gun = kAK47, .boss = kSpitterBoss, .isQuiet = true});
    fightToTheEnd();
    expectVictory();
    EXPECT_EQ(State::achieveKillBoss, 1);
}

TEST_F(Mission, OfTheMedicineRunIsWonByCarryingBagsToTheCar) {
    startBattle({.mode = kRobMode, .isQuiet = true, .adjust = [] { State::targetRob = 2; }});
    EXPECT_TRUE(isShowing("rob_go.png"));
    for (int delivered = 1; delivered <= 2; ++delivered) {
        hold(Control::right);
        // The flag means that he is carrying a bag. Only then does walking back to the car count
        // as a delivery.
        ASSERT_TRUE(stepUntil([] { return State::isHeroRobbed; }, 15));
        EXPECT_TRUE(isShowing("medicine.png"));
        letGo(Control::right);
        hold(Control::left);
        ASSERT_TRUE(stepUntil([&] { return State::missionRob == delivered; }, 15));
        letGo(Control::left);
    }
    tick();
    // Must be read before expectVictory, whose second of waiting is when the car drives off to the
    // left.
    const float parkedAt = fight().car->x();
    expectVictory();
    EXPECT_LT(fight().car->x(), parkedAt - 150);
    EXPECT_TRUE(State::isPlayedRob);
}

TEST_F(Mission, RetriedAtTheEndOfTheStreetStillHasItsCabinet) {
    // Starts the run far down the street, as a retry would. The cabinet must still be within three
    // seconds' walk.
    startBattle({.mode = kRobMode, .isQuiet = true, .adjust = [] { State::missionDistance = 205; }});
    hold(Control::right);
    EXPECT_TRUE(stepUntil([] { return State::isHeroRobbed; }, 3));
}

TEST_F(Mission, IsLostByAHeroWhoDoesNotFightBack) {
    // Starts with a long winning streak, so the 0 after the restart shows that the defeat really
    // broke it.
    startBattle({.gems = 0, .adjust = [] { State::achieveWinContinuously = 100; }});
    ASSERT_TRUE(stepUntil(isOver, 90));
    EXPECT_TRUE(isShowing("missionover_fail.png"));
    EXPECT_TRUE(findNode<BuyCoins>()->isVisibleInTree());
    EXPECT_EQ(timesPlayed("m_mission_fail.mp3"), 1);

    restart();
    EXPECT_EQ(State::totalMoney, 3000);
    EXPECT_EQ(State::achieveDeadTime, 1);
    EXPECT_EQ(State::achieveBattle, 1);
    EXPECT_EQ(State::achieveWinContinuously, 0);
}

TEST_F(Mission, PaysAndSavesItsRewardOnce) {
    struct Case {
        int mode, level, coins, experience, gems, missionsSinceBoss;
    };
    for (const Case& reward : {Case{kKillMode, 1, 525, 29, 2, 4},
                               {kDistanceMode, 1, 262, 29, 2, 4},
                               {kTimeMode, 20, 1750, 105, 4, 4},
                               {kBossMode, 10, 875, 65, 6, 0}}) {
        SCOPED_TRACE(reward.mode);
        startBattle({.mode = reward.mode, .level = reward.level, .isQuiet = true});
        State::countBossAppareTime = 3;
        // A quarter of the full hit points must be remembered as 0.25 when the mission is won.
        State::currentHP() = State::currentMaxHP() / 4;
        meetEveryGoal();
        // Leaves time for a second payment to happen, if there were one, before the saved state is
        // loaded. In the first case 3000 + 525 coins and 10 + 2 gems must come back.
        stepSeconds(2);

        restart();
        EXPECT_EQ(State::totalMoney, 3000 + reward.coins);
        EXPECT_EQ(State::achieveMoney, reward.coins);
        EXPECT_EQ(State::heroExp[kMan], State::convertLevelToExp(reward.level) + reward.experience);
        EXPECT_EQ(State::totalGem, 10 + reward.gems);
        // The count of missions since a boss goes from 3 to 4, and a boss mission sets it back to
        // 0.
        EXPECT_EQ(State::countBossAppareTime, reward.missionsSinceBoss);
        EXPECT_EQ(State::achieveWinContinuously, 1);
        EXPECT_EQ(State::achievePassHP, 0.25F);
        EXPECT_FALSE(State::achieveBulletOut);
    }
}

TEST_F(Mission, WonWithEveryUnlockedGunEmptyIsRemembered) {
    startBattle({.level = 5, .isQuiet = true});
    // At level 5 the hand gun and the shotgun are the unlocked ones, so emptying these two is
    // enough.
    State::bullets(kHandGun) = State::bullets(kShotGun) = 0;
    meetEveryGoal();
    EXPECT_TRUE(State::achieveBulletOut);
}

TEST_F(Mission, IsLeftByATapOnItsResult) {
    startBattle({.isQuiet = true});
    meetEveryGoal();
    stepSeconds(1);
    tapFrame("missionover_tap.png");
    finishSceneChange();
    EXPECT_EQ(findNode<FightScene1>(), nullptr);
    // This static pointer outlives the scene, so it must be cleared when the hero goes, or later
    // code would use a dead object.
    EXPECT_EQ(State::hero, nullptr);
    EXPECT_EQ(host.count("hideAd"), 1);
    EXPECT_FALSE(engine().audio().isMusicPlaying());
}

TEST_F(Mission, AnnouncesNewAchievementsOneByOneButNotLostOnes) {
    // The streak counts as achieved from the start, so losing it in the next line is a change but
    // no news.
    startBattle({.isQuiet = true, .adjust = [] { State::achieveWinContinuously = 100; }});
    State::achieveWinContinuously = 0;
    stepSeconds(1);
    EXPECT_FALSE(isShowing("achievebar.png"));

    // A hundred kills earn two titles at once. The first shows after 1 second, the second after 4,
    // and by 7 the bar is gone, so they take turns instead of covering each other.
    State::achieveKill = 100;
    stepSeconds(1);
    EXPECT_TRUE(isShowing("achievetitle0.png"));
    stepSeconds(3);
    EXPECT_TRUE(isShowing("achievetitle1.png"));
    stepSeconds(3);
    EXPECT_FALSE(isShowing("achievebar.png"));
}

}  // namespace
}  // namespace ghast::test
