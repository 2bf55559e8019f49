/*
 * Checks how walkers grow, approach, strike, flinch, freeze, die, pay and leave things behind. A
 * test puts a walker into the fixture's scene with addWalker, shoots it through hit, and steps on
 * until the sprites or the counters in State show the outcome. The gun, the level and the flags
 * are shared static state that walkers react to, so loops over cases mostly call startOver()
 * first. A dead walker is not replaced: the same object returns with full health, which lets a
 * test kill one walker many times.
 */
#include <set>

#include "EnemyFixture.h"
#include "battle/actors/Walker1.h"

namespace ghast::test {
namespace {

class Walkers : public EnemyFixture {
protected:
    static constexpr float kFarX = 900;
    // A walker coming from the right stops about 79 from the hero, so at 60 it can strike from
    // where it is put.
    static constexpr float kBesideHeroX = kHeroX + 60;

    /// It has turned to the hero, and the next tick begins a pair.
    Walker1& addWalker(float centerX, int type = 1) {
        Walker1& walker = *scene->addChild(Walker1::create(type));
        // The position given is that of the left edge, while callers think in centres. The new
        // walker's own centerX() serves as the distance between the two, so it has to be read
        // before the walker is moved.
        walker.setWalkerPosition({centerX - walker.centerX(), kGroundY});
        stepTicks(2);
        return walker;
    }

