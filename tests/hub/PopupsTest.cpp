/*
 * Tests the two lists of the hub's popups: achievements, with their scrolling and clipping, and
 * options, with their switches and the reset. Each test opens its popup from a fresh launch and
 * works it by touches. What must be saved is checked after a restart, so state that lives only in
 * memory does not pass.
 */
#include "hub/AchieveMenu.h"
#include "hub/HubFixture.h"
#include "hub/MyList.h"

namespace ghast::test {
namespace {

class AchievementList : public HubFixture {
protected:
    void openList(const Setup& setUp = {}) {
        launchPastTutorial(setUp);
        tapAndWait("achievementbutton.png");
    }

    static float scroll() { return findNode<MyList>()->container->y(); }

    /// Drags by `pace` units an event, and leaves the finger down at the place that it answers.
    static Vec2 swipe(float pace) {
        // Four events move the finger by four times the pace: at 70 from 320 to 600, at -70 down
        // to 40. The caller has to release it where it ended.
        Vec2 finger{30, 320};
        press(finger);
        for (int move = 0; move < 4; ++move) drag(finger = finger + Vec2{0, pace});
        return finger;
    }
};

TEST_F(AchievementList, ShowsWhatIsReachedAndHowFarTheRestHasCome) {
    // A count equal to the goal has reached it, so 100 kills complete the goal of 100 and leave
    // 100/1000 as the open one.
    openList([] { State::achieveKill = 100; });
    EXPECT_EQ(showingSprites("achievetrue.png").size(), 2);
    EXPECT_TRUE(isShowingText("100/1000"));
    EXPECT_FALSE(isShowingText("100/100"));

    tapAndWait("achieveback.png");
    EXPECT_EQ(findNode<AchieveMenu>(), nullptr);
}

TEST_F(AchievementList, GlidesAfterASwipeAndSpringsBackAtBothEnds) {
    openList();
    EXPECT_NEAR(scroll(), 424, 5);

    release(swipe(20));
    const float atRelease = scroll();
    stepSeconds(4);
    EXPECT_GT(scroll(), atRelease + 200);

    for (const auto& [pace, end, lastRow] :
         {std::tuple{70.F, 3880.F, "achievetitle38.png"}, {-70.F, 424.F, "achievetitle0.png"}}) {
        for (int fling = 0; fling < 5; ++fling) {
            release(swipe(pace));
            stepSeconds(2);
        }
        EXPECT_NEAR(scroll(), end, 5);
        EXPECT_TRUE(isShowing(lastRow));

        const Vec2 finger = swipe(pace);
        stepSeconds(1);
        // Dividing by the pace lets one check serve both ends, as the signs cancel. At 70 the list
        // must stand more than 35 units above 3880, and at -70 more than 35 below 424.
        EXPECT_GT((scroll() - end) / pace, 0.5) << "A finger holds the list past its end";
        release(finger);
        stepSeconds(1);
        EXPECT_NEAR(scroll(), end, 5);
    }
}

TEST_F(AchievementList, IsClippedToTheSameBandOfAnySurface) {
    for (const auto& [width, height] : {std::pair{960, 640}, {1920, 1080}}) {
        surfaceWidth = width;
        surfaceHeight = height;
        openList();
        // Rows lie across both edges of the band.
        MyList& list = *findNode<MyList>();
        list.container->setY(1040);
        const engine::Image with = screenshot();
        list.setVisible(false);
        const engine::Image without = screenshot();

        // Rows that differ between the two pictures are the ones the list painted. The flip makes
        // `y` count from the bottom, as the layout does.
        std::vector<int> drawn;
        for (int y = 0; y < height; ++y) {
            if (with.at(width / 2, height - 1 - y) != without.at(width / 2, height - 1 - y)) drawn.push_back(y);
        }
        ASSERT_FALSE(drawn.empty());
        // The band runs from 65 to 505 in a layout 640 high. On a surface of 1080 rows that is
        // about 109.7 to 852.2; the 1 added below turns the last painted row into its upper edge.
        EXPECT_NEAR(drawn.front(), 65.0 * height / 640, 1.5) << height;
        EXPECT_NEAR(drawn.back() + 1, 505.0 * height / 640, 1.5) << height;
    }
}

class Options : public HubFixture {
protected:
    static constexpr Vec2 kSound{640, 400};
    static constexpr Vec2 kMusic{640, 310};
    static constexpr Vec2 kReset{462, 210};

    void openOptions() {
        launchPastTutorial([] { State::totalMoney = 777; });
        tapAndWait("settingbutton.png");
    }
};

TEST_F(Options, SwitchesAnswerInsideTheirRectanglesAndAreSavedAtOnce) {
    openOptions();
    for (const Vec2 miss : {Vec2{20, 0}, {-20, 0}, {0, 10}, {0, -10}}) tap(kSound + miss);
    EXPECT_TRUE(State::isSoundOn);

    // One unit inside the limits that the misses lie on, 19 of 20 across and 9 of 10 up. The
    // restart follows with the popup still open, so the tap itself must have saved.
    tap(kSound + Vec2{19, 9});
    restart();
    EXPECT_TRUE(!State::isSoundOn && State::isMusicOn);

    tapAndWait("settingbutton.png");
    EXPECT_EQ(showingSprites("optionoff.png").at(0)->position(), kSound);
    // Pressed on one switch and released on the other: sound stays off and music goes off too,
    // which makes two.
    press(kSound);
    drag(kMusic);
    release(kMusic);
    ASSERT_EQ(showingSprites("optionoff.png").size(), 2) << "The release decides";
    for (const Sprite* control : showingSprites("optionoff.png")) EXPECT_EQ(control->scaleX(), 1);
    restart();
    EXPECT_FALSE(State::isSoundOn || State::isMusicOn);
}

TEST_F(Options, ResetErasesTheProgressOnlyAfterYes) {
    openOptions();
    tapAndWait(kReset);
    tap(kSound);
    EXPECT_TRUE(State::isSoundOn) << "The dialog blocks the switches";
    tapAndWait("reset_no.png");
    EXPECT_FALSE(isShowing("resetword.png"));
    EXPECT_EQ(State::totalMoney, 777);

    tapAndWait(kReset);
    tapAndWait("reset_yes.png");
    EXPECT_TRUE(isInArmory());
    // Restarting shows that the erased progress was saved: the coins are 3000 instead of 777, and
    // the tutorial does not begin again.
    restart();
    EXPECT_EQ(State::totalMoney, 3000);
    EXPECT_FALSE(State::isTutorial);
}

TEST_F(Options, TheResetDialogReopenedWhileItFadesOpensWhole) {
    openOptions();
    tapAndWait(kReset);
    tapFrame("reset_no.png");
    // Three steps catch the dialog half faded. Reopening then has to bring each part back to full
    // opacity, so all four are checked.
    step(3);
    ASSERT_LT(showingSprites("resetword.png").at(0)->opacity(), 255);
    tapAndWait(kReset + Vec2{18, 0});

    for (const char* part : {"missionbackground.png", "resetword.png", "reset_no.png", "reset_yes.png"}) {
        EXPECT_EQ(showingSprites(part).at(0)->opacity(), 255) << part;
    }
}

}  // namespace
}  // namespace ghast::test
