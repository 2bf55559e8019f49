/*
 * Runs a dog on an empty scene against a hero who is only a position and hit points. The tests
 * place a dog, let time pass or hit it, then read its position and hit points, the shared
 * FightControl state and the names of the visible frames. Starting over resets that state and the
 * scroll speed, so a test changes them only after it has placed its dog.
 */
#include "EnemyFixture.h"
#include "battle/actors/Dog.h"

namespace ghast::test {
namespace {

class TheDog : public EnemyFixture {
protected:
    static constexpr float kFarX = 900;

    // The default is level 2 because at level 1 the dog hardly moves by itself. The next call
    // replaces the scene, so the reference should not be used beyond it.
    Dog& startWithDog(float x, int level = 2) {
        startOver(level);
        Dog& dog = *scene->addChild(Dog::create());
        dog.setDogPosition({x, kGroundY});
        return dog;
    }
};

TEST_F(TheDog, RunsAtTheHeroExceptAtLevelOneAndInTheTutorial) {
    for (auto [level, isTutorial, moved] : {std::tuple{2, false, -80}, {1, false, -8}, {2, true, 0}}) {
        const Dog& dog = startWithDog(kFarX, level);
        State::isTutorial = isTutorial;
        // Has to follow startWithDog, which sets the speed back to 0.
        WorldScroll::speedX = 4;
        stepTicks(10);
        EXPECT_EQ(dog.centerX() - kFarX, moved) << "level " << level;
    }
}

TEST_F(TheDog, BitesOnceALoopUntilTheMissionIsOver) {
    startWithDog(kHeroX + 20);
    ASSERT_TRUE(stepUntil([] { return State::isHeroHurt; }, 0.25F));
    stepSeconds(1.5F);
    // Eleven bites of 20 make 220, about one every 0.15 seconds, the first one included.
    EXPECT_EQ(damageTaken(), 11 * 20);

    // A bite of 20 must stop at 0 and not go on to -15.
    State::currentHP() = 5;
    stepSeconds(0.15F);
    EXPECT_EQ(State::currentHP(), 0);

    State::currentHP() = kHeroHP;
    State::isMissionOver = true;
    stepSeconds(1);
    EXPECT_EQ(damageTaken(), 0);
}

TEST_F(TheDog, RunsAfterAHeroWhoLeavesOnceItHasRecoveredBesideHim) {
    Dog& dog = startWithDog(kHeroX);
    stepSeconds(0.5F);
    dog.damageDogByHP(1, Dog::kPlainHit);
    stepSeconds(0.5F);
    State::heroCenterX = 0;
    stepSeconds(0.2F);
    EXPECT_TRUE(shows("d_walk"));
}

TEST_F(TheDog, IsKnockedBackUnlessFrozen) {
    Dog& dog = startWithDog(kFarX);
    EXPECT_FALSE(dog.damageDogByHP(1, Dog::kKnockBackHit));
    EXPECT_EQ(dog.centerX(), kFarX + 20);

    dog.damageDogByHP(1, Dog::kIceHit);
    stepSeconds(1);
    dog.damageDogByHP(1, Dog::kKnockBackHit);
    EXPECT_EQ(spritesOf("w_ice_die").size(), 2U);
    stepSeconds(1.9F);
    EXPECT_EQ(dog.centerX(), kFarX + 20);
    // The ice is still there 4 seconds after the ice hit, 3 after the later blow, and is gone 0.2
    // seconds on.
    stepSeconds(1.1F);
    EXPECT_TRUE(shows("d_ice"));
    stepSeconds(0.2F);
    EXPECT_TRUE(shows("d_walk"));
}

TEST_F(TheDog, DiesByTheKindOfHitPaysOnceAndComesBackFromFarAway) {
    for (auto [kind, picture, seconds] : {std::tuple{Dog::kSpreadHit, "d_die06", 1.6F},
                                          {Dog::kFireHit, "w_diefire007", 1.6F},
                                          {Dog::kIceHit, "w_ice_die", 1.6F},
                                          {Dog::kLaserHit, "w_dielaser007", 2.4F}}) {
        SCOPED_TRACE(picture);
        Dog& dog = startWithDog(kFarX);
        // The power-up doubles the hit, so 5 is enough for the dog's 10 hit points.
        State::isDropPowerUp = true;
        EXPECT_TRUE(dog.damageDogByHP(5, kind));
        stepSeconds(0.7F);
        EXPECT_TRUE(shows(picture));
        EXPECT_TRUE(dog.damageDogByHP(5, Dog::kPlainHit));

        // With the 0.7 seconds above this stops 0.05 short of the return. For 1.6 the checks fall
        // at 1.55 and 1.75 seconds.
        stepSeconds(seconds - 0.75F);
        EXPECT_EQ(dog.hp, 0);
        stepSeconds(0.2F);
        EXPECT_EQ(dog.hp, 10);
        EXPECT_GT(dog.centerX(), 3500);
        EXPECT_TRUE(shows("d_walk"));
        EXPECT_EQ(State::totalMoney, 16);
        EXPECT_EQ(State::missionKillWalker, 1);
    }
}

}  // namespace
}  // namespace ghast::test
