// These go through the exported methods, as the host does.

#include <jni.h>

#include <atomic>
#include <limits>
#include <thread>

#include "core/CoreFixture.h"
#include "core/HostCalls.h"
#include "entry/Library.h"

extern "C" {
// Names and parameters have to be kept equal to the definitions by hand. A C name carries no
// parameter types, so the linker would not notice a difference.
jboolean Java_com_quillbarrow_ghastreaper2_GameActivity_nativeIsInitGameNow(JNIEnv*, jobject);
void Java_com_quillbarrow_ghastreaper2_GameActivity_nativeQuit(JNIEnv*, jobject);
void Java_com_quillbarrow_ghastreaper2_GameActivity_nativePaySuccess(JNIEnv*, jobject, jint);
void Java_com_quillbarrow_ghastreaper2_GameActivity_nativeAddGiftCoins(JNIEnv*, jobject, jint);
void Java_com_quillbarrow_ghastreaper2_GameActivity_nativeAddGiftGems(JNIEnv*, jobject, jint);
void Java_com_quillbarrow_ghastreaper2_GameActivity_nativeAddVitualCash(JNIEnv*, jobject, jint);
void Java_com_quillbarrow_ghastreaper2_GameActivity_nativeAddVitualGems(JNIEnv*, jobject, jint);
void Java_com_quillbarrow_ghastreaper2_GameActivity_nativeSetExchangeButtonEnable(JNIEnv*, jobject, jint);
}

