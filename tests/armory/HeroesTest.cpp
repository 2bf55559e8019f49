/*
 * Tests hiring Vuzoda, switching between the two heroes, and carrying the choice into a battle.
 * Each test prepares FightControl through enterArmory, taps through the armory and then looks at
 * the state, and mostly at the pictures shown as well. Where a result has to last, the test
 * restarts the game before it looks.
 */
#include "armory/ArmoryFixture.h"
#include "battle/actors/Hero1.h"
#include "core/Credits.h"

namespace ghast::test {
namespace {

class Heroes : public ArmoryFixture {};

TEST_F(Heroes, VuzodaIsHiredForExactlyHerPrice) {
    // The price itself and one coin less, to pin the limit from both sides.
    for (const auto& [coins, isHired] : {std::pair{20000, true}, {19999, false}}) {
        SCOPED_TRACE(coins);
        enterArmory([coins = coins] {
            State::totalMoney = coins;
            State::heroExp[kMan] = State::convertLevelToExp(3);
            // Hiring sets these bullets to 10, so a 77 left over shows that the hire did not go
            // through.
            State::bulletValue[heroGunSlot(kVuzoda, kIceGun)] = 77;
        });
        tapAndSettle(kVuzodasHead);
        EXPECT_TRUE(isShowing("buyheroword.png"));
        tapAndSettle("reset_yes.png");
        EXPECT_EQ(isToldOfLack(), !isHired);
        EXPECT_EQ(isShowing("gun_menu_pao.png"), isHired);
        EXPECT_EQ(timesLogged("HireVuzoda, Manlevel: 3"), isHired ? 1 : 0);

        restart();
        EXPECT_EQ(State::isHiredHero1, isHired);
        EXPECT_EQ(State::totalMoney, isHired ? 0 : coins);
        EXPECT_EQ(State::bulletValue[heroGunSlot(kVuzoda, kIceGun)], isHired ? 10 : 77);
    }
}

// With enough coins yes would pay for her again; with too few it would send the player to the bank for her.
TEST_F(Heroes, AHireThatAFirstPurchaseAnsweredWhileTheDialogStoodOnlySwitches) {
    // One sum covers the price of 20000 and the other does not; in both cases the coins must stay
    // as they are.
    for (const int coins : {25000, 5000}) {
        SCOPED_TRACE(coins);
        enterArmory([coins] {
            State::totalMoney = coins;
            State::heroExp[kMan] = State::convertLevelToExp(3);
            State::bulletValue[heroGunSlot(kVuzoda, kIceGun)] = 77;
        });
        tapAndSettle(kVuzodasHead);
        ASSERT_TRUE(isShowing("buyheroword.png"));
        // The purchase hires her while the dialog is still open, which leaves its yes button with
        // nothing to sell.
        paySuccess(1);
        ASSERT_TRUE(State::isHiredHero1);

        tapAndSettle("reset_yes.png");
        EXPECT_EQ(State::heroType, kVuzoda);
        EXPECT_TRUE(isShowing("gun_menu_pao.png"));
        EXPECT_FALSE(isToldOfLack());
        EXPECT_EQ(State::totalMoney, coins);
        EXPECT_EQ(State::bulletValue[heroGunSlot(kVuzoda, kIceGun)], 77);
        EXPECT_EQ(timesLogged("HireVuzoda, Manlevel: 3"), 0);

        tapAndSettle("gun_menu_done.png");
        restart();
        EXPECT_EQ(State::totalMoney, coins);
        EXPECT_EQ(State::bulletValue[heroGunSlot(kVuzoda, kIceGun)], 77);
    }
}

TEST_F(Heroes, OnlyTheOtherHeadSwitchesAndEachHeroKeepsTheirOwnUnlocks) {
    enterArmory([] {
        State::isHiredHero1 = true;
        State::heroExp = {State::convertLevelToExp(20), State::convertLevelToExp(4)};
    });
    const auto cardScale = [](const char* frame) { return showingSprites(frame).at(0)->parent()->scaleX(); };
    // Vuzoda's head comes twice in a row to show that tapping the hero already chosen changes
    // nothing.
    for (const auto& [head, hero] :
         {std::pair{kMansHead, kMan}, {kVuzodasHead, kVuzoda}, {kVuzodasHead, kVuzoda}, {kMansHead, kMan}}) {
        tapAndSettle(head);
        EXPECT_EQ(State::heroType, hero);
        EXPECT_EQ(cardScale("gun_menu_head0.png"), hero == kMan ? 1.3F : 0.7F);
        EXPECT_EQ(cardScale("gun_menu_head1.png"), hero == kMan ? 0.7F : 1.3F);
        for (const ShelvedGun& gun : kGunShelf) EXPECT_TRUE(isShowing(gun.cellPicture[hero])) << gun.name;
        tapAndSettle(cell(kShotGun));
        // The shotgun needs level 5: the man is at 20, and Vuzoda at 4 is one short.
        EXPECT_EQ(isShowing("unlock_now.png"), hero == kVuzoda);
    }
}

TEST_F(Heroes, TheChosenHeroAndGunArriveInTheBattle) {
    // At level 10 Vuzoda has the AK47 but not the laser gun, which needs 20, so the shotgun tapped
    // before it stays chosen. After the stick the battle is expected to start with the hand gun.
    for (const auto& [chosen, carried] : {std::pair{kAK47, kAK47}, {kLaserGun, kShotGun}, {kStick, kHandGun}}) {
        SCOPED_TRACE(chosen);
        enterArmory([] {
            State::isHiredHero1 = true;
            State::heroExp[kVuzoda] = State::convertLevelToExp(10);
        });
        for (const Vec2 place : {kVuzodasHead, cell(kShotGun), cell(chosen)}) tapAndSettle(place);
        tapAndSettle("gun_menu_done.png");
        ASSERT_TRUE(isShowing("menu_map.png"));

        State::fightMode = kKillMode;
        goToScene(kBattleScene);
        EXPECT_EQ(State::hero->withGunType(), carried);
        EXPECT_EQ(State::heroType, kVuzoda);
        restart();
        EXPECT_EQ(State::heroType, kVuzoda);
    }
}

}  // namespace
}  // namespace ghast::test
