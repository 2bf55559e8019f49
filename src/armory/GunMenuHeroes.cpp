// Switching between the heroes, and hiring the second.
#include "armory/GunMenu.h"
#include "core/HostCalls.h"
#include "core/Text.h"
#include "core/Widgets.h"

namespace ghast {

void GunMenu::tapOtherHead() {
    changeHead();
    playButtonSound();
    slideAll = true;
}

/// The switch is not saved until the next purchase, or Done.
void GunMenu::changeHead() {
    if (!FightControl::isHiredHero1) {
        showDialog(Question::hire);
        return;
    }
    FightControl::heroType = (FightControl::heroType + 1) % kHeroCount;
    presentHero();
}

/// Deals the current hero's guns into the grid afresh, with the handgun chosen.
void GunMenu::presentHero() {
    resetGun();
    hideCells();
    moveSelectionTo(kHandGun);
    // At once, or Done under a second finger would leave this hero holding the other's gun.
    FightControl::heroGunType = kHandGun;
    schedule(&GunMenu::updateChangeHero, kTick);
    schedule(&GunMenu::updateChangeHeroHead, kTick);
}

void GunMenu::hireVuzoda() {
    // A first purchase hires her for free, and may do so while the question stands: then yes only switches.
    if (FightControl::isHiredHero1) {
        changeHead();
        return;
    }
    if (!pay(FightControl::totalMoney, kHireCoins)) return;
    for (int gun = 0; gun < kFirearmCount; ++gun) {
        FightControl::bulletValue[heroGunSlot(kVuzoda, gun)] = kStartingBullets;
    }
    FightControl::isHiredHero1 = true;
    finishPurchase();
    changeHead();

    const int manLevel = FightControl::heroLevel[kMan];
    flurryLog(formatText("HireVuzoda, Manlevel: %d", manLevel));
    apsalarLog1("hire_vuzoda", "man_level", manLevel);
    apsalarLog0("hire_vuzoda", "hire_way", "coins");
}

}  // namespace ghast
