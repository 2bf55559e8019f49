/*
 * Plays the hub through touches and checks what it offers, opens and refuses. The tests launch a
 * save, tap icons and buttons, and judge the outcome by the frames on the screen, the game's
 * static state and the calls that reached the host. Several act while a dialog is still moving, so
 * the number of steps between two taps is part of what they test.
 */
#include <set>

#include "hub/HubFixture.h"

namespace ghast::test {
namespace {

using Hub = HubFixture;

constexpr Vec2 kBankButton{80, 300};
constexpr int kDialogOpeningSteps = 8;

TEST_F(Hub, OffersThreeMissionsAtThreePlacesAndAtMostOneBossAfterSixWins) {
    for (const auto& [wins, mostBosses] : {std::pair{5, 0}, {6, 1}}) {
        launchPastTutorial([wins = wins] { State::countBossAppareTime = wins; });
        std::set<int> modesSeen;
        std::set<int> placesSeen;
        // Seeding just before the hub is built makes every roll repeatable, so the seed in a
        // failure message is enough to bring the same offers back.
        for (long rollSeed = 0; rollSeed < 200; ++rollSeed) {
            srand48(rollSeed);
            goToScene(kHubScene);
            std::set<int> places;
            for (const auto& [mode, place] : offers()) {
                ASSERT_LT(place, MissionMenu::kPlaceCount) << "mode " << mode << " stands on no place";
                modesSeen.insert(mode);
                places.insert(place);
            }
            // A set drops duplicates, so two missions on one place would leave fewer than three
            // here.
            ASSERT_EQ(places.size(), 3) << "seed " << rollSeed;
            ASSERT_LE(std::ssize(showingSprites("mode4.png")), mostBosses) << "seed " << rollSeed;
            // `merge` moves the new places out of `places`, which is why its size is checked
            // first.
            placesSeen.merge(places);
        }
        // Without a boss five modes turn up, 5 + 0, and with six wins the boss makes it 5 + 1 = 6.
        EXPECT_EQ(modesSeen.size(), 5 + mostBosses);
        EXPECT_EQ(placesSeen.size(), 8);
    }
}

TEST_F(Hub, BriefsEachModeWithItsTargetAndGoesIntoItsBattle) {
    struct Case {
        int mode;
        const char* picture;
        const char* target;
        const char* unit;
        float unitX;
    };
    // The second term of `unitX` makes room for the number: 20.8 for each digit after the first.
    // That is 41.6 for 120, 62.4 for 1000 and nothing for 9.
    for (const Case& row : {Case{kBattleMode, "e_taskbattle.png", "120", "second.png", 260 + 41.6F},
                            {kDistanceMode, "b_taskdistance.png", "1000", "metter.png", 483 + 62.4F},
                            {kKillMode, "e_taskkill.png", "9", "zombie.png", 500},
                            {kTimeMode, "e_tasktime.png", "120", "second.png", 338 + 41.6F},
                            {kBossMode, "e_taskboss.png", nullptr, nullptr, 0},
                            {kRobMode, "e_taskrob.png", "12", nullptr, 0}}) {
        SCOPED_TRACE(row.picture);
        // Six wins are needed for the boss row, since with fewer `findOffer` could run out of
        // visits.
        launchPastTutorial([] { State::countBossAppareTime = 6; });
        const Offer offer = findOffer(row.mode);
        // Set after the hub is reached and before the dialog opens. All four differ in meaning and
        // are set for every row, so a dialog that reads another mode's target shows a number that
        // is not expected.
        State::missionTime = 120;
        State::targetDistance = 1000;
        State::targetKill = 9;
        State::targetRob = 12;

        tapAndWait(offer.spot());
        EXPECT_TRUE(isShowing(row.picture));
        for (const std::string_view text : {"120", "1000", "9", "12"}) {
            // The boss row has no target, so none of the texts may show. The null check must come
            // first, as a `string_view` cannot be compared with a null pointer.
            EXPECT_EQ(isShowingText(text), row.target && text == row.target) << text;
        }
        for (const std::string_view unit : {"second.png", "metter.png", "zombie.png"}) {
            // An assertion rather than an expectation, because the index 0 below needs the unit to
            // be on the screen.
            ASSERT_EQ(isShowing(unit), row.unit && unit == row.unit) << unit;
        }
        if (row.unit) {
            EXPECT_NEAR(showingSprites(row.unit)[0]->x(), row.unitX, 0.01);
        }

        tapFrame("missiongo.png");
        finishSceneChange();
        EXPECT_TRUE(State::isFighting);
        EXPECT_EQ(State::fightMode, row.mode);
        EXPECT_EQ(host.count(formatText("flurryLog(PlayMode: %d)", row.mode)), 1);
    }
}

TEST_F(Hub, ADialogReopenedWhileItClosesStaysOpen) {
    launchPastTutorial();
    const Vec2 mission = offers()[0].spot();
    tapAndWait(mission);
    // Taps without waiting for the slide, so the next tap on the mission lands while the dialog is
    // still closing.
    tapFrame("missionback.png");
    tapAndWait(mission);

    ASSERT_TRUE(isShowing("missiontitle.png"));
    EXPECT_EQ(showingSprites("missiontitle.png")[0]->opacity(), 255);
    // Closing once more and entering the bank shows that the interrupted closing has not left the
    // hub's buttons off.
    tapAndWait("missionback.png");
    EXPECT_FALSE(isShowing("missiontitle.png"));
    tapAndWait(kBankButton);
    EXPECT_TRUE(isInBank());
}

TEST_F(Hub, ADialogClosedWhileItOpensGoesAway) {
    launchPastTutorial();
    tap(offers()[0].spot());
    step(2);
    const Node& dialog = *showingSprites("missiontitle.png").at(0)->parent();
    // Worked out anew for each touch, since the button moves across the screen while its dialog
    // grows.
    const auto backButton = [&] { return dialog.toScreen({308, 161}); };
    press(backButton());
    release(backButton());

    const float scale = dialog.scaleX();
    ASSERT_LT(scale, 0.9F);
    step();
    // One step covers a fifth of the way to 1.35: from 0.6 it would be 0.6 + 0.75 / 5 = 0.75. An
    // opening that still ran alongside would give another scale.
    EXPECT_NEAR(dialog.scaleX(), scale + (1.35 - scale) / 5, 0.001) << "Only the closing goes on";
    stepSeconds(1);

    EXPECT_FALSE(isShowing("missiontitle.png"));
    EXPECT_TRUE(MissionMenu::menuEnable);
}

TEST_F(Hub, EveryPopupTurnsItsButtonsOffUntilItCloses) {
    launchPastTutorial();
    for (const auto& [opener, closer] : {std::pair<Vec2, const char*>{offers()[0].spot(), "missionback.png"},
                                         {{750, 560}, "achieveback.png"},
                                         {{900, 560}, "achieveback.png"},
                                         {kSlotSpot, "slot_close.png"}}) {
        host.calls.clear();
        tapAndWait(opener);
        // The button at this spot calls `toMore` on the host when it is on. The same tap therefore
        // has to do nothing under the popup and to count exactly once after it.
        tap({40, 40});
        EXPECT_EQ(host.count("toMore"), 0) << closer;
        tapAndWait(closer);
        EXPECT_FALSE(isShowing(closer));
        tap({40, 40});
        EXPECT_EQ(host.count("toMore"), 1) << closer;
    }
}

TEST_F(Hub, GreetsTheHostAndQuitsOnTheBackKey) {
    launchPastTutorial();
    EXPECT_EQ(host.count("showUserEnableDialog"), 1);
    EXPECT_EQ(host.count("showGameShowDialog"), 1);
    tapAndWait(kSlotSpot);
    engine().backKey();
    step();
    EXPECT_EQ(host.count("quit"), 1);
}

TEST_F(Hub, OnlyAnUnbrokenPressOfOverFiveSecondsOnTheBankOpensTheGift) {
    launchPastTutorial();
    // Three presses that must not count: one that slides off the button and back before its six
    // seconds, one cancelled at once, and one of 4.9 seconds. The last is released on the button
    // and so works as a plain tap, which leads to the bank.
    press(kBankButton);
    drag({400, 300});
    drag(kBankButton);
    stepSeconds(6);
    touch(engine::TouchPhase::cancelled, kBankButton);
    step();
    press(kBankButton);
    touch(engine::TouchPhase::cancelled, kBankButton);
    stepSeconds(6);
    press(kBankButton);
    stepSeconds(4.9F);
    release(kBankButton);
    finishSceneChange();
    EXPECT_EQ(host.count("showGift"), 0);
    EXPECT_TRUE(isInBank());

    goToScene(kHubScene, kBankScene);
    press(kBankButton);
    stepSeconds(5.1F);
    release(kBankButton);
    tapAndWait(kBankButton);
    EXPECT_EQ(host.count("showGift"), 1);
    EXPECT_TRUE(isInHub()) << "The bank is shut while the gift dialog is open";
}

TEST_F(Hub, TheBankWorksAfterAGiftDialogThatClosedAtOnce) {
    launchPastTutorial();
    // Clears the flag during the host's call itself. If the hub raised it only after the call, it
    // would stay up and keep the bank shut.
    host.onCall = [](const std::string& call) {
        if (call == "showGift") MissionMenu::isShowGiftDialog = false;
    };
    press(kBankButton);
    stepSeconds(5.1F);
    ASSERT_EQ(host.count("showGift"), 1);
    // The finger leaves the button before it lifts, so that only the tap below can open the bank.
    drag({400, 300});
    release({400, 300});
    tapAndWait(kBankButton);
    EXPECT_TRUE(isInBank());
}

TEST_F(Hub, TheTutorialAllowsOnlyItsNextStep) {
    launch();
    ASSERT_EQ(offers().size(), 1);
    const Offer mission = offers()[0];
    EXPECT_EQ(mission.mode, kKillMode);
    EXPECT_EQ(mission.place, 4);
    // Tries every other way out of the hub in turn, the mission included; the checks below show
    // that none of them did anything.
    for (const Vec2 place : {mission.spot(), kBankButton, kSlotSpot, {40, 40}, {750, 560}, {900, 560}})
        tapAndWait(place);
    EXPECT_TRUE(isInHub() && MissionMenu::menuEnable && isShowing("tutoria0.png"));
    EXPECT_EQ(host.count("toMore"), 0);

    tapAndWait("heroes.png");
    EXPECT_TRUE(isInArmory());
    EXPECT_EQ(State::tutorailStep, kTutorialSelectGun);

    // Jumps over the steps in the armory. Now the mission is next, so neither `heroes.png` nor the
    // dialog's back button may work: the hub has to stay for the tap on the mission, and the
    // dialog for the check below.
    State::tutorailStep = kTutorialChooseMission;
    goToScene(kHubScene, kArmoryScene);
    tapAndWait("heroes.png");
    tap(mission.spot());
    step(kDialogOpeningSteps);
    tapAndWait("missionback.png");
    EXPECT_TRUE(isShowing("tutoria7.png") && isShowing("e_taskkill.png"));
    tapFrame("missiongo.png");
    EXPECT_FALSE(isShowing("tutoria7.png"));
    EXPECT_EQ(State::tutorailStep, kTutorialWalkLeft);
    finishSceneChange();
    EXPECT_TRUE(State::isFighting);
}

// The fixture fails on a frame that is not loaded.
TEST_F(Hub, FindsEveryFrameWhicheverScreenCameBefore) {
    launchPastTutorial();
    for (const int before : {kHubScene, kArmoryScene, kBattleScene, kBankScene}) {
        // No mission dialog chooses the mode on this path, so it is set by hand for the battle
        // scene.
        State::fightMode = kKillMode;
        goToScene(before);
        // Each screen is left for the bank, entered again from it and then left for the hub, so
        // frames are looked for after every one of these changes.
        goToScene(kBankScene, before);
        EXPECT_TRUE(isInBank());
        goToScene(before, kBankScene);
        goToScene(kHubScene, before);
        for (const char* button : {"achievementbutton.png", "achieveback.png", "settingbutton.png", "achieveback.png",
                                   "slotbutton.png", "slot_close.png"}) {
            tapAndWait(button);
        }
    }
}

}  // namespace
}  // namespace ghast::test
