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

    static float cellScale(int gun) { return showingSprites(kGunShelf[gun].cellPicture[kMan]).at(0)->scaleX(); }
};

TEST_F(TwoFingers, AHeldButtonDoesNotActOnAGunThatItIsNotShownFor) {
    struct Case {
        int from;
        Vec2 button;
        int to;
    };
    constexpr Vec2 kUnlockNow = kBuyBullets;
    constexpr int kFunds = 900000;
    enterArmory([] { State::totalMoney = State::totalGem = kFunds; });
    for (const auto& [from, button, to] : {Case{kHandGun, kCoinLevelUp, kAK47}, Case{kHandGun, kGemLevelUp, kAK47},
                                           Case{kHandGun, kBuyBullets, kAK47}, Case{kAK47, kUnlockNow, kStick}}) {
        tapAndSettle(cell(from));
        releaseDuringTap(button, cell(to));
        EXPECT_EQ(State::totalMoney, kFunds);
        EXPECT_EQ(State::totalGem, kFunds);
        EXPECT_FALSE(isShowing("reset_yes.png"));
    }
}

TEST_F(TwoFingers, AHeroChosenAsDoneIsLetGoLeavesWithTheHandgun) {
    constexpr Vec2 kDone{780, 40};
    enterArmory([] { State::isHiredHero1 = State::isHeroGunUnlock[heroGunSlot(kMan, kAK47)] = true; });
    tapAndSettle(cell(kAK47));
    ASSERT_EQ(State::heroGunType, kAK47);
    releaseDuringTap(kDone, kVuzodasHead);
    ASSERT_FALSE(isInArmory());
    EXPECT_EQ(State::heroType, kVuzoda);
    EXPECT_EQ(State::heroGunType, kHandGun);
}

TEST_F(TwoFingers, NoCellIsLeftShrunk) {
    enterArmory();
    for (const Vec2 second : {cell(kStick), kVuzodasHead}) {
        press(cell(kAK47));
        settle();
        tap(second, 1);
        release(cell(kAK47));
        stepSeconds(0.05F);
        EXPECT_EQ(cellScale(kAK47), 1);
    }
}

}  // namespace
}  // namespace ghast::test
