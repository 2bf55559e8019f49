/*
 * Plays the three bosses through attack, walk and death, and checks their reach, damage, timing
 * and pay against exact numbers. The usual course is to meet a boss with the combat tick stopped,
 * step to a chosen point of its attack, put the hero somewhere relative to it, and let the attack
 * run out. Damage is read as the health lost from a fixed large amount. Boss, hero and mission
 * share their state through FightControl, so a test may write the hero's place there directly.
 * Tests that need live combat start the battle themselves and leave the timers running.
 */
#include "battle/actors/HPBar.h"
#include "core/Text.h"
#include "support/BattleFixture.h"

namespace ghast::test {
namespace {

using State = FightControl;

constexpr float kActionTick = 0.08F;
constexpr float kDeathTick = 0.04F;
constexpr float kStep = 1.0F / 60;
// Far more than the attacks here take, so the hero outlives them and the loss can be read off
// exactly.
constexpr float kHealth = 100000;

class BossFight : public BattleFixture {
protected:
    /// The combat tick is stopped, so the boss takes the hero to be wherever the test says.
    void meet(int type, int level = 1) {
        startBattle({.mode = kBossMode, .level = level, .boss = type, .isQuiet = true, .skipsBanner = false});
        fight().pauseTimers();
        // Set after the battle has started, because damageTaken measures from this amount.
        State::currentHP() = kHealth;
        ASSERT_TRUE(stepUntil([] { return battle().isVisible(); }));
    }

    static void stepToAttackStep(int attackStep) {
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(stepUntil([=] { return boss().attackStep == attackStep; }, 60));
    }

    static float secondsUntil(const std::function<bool()>& isDone) {
        int steps = 0;
        // The condition is asked before the first step, so one already met gives 0. After 6000
        // steps, or 100 seconds, the wait is given up and that time returned, which the callers'
        // expected durations cannot match.
        for (; !isDone() && steps < 6000; ++steps) step();
        return static_cast<float>(steps) * kStep;
    }

    static void putHeroAhead(float distance) {
        // Ahead means the way the boss faces, so a negative distance puts the hero behind it.
        State::heroCenterX = boss().centerX() + (boss().isFacingRight ? distance : -distance);
    }

    static float damageTaken() { return kHealth - State::currentHP(); }
    static Vec2 placeOf(std::string_view frame) { return centerOf(*showingSprites(frame).at(0)); }