namespace ghast::test {
namespace {

using Credits = CoreFixture;
using Totals = std::pair<int, int>;

// The Java environment and object are null here and in the helpers below, which works only as long
// as the exported methods use neither.
void pay(int pack) { Java_com_quillbarrow_ghastreaper2_GameActivity_nativePaySuccess({}, {}, pack); }
void giveCoins(int coins) { Java_com_quillbarrow_ghastreaper2_GameActivity_nativeAddGiftCoins({}, {}, coins); }
void giveGems(int gems) { Java_com_quillbarrow_ghastreaper2_GameActivity_nativeAddGiftGems({}, {}, gems); }
void earnCoins(int coins) { Java_com_quillbarrow_ghastreaper2_GameActivity_nativeAddVitualCash({}, {}, coins); }
void earnGems(int gems) { Java_com_quillbarrow_ghastreaper2_GameActivity_nativeAddVitualGems({}, {}, gems); }
bool hasLaunched() { return Java_com_quillbarrow_ghastreaper2_GameActivity_nativeIsInitGameNow({}, {}); }

Totals totals() { return {State::totalMoney, State::totalGem}; }

// The flag is cleared along with the totals because a first purchase brings extras that would blur
// the amounts under test.
void penniless() {
    State::totalMoney = State::totalGem = 0;
    State::isFirstPurchase = false;
}

TEST_F(Credits, EachPackIsWorthItsAmountTimesThePromotion) {
    struct Promotion {
        int start, digit;
        std::array<int, 8> credits;
    };
    constexpr std::array kPlain{20000, 40, 60000, 120, 300000, 600, 600000, 1200};
    constexpr std::array kUsual{26000, 52, 78000, 156, 390000, 780, 780000, 1560};
    // A promotion counts only on its start date; a day off either way pays the plain amounts.
    // Digit 5 means 1.5 times, as 20000 becomes 30000, and digit 7 means 1.7 times. The other
    // digits tried, 0 and 9 as well as 3, all give 1.3 times.
    const Promotion promotions[]{{date - 1, 5, kPlain},
                                 {date + 1, 5, kPlain},
                                 {date, 3, kUsual},
                                 {date, 0, kUsual},
                                 {date, 9, kUsual},
                                 {date, 5, {30000, 60, 90000, 180, 450000, 900, 900000, 1800}},
                                 {date, 7, {34000, 68, 102000, 204, 510000, 1020, 1020000, 2040}}};
    launchPastTutorial();
    for (const auto& [start, digit, credits] : promotions) {
        State::promotionStartDate = start;
        State::promotionRatio = digit;
        for (int pack = 0; pack < 8; ++pack) {
            penniless();
            pay(pack);
            // Even packs hold coins and odd ones gems, and the other total must stay at 0.
            EXPECT_EQ(totals(), pack % 2 == 0 ? Totals(credits[pack], 0) : Totals(0, credits[pack]))
                << "pack " << pack << ", from " << start << ", digit " << digit;
        }
    }
}

TEST_F(Credits, APromotionEndsAtMidnightThoughTheGameRunsOn) {
    // The host's answer is the date followed by two digits. Here they give 1.5 times, so pack 1
    // pays 60 gems today and its plain 40 after the date moves on.
    host.answer = std::to_string(date) + "05";
    launchPastTutorial(penniless);
    pay(1);
    ++date;
    pay(1);
    EXPECT_EQ(State::totalGem, 60 + 40);
}

TEST_F(Credits, TheFirstPurchaseHiresVuzodaOrPaysInHerPlace) {
    // Two packs of 20000 on top of 3000 make 43000. If she is hired already, the first purchase
    // adds 10000 coins and 20 gems instead.
    for (auto [isHired, expected] : {std::pair{false, Totals{43000, 10}}, {true, {53000, 30}}}) {
        launchPastTutorial([isHired = isHired] { State::isHiredHero1 = isHired; });
        // Packs -1 and 8 lie just outside the range: they pay nothing and do not use up the first
        // purchase. The second pack 0 shows that the extras come once.
        for (const int pack : {-1, 8, 0, 0}) pay(pack);
        restart();
        EXPECT_EQ(totals(), expected);
        EXPECT_EQ(std::pair(State::bombNumber, State::bloodNumber), std::pair(13, 13));
        EXPECT_TRUE(State::isHiredHero1);
        EXPECT_FALSE(State::isFirstPurchase);
    }
}

TEST_F(Credits, APurchaseIsReportedWithBothLevels) {
    launchPastTutorial([] { State::heroExp = {1250, 80}; });
    // Drops the calls made during the launch, as the whole list is compared below.
    host.calls.clear();
    checkoutAction(3);
    pay(3);
    pay(0);
    // The logged figure is what the pack credits, 120 gems for pack 3, and the levels 5 and 2
    // follow from 1250 and 80 experience. Pack 0 is reported although no checkout came before it.
    EXPECT_EQ(host.calls, (std::vector<std::string>{
                              "checkoutAction(3)", "flurryLog(Buy Gems 120.00 at Man Level : 5, Women Level : 2)",
                              "flurryLog(Buy Coins 20000.00 at Man Level : 5, Women Level : 2)"}));
}

TEST_F(Credits, APurchaseKeepsTheCoinsEarnedSinceTheLastSave) {
    launchPastTutorial([] { State::isHiredHero1 = true; });
    State::totalMoney += 500;
    pay(1);
    // 3000 + 500 earned + 10000 from the first purchase, paid in coins as she is hired already.
    // Going back to the saved total would lose the 500.
    EXPECT_EQ(State::totalMoney, 13500);
    State::totalMoney += 7;
    pay(0);
    EXPECT_EQ(State::totalMoney, 33507);
}

TEST_F(Credits, EveryCreditSurvivesAKill) {
    for (auto [credit, expected] : {std::pair{&giveCoins, Totals{2, 0}},
                                    {&earnCoins, {2, 0}},
                                    {&giveGems, {0, 2}},
                                    {&earnGems, {0, 2}},
                                    {&pay, {60000, 0}}}) {
        launchPastTutorial(penniless);
        // Pausing first means that a save made on the pause cannot contain the credit, so the
        // credit has to be saved by its own call.
        engine().pause();
        credit(2);
        restart();
        EXPECT_EQ(totals(), expected);
    }
}

TEST_F(Credits, NoRewardTakesATotalOutOfRange) {
    using Limits = std::numeric_limits<int>;
    launchPastTutorial();
    // The second reward meets a total already at its ceiling, where a plain int sum would
    // overflow.
    giveCoins(Limits::max());
    earnCoins(Limits::max());
    // One more than the 10 gems owned, so the total would be -1 without the floor at 0.
    giveGems(-11);
    earnGems(Limits::min());
    EXPECT_EQ(totals(), Totals(99'999'999, 0));
    restart();
    EXPECT_EQ(totals(), Totals(99'999'999, 0));
}

TEST_F(Credits, ACreditBeforeTheLaunchLeavesTheProgressAlone) {
    for (const bool hasDirectories : {true, false}) {
        prepareSave([] {
            State::totalMoney = 500;
            State::heroExp[kMan] = 1250;
            State::heroAK47Level[kMan] = 9;
            State::isHeroGunUnlock[heroGunSlot(kMan, kLaserGun)] = true;
        });
        // In the second round the credits arrive even before open().
        if (hasDirectories) open();
        pay(0);
        giveGems(5);
        launch();
        // 500 + 20000 coins and 10 + 5 gems. The levels and unlocks below come from the save too,
        // so a credit that wrote out fresh defaults would wipe them.
        EXPECT_EQ(totals(), Totals(20500, 15));
        EXPECT_EQ(std::tuple(State::heroLevel[kMan], State::heroAK47Level[kMan], State::bombNumber),
                  std::tuple(5, 9, 13));
        EXPECT_EQ(State::heroGunUnlockValue[kMan], 0b11001);
        EXPECT_TRUE(State::isHiredHero1 && State::isSoundOn);
    }
}

TEST_F(Credits, ACreditBeforeTheFirstLaunchDoesNotCostTheTutorial) {
    open();
    pay(1);
    launch();
    EXPECT_EQ(totals(), Totals(3000, 50));
    // The credit came before there was progress to load, and whatever it stored must not pass for
    // a game already played.
    EXPECT_TRUE(State::isTutorial);
}

TEST_F(Credits, TheHostMayPayFromInsideTheGamesOwnCalls) {
    // The calls nest: the checkout pays pack 0, whose log entry pays pack 1. That one logs "Buy
    // Gems", which matches nothing here, so the chain ends.
    host.onCall = [](const std::string& call) {
        if (call == "getCutOffString") giveCoins(1);
        if (call == "checkoutAction(0)") pay(0);
        if (call.starts_with("flurryLog(Buy Coins")) pay(1);
    };
    launchPastTutorial();
    library::withEngine([](engine::Engine&) { checkoutAction(0); });
    // 3000 + 1 + 20000 coins and 10 + 40 gems. A payment that waited for the call around it to
    // finish would hang instead.
    EXPECT_EQ(totals(), Totals(23001, 50));
    EXPECT_EQ(State::bombNumber, 13);
}

TEST_F(Credits, NoneIsLostBetweenThreadsWhileFramesRun) {
    // Changes the coins and the dialog flag from within the frames, with plain unguarded writes,
    // while other threads credit the same totals. It counts its own coins because the number of
    // frames differs from run to run.
    struct Earner : Node {
        Earner() { schedule(&Earner::earn); }
        void earn(float) {
            ++State::totalMoney;
            ++earned;
            GiftDialogState::isShowGiftDialog = !GiftDialogState::isShowGiftDialog;
        }
        int earned = 0;
    };
    constexpr int kRounds = 20;
    launchPastTutorial();
    const Earner& earner = *findNode<BlankScreen>()->addChild(std::make_unique<Earner>());

    std::atomic<int> finished = 0;
    // Declared after the counter, so the threads are joined before the counter they write to goes
    // away.
    std::vector<std::jthread> threads;
    for (const auto credit : {giveCoins, earnCoins, giveGems, earnGems, pay}) {
        threads.emplace_back([credit, &finished] {
            for (int round = 0; round < kRounds; ++round) {
                credit(1);
                Java_com_quillbarrow_ghastreaper2_GameActivity_nativeSetExchangeButtonEnable({}, {}, 0);
                EXPECT_TRUE(hasLaunched());
            }
            ++finished;
        });
    }
    // Frames have to run while the threads pay, so this polls the counter where a join would stop
    // the stepping.
    while (finished < std::ssize(threads)) {
        step();
        std::this_thread::yield();
    }

    // The two coin calls add 1 each per round. The two gem calls add 1 each and pack 1 adds 40, so
    // the gems come to 10 + 42 * 20 = 850.
    EXPECT_EQ(totals(), Totals(3000 + 2 * kRounds + earner.earned, 10 + (2 + 40) * kRounds));
    // The extra bombs of a first purchase came once, although 20 purchases were made.
    EXPECT_EQ(State::bombNumber, 13);
}

TEST_F(Credits, TheHostSeesTheLaunchClosesItsGiftDialogAndEndsTheGame) {
    EXPECT_FALSE(hasLaunched());
    open();
    EXPECT_FALSE(hasLaunched());
    launch();
    EXPECT_TRUE(hasLaunched());

    GiftDialogState::isShowGiftDialog = true;
    Java_com_quillbarrow_ghastreaper2_GameActivity_nativeSetExchangeButtonEnable({}, {}, 1);
    EXPECT_FALSE(GiftDialogState::isShowGiftDialog);

    Java_com_quillbarrow_ghastreaper2_GameActivity_nativeQuit({}, {});
    // Quitting shows in the result of the next frame, which turns false.
    EXPECT_FALSE(engine().drawFrame(0));
}

}  // namespace
}  // namespace ghast::test
