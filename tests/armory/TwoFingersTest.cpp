/*
 * Plays two fingers against each other on the armory screen: one holds a button or a cell while
 * the other changes the gun or the hero beneath it. The held control must then neither spend
 * anything for the new choice nor stay stuck in its pressed look.
 */
#include "armory/ArmoryFixture.h"

namespace ghast::test {
namespace {

class TwoFingers : public ArmoryFixture {
protected:
    /// Holds the button, and lets it go in the very frame in which a second finger taps elsewhere.
    static void releaseDuringTap(Vec2 button, Vec2 tapped) {
        press(button);
        touch(engine::TouchPhase::began, tapped, 1);
        touch(engine::TouchPhase::ended, button);
        touch(engine::TouchPhase::ended, tapped, 1);
        settle();
    }
};

TEST_F(TwoFingers, AHeldButtonDoesNotActOnAGunThatItIsNotShownFor) {
    struct Case {
        int from;
        Vec2 button;
        int to;
    };
    // The unlock button is pressed at the same place as the bullets button.
    constexpr Vec2 kUnlockNow = kBuyBullets;
    constexpr int kFunds = 900000;
    enterArmory([] { State::totalMoney = State::totalGem = kFunds; });
    for (const auto& [from, button, to] : {Case{kHandGun, kCoinLevelUp, kAK47}, Case{kHandGun, kGemLevelUp, kAK47},
                                           Case{kHandGun, kBuyBullets, kAK47}, Case{kAK47, kUnlockNow, kStick}}) {
        tapAndSettle(cell(from));
        releaseDuringTap(button, cell(to));
        // The funds would cover a purchase, so unchanged totals mean that none was made.
        EXPECT_EQ(State::totalMoney, kFunds);
        EXPECT_EQ(State::totalGem, kFunds);
        EXPECT_FALSE(isShowing("reset_yes.png"));
    }
}

TEST_F(TwoFingers, AHeroChosenAsDoneIsLetGoLeavesWithTheHandgun) {
    constexpr Vec2 kDone{780, 40};
    // The gun is unlocked for kMan alone, so the switch to kVuzoda has to fall back to the
    // handgun.
    enterArmory([] { State::isHiredHero1 = State::isHeroGunUnlock[heroGunSlot(kMan, kAK47)] = true; });
    tapAndSettle(cell(kAK47));
    ASSERT_EQ(State::heroGunType, kAK47);
    releaseDuringTap(kDone, kVuzodasHead);
    ASSERT_FALSE(isInArmory());
    EXPECT_EQ(State::heroType, kVuzoda);
    EXPECT_EQ(State::heroGunType, kHandGun);
}

TEST_F(TwoFingers, ACellSpringsBackWhenItsFingerLifts) {
    enterArmory();
    // Fetched once, before the second finger switches the hero, so the same node is checked in
    // both rounds.
    const Node& held = *showingSprites(kGunShelf[kAK47].cellPicture[kMan]).at(0);
    for (const Vec2 second : {cell(kStick), kVuzodasHead}) {
        settle();
        press(cell(kAK47));
        tap(second, 1);
        release(cell(kAK47));
        EXPECT_EQ(held.scaleX(), 1);
    }
}

}  // namespace
}  // namespace ghast::test