    /// Whether any frame of the hit splash shows on the boss.
    static bool isSplashShowing() {
        bool isFound = false;
        forEachVisibleNode([&](Node& node) {
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            if (!sprite || !sprite->frame() || !sprite->frame()->name.starts_with("w_blood")) return;
            // A splash may hang several nodes below the boss, so the whole chain of parents is
            // searched. One on a walker does not count.
            for (const Node* owner = sprite->parent(); owner; owner = owner->parent()) {
                if (owner == &boss()) isFound = true;
            }
        });
        return isFound;
    }
};

TEST_F(BossFight, ClubAndLandingHurtOnceAndOnlyWithinTheirReach) {
    struct Blow {
        int type, level;
        float heroAhead, damage;
        bool isGod = false;
    };
    // The club reaches only forwards, from just over 0 to just under 190; the landing reaches just
    // under 190 both ways. From level 1 to level 10 both grow 2.44 times: 300 to 732 and 400 to
    // 976.
    for (const Blow blow : {Blow{kBruteBoss, 1, 1, 300},
                            {kBruteBoss, 10, 189, 732},
                            {kBruteBoss, 1, 0, 0},
                            {kBruteBoss, 1, 190, 0},
                            {kBruteBoss, 1, 100, 0, true},
                            {kLeaperBoss, 1, 189, 400},
                            {kLeaperBoss, 10, -189, 976},
                            {kLeaperBoss, 1, 190, 0},
                            {kLeaperBoss, 1, -190, 0}}) {
        for (const bool faceRight : {false, true}) {
            SCOPED_TRACE(testing::Message() << blow.type << " at " << blow.heroAhead << ", right " << faceRight);
            meet(blow.type, blow.level);
            boss().setFlipX(faceRight);
            // The hero is placed with the attack under way but before the blow, so the distance is
            // the one at which it falls.
            stepToAttackStep(blow.type == kBruteBoss ? 1 : 45);
            putHeroAhead(blow.heroAhead);
            State::isDropGodMode = blow.isGod;
            // Waiting for the whole attack to end lets a second hit show up in the damage.
            stepToAttackStep(kStepOff);
            EXPECT_EQ(damageTaken(), blow.damage);
            EXPECT_EQ(State::isHeroHurt, blow.damage > 0);
        }
    }
}

TEST_F(BossFight, PuddleLandsAheadAndBurnsSeventeenTimesWithinItsWidth) {
    // Seventeen burns of 100 make 1700. The puddle reaches about 100 to each side, so 99 burns and
    // 101 does not.
    for (const auto& [offCentre, damage] : {std::pair{-99.0F, 1700.0F}, {99, 1700}, {101, 0}}) {
        for (const bool faceRight : {false, true}) {
            meet(kSpitterBoss);
            boss().setFlipX(faceRight);
            putHeroAhead(0);
            const float spatFrom = boss().centerX();
            ASSERT_TRUE(stepUntil([] { return isShowing("b_attack13.png"); }));
            const float puddle = placeOf("b_attack13.png").x;
            EXPECT_NEAR(puddle - spatFrom, faceRight ? 285 : -285, 10);

            State::heroCenterX = puddle + offCentre;
            // The damage is complete only when the puddle has gone.
            ASSERT_TRUE(stepUntil([] { return !isShowing("b_attack13.png"); }));
            EXPECT_EQ(damageTaken(), damage) << offCentre;
        }
    }
}

TEST_F(BossFight, BruteAndSpitterPaceThenFaceTheHeroInOnePiece) {
    for (const auto& [type, walkTicks] : {std::pair{kBruteBoss, 36.0F}, {kSpitterBoss, 72}}) {
        meet(type);
        stepToAttackStep(0);
        // The walk follows an attack, so one has to begin and end before its time can be taken.
        stepToAttackStep(kStepOff);
        const float walked = secondsUntil([] {
            EXPECT_GE(boss().left(), -9);
            EXPECT_LE(boss().right(), 969);
            if (boss().bossAction != Boss::kWalk) return true;
            // Moved on every step, the hero stays far behind the boss, so it must turn round when
            // the walk ends. Once it has stopped walking, the early return leaves him where he
            // was.
            putHeroAhead(-2000);
            return false;
        });
        // That is 2.88 seconds for the brute and 5.76 for the spitter.
        EXPECT_NEAR(walked, walkTicks * kActionTick, 2 * kStep);

        // It has turned on this very tick, and its head must have turned with its legs.
        EXPECT_EQ(boss().isFacingRight, State::heroCenterX > boss().centerX());
        const float headAhead = placeOf(formatText("b_head%d0.png", type)).x - boss().centerX();
        // The offset is mirrored by the facing. The brute's head sits 78.5 behind its centre and
        // the spitter's 30 ahead.
        EXPECT_NEAR(boss().isFacingRight ? headAhead : -headAhead, type == kBruteBoss ? -78.5F : 30, 1);
        EXPECT_NEAR(secondsUntil([] { return boss().bossAction != Boss::kStop; }), 16 * kActionTick, kStep);
    }
}

TEST_F(BossFight, LeaperCannotBeHurtInTheAirAndComesDownOverTheHero) {
    meet(kLeaperBoss);
    const float standingHeight = placeOf("b_leg20.png").y;
    State::heroCenterX = 200;
    // These are the two edges of the flight: it can be hurt up to step 4 and again from 56, and
    // not from 5 to 55.
    for (const auto& [attackStep, loss] : {std::pair{4, 10.0F}, {5, 0}, {55, 0}, {56, 10}}) {
        stepToAttackStep(attackStep);
        const float before = Boss::bossHP;
        boss().damageByHP(10);
        EXPECT_EQ(before - Boss::bossHP, loss) << attackStep;
    }
    stepToAttackStep(kStepOff);
    EXPECT_NEAR(boss().centerX(), 200, 10);
    // Compared exactly, so a leap that ended slightly high or low would fail.
    EXPECT_EQ(placeOf("b_leg20.png").y, standingHeight);
}

TEST_F(BossFight, LeapersShadowWarnsOfWhereItWillLand) {
    // Started without meet, so the combat tick keeps running here.
    startBattle({.mode = kBossMode, .boss = kLeaperBoss, .isQuiet = true});
    State::currentHP() = kHealth;
    stepToAttackStep(7);
    EXPECT_FALSE(isShowing("boss2shadow.png"));
    stepToAttackStep(45);
    ASSERT_TRUE(isShowing("boss2shadow.png"));
    // By this step the boss is already above its landing place, so the two must share one x.
    EXPECT_EQ(showingSprites("boss2shadow.png").front()->x(), boss().centerX());
    stepToAttackStep(55);
    EXPECT_FALSE(isShowing("boss2shadow.png"));
}

TEST_F(BossFight, LeaperKilledAsItLandsLeavesNoDustHanging) {
    meet(kLeaperBoss);
    // Just after the landing, while its dust is still on show.
    stepToAttackStep(57);
    ASSERT_TRUE(isShowing("b_attack22.png"));
    boss().damageByHP(Boss::bossHP);
    stepSeconds(0.5F);
    EXPECT_FALSE(isShowing("b_attack22.png"));
}

TEST_F(BossFight, NothingHurtsTheHeroAfterTheLastBlow) {
    struct LastBlow {
        int type;
        const char* landing;  ///< What the blow has to wait for: the club raised, or the glob or puddle of the spitter.
    };
    for (const LastBlow blow :
         {LastBlow{kBruteBoss, nullptr}, {kSpitterBoss, "b_attack10.png"}, {kSpitterBoss, "b_attack13.png"}}) {
        SCOPED_TRACE(blow.landing ? blow.landing : "club");
        meet(blow.type);
        putHeroAhead(1);
        // Kept from before the death, since afterwards the sprite can no longer be found by what
        // is showing.
        const Sprite* glob = nullptr;
        if (blow.landing) {
            ASSERT_TRUE(stepUntil([&] { return isShowing(blow.landing); }));
            glob = showingSprites(blow.landing).at(0);
        } else {
            stepToAttackStep(7);  // The club comes down on the next action tick.
        }
        boss().damageByHP(Boss::bossHP);

        // The combat tick would give the boss the hero's place again as soon as the death had moved him away.
        secondsUntil([&] {
            // Keeps the hero in harm's way on every step: at the glob or puddle, or just ahead of
            // the club.
            State::heroCenterX = glob ? glob->x() : boss().centerX() + (boss().isFacingRight ? 1 : -1);
            return State::missionBossDie;
        });
        ASSERT_TRUE(State::missionBossDie);
        EXPECT_EQ(damageTaken(), 0);
        if (glob) {
            EXPECT_FALSE(glob->isVisible());
        }
    }
}

TEST_F(BossFight, ShotsThroughTheDeathLeaveNoSplashBehind) {
    constexpr int kStepsPerRifleShot = 8;
    for (const int type : {kBruteBoss, kSpitterBoss, kLeaperBoss}) {
        // Whether a splash is still playing when the death ends depends on where in the rifle's rhythm the last blow
        // falls, so it falls once on every step of one shot.
        for (int lateBy = 0; lateBy < kStepsPerRifleShot; ++lateBy) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", late by " << lateBy);
            startBattle({.mode = kBossMode, .gun = kAK47, .boss = type, .isQuiet = true});
            State::currentHP() = kHealth;
            // Puts the boss 300 to the right of the hero, whatever place it started from.
            boss().move(hero().centerX() + 300 - boss().centerX(), 0);
            hold(Control::gun);
            ASSERT_TRUE(stepUntil([] { return isSplashShowing(); }, 1));
            // From 0 to 7 steps after the splash appears, which covers one full shot.
            step(lateBy);
            boss().damageByHP(Boss::bossHP);

            ASSERT_TRUE(stepUntil([] { return State::missionBossDie; }));
            // The gun is still held, so shots go on through the death and for half a second after
            // it.
            stepSeconds(0.5F);
            EXPECT_FALSE(isSplashShowing());
            letGo(Control::gun);
        }
    }
}

