// The on-screen buttons, the supplies, and how walking moves the hero or the world.

#include "core/Text.h"
#include "support/BattleFixture.h"

namespace ghast::test {
namespace {

using State = FightControl;
using Controls = BattleFixture;
using Supplies = BattleFixture;
using Tutorial = BattleFixture;

/// Whether the tiles of these two pictures leave no gap across the screen.
bool coverTheScreen(std::initializer_list<const char*> pictures) {
    // Left and right edges of each showing tile, in screen coordinates.
    std::vector<std::pair<float, float>> spans;
    for (const char* picture : pictures) {
        for (const Sprite* tile : Harness::showingSprites(picture)) {
            spans.emplace_back(tile->toScreen({}).x, tile->toScreen({tile->contentSize().width, 0}).x);
        }
    }
    std::ranges::sort(spans);
    float covered = 0;
    for (const auto& [left, right] : spans) {
        // A tile extends the cover only if it begins where the last one ended, with 0.01 allowed
        // for rounding. Tiles from -100 to 860 and from 860 to 1820 cover the screen; if the
        // second began at 861, the cover would stop at 860. Sorting by left edge is what makes one
        // pass enough.
        if (left <= covered + 0.01F) covered = right;
    }
    return covered >= 960;
}

TEST_F(Controls, WalkTheHeroFromEdgeToEdgeOfAFixedScreen) {
    startBattle({.mode = kBattleMode, .isQuiet = true});
    // Held longer than the way takes, so the hero ends at the limit and not somewhere short of it.
    holdFor(Control::right, 3);
    EXPECT_EQ(hero().getHeroPosition().x, 822);
    holdFor(Control::left, 4);
    EXPECT_EQ(hero().getHeroPosition().x, 48);
    EXPECT_FALSE(hero().isFacingRight);
    // The distance may fall below where it started and below zero, here to -3.2.
    EXPECT_NEAR(State::missionDistance, 40 - 43.2F, 0.01F);
}

TEST_F(Controls, ScrollTheWorldWithoutAGapInEitherDirection) {
    startBattle({.mode = kTimeMode, .isQuiet = true});
    // The way back is shorter, so the distance stays above its starting 40.
    for (auto [direction, steps] : {std::pair{Control::right, 900}, {Control::left, 600}}) {
        hold(direction);
        for (int i = 0; i < steps; ++i) {
            // Dodges move the world faster than walking and are mixed in at steps 100, 300, 500
            // and so on, spaced wide enough for the cooldown.
            if (i % 200 == 100) tapControl(Control::dodge);
            step();
            ASSERT_TRUE(coverTheScreen({"backback00.png", "backback01.png"})) << i;
            ASSERT_TRUE(coverTheScreen({"backfront00.png", "backfront01.png"})) << i;
            ASSERT_TRUE(coverTheScreen({"front0.png"})) << i;
        }
        letGo(direction);
    }
    EXPECT_GT(State::missionDistance, 40);
}

TEST_F(Controls, FollowAFingerThatSlidesBetweenTheArrows) {
    startBattle({.isQuiet = true});
    press(*findBattleControl(Control::left));
    drag(*findBattleControl(Control::right));
    EXPECT_TRUE(State::isWalk && State::isRight);
    // Both pictures are checked: the new arrow must light up and the old one go dark.
    EXPECT_TRUE(isShowing("fightlayerbuttonright_on.png"));
    EXPECT_TRUE(isShowing("fightlayerbuttonleft.png"));
    // A finger that slides off both arrows stops the walk, though it is still down.
    drag({480, 320});
    EXPECT_FALSE(State::isWalk);
}

TEST_F(Controls, PassAHeldButtonToASecondFinger) {
    startBattle({.gun = kAK47, .isQuiet = true});
    const Vec2 gun = *findBattleControl(Control::gun);
    press(gun, 0);
    press(gun, 1);
    // The first finger lifts while the second still holds the button, so the gun must keep firing.
    release(gun, 0);
    EXPECT_TRUE(State::isGun);
    release(gun, 1);
    EXPECT_FALSE(State::isGun);
}

TEST_F(Controls, AreReleasedByAFingerLiftedWhileTheyAreOffOrCancelled) {
    startBattle({.gun = kAK47, .isQuiet = true});
    hold(Control::right);
    pauseBattle();
    // The finger lifts while the pause has the arrow switched off. If that were missed, the hero
    // would walk on by himself after the resume.
    letGo(Control::right);
    tapControl(Control::resume);
    EXPECT_FALSE(State::isWalk);

    const Vec2 gun = *findBattleControl(Control::gun);
    press(gun);
    // A touch that the system cancels never ends normally, so it must release the button as well.
    touch(engine::TouchPhase::cancelled, gun);
    step();
    EXPECT_FALSE(State::isGun);
    EXPECT_TRUE(isShowing("fightlayerbuttongun.png"));
}

TEST_F(Controls, AllowADodgeOnlyAfterItsCooldown) {
    startBattle({.mode = kBattleMode, .isQuiet = true});
    tapControl(Control::dodge);
    stepSeconds(1.5F);
    EXPECT_GT(hero().getHeroPosition().x, 800);
    EXPECT_TRUE(isShowing("fightlayerbuttondodge_cd.png"));
    // Falls within the cooldown and must be ignored, so the sound count stays at 1 even after the
    // cooldown has run out.
    tapControl(Control::dodge);
    stepSeconds(0.7F);
    EXPECT_EQ(timesPlayed("m_hero_dodge.mp3"), 1);

    EXPECT_FALSE(isShowing("fightlayerbuttondodge_cd.png"));
    tapControl(Control::dodge);
    stepSeconds(0.2F);
    EXPECT_EQ(timesPlayed("m_hero_dodge.mp3"), 2);
}

TEST_F(Controls, AShakeAskedForDuringAnotherFollowsItAndLeavesTheScreenInPlace) {
    startBattle({.isQuiet = true});
    State::isShake = true;
    tick(3);
    // Asked for at tick 3, while the first shake is still playing.
    State::isShake = true;
    tick(14);
    // At tick 17 the second shake is running. By tick 25 both are over and the scale and position
    // must be exactly back, or repeated shakes would make the screen drift.
    EXPECT_GT(battle().scaleX(), 1);
    tick(8);
    EXPECT_EQ(battle().scaleX(), 1);
    EXPECT_EQ(battle().position(), Vec2{});
}

TEST_F(Supplies, AreSpentOnlyWhenTheyHelpAndSavedAtOnce) {
    startBattle({.gun = kShotGun, .bullets = 0, .coins = 100, .isQuiet = true});
    tapControl(Control::bloodBag);
    // Refused, as there is nothing to heal.
    EXPECT_EQ(State::bloodNumber, 3) << "at full health";
    State::currentHP() = 1;
    tapControl(Control::bloodBag);
    EXPECT_EQ(State::currentHP(), 1000);
    // The 100 coins pay for one lot of 8 bullets. The second try finds no money and must change
    // nothing.
    for (int i = 0; i < 2; ++i) {
        tapControl(Control::buyBullets);
        tapControl(Control::bomb);
    }

    // Reads the numbers back from what was saved, not from memory.
    restart();
    EXPECT_EQ(State::bloodNumber, 2);
    EXPECT_EQ(State::bombNumber, 2);
    EXPECT_EQ(State::totalMoney, 0);
    EXPECT_EQ(State::bullets(kShotGun), 8);
}

TEST_F(Supplies, PulseWhileTheyAreNeeded) {
    startBattle({.isQuiet = true});
    const auto opacities = [](const char* frame) {
        std::vector<int> seen;
        // Reads first and then steps, so the first value is the opacity at the moment of the call.
        for (int i = 0; i < 5; ++i, step(6)) seen.push_back(showingSprites(frame).at(0)->opacity());
        return seen;
    };
    // One below half of the full 1000. At 500 the bag must stop pulsing and return to full
    // opacity.
    State::currentHP() = 499;
    EXPECT_EQ(opacities("hpbag.png"), (std::vector{255, 215, 175, 135, 175}));
    State::currentHP() = 500;
    State::bullets(kHandGun) = 0;
    step(6);
    // One pulse step has already passed, so the series begins at 215. This button turns back at
    // 175, where the bag went down to 135.
    EXPECT_EQ(opacities("herostatebuybullet.png"), (std::vector{215, 175, 215, 255, 215}));
    EXPECT_EQ(opacities("hpbag.png"), std::vector(5, 255));
}

TEST_F(Supplies, ALevelUpHealsToTheNewMaximumAndPaysOnce) {
    startBattle({.level = 4, .hero = kVuzoda, .isQuiet = true});
    State::currentHP() = 10;
    // Exactly the experience of level 5, which the running battle has to notice by itself.
    State::heroExp[kVuzoda] = State::convertLevelToExp(5);
    stepSeconds(1.5F);
    EXPECT_EQ(State::currentHP(), 1440);
    EXPECT_EQ(State::totalMoney, 4000);
    EXPECT_EQ(host.count("flurryLog(VuzodaLevelUpTo: 5)"), 1);
    // By now the banner must have gone again.
    EXPECT_FALSE(isShowing("showlevelup.png"));
}

// Passed to startBattle as its adjustment, to begin the battle at the first of its lessons.
void beginTutorial() {
    State::isTutorial = true;
    State::tutorailStep = kTutorialWalkLeft;
}

TEST_F(Tutorial, KillsCarryOverUnlessTheyWouldWinTheMissionUnplayed) {
    // With no kills short, the next battle would be won at once, so the count starts again from 0.
    // With one short, it is kept.
    for (const int killsShort : {0, 1}) {
        startBattle({.adjust = beginTutorial});
        State::missionKillWalker = State::targetKill - killsShort;
        // Skips straight to the last lesson, where using a blood bag ends the tutorial.
        State::tutorailStep = kTutorialBloodBag;
        stepSeconds(1);
        tapControl(Control::bloodBag);
        stepSeconds(1.2F);
        ASSERT_TRUE(isShowing("tutorialend.png"));

        tapFrame("missionover_tap.png");
        finishSceneChange();
        stepSeconds(1);
        EXPECT_FALSE(State::isMissionOver);
        EXPECT_EQ(State::missionKillWalker, killsShort == 0 ? 0 : State::targetKill - killsShort);
    }
}

TEST_F(Tutorial, ItsBattleStandsStillOnceTheClosingScreenIsTapped) {
    // A battle tick comes in two steps out of three, so one of these releases falls on a step that has one.
    for (const int stepsHeld : {0, 1}) {
        SCOPED_TRACE(stepsHeld);
        startBattle({.adjust = beginTutorial});
        State::tutorailStep = kTutorialBloodBag;
        stepSeconds(1);
        tapControl(Control::bloodBag);
        stepSeconds(1.2F);
        ASSERT_TRUE(isShowing("tutorialend.png"));

        // The lesson's walkers stand where they are put; outside it they would come for the hero.
        const Walker1& lessonWalker = placeWalker(0, 300);
        stepSeconds(0.1F);
        const float x = lessonWalker.centerX();
        const Vec2 closingTap = centerOf(*showingSprites("missionover_tap.png").at(0));
        press(closingTap);
        // Holding for no step or for one shifts the release against the battle tick.
        step(stepsHeld);
        release(closingTap);
        // Read before the scene change is finished, while the walker still exists.
        EXPECT_EQ(lessonWalker.centerX(), x);
        finishSceneChange();
    }
}

TEST_F(Tutorial, TakesOnlyTheHintedButtonAndEndsInAFreshBattle) {
    // The lessons in order. Their step numbers follow one another from kTutorialWalkLeft, so an
    // index here gives the step.
    constexpr std::array kLesson{Control::left,  Control::right, Control::shift, Control::gun,
                                 Control::stick, Control::dodge, Control::bomb,  Control::bloodBag};
    startBattle({.adjust = beginTutorial});

    for (int lesson = 0; lesson < std::ssize(kLesson); ++lesson) {
        // Goes through the controls by number up to buyBullets, so a control added after that one
        // would not be tried.
        for (int other = 0; other <= static_cast<int>(Control::buyBullets); ++other) {
            if (Control(other) != kLesson[lesson]) tapControl(Control(other));
        }
        // None of the wrong taps may have moved the lesson on.
        ASSERT_EQ(State::tutorailStep, kTutorialWalkLeft + lesson);
        EXPECT_TRUE(isShowing(formatText("tutoria%d.png", State::tutorailStep)));
        tapControl(kLesson[lesson]);
        stepSeconds(1);
    }
    // The gun is tapped in every lesson but may fire only in its own, so a tap let through would
    // lower this further.
    EXPECT_EQ(State::bullets(kHandGun), 499);
    stepSeconds(0.2F);
    ASSERT_TRUE(isShowing("tutorialend.png"));
    EXPECT_FALSE(isShowing("tutoria15.png"));

    tapFrame("missionover_tap.png");
    finishSceneChange();
    EXPECT_TRUE(isShowing("fightstart.png"));
    EXPECT_TRUE(engine().audio().isMusicPlaying());
    EXPECT_EQ(host.count("actionComplete"), 1);
    restart();
    EXPECT_FALSE(State::isTutorial);
    // Taken from the game instead of written out, so the sum holds however many walkers the
    // lessons killed.
    const int paidForKills = State::achieveMoney;
    EXPECT_EQ(State::totalMoney, 3000 + 3000 + paidForKills);
}

}  // namespace
}  // namespace ghast::test
