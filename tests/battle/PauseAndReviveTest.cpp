/*
 * Plays battles to see what a pause, a retry, a way out and a death do to the running scene and to
 * the progress kept in FightControl. The tests bring about a moment by setting those static fields
 * or by tapping controls, step the game on, then read the fields and the sprites on show. The
 * static fields outlive a scene, so they carry kills and health through a retry, while the hero
 * and the dialogs belong to one scene. Timing matters: several tests act while the pause dialog is
 * still growing, before the battle counts as paused.
 */
#include "support/BattleFixture.h"

namespace ghast::test {
namespace {

using State = FightControl;

class Interruption : public BattleFixture {
protected:
    /// Presses pause and stops with the dialog half grown.
    void beginPause() {
        // Two ticks open the dialog but leave isPaused() false, and the asserts pin down that gap.
        // A failed ASSERT only leaves this helper, and the test that called it goes on.
        tapControl(Control::pause);
        tick(2);
        ASSERT_TRUE(battle().isPauseDialogOpen);
        ASSERT_FALSE(battle().isPaused());
    }

    // The scene change replaces the battle, so a reference to the old hero must not be used
    // afterwards. quieten() comes last in order to act on the new battle.
    void retry() {
        pauseBattle();
        tapFrame("pauseretry.png");
        finishSceneChange();
        quieten();
    }