TEST_F(BossFight, DeathPaysOnceAndEndsTheMissionWhenItHasPlayed) {
    for (const auto& [type, ticks] : {std::pair{kBruteBoss, 19.0F}, {kSpitterBoss, 41}, {kLeaperBoss, 32}}) {
        meet(type, 10);
        battle().pauseTimers();  // The mission's own reward waits.
        const int coins = State::totalMoney;
        const int earned = State::achieveMoney;
        boss().damageByHP(Boss::bossHP);
        ASSERT_TRUE(stepUntil([] { return State::isKillBoss; }));
        // A hit on the dying boss must not pay or sound a second time.
        boss().damageByHP(50);
        // One tick is already spent when isKillBoss is seen. The brute's 19 ticks leave 18 of
        // 0.04, or 0.72 seconds.
        EXPECT_NEAR(secondsUntil([] { return State::missionBossDie; }), (ticks - 1) * kDeathTick, kStep);
        EXPECT_EQ(State::totalMoney - coins, 300);
        EXPECT_EQ(State::achieveMoney - earned, 300);
        EXPECT_EQ(timesPlayed(formatText("m_boss_die%d.mp3", type)), 1);
        battle().resumeTimers();
        // With its timers running again, the mission must notice the finished death and end.
        EXPECT_TRUE(stepUntil([] { return State::isMissionOver; }));
    }
}

TEST_F(BossFight, BarFollowsTheDamageAndStaysBetweenEmptyAndFull) {
    meet(kBruteBoss);
    const Sprite& fill = *showingSprites("f_boss_hp1.png").at(0);
    // Doubles the damage, so a quarter of the health takes half of the bar.
    State::isDropPowerUp = true;
    boss().damageByHP(Boss::bossHP / 4);
    stepSeconds(0.2F);
    EXPECT_FLOAT_EQ(fill.scaleX(), 0.5F);

    // Full health, current health and the share shown. Below zero gives an empty bar, above full a
    // full one, and 0 of 0 counts as empty instead of dividing by zero.
    for (const auto& [full, current, share] : {std::array{100.0F, -10.0F, 0.0F}, {100, 150, 1}, {0, 0, 0}}) {
        HPBar::maxHP = full;
        State::bossHP = current;
        stepSeconds(0.2F);
        EXPECT_EQ(fill.scaleX(), share) << current << " of " << full;
    }
}

}  // namespace
}  // namespace ghast::test
