/*
 * Tests what the armory sells: levels, bullets, blood bags, bombs and locked guns. The two price
 * tests run each row twice, with exactly the price and with one less, and look again after a
 * restart at what was paid and gained. The other tests cover the top level, the stick without
 * bullets and the place of the burst.
 */
#include "armory/ArmoryFixture.h"

namespace ghast::test {
namespace {

class Purchases : public ArmoryFixture {};

TEST_F(Purchases, EachTakesExactlyItsPriceAndIsKeptAcrossARestart) {
    struct Purchase {
        int hero;
        int gun;
        Vec2 button;
        // The purse and the thing bought are references into the game's state, so a row can set
        // its funds and read the result after the restart.
        int& purse;
        int price;
        int& bought;
        int gain;
        const char* logged;
    };
    int& coins = State::totalMoney;
    int& gems = State::totalGem;
    // The return type is spelled out because a plain lambda would return a copy, and the row could
    // not refer to the level itself.
    const auto level = [](int hero, int gun) -> int& { return State::gunLevel(hero, gun); };
    const std::vector<Purchase> purchases{
        {kMan, kHandGun, kCoinLevelUp, coins, 1800, level(kMan, kHandGun), 1, "ManHandGunLevelUpTo: 2"},
        {kMan, kShotGun, kGemLevelUp, gems, 7, level(kMan, kShotGun), 1, "ManShotGunLevelUpToUseGem: 2"},
        {kMan, kIceGun, kCoinLevelUp, coins, 12000, level(kMan, kIceGun), 1, "ManIceGunLevelUpTo: 2"},
        {kMan, kStick, kCoinLevelUp, coins, 1200, level(kMan, kStick), 1, "ManStickLevelUpTo: 2"},
        {kVuzoda, kAK47, kCoinLevelUp, coins, 6000, level(kVuzoda, kAK47), 1, "VuzodaAK47LevelUpTo: 2"},
        {kVuzoda, kLaserGun, kGemLevelUp, gems, 35, level(kVuzoda, kLaserGun), 1, "VuzodaLaserGunLevelUpToUseGem: 2"},
        {kMan, kHandGun, kBuyBullets, coins, 100, State::bulletValue[0], 20, nullptr},
        {kVuzoda, kAK47, kBuyBullets, coins, 150, State::bulletValue[7], 25, nullptr},
        {kMan, kHandGun, kBuyBloodBag, gems, 4, State::bloodNumber, 1, "BuyBlood"},
        {kMan, kHandGun, kBuyBomb, gems, 3, State::bombNumber, 1, "BuyBomb"},
    };
    for (const Purchase& purchase : purchases) {
        for (const bool canPay : {true, false}) {
            SCOPED_TRACE(testing::Message() << "price " << purchase.price << ", can pay " << canPay);
            // For a price of 1800 the funds are 1800 or 1799.
            const int funds = purchase.price - (canPay ? 0 : 1);
            enterArmory([&] {
                State::isHiredHero1 = true;
                State::heroType = purchase.hero;
                // Level 20 is what the laser gun needs, the highest of the guns bought here, so no
                // row meets a lock.
                State::heroExp[purchase.hero] = State::convertLevelToExp(20);
                purchase.purse = funds;
            });
            // Read once the game has started with this row's setup, so the difference is the
            // purchase alone.
            const int before = purchase.bought;
            tapAndSettle(cell(purchase.gun));
            tapAndSettle(purchase.button);
            EXPECT_EQ(isToldOfLack(), !canPay);
            // Bullets have no text in the table, so their log is not checked.
            if (purchase.logged) {
                EXPECT_EQ(timesLogged(purchase.logged), canPay ? 1 : 0);
            }

            restart();
            EXPECT_EQ(purchase.purse, canPay ? 0 : funds);
            EXPECT_EQ(purchase.bought - before, canPay ? purchase.gain : 0);
        }
    }
}

TEST_F(Purchases, AGunRisesToLevelThirtyAndNoFurther) {
    enterArmory([] {
        State::heroHandGunLevel[kMan] = 29;
        State::totalMoney = 100000;
        State::totalGem = 500;
    });
    for (const char* text : {"95 ; 98", "$ 19200", "$ 23"}) EXPECT_TRUE(isShowingText(text)) << text;

    // The first tap costs 19200 coins and reaches level 30; the second coin tap and the gem tap
    // must take nothing, which leaves 80800 coins and 500 gems.
    for (const Vec2 button : {kCoinLevelUp, kCoinLevelUp, kGemLevelUp}) tapAndSettle(button);
    EXPECT_EQ(State::heroHandGunLevel[kMan], 30);
    EXPECT_TRUE(isShowingText("98") && isShowingText("80800") && isShowingText("500"));

    tapAndSettle(cell(kHandGun));
    EXPECT_FALSE(isShowing("gun_level_up.png"));
}

TEST_F(Purchases, TheStickTakesNoBullets) {
    enterArmory();
    // A copy of the whole array, so a change to any gun's bullets would show.
    const auto bullets = State::bulletValue;
    const int coins = State::totalMoney;
    tapAndSettle(cell(kStick));
    tapAndSettle(kBuyBullets);
    EXPECT_EQ(State::bulletValue, bullets);
    EXPECT_EQ(State::totalMoney, coins);
}

TEST_F(Purchases, ALockedGunIsUnlockedForExactlyItsGems) {
    struct Unlock {
        int hero;
        int gun;
        int gems;
        const char* picture;
        const char* requirement;
        const char* logged;
    };
    for (const Unlock unlock : {Unlock{kMan, kShotGun, 35, "g_shot.png", "g_level5.png", "ManCoinsUnlockGun: 1"},
                                {kMan, kIceGun, 300, "g_icegungun.png", "g_level15.png", "ManCoinsUnlockGun: 3"},
                                {kVuzoda, kAK47, 120, "g_ak472.png", "g_level10.png", "VuzodaCoinsUnlockGun: 2"},
                                {kVuzoda, kLaserGun, 600, "g_laser.png", "g_level20.png", "VuzodaCoinsUnlockGun: 4"}}) {
        for (const bool canPay : {true, false}) {
            SCOPED_TRACE(testing::Message() << unlock.logged << ", can pay " << canPay);
            const int funds = unlock.gems - (canPay ? 0 : 1);
            enterArmory([&] {
                State::isHiredHero1 = unlock.hero == kVuzoda;
                State::heroType = unlock.hero;
                State::totalGem = funds;
            });
            tapAndSettle(cell(unlock.gun));
            EXPECT_TRUE(isShowing(unlock.picture) && isShowing(unlock.requirement));
            // Tapping a locked gun shows it without choosing it.
            EXPECT_EQ(State::heroGunType, kHandGun);

            tapAndSettle("unlock_now.png");
            tapAndSettle("reset_yes.png");
            EXPECT_EQ(isToldOfLack(), !canPay);
            EXPECT_EQ(timesLogged(unlock.logged), canPay ? 1 : 0);
            // The cell's picture has the default colour only once its gun is unlocked.
            EXPECT_EQ(showingSprites(kGunShelf[unlock.gun].cellPicture[unlock.hero]).at(0)->color() == Color{}, canPay);

            restart();
            EXPECT_EQ(State::heroType, unlock.hero);
            EXPECT_EQ(State::totalGem, canPay ? 0 : funds);
            EXPECT_EQ(State::isHeroGunUnlock[heroGunSlot(unlock.hero, unlock.gun)], canPay);
            // Buying the ice gun also ends its trial; buying the AK47 or the laser gun leaves
            // theirs untouched.
            EXPECT_EQ(State::triedIce, canPay && unlock.gun == kIceGun ? kTrialOver : kNeverTried);
            EXPECT_TRUE(State::triedAk47 == kNeverTried && State::triedLaser == kNeverTried);
        }
    }
}

TEST_F(Purchases, TheBurstShinesOverTheGunThatRose) {
    enterArmory([] { State::isHiredHero1 = true; });
    tapAndSettle(cell(kStick));
    tapAndSettle(kVuzodasHead);
    tap(kCoinLevelUp);
    // A short step, because a settle would outlast the burst, as the last check shows.
    stepSeconds(0.2F);
    EXPECT_EQ(showingSprites("gunlevelupstar.png").at(0)->position(), scpInScene(38.5F, 144));
    settle();
    EXPECT_FALSE(isShowing("gunlevelupstar.png"));
}

}  // namespace
}  // namespace ghast::test