    // The fill is the horizontal scale of the bar's sprite: 1 is full, 0.25 a quarter and 0 empty.
    static float healthBarFill() { return showingBar("herostatehp.png").scaleX(); }

private:
    // Call it only while a sprite with this frame is in the scene, as the search result is
    // dereferenced at once. A sprite may have no frame, hence the test before its name is read.
    static Node& showingBar(std::string_view frame) {
        return *findNodeWhere([frame](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            return sprite && sprite->frame() && sprite->frame()->name == frame;
        });
    }
};

using Pause = Interruption;
using Revive = Interruption;

TEST_F(Pause, StopsTheBattleUntilResume) {
    startBattle({.mode = kTimeMode});
    pauseBattle();
    const float timeLeft = State::missionTime;
    const float walkerX = walker().centerX();
    // Gun and bomb are tried under the open dialog; the full 500 bullets and the clear isDropBomb
    // show that neither got through.
    holdFor(Control::gun, 1);
    tapControl(Control::bomb);
    EXPECT_EQ(State::missionTime, timeLeft);
    EXPECT_EQ(walker().centerX(), walkerX);
    EXPECT_EQ(State::bullets(kHandGun), 500);
    EXPECT_FALSE(State::isDropBomb);
    EXPECT_FALSE(findBattleControl(Control::gun));

    tapControl(Control::resume);
    stepSeconds(1);
    EXPECT_NEAR(State::missionTime, timeLeft - 1, 0.11F);
    EXPECT_LT(walker().centerX(), walkerX);
    EXPECT_FALSE(isShowing("pauseback.png"));
    EXPECT_FALSE(findBattleControl(Control::resume));
    // The whole list is compared, so an ad shown twice or hidden twice would fail as well.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"showAd", "hideAd"}));
}

TEST_F(Pause, ResumedWhileItPopsInLeavesTheBattleRunning) {
    startBattle({.isQuiet = true});
    beginPause();
    // The button moves as the dialog grows, so the finger follows it.
    const auto resumeButton = [] { return centerOf(*battle().resumeItem); };
    press(resumeButton());
    release(resumeButton());
    ASSERT_FALSE(battle().isPauseDialogOpen);
    // Runs past the growth of the dialog, since an animation left behind could still pause a
    // battle that has no dialog to resume it.
    stepSeconds(1);
    EXPECT_FALSE(battle().isPaused());
    EXPECT_FALSE(isShowing("front_shadow.png"));
}

TEST_F(Pause, IsClosedByTheEndOfTheMission) {
    startBattle({.isQuiet = true});
    beginPause();
    // The goal is met while the dialog still grows and the battle still ticks, so the end of the
    // mission has to clear the dialog away.
    State::missionKillWalker = State::targetKill;
    State::isPause = true;  // A second finger on the button.
    stepSeconds(1);
    EXPECT_FALSE(isShowing("pauseretry.png"));
    EXPECT_TRUE(isShowing("missionover_tap.png"));
}

TEST_F(Pause, IsClosedByTheReviveOffer) {
    startBattle({.isQuiet = true});
    beginPause();
    State::isHeroDie = true;
    stepSeconds(1);
    EXPECT_FALSE(isShowing("pauseretry.png"));
    tapFrame("reset_yes.png");
    stepSeconds(1);
    // The dialog gave way to the offer, and its pause must not come back once the hero lives
    // again.
    EXPECT_FALSE(battle().isPaused());
}

TEST_F(Pause, HoldsADropStillThoughItAges) {
    startBattle({.mode = kDistanceMode, .isQuiet = true});
    showDrop(Drop::kHeal, 200);
    // The button stays held across the pause, so a scroll that ran on would shift the drop's x.
    hold(Control::right);
    pauseBattle();
    const float x = fight().drop->centerX();
    stepSeconds(5);
    EXPECT_EQ(fight().drop->centerX(), x);
    stepSeconds(5);
    EXPECT_FALSE(fight().drop->isShowing);
}

TEST_F(Pause, RetryKeepsTheProgressAndTheMusic) {
    startBattle({.isQuiet = true});
    State::missionKillWalker = 3;
    State::currentHP() = 400;
    // Only the address is kept for comparison; the hero behind it does not survive the retry.
    const Hero1* firstHero = &hero();
    retry();
    EXPECT_NE(&hero(), firstHero);
    EXPECT_EQ(State::hero, &hero());
    EXPECT_EQ(State::missionKillWalker, 3);
    EXPECT_EQ(State::currentHP(), 400);
    // The bar is full at 400, though a revived hero gets 1000: a new battle measures health
    // against what it began with.
    EXPECT_EQ(healthBarFill(), 1);
    EXPECT_TRUE(engine().audio().isMusicPlaying());
    EXPECT_EQ(timesPlayed("m_background.mp3"), 0);

    holdFor(Control::gun, 0.2F);
    EXPECT_EQ(State::bullets(kHandGun), 499);
}

TEST_F(Pause, MainLeavesWithoutAResultAndEndsAGunTrial) {
    startBattle({.level = 3, .isQuiet = true});
    showDrop(Drop::kHeal);
    tick(2);
    // Without a running trial, the later check for kTrialOver would prove nothing about leaving.
    ASSERT_EQ(State::triedAk47, kTrialRunning);
    pauseBattle();
    tapFrame("pausemain.png");
    finishSceneChange();
    EXPECT_EQ(findNode<FightScene1>(), nullptr);
    EXPECT_EQ(State::triedAk47, kTrialOver);
    EXPECT_EQ(State::achieveBattle, 0);
    EXPECT_EQ(State::totalMoney, 3000);
}

TEST_F(Pause, MainTappedAsTheGoalIsMetLeavesWithoutAResultOrASave) {
    // A battle tick comes in two steps out of three, so one of these releases falls on a step that has one.
    for (const int stepsHeld : {0, 1}) {
        SCOPED_TRACE(stepsHeld);
        startBattle({.isQuiet = true});
        beginPause();
        // A pressed button shows another frame, so the release has to look for pausemainon.png.
        press(centerOf(*showingSprites("pausemain.png").at(0)));
        step(stepsHeld);
        State::missionKillWalker = State::targetKill;
        // The dialog is still growing, so the finger follows the button.
        release(centerOf(*showingSprites("pausemainon.png").at(0)));
        finishSceneChange();
        EXPECT_EQ(findNode<FightScene1>(), nullptr);
        EXPECT_EQ(State::totalMoney, 3000);
        EXPECT_EQ(State::achieveBattle, 0);

        // Progress is loaded again here, so a result that was saved on the way out would show even
        // if the totals in memory looked right.
        restart();
        EXPECT_EQ(State::totalMoney, 3000);
        EXPECT_EQ(State::achieveBattle, 0);
    }
}

TEST_F(Pause, LeavingDuringTheLevelUpShowDoesNotPayItAgain) {
    startBattle({.isQuiet = true});
    State::heroExp[kMan] = State::convertLevelToExp(2);
    ASSERT_TRUE(stepUntil([] { return isShowing("showlevelup.png"); }));
    retry();
    stepSeconds(2);
    // 3000 at the start and 1000 for the new level; paid again after the retry, it would be 5000.
    EXPECT_EQ(State::totalMoney, 4000);
}

TEST_F(Revive, IsOfferedOnlyToAHeroWhoCanPay) {
    // A revival costs 5 gems, so 5 is just enough and 4 is one short.
    for (auto [gems, isOffered] : {std::pair{5, true}, {4, false}}) {
        startBattle({.gems = gems, .isQuiet = true});
        killHero();
        EXPECT_EQ(isShowing("reviveword.png"), isOffered) << gems << " gems";
        EXPECT_EQ(isShowing("missionover_fail.png"), !isOffered) << gems << " gems";
    }
}

TEST_F(Revive, BringsTheHeroBackWithABombAndGodModeAsOftenAsHePays) {
    startBattle({.gems = 12, .isQuiet = true});
    // 12 - 5 leaves 7, and 7 - 5 leaves 2.
    for (const int gemsLeft : {7, 2}) {
        killHero();
        tapFrame("reset_yes.png");
        tick(2);
        EXPECT_EQ(State::totalGem, gemsLeft);
        EXPECT_EQ(State::currentHP(), 1000);
        EXPECT_TRUE(State::isDropGodMode);
        EXPECT_TRUE(State::isDropBomb);
        EXPECT_TRUE(isShowing("body0.png"));
        EXPECT_TRUE(doesBattleAcceptTouches());
        stepSeconds(3);
    }
}

TEST_F(Revive, IsNotSoldOnCreditIfTheGemsWentMeanwhile) {
    startBattle({.isQuiet = true});
    killHero();
    // The offer was made with enough gems, so the price has to be checked again when the answer
    // comes.
    State::totalGem = 4;
    tapFrame("reset_yes.png");
    EXPECT_TRUE(isShowing("missionover_fail.png"));
    EXPECT_EQ(State::totalGem, 4);
}

TEST_F(Revive, RefusedIsALoss) {
    startBattle({.isQuiet = true});
    killHero();
    tapFrame("reset_no.png");
    stepSeconds(3);
    EXPECT_TRUE(isShowing("missionover_fail.png"));
    EXPECT_FALSE(isShowing("reviveword.png"));
    EXPECT_EQ(State::achieveDeadTime, 1);
    EXPECT_EQ(State::totalGem, 10);
}

TEST_F(Revive, InABattleRetriedWithNoHealthGivesAWorkingBar) {
    startBattle({.isQuiet = true, .skipsBanner = false, .adjust = [] { State::currentHP() = 0; }});
    killHero();
    EXPECT_EQ(healthBarFill(), 0);
    tapFrame("reset_yes.png");
    // A quarter of the 1000 that the revival gave is 250, which must show as 0.25. The battle
    // began with 0, which could not serve as the full mark.
    State::currentHP() /= 4;
    stepSeconds(0.2F);
    EXPECT_EQ(healthBarFill(), 0.25F);
}

TEST_F(Interruption, TheHealthBarStaysBetweenEmptyAndFullAndABloodBagNeverHurts) {
    startBattle({.isQuiet = true, .adjust = [] { State::currentHP() = 100; }});
    showDrop(Drop::kHeal);
    stepSeconds(0.2F);
    ASSERT_EQ(State::currentHP(), 350);
    // 350 is three and a half times the starting 100, yet the fill stops at 1. A blood bag that
    // set the health to that full mark would cost the hero 250.
    EXPECT_EQ(healthBarFill(), 1);
    tapControl(Control::bloodBag);
    EXPECT_EQ(State::currentHP(), 350);

    State::currentHP() = -50;  // A boss's blow has no floor.
    stepSeconds(0.2F);
    EXPECT_EQ(healthBarFill(), 0);
}

TEST_F(Interruption, DeathInMidDodgeEndsTheScroll) {
    // With no gems there is no offer to revive, so the death leads straight to the failed mission.
    startBattle({.mode = kDistanceMode, .gems = 0, .isQuiet = true});
    tapControl(Control::dodge);
    ASSERT_TRUE(stepUntil([] { return hero().dodgeStep == 3; }));
    killHero();
    EXPECT_LT(State::missionDistance, 100);
    // The speed is static and outlasts the dodge, so the death has to reset it.
    EXPECT_EQ(FightScene1::speedX, 0);
    EXPECT_TRUE(isShowing("missionover_fail.png"));
}

}  // namespace
}  // namespace ghast::test
