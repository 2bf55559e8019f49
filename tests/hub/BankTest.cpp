/*
 * Visits the bank as a player would and compares balances, pictures and calls to the host. The
 * fixture plays the store: a checkout call is answered at once with a successful payment, so a tap
 * on a pack credits it before the next line runs. Promotions and the first purchase offer are set
 * up in the save before the bank is entered.
 */
#include "core/Credits.h"
#include "hub/HubFixture.h"

namespace ghast::test {
namespace {

class Bank : public HubFixture {
protected:
    /// Walks in from the hub, to a host whose store sells at once.
    void enterBank(const Setup& setUp) {
        launchPastTutorial(setUp);
        host.onCall = [](const std::string& call) {
            constexpr std::string_view kCheckout = "checkoutAction(";
            // The pack's number follows the bracket, and stoi stops at the first character that is
            // not a digit.
            if (call.starts_with(kCheckout)) paySuccess(std::stoi(call.substr(kCheckout.size())));
        };
        tapAndWait("exchange.png");
    }
};

TEST_F(Bank, LetsAPlayerWhoRanOutOfMoneyBackIntoTheTutorial) {
    launch();
    FightControl::tutorailStep = kTutorialLeaveArmory;
    goToScene(kBankScene);
    // The first purchase offer has to go first, as it blocks the back button.
    tapAndWait("slot_close.png");
    tapAndWait("coins_back.png");
    EXPECT_TRUE(isShowing("tutoria5.png"));
}

TEST_F(Bank, EachPackCreditsItsAmountAndWhatThePromotionsBadgeSays) {
    struct Promotion {
        int startDate;
        int ratio;
        int badge;
        int percent;
    };
    constexpr std::array kAmounts{20000, 40, 60000, 120, 300000, 600, 600000, 1200};
    // A ratio of 9 has no badge of its own and is treated as 3, that is 130 percent.
    for (const Promotion promotion :
         {Promotion{0, 0, 0, 100}, {date, 5, 5, 150}, {date, 7, 7, 170}, {date, 9, 3, 130}}) {
        SCOPED_TRACE(promotion.percent);
        enterBank([&] {
            // Otherwise the first purchase offer would cover the packs.
            State::isFirstPurchase = false;
            State::promotionStartDate = promotion.startDate;
            State::promotionRatio = promotion.ratio;
        });
        for (const int badge : {3, 5, 7}) {
            EXPECT_EQ(showingSprites(formatText("promotionratio%d.png", badge)).size(),
                      badge == promotion.badge ? 8 : 0);
        }
        for (int pack = 0; pack < 8; ++pack) {
            // Refers to the live balance, while before is a copy. Pack 1 at 170 percent adds 40 *
            // 170 / 100 = 68 gems.
            const int& purse = pack % 2 == 0 ? State::totalMoney : State::totalGem;
            const int before = purse;
            tapFrame(formatText("exchange%d.png", pack));
            EXPECT_EQ(purse - before, kAmounts[pack] * promotion.percent / 100) << "pack " << pack;
        }
        tapAndWait("coins_back.png");
        EXPECT_TRUE(isInHub());
        EXPECT_EQ(isShowing("promotion.png"), promotion.badge != 0);
    }
}

TEST_F(Bank, TheFirstPurchaseOfferBlocksItUntilClosedAndEndsWithAPurchase) {
    for (const auto& [isHired, offer] :
         {std::pair{false, "firstpurchase_vuzoda.png"}, {true, "firstpurchase_money.png"}}) {
        // The host outlives the loop's rounds, so its calls would add up.
        host.calls.clear();
        enterBank([isHired = isHired] { State::isHiredHero1 = isHired; });
        EXPECT_TRUE(isShowing(offer));
        // These lie under the offer and must do nothing: no purchase, no offer wall and no way
        // out.
        for (const char* button : {"exchange4.png", "exchangefree.png", "coins_back.png"}) tapAndWait(button);
        EXPECT_TRUE(isInBank() && State::isFirstPurchase);
        EXPECT_EQ(host.count("showOfferWall"), 0);

        tapFrame("freebuttonitem.png");
        tapFrame("slot_close.png");
        EXPECT_FALSE(isShowing(offer) || isShowing("freebuttonitem.png"));
        tapFrame("exchangefree.png");
        // One call came from the offer's own free button, the other from the bank's once the offer
        // was closed.
        EXPECT_EQ(host.count("showOfferWall"), 2);

        tapFrame("exchange4.png");
        tapAndWait("coins_back.png");
        tapAndWait("exchange.png");
        EXPECT_TRUE(isInBank());
        EXPECT_FALSE(isShowing("slot_close.png"));
    }
}

}  // namespace
}  // namespace ghast::test
