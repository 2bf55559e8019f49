// Whom the guns, the stick and the bomb hit.

#include "battle/actors/DropBomb.h"
#include "support/BattleFixture.h"

namespace ghast::test {
namespace {

using State = FightControl;

// This is far more than the guns take here, so walkers outlive a whole burst and the damage can be
// read off as lost hit points. The bomb takes 100000, which leaves such a walker at -90000, and
// the difference still comes out right.
constexpr float kPlenty = 10000;

class Damage : public BattleFixture {
protected:
    /// Stands sturdy walkers at these distances to the right of the hero.
    static void lineUp(const std::vector<float>& places) {
        for (int i = 0; i < std::ssize(places); ++i) placeWalker(i, places[i]).hp = kPlenty;
    }

    // Reads the walkers in the order lineUp placed them. One that was never given kPlenty would
    // yield a meaningless number.
    static std::vector<float> damageTaken(std::size_t walkers) {
        std::vector<float> taken;
        for (std::size_t i = 0; i < walkers; ++i) taken.push_back(kPlenty - fight().walkers[i]->hp);
        return taken;
    }

    void fireOnce() {
        tapControl(Control::gun);
        stepSeconds(1);
    }
};

TEST_F(Damage, OfEachGunFallsOnItsOwnTargets) {
    struct Case {
        int hero;
        int gun;
        std::vector<float> places;
        std::vector<float> damage;
    };
    // Damage is listed in the order of the places. In the first row the walker at -50 is behind
    // the hero, 100 is nearer than 200, and of the two at 100 the first takes the whole 11. In the
    // first shotgun row the nearest takes 45, the one at 150 a quarter of that, 11.25, and the one
    // at 210 nothing.
    const std::vector<Case> cases{
        {kMan, kHandGun, {-50, 200, 100, 100}, {0, 0, 11, 0}},
        {kMan, kHandGun, {300}, {0}},  // Off the screen.
        {kVuzoda, kHandGun, {100, 150}, {11, 0}},
        {kMan, kAK47, {150, 100}, {0, 45}},
        {kVuzoda, kAK47, {150, 100}, {0, 45}},
        {kMan, kShotGun, {-50, 100, 150, 210}, {0, 45, 11.25F, 0}},
        {kMan, kShotGun, {230, 240}, {45, 0}},
        {kVuzoda, kShotGun, {10, 14, 170, 180}, {0, 45, 45, 0}},
        {kMan, kIceGun, {-20, 20, 190, 210}, {0, 100, 100, 0}},
        {kVuzoda, kIceGun, {-20, 20, 190, 210}, {0, 100, 100, 0}},
        {kMan, kLaserGun, {-20, 20, 290, 310}, {0, 150, 150, 0}},
        {kVuzoda, kLaserGun, {-20, 20, 290, 310}, {0, 150, 150, 0}},
    };
    for (const Case& shot : cases) {
        SCOPED_TRACE(testing::Message() << "hero " << shot.hero << ", gun " << shot.gun);
        startBattle({.hero = shot.hero, .gun = shot.gun, .isQuiet = true});
        lineUp(shot.places);
        fireOnce();
        EXPECT_EQ(damageTaken(shot.places.size()), shot.damage);
        // The battle starts with 500 bullets, and a shot costs one however many walkers it hits.
        EXPECT_EQ(State::bullets(shot.gun), 499);
    }
}

TEST_F(Damage, OfAHeldTriggerRepeatsForAllButTheHandGunAndTheShotGun) {
    struct Case {
        int hero, gun, bulletsInThreeSeconds;
        float damagePerBullet;
    };
    for (const Case& burst : {Case{kMan, kShotGun, 1, 45},
                              {kVuzoda, kShotGun, 1, 45},
                              {kMan, kAK47, 25, 45},
                              {kMan, kIceGun, 13, 100},
                              {kVuzoda, kIceGun, 13, 100},
                              {kMan, kLaserGun, 16, 150}}) {
        SCOPED_TRACE(testing::Message() << "hero " << burst.hero << ", gun " << burst.gun);
        startBattle({.hero = burst.hero, .gun = burst.gun, .isQuiet = true});
        lineUp({100});
        holdFor(Control::gun, 3);
        // The last shots of the burst need this time to land before bullets and damage are
        // compared.
        stepSeconds(1);
        const int used = 500 - State::bullets(burst.gun);
        // A repeating gun may fit one shot more or less into the hold, but a gun that does not
        // repeat must fire exactly once.
        EXPECT_NEAR(used, burst.bulletsInThreeSeconds, burst.bulletsInThreeSeconds > 1 ? 1 : 0);
        EXPECT_NEAR(damageTaken(1)[0] / burst.damagePerBullet, used, burst.gun == kLaserGun ? 1 : 0);
    }
}

TEST_F(Damage, GrowsWithTheGunsLevelAndDoublesUnderAPowerUp) {
    startBattle({.isQuiet = true, .adjust = [] { State::heroHandGunLevel[kMan] = 4; }});
    lineUp({100});
    // Without a place given, the item lies at the hero, and two ticks are enough for him to take
    // it.
    showDrop(Drop::kPowerUp);
    tick(2);
    fireOnce();
    EXPECT_EQ(damageTaken(1)[0], 2 * 20);
}

TEST_F(Damage, OfTheLaserOnAFixedScreenReachesAsFarAsTheHeroIsFromItsEdge) {
    startBattle({.mode = kBattleMode, .gun = kLaserGun, .isQuiet = true});
    State::missionDistance = 50;
    lineUp({190, 210, -340, -360});
    fireOnce();
    // A press of no length still turns the hero. The distance is then set again, so that both
    // shots are fired from 50.
    holdFor(Control::left, 0);
    stepSeconds(0.2F);
    State::missionDistance = 50;
    fireOnce();
    EXPECT_EQ(damageTaken(4), (std::vector<float>{150, 0, 150, 0}));
}

TEST_F(Damage, OfAnAimedShotGoesToTheNearestOfWalkerDogAndBoss) {
    startBattle({.mode = kBossMode, .boss = kSpitterBoss, .isQuiet = true});
    boss().pauseTimers();
    // Centre coordinates count two to a point, so 300 puts the boss 150 points away, between the
    // dog at 100 and the walker at 200.
    boss().move(hero().centerX() + 300 - boss().centerX(), 0);
    const float bossHealth = Boss::bossHP;
    lineUp({200});
    placeDog(100);

    fireOnce();
    EXPECT_LE(dog().hp, 0);
    EXPECT_EQ(Boss::bossHP, bossHealth);
    fireOnce();
    EXPECT_EQ(Boss::bossHP, bossHealth - 11);
    // At 140 points the walker is now nearer than the boss at 150, so the third shot is his.
    // Moving him does not restore his hit points.
    placeWalker(0, 140);
    fireOnce();
    EXPECT_EQ(Boss::bossHP, bossHealth - 11);
    EXPECT_EQ(damageTaken(1)[0], 11);
}

TEST_F(Damage, OfTheCannonShowsAsABlastInFrontOfVuzoda) {
    startBattle({.hero = kVuzoda, .gun = kShotGun, .isQuiet = true});
    tapControl(Control::gun);
    ASSERT_TRUE(stepUntil([] { return isShowing("fire115.png"); }, 1));
    EXPECT_NEAR(showingSprites("fire115.png")[0]->x(), hero().centerX() + 200, 5);
    stepSeconds(0.1F);
    EXPECT_FALSE(isShowing("fire115.png"));
}

TEST_F(Damage, IsNotDealtByAnEmptyGunWhichGivesWayToTheNext) {
    startBattle({.level = 5, .isQuiet = true});
    State::bullets(kHandGun) = 0;
    lineUp({100});
    // The trigger stays down while the guns change, yet the new gun does not go off and the sound
    // plays once.
    holdFor(Control::gun, 1);
    EXPECT_EQ(damageTaken(1)[0], 0);
    EXPECT_EQ(hero().gunType, kShotGun);
    EXPECT_EQ(timesPlayed("m_bullet_out.mp3"), 1);
}

TEST_F(Damage, OfTheStickKnocksWalkersOutOfItsReach) {
    startBattle({.isQuiet = true});
    lineUp({-30, 10, 40, 80});
    tapControl(Control::stick);
    stepSeconds(1);
    // The numbers fit three blows of 8, matching the three sounds: two for the walker at 10 and
    // one for the walker at 40.
    EXPECT_EQ(damageTaken(4), (std::vector<float>{0, 16, 8, 0}));
    EXPECT_EQ(timesPlayed("m_walker_stick.mp3"), 3);
}

TEST_F(Damage, OfTheBombClearsTheScreenAndWoundsTheBoss) {
    startBattle({.mode = kBossMode, .isQuiet = true});
    boss().pauseTimers();
    const float bossHealth = Boss::bossHP;
    // The distance in points from the hero to the middle of the screen, at 480. With the hero at
    // 240 it would be 120, and the walkers would stand at -140, 380 and 390. The blast reaches 260
    // points from the middle but not 270.
    const float middle = (480 - hero().centerX()) / 2;
    lineUp({middle - 260, middle + 260, middle + 270});
    placeDog(200);
    tapControl(Control::bomb);
    stepSeconds(3);
    EXPECT_EQ(damageTaken(3), (std::vector<float>{100000, 100000, 0}));
    EXPECT_LE(dog().hp, 0);
    EXPECT_NEAR(Boss::bossHP, bossHealth * 26 / 30, 0.01F);
    EXPECT_EQ(timesPlayed("m_gun_shotgun1.mp3"), 7);
}

TEST_F(Damage, OfABombAskedForAsTheLastOneEndsFollowsIt) {
    startBattle({.isQuiet = true});
    tapControl(Control::bomb);
    ASSERT_TRUE(stepUntil([] { return !State::isDropBomb; }));
    // The walker arrives after the first bomb is over, so his death belongs to the second one.
    lineUp({100});
    tapControl(Control::bomb);
    // Confirms the case under test: the flag is already down while the old bomb is still counting
    // its steps.
    ASSERT_GE(fight().dropBomb->bombStep, 24);
    stepSeconds(4);
    EXPECT_EQ(State::bombNumber, 1);
    EXPECT_LT(walker().hp, 0);
    EXPECT_EQ(timesPlayed("m_gun_shotgun1.mp3"), 14);
}

}  // namespace
}  // namespace ghast::test
