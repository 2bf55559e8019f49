/*
 * Tests the slot machine by betting on its reels and comparing what the purse gains with the
 * picture that stops in the centre. A prize is one signed number throughout, positive for coins
 * and negative for gems. The player's count of spins, the date and the purse are set beforehand,
 * since they decide the odds, the free spins and whether a bet can be paid.
 */
#include <map>
#include <set>

#include "hub/HubFixture.h"
#include "hub/SlotTables.h"

namespace ghast::test {
namespace {

class SlotMachine : public HubFixture {
protected:
    /// On a day whose free spins are spent.
    void openWith(int coins, int gems) {
        launchPastTutorial([&] {
            State::totalMoney = coins;
            State::totalGem = gems;
            State::lastFreeDate = date;
        });
        tapAndWait(kSlotSpot);
    }

    static void bet(int reel) { tapFrame(formatText("slot_button%d0.png", reel)); }

    void waitForPayout() {
        // Waits for the count of payout sounds to rise, not for a sound as such, so earlier
        // payouts do not end the wait. Call it between the bet and its payout.
        const int payouts = timesPlayed("m_slot_add_coins.mp3");
        ASSERT_TRUE(stepUntil([&] { return timesPlayed("m_slot_add_coins.mp3") > payouts; }));
    }

    static int centrePicture(int reel) {
        for (int picture = 0; picture < kPrizeCount; ++picture) {
            for (const Sprite* cell : showingSprites(formatText("roll_cell%d%d.png", reel, picture))) {
                if (std::abs(cell->y()) < 1) return picture;
            }
        }
        // No prize has this index, so a reel read while no cell is centred cannot pass for a win.
        return -1;
    }

    /// Plays the player's `number`th spin, and answers what it paid: coins, or gems as a negative number.
    int spin(int reel, int number) {
        // The bet counts itself, so the 20th spin starts from 19.
        State::slotTimes = number - 1;
        bet(reel);
        // Read after the bet has taken its stake, so the difference is the prize alone: 300 coins
        // give 300, and 5 gems give -5.
        const int coins = State::totalMoney;
        const int gems = State::totalGem;
        waitForPayout();
        const int paid = (State::totalMoney - coins) - (State::totalGem - gems);
        EXPECT_EQ(paid, slotData[reel].at(centrePicture(reel)));
        return paid;
    }

    std::set<int> prizesOf(int reel, int number, int spins) {
        std::set<int> prizes;
        for (int i = 0; i < spins; ++i) prizes.insert(spin(reel, number));
        return prizes;
    }

