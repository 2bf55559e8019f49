/*
 * Gives the armory tests a way into the armory scene, places to tap and checks of what is showing.
 * enterArmory starts the game with the test's own state and comes first; tapAndSettle then waits
 * out each animation before the next check.
 */
#pragma once

#include "armory/GunShelf.h"
#include "core/Text.h"
#include "support/GameFixture.h"

namespace ghast::test {

class ArmoryFixture : public GameFixture {
protected:
    using State = FightControl;

    // The buttons that share their picture with another.
    static constexpr Vec2 kGemLevelUp{630, 284};
    static constexpr Vec2 kCoinLevelUp{810, 284};
    static constexpr Vec2 kBuyBloodBag{860, 578};
    static constexpr Vec2 kBuyBomb{860, 498};
    static constexpr Vec2 kBuyBullets{620, 100};

    static constexpr Vec2 kMansHead{100, 520};
    static constexpr Vec2 kVuzodasHead{400, 520};
    static constexpr Vec2 kTotals{300, 420};

    // The offset leads from a cell's own position to a point to tap on it.
    static constexpr Vec2 cell(int gun) { return kGunShelf[gun].cell + Vec2{65, 63}; }

    /// Long enough for every slide and fade to end.
    static void settle() { stepSeconds(1.6F); }

    void enterArmory(const Setup& setUp = {}) {
        launchPastTutorial(setUp);
        // Drops what the launch logged, so timesLogged counts only from here on.
        host.calls.clear();
        goToScene(kArmoryScene);
        settle();
    }

    static void tapAndSettle(Vec2 place) {
        tap(place);
        settle();
    }
    static void tapAndSettle(std::string_view frame) {
        tapFrame(frame);
        settle();
    }

    int timesLogged(const char* text) const { return host.count(formatText("flurryLog(%s)", text)); }

    static bool isInArmory() { return isShowing("gun_menu_done.png"); }
    static bool isInBank() { return isShowing("coins_bg.png"); }
    static bool isToldOfLack() { return isShowing("lackmoney.png"); }
};

}  // namespace ghast::test