    // The gun is set first because the reaction and the manner of death follow it. With no damage
    // the walker only flinches, and writing hurtStep last starts that reaction from its beginning.
    static void hit(Walker1& walker, int gun, float damage = 0) {
        State::heroGunType = gun;
        walker.damageByHP(damage);
        walker.hurtStep = 0;
    }
};

// The gain per level rises along the table: 9 from level 1 to 2, 12 a level up to 5, about 20 a
// level up to 10 and 33 up to 20. Level 0 counts as level 1.
TEST(WalkerHP, GrowsFasterEveryFiveLevels) {
    for (auto [level, hp] :
         {std::pair{0, 35.F}, {1, 35.F}, {2, 44.F}, {5, 80.F}, {10, 179.F}, {20, 512.F}, {30, 1025.F}}) {
        EXPECT_EQ(Walker1::walkerHPMax(1, level), hp) << "level " << level;
    }
    EXPECT_EQ(Walker1::walkerHPMax(0, 15), 807.5F);
}

TEST_F(Walkers, WalkToTheHeroFromEitherSideAndStopInReach) {
    const Walker1& fromLeft = addWalker(100, 2);
    const Walker1& fromRight = addWalker(kFarX, 0);
    const float left = fromLeft.centerX();
    const float right = fromRight.centerX();

    WorldScroll::speedX = 1;
    stepTicks(20);
    // The scroll takes 1 a tick from both, so speeds of 3.5 to the right and 1.8 to the left show
    // as +2.5 and -2.8, or +50 and -56 over the 20 ticks.
    EXPECT_NEAR(fromLeft.centerX() - left, 20 * (3.5 - 1), 0.01);
    EXPECT_NEAR(fromRight.centerX() - right, 20 * (-1.8 - 1), 0.01);

    WorldScroll::speedX = 0;
    stepSeconds(6);
    EXPECT_NEAR(fromLeft.centerX(), kHeroX - 78, 2);
    EXPECT_NEAR(fromRight.centerX(), kHeroX + 79, 1);
}

TEST_F(Walkers, StrikeTwiceACycleForTheirTiersDamage) {
    // The levels stand on both sides of the tier edges, where damage can fall: from 245 at level
    // 19 to 196 at 20, and from 385 at 29 to 273 at 30.
    for (auto [level, damage] : {std::pair{1, 42}, {9, 98}, {10, 119}, {19, 245}, {20, 196}, {29, 385}, {30, 273}}) {
        startOver(level);
        addWalker(kBesideHeroX, 0);
        stepSeconds(1.2F);
        // Two cycles of two strikes fit into the 1.2 seconds, so level 1 costs 4 * 42 = 168.
        EXPECT_EQ(damageTaken(), 4 * damage) << "level " << level;
        EXPECT_TRUE(State::isHeroHurt);
    }
}

TEST_F(Walkers, SpareAHeroWhoIsNotToBeHurt) {
    // Each flag is flipped from its starting value, so the test need not know whether set or clear
    // is what protects the hero. startOver() comes before the flip to keep the cases apart.
    for (bool* flag : {&State::isDropGodMode, &State::isKillBoss, &State::isTutorial, &State::heroCanBeAttacked}) {
        startOver();
        *flag = !*flag;
        addWalker(kBesideHeroX);
        stepSeconds(1);
        EXPECT_EQ(damageTaken(), 0);
        EXPECT_FALSE(State::isHeroHurt);
    }
}

TEST_F(Walkers, RollOnlyTheTypesAndVariantsOfTheHerosLevel) {
    struct Case {
        int level;
        std::size_t types;
        /// Of type 1: elite is 1.5, flashing 2 and both 2.5.
        std::set<float> toughness;
    };
    Walker1& walker = addWalker(kFarX);
    for (const Case& c : {Case{1, 1, {1}},
                          {2, 2, {1}},
                          {4, 5, {1}},
                          {5, 5, {1, 1.5}},
                          {10, 5, {1, 1.5, 2}},
                          {11, 5, {1, 1.5, 2, 2.5}}}) {
        State::heroLevel[kMan] = c.level;
        std::set<int> types;
        std::set<float> toughness;
        // The rolls are random, and 400 make it all but certain that whatever is possible turns
        // up. Comparing for equality then catches a missing variant as well as one that comes too
        // early.
        for (int roll = 0; roll < 400; ++roll) {
            walker.setWalkerType();
            types.insert(walker.type);
            // Dividing by the plain maximum leaves the variant's factor: at level 10 an elite has
            // 268.5, and 268.5 / 179 = 1.5. Other types are left out as their maximum may differ.
            if (walker.type == 1) toughness.insert(walker.hp / Walker1::walkerHPMax(1, c.level));
        }
        EXPECT_EQ(types.size(), c.types) << "level " << c.level;
        EXPECT_EQ(toughness, c.toughness) << "level " << c.level;
    }
}

TEST_F(Walkers, ThatStrayComeBackFromTheOtherSide) {
    Walker1& walker = addWalker(kFarX);
    walker.setWalkerPosition({-1210, kGroundY});
    ASSERT_TRUE(stepUntil([&] { return walker.left() != -1210; }));
    EXPECT_TRUE(walker.left() >= 1100 || walker.left() <= -300) << "beyond 2000 it is sent straight back to the left";
    // An ordinary step from -1210 would also satisfy the check for -300 or less, so the distance
    // has to tell a jump from a step.
    EXPECT_GT(std::abs(walker.left() + 1210), 4) << "it only took a step";

    walker.setWalkerPosition({2010, kGroundY});
    ASSERT_TRUE(stepUntil([&] { return walker.left() != 2010; }));
    EXPECT_LE(walker.left(), -300);
}

TEST_F(Walkers, FlinchForAsLongAsTheGunSays) {
    struct Case {
        int gun, lastStep;
        float moved;
    };
    // Each is over 14 ticks, of which it walks the first and those after it has recovered.
    for (const Case& c : {Case{kHandGun, 13, -4 * 2.8F}, {kShotGun, 8, 50 - 7 * 2.8F}, {kAK47, 13, -4 * 2.8F}}) {
        startOver();
        Walker1& walker = addWalker(kFarX);
        const float from = walker.centerX();
        hit(walker, c.gun);
        int lastStep = 0;
        // Two steps in three hold a tick, so 21 steps are the 14 ticks. The highest hurtStep is
        // noted on the way because it turns negative on recovery.
        for (int i = 0; i < 21; ++i, step()) lastStep = std::max(lastStep, walker.hurtStep);
        EXPECT_EQ(lastStep, c.lastStep) << "gun " << c.gun;
        EXPECT_LT(walker.hurtStep, 0);
        EXPECT_NEAR(walker.centerX() - from, c.moved, 0.01) << "gun " << c.gun;
    }
}

TEST_F(Walkers, JerkTheirHeadFromTheFirstPoseAfterTheLast) {
    Walker1& walker = addWalker(kFarX);
    ASSERT_TRUE(stepUntil([] { return shows("w_leg10"); }));
    const engine::Vec2 firstPose = spritesOf("w_head")[0]->position();
    ASSERT_TRUE(stepUntil([] { return shows("w_leg16"); }));

    hit(walker, kHandGun);
    ASSERT_TRUE(stepUntil([&] { return walker.hurtStep == 1; }));
    // The walker has walked on since firstPose was copied, so equal positions mean that the head
    // is placed relative to its body. It was last seen in the pose of w_leg16 and must not be
    // drawn from there.
    EXPECT_EQ(spritesOf("w_head")[0]->position(), firstPose);
    EXPECT_EQ(spritesOf("w_head")[0]->rotation(), 45);
}

TEST_F(Walkers, StayInSightAndRecoverWhenTheGunChangesInMidReaction) {
    for (int hero : {kMan, kVuzoda}) {
        for (int gun = 0; gun < kFirearmCount; ++gun) {
            for (int ticks : {2, 10}) {
                SCOPED_TRACE(testing::Message() << "hero " << hero << ", gun " << gun << ", after " << ticks);
                startOver();
                State::heroType = hero;
                Walker1& walker = addWalker(kFarX);
                hit(walker, gun);
                stepTicks(ticks);
                // The following gun takes over, with the last one wrapping round to 0, while the
                // reaction to the first is still under way.
                State::heroGunType = (gun + 1) % kFirearmCount;
                // 160 steps are about 106 ticks, enough for a frozen walker to thaw. Checking at
                // each step catches even a single one in which no picture of the walker is shown.
                for (int i = 0; i < 160; ++i, step()) {
                    ASSERT_TRUE(shows("w_body") || shows("w_ice01") || shows("w_fire") || shows("w_laser"));
                }
                EXPECT_LT(walker.hurtStep, 0);
                EXPECT_TRUE(shows("w_body"));
            }
        }
    }
}

TEST_F(Walkers, AreHarmlessInTheIceAndThawAfterAHundredTicks) {
    Walker1& walker = addWalker(kBesideHeroX);
    hit(walker, kIceGun);
    stepTicks(20);

    // A shot at the ice chips off two splinters and draws no blood.
    hit(walker, kHandGun);
    stepTicks(2);
    EXPECT_EQ(spritesOf("w_ice_die").size(), 2U);
    EXPECT_FALSE(shows("w_blood"));

    // 20 + 2 + 78 make a hundred ticks with the ice still there, and two more end it. The shot in
    // between has neither broken the ice nor started its time afresh.
    stepTicks(78);
    EXPECT_TRUE(shows("w_ice01"));
    EXPECT_EQ(damageTaken(), 0);

    stepTicks(2);
    EXPECT_TRUE(shows("w_body"));
    EXPECT_FALSE(shows("w_ice01"));
    EXPECT_FALSE(shows("w_blood"));
    EXPECT_EQ(walker.centerX(), kBesideHeroX);
}

TEST_F(Walkers, DieInTheStyleOfTheGunPayOnceAndComeBackOffScreen) {
    struct Case {
        int hero, gun;
        bool* flag;
        const char* picture;
    };
    // The hero counts as well as the gun: kIceGun leaves w_ice_die for kMan but w_diefire007 for
    // kVuzoda. With isOnStick or isDropBomb set, the laser and ice cases fall back to the w_die015
    // of the hand gun.
    for (const Case& c : {Case{kMan, kHandGun, nullptr, "w_die015"},
                          {kMan, kIceGun, nullptr, "w_ice_die"},
                          {kVuzoda, kIceGun, nullptr, "w_diefire007"},
                          {kMan, kLaserGun, nullptr, "w_dielaser007"},
                          {kMan, kLaserGun, &State::isOnStick, "w_die015"},
                          {kMan, kIceGun, &State::isDropBomb, "w_die015"}}) {
        SCOPED_TRACE(c.picture);
        startOver();
        State::heroType = c.hero;
        if (c.flag != nullptr) *c.flag = true;
        Walker1& walker = addWalker(kBesideHeroX);
        // 35 is all the health this walker has, so the shot kills with nothing to spare.
        hit(walker, c.gun, 35);

        ASSERT_TRUE(stepUntil([&] { return shows(c.picture); }, 1));
        EXPECT_TRUE(walker.isDead);
        EXPECT_FALSE(shows("w_body"));
        // A negative dieStep marks the end of the death, by which time the walker has its health
        // back and waits beyond either edge of the 960 wide screen.
        ASSERT_TRUE(stepUntil([&] { return walker.dieStep < 0; }, 3));
        EXPECT_EQ(walker.hp, 35);
        EXPECT_FALSE(walker.isDead);
        EXPECT_TRUE(walker.right() < 0 || walker.left() > 960);
        EXPECT_EQ(State::totalMoney, 10);
        EXPECT_EQ(State::heroExp[c.hero], 4);
        EXPECT_EQ(State::missionKillWalker, 1);
    }
}

TEST_F(Walkers, DieOnlyOnceWhenBurntHoweverFarTheyAreThrown) {
    Walker1& walker = addWalker(kFarX);
    for (int kill = 0; kill < 10; ++kill) {
        // The walker came back somewhere off screen, so each round first returns it to the same
        // spot.
        walker.move(kFarX - walker.centerX(), 0);
        hit(walker, kLaserGun, 35);
        // Long enough for one death and the return; dying a second time in that span would leave
        // isDead set.
        stepSeconds(1.4F);
        ASSERT_FALSE(walker.isDead);
    }
}

TEST_F(Walkers, ShatterWhenShotDeadInTheIce) {
    Walker1& walker = addWalker(kFarX);
    hit(walker, kIceGun);
    stepTicks(10);
    hit(walker, kHandGun, 35);
    ASSERT_TRUE(stepUntil([&] { return walker.isDead; }));
    // The death shows 12 splinters against the 2 of a harmless shot. The ice decides the style
    // here, although the hand gun fired the last shot.
    EXPECT_EQ(spritesOf("w_ice_die").size(), 12U);
    EXPECT_FALSE(shows("w_die"));
}

TEST_F(Walkers, PayMoreAsVariants) {
    for (auto [isElite, isFlashing, coins] : {std::tuple{true, false, 16}, {false, true, 22}, {true, true, 27}}) {
        // No variants are rolled at level 2, so the flags set below are the only ones in play.
        startOver(2);
        Walker1& walker = addWalker(kFarX);
        walker.isElite = isElite;
        walker.isFlashing = isFlashing;
        hit(walker, kHandGun, 1000);
        stepSeconds(0.8F);
        EXPECT_EQ(State::totalMoney, coins);
        EXPECT_EQ(State::achieveMoney, coins);
    }
}

TEST_F(Walkers, LeaveDropsOnlyWhereTheHeroCanGo) {
    struct Case {
        int mode;
        float distance, x;
        bool drops;
    };
    Drop::isTryBattle = true;
    Walker1& walker = addWalker(kFarX);
    // In distance mode the left side at 70 opens once the distance reaches 40, while the right
    // side at 880 is open before that. In battle mode the same distance of 40 does not open the
    // left.
    for (const Case& c : {Case{kBattleMode, 40, 600, true},
                          {kBattleMode, 40, 70, false},
                          {kBossMode, 40, 880, false},
                          {kDistanceMode, 39, 70, false},
                          {kDistanceMode, 39, 880, true},
                          {kDistanceMode, 40, 70, true}}) {
        State::fightMode = c.mode;
        State::missionDistance = c.distance;
        int drops = 0;
        // A drop is a matter of chance, so 30 kills stand for one answer: at least one drop where
        // they are allowed and none elsewhere.
        for (int kill = 0; kill < 30; ++kill) {
            // Cleared before each kill, or an earlier drop would be counted again.
            State::isShowDrop = false;
            walker.move(c.x - walker.centerX(), 0);
            walker.damageByHP(1000);
            stepSeconds(1.2F);
            drops += State::isShowDrop ? 1 : 0;
        }
        EXPECT_EQ(drops > 0, c.drops) << "mode " << c.mode << " at " << c.x;
    }
}

TEST_F(Walkers, LeaveStainsThatSlideWithTheGroundAndVanish) {
    hit(addWalker(kFarX), kHandGun, 35);
    stepSeconds(1.2F);
    const std::vector<engine::Sprite*> stains = spritesOf("w_blood");
    ASSERT_EQ(stains.size(), 6U);
    const engine::Vec2 from = stains[0]->position();

    WorldScroll::speedX = 4;
    stepTicks(10);
    // The same sprite is followed, not looked up again: 10 ticks at a speed of 4 take it 40 to the
    // left, and its height stays.
    EXPECT_NEAR(stains[0]->x(), from.x - 40, 0.01);
    EXPECT_EQ(stains[0]->y(), 165);
    stepSeconds(3);
    EXPECT_FALSE(shows("w_blood"));
}

}  // namespace
}  // namespace ghast::test
