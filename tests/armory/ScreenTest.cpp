/*
 * Drives the armory screen by taps on fixed places and on picture names, then reads the outcome
 * from the shared game state, the pictures on show and the calls the host received. Most tests set
 * up funds or experience through the function given to enterArmory, tap, and compare the totals
 * before and after. The tutorial test instead starts from launch and walks through the steps in
 * order. Where a test looks at a dialog half closed, it steps a fraction of a second instead of
 * settling.
 */
#include "armory/ArmoryFixture.h"

namespace ghast::test {
namespace {

class Armory : public ArmoryFixture {};

TEST_F(Armory, EachWayToTheBankLeadsThereAndSaysWhichItWas) {
    struct Way {
        // Null means no dialog: the totals themselves are tapped. Otherwise a bomb purchase opens
        // the dialog and this button in it is tapped.
        const char* dialogButton;
        const char* logged;
    };
    for (const Way way : {Way{nullptr, "ClickBuyCoinsGunMenuTotalMoney"},
                          {"reset_yes.png", "ClickBuyCoinsGunMenuLackMoney"},
                          {"totalmoneyback.png", "ClickBuyCoinsGunMenuDialog"},
                          {"gem.png", "ClickBuyCoinsGunMenuDialog"},
                          {"dialogbuycoins.png", "ClickBuyCoinsBuyCoinsBar"}}) {
        SCOPED_TRACE(way.logged);
        enterArmory([] { State::totalGem = 0; });
        tapAndSettle(way.dialogButton ? kBuyBomb : kTotals);
        if (way.dialogButton) tapAndSettle(way.dialogButton);
        EXPECT_TRUE(isInBank());
        EXPECT_EQ(timesLogged(way.logged), 1);
    }
}

TEST_F(Armory, AnOpenDialogBlocksTheScreenUntilItIsRefused) {
    enterArmory([] { State::totalMoney = 50000; });
    const int bombs = State::bombNumber;
    tapAndSettle(kVuzodasHead);
    for (const Vec2 place : {kBuyBomb, kCoinLevelUp, cell(kIceGun)}) tapAndSettle(place);
    // The refusal has to come last, since it closes the dialog that must swallow the taps before
    // it.
    for (const char* frame : {"gun_menu_done.png", "reset_no.png"}) tapAndSettle(frame);
    EXPECT_TRUE(isInArmory());
    EXPECT_FALSE(State::isHiredHero1 || isShowing("unlock_now.png") || isShowing("achieveshadow.png"));
    EXPECT_EQ(State::totalMoney, 50000);
    EXPECT_EQ(State::bombNumber, bombs);

    // The same tap now buys a bomb, which shows that the dialog had stopped it earlier and not a
    // lack of money.
    tapAndSettle(kBuyBomb);
    EXPECT_EQ(State::bombNumber, bombs + 1);
}

TEST_F(Armory, AClosingDialogTakesNoAnswer) {
    for (const bool isHire : {true, false}) {
        SCOPED_TRACE(isHire);
        enterArmory([] {
            State::totalMoney = 50000;
            State::totalGem = 100;
        });
        tapAndSettle(isHire ? kVuzodasHead : cell(kShotGun));
        if (!isHire) tapAndSettle("unlock_now.png");
        tapFrame("reset_yes.png");
        // Long enough for the first answer to count, short enough that the button is still there
        // for a second tap.
        stepSeconds(0.05F);
        tapAndSettle("reset_yes.png");
        EXPECT_TRUE(isInArmory());
        // Hiring costs 20000 coins and the gun 35 gems. Charged twice, they would leave 10000
        // coins or 30 gems.
        EXPECT_EQ(State::totalMoney, isHire ? 30000 : 50000);
        EXPECT_EQ(State::totalGem, isHire ? 100 : 65);
    }
}

TEST_F(Armory, ADialogReopenedWhileClosingOpensWhole) {
    enterArmory([] { State::totalGem = 0; });
    tapAndSettle(kBuyBomb);
    tapFrame("reset_no.png");
    stepSeconds(0.1F);
    ASSERT_LT(showingSprites("lackmoney.png").at(0)->opacity(), kOpaque);
    tapAndSettle(kBuyBomb);
    for (const char* frame : {"missionbackground.png", "lackmoney.png", "reset_yes.png", "reset_no.png"}) {
        EXPECT_EQ(showingSprites(frame).at(0)->opacity(), kOpaque) << frame;
    }
}

TEST_F(Armory, AsksForARatingOnceEitherHeroIsPastLevelThree) {
    for (const auto& [levels, prompts] : {std::pair{PerHero<int>{3, 3}, 0}, {{4, 0}, 1}, {{0, 4}, 1}}) {
        enterArmory([levels = levels] {
            for (const int hero : {kMan, kVuzoda}) State::heroExp[hero] = State::convertLevelToExp(levels[hero]);
        });
        EXPECT_EQ(host.count("showRate"), prompts);
        // Forgets the first prompt, so the count after the restart covers only the second visit.
        host.calls.clear();
        restart();
        goToScene(kArmoryScene);
        EXPECT_EQ(host.count("showRate"), 0);
    }
}

TEST_F(Armory, TheTutorialTakesItsFiveStepsInOrderAndIgnoresEveryOtherTap) {
    constexpr Vec2 kDone{840, 50};
    constexpr std::array kAsked{cell(kHandGun), kBuyBullets, kCoinLevelUp, kBuyBloodBag, kDone};
    constexpr std::array kNeverAsked{cell(kShotGun), cell(kStick), kVuzodasHead, kTotals, kGemLevelUp, kBuyBomb};
    launch();
    tapAndSettle(Vec2{90, 520});
    settle();

    int step = kTutorialSelectGun;
    for (const Vec2 asked : kAsked) {
        SCOPED_TRACE(step);
        const std::pair funds{State::totalMoney, State::totalGem};
        sounds.clear();
        for (const Vec2 place : kNeverAsked) tap(place);
        for (const Vec2 place : kAsked) {
            // The places of earlier and later steps must be as dead as those never asked for.
            if (place != asked) tap(place);
        }
        settle();
        ASSERT_TRUE(isInArmory() && isShowing(formatText("tutoria%d.png", step)));
        EXPECT_EQ(std::pair(State::totalMoney, State::totalGem), funds);
        EXPECT_TRUE(sounds.empty());

        tapAndSettle(asked);
        ASSERT_EQ(State::tutorailStep, ++step);
    }
    EXPECT_TRUE(isShowing("menu_map.png") && isShowing("tutoria6.png"));
    // That is 1100 coins and 6 gems: each purchase was paid once.
    EXPECT_EQ(std::pair(State::totalMoney, State::totalGem), std::pair(3000 - 100 - 1800, 10 - 4));
    EXPECT_EQ(timesLogged("BuyBlood"), 0);
}

}  // namespace
}  // namespace ghast::test
