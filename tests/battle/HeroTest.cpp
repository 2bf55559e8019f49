/*
 * Follows the hero through flinching, turning, swinging, rolling, falling and ejecting cases in a
 * quiet battle. Most tests set the FightControl flags directly, then step until a step counter or
 * a picture shows that the action has reached the wanted point. The counters are negative while
 * their action is not running, so a test has to see an action begin before it waits for the end.
 */
#include "battle/actors/Droplet.h"
#include "core/Text.h"
#include "support/BattleFixture.h"

namespace ghast::test {
namespace {

class TheHero : public BattleFixture {
protected:
    void startAlone(int heroIndex, int gun) {
        startBattle({.mode = kBattleMode, .hero = heroIndex, .gun = gun, .isQuiet = true});
    }

    static void takeAHit() {
        FightControl::isHeroHurt = true;
        // Before the flinch begins hurtStep is negative too, so without this wait the next one
        // would succeed at once.
        ASSERT_TRUE(stepUntil([] { return hero().hurtStep == 1; }));
        ASSERT_TRUE(stepUntil([] { return hero().hurtStep < 0; }));
    }
};

TEST_F(TheHero, FlinchesAtEveryHitButCriesOutOnlyTwiceASecond) {
    startAlone(kMan, kHandGun);
    takeAHit();
    // The second flinch follows straight after the first, too soon for another cry.
    takeAHit();
    EXPECT_EQ(timesPlayed("m_hero_hurt.mp3"), 1);
    EXPECT_TRUE(isShowing("head0hurt.png"));

    stepSeconds(0.5F);
    EXPECT_FALSE(isShowing("head0hurt.png"));
    takeAHit();
    EXPECT_EQ(timesPlayed("m_hero_hurt.mp3"), 2);
}

TEST_F(TheHero, CutsAShotShortToTurn) {
    startAlone(kMan, kLaserGun);
    hold(Control::gun);
    ASSERT_TRUE(stepUntil([] { return isShowing("laser00.png"); }));
    FightControl::isRight = false;
    ASSERT_TRUE(stepUntil([] { return !hero().isFacingRight; }));
    EXPECT_FALSE(FightControl::isGun);
    EXPECT_LT(hero().shootStep, 0);
    // The beam has four pictures, and none may stay behind when the shot is cut off.
    for (int frame = 0; frame < 4; ++frame) EXPECT_FALSE(isShowing(formatText("laser0%d.png", frame)));
}

TEST_F(TheHero, FinishesASwingBeforeTakingUpAGunChosenDuringIt) {
    startAlone(kVuzoda, kAK47);
    hero().setGunType(kHandGun);
    FightControl::isStick = true;
    ASSERT_TRUE(stepUntil([] { return isShowing("handbackstick10.png"); }));
    // The gun changes in the middle of the swing, so the arm with the stick must stay until
    // isStickAction ends.
    hero().setGunType(kAK47);
    EXPECT_TRUE(isShowing("handbackstick10.png"));

    ASSERT_TRUE(stepUntil([] { return !hero().isStickAction; }));
    EXPECT_TRUE(isShowing("handback12.png"));
    EXPECT_FALSE(isShowing("handfront10.png") || isShowing("handfront11.png")) << "the gun's picture has both hands";
}

TEST_F(TheHero, RollsInOnePieceAndKeepsHisGun) {
    startAlone(kMan, kShotGun);
    FightControl::isDodge = true;
    ASSERT_TRUE(stepUntil([] { return hero().dodgeStep == 3; }));
    const float startX = hero().centerX();
    hero().setGunType(kHandGun);
    while (hero().dodgeStep >= 0) {
        // The rolling picture is separate from the hero's own position, and at each step the two
        // may be at most 10 apart.
        EXPECT_NEAR(hero().dodgeSprite->x(), hero().centerX(), 10) << "step " << hero().dodgeStep;
        step();
    }
    EXPECT_GT(hero().centerX(), startX + 300);
    EXPECT_TRUE(isShowing("handback01.png"));
}

TEST_F(TheHero, StaysDownOnceHeHasFallen) {
    startAlone(kMan, kHandGun);
    killHero();
    stepSeconds(0.5F);
    // Running the battle again after his death must neither raise him nor repeat the cry.
    fight().resume();
    for (int tenth = 0; tenth < 20; ++tenth) {
        stepSeconds(0.1F);
        ASSERT_TRUE(isShowing("herodie007.png")) << tenth;
    }
    EXPECT_EQ(timesPlayed("m_hero_die.mp3"), 1);
}

TEST_F(TheHero, EjectsCasesBackwardsThatLandAndVanish) {
    for (const bool isRight : {true, false}) {
        startAlone(kMan, kHandGun);
        FightControl::isRight = isRight;
        stepSeconds(0.3F);
        tapControl(Control::gun);
        ASSERT_TRUE(stepUntil([] { return isShowing("bullet01.png"); }));
        // Holds on to this one sprite so that the same case is followed to the ground. This works
        // because a spent case is hidden, not removed, and can still be asked for its place.
        const Sprite& spent = *showingSprites("bullet01.png").front();
        ASSERT_TRUE(stepUntil([&] { return !spent.isVisible(); }));
        EXPECT_EQ(spent.x() < hero().centerX(), isRight);
        EXPECT_EQ(spent.y(), groundLine());
    }
}

}  // namespace
}  // namespace ghast::test