    // The buttons stand 200 apart. An `x` below 8 gives reel 0, from 8 up to 208 reel 1, and from
    // there reel 2; without a free button `at(0)` throws.
    static int freeReel() { return static_cast<int>(showingSprites("slot_button_free .png").at(0)->x() + 192) / 200; }
};

TEST_F(SlotMachine, ASpinTakes137FramesAndCannotBeLeftUntilItIsPaidAndSaved) {
    openWith(500, 0);
    bet(0);
    EXPECT_EQ(State::totalMoney, 0);
    step(136);
    EXPECT_EQ(timesPlayed("m_slot_stop.mp3"), 0);
    step();
    EXPECT_EQ(timesPlayed("m_slot_stop.mp3"), 1);

    // The reel has stopped but not paid yet, and neither of these buttons may leave the popup in
    // between.
    tapFrame("slot_close.png");
    tapFrame("totalmoneyback.png");
    waitForPayout();
    EXPECT_TRUE(isShowing("slot_back.png"));
    const int prize = slotData[0].at(centrePicture(0));
    stepSeconds(0.2F);
    EXPECT_TRUE(isShowingText(std::to_string(std::abs(prize))));

    restart();
    // The stake emptied the purse, so the saved coins less the saved gems are the prize itself.
    EXPECT_EQ(State::totalMoney - State::totalGem, prize);
    EXPECT_EQ(State::slotTimes, 1);
}

TEST_F(SlotMachine, TheNumberOfTheSpinBiasesItsPrize) {
    // What each reel does by spin number: prizes withheld up to spin 19 and possible from 20, the
    // one prize of spins 35 and 75, and the only prizes of spins 36 and 77.
    struct Reel {
        std::set<int> sparedBeginners;
        int luckyPrize;
        std::set<int> poorPrizes;
    };
    const std::array<Reel, 3> reels{
        {{{300}, 2000, {200, 300}}, {{-5, 3500}, 10000, {-3, -5}}, {{-1, -3}, -20, {-1, -2}}}};
    // Enough for every bet: a reel is spun 50 + 50 + 6 + 30 + 15 = 151 times, which at 5000 coins
    // is 755,000.
    openWith(9'000'000, 9000);
    for (int reel = 0; reel < 3; ++reel) {
        SCOPED_TRACE(reel);
        const std::set<int> beginners = prizesOf(reel, 19, 50);
        const std::set<int> seasoned = prizesOf(reel, 20, 50);
        for (const int prize : reels[reel].sparedBeginners) {
            EXPECT_FALSE(beginners.contains(prize)) << prize;
            EXPECT_TRUE(seasoned.contains(prize)) << prize;
        }
        for (const int number : {35, 75}) EXPECT_EQ(prizesOf(reel, number, 3), std::set{reels[reel].luckyPrize});
        for (const int number : {36, 77}) EXPECT_EQ(prizesOf(reel, number, 15), reels[reel].poorPrizes);
        // An ordinary spin: more than two prizes rules out both the lucky one and the poor pair.
        EXPECT_GT(prizesOf(reel, 38, 15).size(), 2);
    }
}

TEST_F(SlotMachine, ABetThatCannotBePaidOffersTheBankInstead) {
    // Each purse is one short of the price, 500 coins, 5000 coins or 5 gems, while the other
    // currency cannot stand in for it.
    for (const auto& [reel, coins, gems] : {std::tuple{0, 499, 99}, {1, 4999, 99}, {2, 9999, 4}}) {
        openWith(coins, gems);
        bet(reel);
        EXPECT_EQ(State::slotTimes, 0);
        tapFrame("reset_no.png");
        EXPECT_FALSE(isShowing("lackmoney.png"));

        ++(reel == 2 ? State::totalGem : State::totalMoney);
        bet(reel);
        EXPECT_EQ(reel == 2 ? State::totalGem : State::totalMoney, 0);
        // A second bet with an empty purse while the reel turns, so the offer of the bank opens
        // during a spin.
        bet(reel);
        tapFrame("reset_yes.png");
        waitForPayout();
        EXPECT_TRUE(isShowing("lackmoney.png")) << "Yes waits for the reel";
        tapAndWait("reset_yes.png");
        EXPECT_TRUE(isInBank());
    }
}

TEST_F(SlotMachine, GivesTwoFreeSpinsADayAndClosingSpendsThem) {
    // With nothing in the purse, only free spins can be played, and all that it holds afterwards
    // was won.
    launchPastTutorial([] { State::totalMoney = State::totalGem = 0; });
    EXPECT_TRUE(isShowing("slotbutton freespin.png"));
    tapAndWait(kSlotSpot);
    const int reel = freeReel();
    int won = 0;
    for (const char* count : {"freeX2.png", "freeX1.png"}) {
        EXPECT_TRUE(isShowing(count));
        won += std::abs(spin(reel, 1));
    }
    EXPECT_EQ(State::totalMoney + State::totalGem, won);
    EXPECT_FALSE(isShowing("slot_button_free .png") || isShowing("freeX1.png"));

    ++date;
    restart();
    tapAndWait(kSlotSpot);
    EXPECT_TRUE(isShowing("freeX2.png"));
    // Closes without a spin; both free spins are gone for that day, also after a restart.
    tapAndWait("slot_close.png");
    EXPECT_FALSE(isShowing("slotbutton freespin.png"));
    tapAndWait(kSlotSpot);
    EXPECT_FALSE(isShowing("freeX2.png"));
    restart();
    EXPECT_FALSE(isShowing("slotbutton freespin.png"));
}

TEST_F(SlotMachine, DealsTheFreeSpinsMostlyToTheCheapestReel) {
    launchPastTutorial();
    std::map<int, int> deals;
    for (int day = 0; day < 400; ++day) {
        ++State::currentDate;
        tap(kSlotSpot);
        step(8);
        ++deals[freeReel()];
        tapFrame("slot_close.png");
    }
    // Out of 400 days 340, 20 and 40 are shares of 85, 5 and 10 percent; the margins allow for
    // chance.
    EXPECT_NEAR(deals[0], 340, 20);
    EXPECT_NEAR(deals[1], 20, 12);
    EXPECT_NEAR(deals[2], 40, 16);
}

}  // namespace
}  // namespace ghast::test
