/*
 * Checks what dropped items do, from how they are chosen to how they are picked up or fade. An
 * item is either shown directly with a known type, or rolled by raising the same shared flag and
 * position that a dying walker leaves, and then the game picks the type. Two ticks are enough for
 * a roll to appear and for an item at the hero to be taken. A battle has one Drop object that is
 * used again and again, and while it is showing a new roll is ignored.
 */
#include <set>

#include "support/BattleFixture.h"

namespace ghast::test {
namespace {

using State = FightControl;

class Drops : public BattleFixture {
protected:
    static Drop& drop() { return *fight().drop; }

    // A failed assertion here ends only this helper, and the calling test goes on.
    static void pickUp(Drop::Type type) {
        showDrop(type);
        tick(2);
        ASSERT_FALSE(drop().isShowing);
    }

    /// Leaves an item as a dying walker does.
    static void rollDrop(float pointsRightOfHero) {
        State::isShowDrop = true;
        // Centre coordinates count two to a point, so 150 points become 300.
        State::showDropPosition = hero().centerX() + 2 * pointsRightOfHero;
        tick(2);
    }
};

TEST_F(Drops, OfBulletsFillTheirOwnGun) {
    struct Case {
        int hero;
        Drop::Type type;
        int gun;
    };
    for (auto [heroIndex, type, gun] : {Case{kMan, Drop::kHandGunBullets, kHandGun},
                                        {kVuzoda, Drop::kHandGunBullets, kHandGun},
                                        {kMan, Drop::kShotGunBullets, kShotGun},
                                        {kVuzoda, Drop::kAK47Bullets, kAK47},
                                        {kMan, Drop::kIceBullets, kIceGun},
                                        {kVuzoda, Drop::kCannonBullets, kShotGun},
                                        {kVuzoda, Drop::kFlameBullets, kIceGun}}) {
        startBattle({.hero = heroIndex, .bullets = 0, .isQuiet = true});
        pickUp(type);
        // Starts with zero for both heroes and all guns, so the comparison also proves that no
        // other gun gained a bullet.
        PerHeroGun<int> expected{};
        // Bullets for the ice gun's slot are always 10, whatever amount the item carries and its
        // label shows.
        expected[heroGunSlot(heroIndex, gun)] = gun == kIceGun ? 10 : drop().bulletAmount;
        EXPECT_EQ(State::bulletValue, expected) << "type " << type;

        const std::string label = "plus" + std::to_string(drop().bulletAmount) + ".png";
        EXPECT_TRUE(isShowing(label));
        stepSeconds(1.5F);
        EXPECT_FALSE(isShowing(label));
    }
}

TEST_F(Drops, HealProtectAndExplode) {
    startBattle({.isQuiet = true});
    State::currentHP() = 600;
    // Each heal gives 250 but stops at 1000: 600 becomes 850, and then 1000 instead of 1100.
    for (const float healed : {850.F, 1000.F}) {
        pickUp(Drop::kHeal);
        EXPECT_EQ(State::currentHP(), healed);
    }
    State::dropGodModeTime = 90;
    pickUp(Drop::kGodMode);
    pickUp(Drop::kBomb);
    stepSeconds(5);
    EXPECT_TRUE(State::isDropGodMode);
    EXPECT_EQ(timesPlayed("m_gun_shotgun1.mp3"), 7);
}

TEST_F(Drops, AreRolledFromWhatTheHerosLevelAllows) {
    struct Case {
        int hero, level;
        std::set<int> supplies;
    };
    for (auto [heroIndex, level, expected] :
         {Case{kMan, 4, {0, 1}}, {kMan, 10, {0, 1, 2, 3}}, {kVuzoda, 5, {0, 1, 5}}, {kVuzoda, 30, {0, 1, 3, 5, 6}}}) {
        startBattle({.level = level, .hero = heroIndex, .isQuiet = true});
        std::set<int> rolled;
        // Two hundred rolls make it very unlikely that an allowed type never turns up. With eight
        // equally likely types the chance would be far below one in a million.
        for (int i = 0; i < 200; ++i) {
            // An item that still counts as showing would block the next roll.
            drop().isShowing = false;
            rollDrop(150);
            rolled.insert(drop().dropType);
        }
        expected.insert({Drop::kGodMode, Drop::kPowerUp, Drop::kBomb});
        EXPECT_EQ(rolled, expected) << "level " << level;
    }
}

TEST_F(Drops, LieInTheWorldOneAtATimeUntilTheHeroWalksOverThem) {
    startBattle({.isQuiet = true});
    showDrop(Drop::kPowerUp, 150);
    // This one would lie right at the hero, but it is ignored because the power-up is still on the
    // ground.
    rollDrop(0);
    EXPECT_EQ(drop().dropType, Drop::kPowerUp);
    hold(Control::right);
    stepSeconds(0.9F);
    EXPECT_FALSE(State::isDropPowerUp);
    stepSeconds(0.3F);
    EXPECT_TRUE(State::isDropPowerUp);
}

TEST_F(Drops, FadeAfterTenSecondsWithoutTakingTheNextWithThem) {
    startBattle({.isQuiet = true});
    showDrop(Drop::kPowerUp, 150);
    stepSeconds(9.9F);
    EXPECT_TRUE(drop().isShowing);
    stepSeconds(0.2F);
    EXPECT_FALSE(drop().isShowing);
    // The item no longer counts as showing, but its picture is still fading. The next item appears
    // during that fade and must keep full opacity.
    ASSERT_TRUE(isShowing("droppower.png"));

    showDrop(Drop::kGodMode, 150);
    stepSeconds(1);
    ASSERT_TRUE(isShowing("dropgodmode.png"));
    EXPECT_EQ(showingSprites("dropgodmode.png")[0]->opacity(), 255);
    stepSeconds(10);
    EXPECT_FALSE(isShowing("dropgodmode.png"));
}

TEST_F(Drops, LendTheManAGunForOneBattle) {
    struct Case {
        int level, gun, bullets;
    };
    for (auto [level, gun, bullets] : {Case{3, kAK47, 300}, {5, kIceGun, 100}, {7, kLaserGun, 100}}) {
        SCOPED_TRACE(level);
        startBattle({.level = level, .isQuiet = true});
        // At these levels the man's first roll hands him a gun instead of leaving an ordinary
        // item.
        rollDrop(0);
        EXPECT_EQ(hero().gunType, gun);
        EXPECT_EQ(State::bullets(gun), bullets);
        stepSeconds(4);
        EXPECT_TRUE(isShowing("pickgun.png"));
        stepSeconds(2);
        EXPECT_FALSE(isShowing("pickgun.png"));
        EXPECT_FALSE(Drop::isTryBattle);

        State::missionKillWalker = State::targetKill;
        tick();
        // What was saved at the victory must not include the loan: the gun is locked again and
        // holds 10 bullets.
        restart();
        EXPECT_FALSE(State::isHeroGunUnlock[gun]);
        EXPECT_EQ(State::bullets(gun), 10);
        goToScene(kBattleScene);
        EXPECT_FALSE(Drop::isTryBattle);
    }
    startBattle({.level = 3, .hero = kVuzoda});
    EXPECT_FALSE(Drop::isTryBattle);
}

}  // namespace
}  // namespace ghast::test
