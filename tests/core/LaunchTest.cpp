/*
 * Starts the game under different dates, host answers, seeds and prepared saves, then reads the
 * outcome from State, the list of host calls and the recorded sounds. The fixture's date, seed and
 * host.answer are inputs, so each test sets them before the launch or restart that has to see
 * them. Later tests keep one running game and send it through a lost surface, a pause and a
 * resume.
 */
#include "core/CoreFixture.h"
#include "core/MusicManager.h"
#include "core/Random.h"

namespace ghast::test {
namespace {

using Launch = CoreFixture;
using Calls = std::vector<std::string>;

TEST_F(Launch, TheTutorialRunsOnlyInTheVeryFirstRun) {
    launch();
    EXPECT_TRUE(State::isTutorial);
    EXPECT_EQ(State::tutorailStep, kTutorialOpenArmory);
    EXPECT_EQ(State::fightMode, kNoModeChosen);

    restart();
    EXPECT_FALSE(State::isTutorial);
    EXPECT_EQ(State::tutorailStep, kNoTutorial);
}

TEST_F(Launch, TheFirstStartOfEachDayIsReported) {
    // Days are subtracted as plain integers: 20240201 - 20240130 gives 71, although only two
    // calendar days have passed. A second start on the same day and a clock set back to 20240129
    // report nothing.
    for (auto [day, report] : {std::pair{20240130, "flurryLog(Open after 0 days)"},
                               {20240130, ""},
                               {20240131, "flurryLog(Open after 1 days)"},
                               {20240131, ""},
                               {20240129, ""},
                               {20240201, "flurryLog(Open after 71 days)"}}) {
        date = day;
        host.calls.clear();
        launch();
        // A launch may also ask for the promotion code, so that call is dropped before the list is
        // compared with the one expected report.
        std::erase(host.calls, "getCutOffString");
        EXPECT_EQ(host.calls, *report ? Calls{report} : Calls{}) << day;
        EXPECT_EQ(State::installDate, 20240130);
    }
}

TEST_F(Launch, BothHeroesAreMadeReadyAndALeftOverTrialEnds) {
    launchPastTutorial([] {
        State::isHiredHero1 = true;
        State::heroType = kVuzoda;
        // Level n begins at 10 * n^3 points, so 1250 gives level 5 and 10000 gives level 10.
        State::heroExp = {1250, 10000};
        State::triedLaser = kTrialRunning;
        State::isHeroGunUnlock[heroGunSlot(kMan, kLaserGun)] = true;
        State::isHeroGunUnlock[heroGunSlot(kVuzoda, kLaserGun)] = true;
    });
    EXPECT_EQ(State::heroType, kVuzoda);
    EXPECT_EQ(State::heroLevel, (PerHero<int>{5, 10}));
    EXPECT_EQ(State::heroHP, (PerHero<float>{1440, 2440}));
    // The leftmost bit is the hand gun and the last one the laser. The running trial takes the
    // laser from kMan, while kVuzoda keeps hers.
    EXPECT_EQ(State::heroGunUnlockValue, (PerHero<int>{0b11000, 0b11101}));
}

TEST_F(Launch, APromotionIsSavedAndNotAskedForAgainUntilItIsOver) {
    date = 20241201;
    // The first eight digits are the start date, the ninth is the number of days (5) and the tenth
    // the ratio (3).
    host.answer = "2024120153";
    launch();
    host.answer.clear();
    // Five days after the start the promotion still counts as running, so the single question from
    // the first launch stands. On the sixth day the host is asked again, and its empty answer
    // leaves the old values in place.
    for (auto [day, timesAsked] : {std::pair{20241206, 1}, {20241207, 2}}) {
        date = day;
        restart();
        EXPECT_EQ(host.count("getCutOffString"), timesAsked) << day;
        EXPECT_EQ(std::tuple(State::promotionStartDate, State::promotionDays, State::promotionRatio),
                  std::tuple(20241201, 5, 3));
    }
}

TEST_F(Launch, AMalformedPromotionCodeChangesNothing) {
    open();
    State::promotionStartDate = 20200101;
    // A code needs exactly ten digits. Several of these have the right length and fail on a
    // letter, sign, space or percent character; the last has ten digits but is one more than a
    // 32-bit int can hold.
    for (const char* code :
         {"", "202412015", "02024120153", "20241201x3", "-202412015", " 202412015", "%s%s%s%n%n", "2147483648"}) {
        host.answer = code;
        EXPECT_FALSE(State::dealPromotion()) << code;
        EXPECT_EQ(State::promotionStartDate, 20200101) << code;
    }
}

TEST_F(Launch, TheSeedDecidesTheDraws) {
    const auto firstDraw = [this](long withSeed) {
        // The seed is taken up during the launch, so it has to be set first; the draw afterwards
        // is then repeatable.
        seed = withSeed;
        launch();
        return randomUnit();
    };
    EXPECT_EQ(firstDraw(7), firstDraw(7));
    EXPECT_NE(firstDraw(7), firstDraw(8));
}

TEST_F(Launch, ANewSurfaceLeavesTheGameAsItIs) {
    launch();
    State::totalMoney = 77;
    recreateContext();
    step();
    EXPECT_EQ(State::totalMoney, 77);
    EXPECT_EQ(runningScreen(), kHubScene);
}

TEST_F(Launch, TheMusicComesBackFromTheBackgroundOnlyInABattle) {
    launch();
    for (const bool isFighting : {true, false}) {
        State::isFighting = isFighting;
        MusicManager::playBackMusic("m_background.mp3");
        engine().pause();
        EXPECT_FALSE(MusicManager::isBackGroundMusicPlaying());
        engine().resume();
        EXPECT_EQ(MusicManager::isBackGroundMusicPlaying(), isFighting);
    }
}

TEST_F(Launch, EachSwitchSilencesOnlyItsOwnKindOfSound) {
    for (const bool isSoundOn : {true, false}) {
        launchPastTutorial([=] {
            State::isSoundOn = isSoundOn;
            State::isMusicOn = !isSoundOn;
        });
        // Forget whatever the launch itself played, so that the list holds just the two requests
        // below.
        sounds.clear();
        MusicManager::playSound("m_button.mp3");
        MusicManager::playBackMusic("m_background.mp3");
        EXPECT_EQ(sounds, Calls{isSoundOn ? "m_button.mp3" : "m_background.mp3"});
    }
}

}  // namespace
}  // namespace ghast::test
