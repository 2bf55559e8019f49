/*
 * Plays from a new installation through the tutorial, a mission and an upgrade, then restarts and
 * compares the progress. Input goes through taps and held controls on what the screen shows, and
 * the game's state is read to choose moves and to check results. The stages build on one another,
 * so a failed tutorial ends the test at once.
 */
#include <cmath>

#include "core/Text.h"
#include "support/BattleFixture.h"

namespace ghast::test {
namespace {

using State = FightControl;

/// A newcomer's first quarter of an hour. The test looks at the game's state, but only ever touches the screen.
class Playthrough : public BattleFixture {
protected:
    /// Waits for the step's hint, and for the screen to settle under it.
    static void followHint(int tutorialStep, const std::function<void()>& action) {
        // A failed ASSERT leaves only this helper, not its caller. The test therefore wraps the
        // whole tutorial in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(stepUntil([=] { return isShowing(formatText("tutoria%d.png", tutorialStep)); })) << tutorialStep;
        stepSeconds(1.5F);
        action();
        EXPECT_EQ(State::tutorailStep, tutorialStep + 1);
    }

    void playTheTutorial() {
        int step = kTutorialOpenArmory;
        const auto tapAtHint = [&](const char* frame) {
            // Looks the sprite up when the action runs, after the screen has settled, because its
            // place may have changed while the hint appeared.
            followHint(step++, [=] { tap(centerOf(*showingSprites(frame).at(0))); });
        };
        for (const char* frame : {"heroes.png", "gun_menu_handgun.png", "buy_bullet.png"}) tapAtHint(frame);
        followHint(step++, [] { tap(coinUpgradeButton()); });
        for (const char* frame : {"buy_blood.png", "gun_menu_done.png", "mode2.png", "missiongo.png"}) tapAtHint(frame);
        for (const Control control : {Control::left, Control::right, Control::shift, Control::gun, Control::stick,
                                      Control::dodge, Control::bomb, Control::bloodBag}) {
            followHint(step++, [&] { holdFor(control, 0.3F); });
        }
        ASSERT_TRUE(stepUntil([] { return isShowing("tutorialend.png"); }));
        tapFrame("missionover_tap.png");
        finishSceneChange();
    }

    // Two buttons share the same picture; the one further right takes coins. Fewer than two on
    // show make at() throw.
    static Vec2 coinUpgradeButton() {
        const auto buttons = showingSprites("gun_level_up.png");
        const Vec2 first = centerOf(*buttons.at(0));
        const Vec2 second = centerOf(*buttons.at(1));
        return first.x > second.x ? first : second;
    }

    /// Faces the nearest walker, and shoots or clubs it once it is close.
    void fightToTheEnd() {
        // The limit of 600 moves ends a battle that gets stuck; the check for the mission's
        // closing picture then fails.
        for (int move = 0; move < 600 && !State::isMissionOver; ++move) {
            // Without a walker the offset stays infinite, so the hero walks right and does not
            // attack. The sign is kept for the direction, and only the size is compared.
            float offset = INFINITY;
            for (const Walker1* walker : fight().walkers) {
                const float candidate = walker->centerX() - hero().centerX();
                if (std::abs(candidate) < std::abs(offset)) offset = candidate;
            }
            holdFor(offset > 0 ? Control::right : Control::left, 0.05F);
            if (State::currentHP() < State::currentMaxHP() / 3) tapControl(Control::bloodBag);
            if (std::abs(offset) < 350) holdFor(State::bullets(kHandGun) > 0 ? Control::gun : Control::stick, 0.5F);
        }
    }
};

TEST_F(Playthrough, FromTheTutorialToAnUpgradeThatARestartFinds) {
    launch();
    ASSERT_NO_FATAL_FAILURE(playTheTutorial());
    EXPECT_FALSE(State::isTutorial);
    EXPECT_EQ(host.count("actionComplete"), 1);

    fightToTheEnd();
    stepSeconds(1.5F);
    ASSERT_TRUE(isShowing("missionover_com3.png"));
    tapFrame("missionover_tap.png");
    finishSceneChange();

    stepSeconds(1.5F);
    tap(coinUpgradeButton());
    const auto progress = [] {
        return std::tuple(State::totalMoney, State::totalGem, State::heroExp, State::bulletValue, State::bloodNumber,
                          State::bombNumber, State::achieveKill);
    };
    // Taken after the upgrade, so the money it cost has to survive the restart as well.
    const auto beforeRestart = progress();

    restart();
    EXPECT_EQ(progress(), beforeRestart);
    // The tutorial's tap on the coin button and the one after the mission both count.
    EXPECT_EQ(State::heroHandGunLevel[kMan], 3);
    EXPECT_EQ(State::achieveWinContinuously, 1);
    EXPECT_FALSE(isShowing("tutoria0.png"));
}

}  // namespace
}  // namespace ghast::test
