// Choosing a gun, and what coins and gems buy.
#include "armory/GunMenu.h"
#include "armory/GunShelf.h"
#include "core/DataManager.h"
#include "core/HostCalls.h"
#include "core/MusicManager.h"
#include "core/Text.h"
#include "core/Widgets.h"

namespace ghast {

/// One of the two ways to pay for a gun's level.
struct GunMenu::Currency {
    // A reference into FightControl, so a payment through it lowers the player's real balance.
    int& purse;
    int (*levelUpPrice)(int hero, int gun, int level);
    int tutorialStep;  ///< The one step of the tutorial at which it may be used.
    const char* name;
    const char* analyticsSuffix;
};

namespace {

// "Bomb" is sent to Flurry as "BuyBomb" and to Apsalar as the type of a "buy_prop" event.
void logSupply(const char* name) {
    flurryLog(formatText("Buy%s", name));
    apsalarLog0("buy_prop", "type", name);
}

// With the second hero, gun 3 and isFirstPurchase false, the Apsalar text is "Woman_purchased_3".
// The hero is read from FightControl, so log before anything can switch it.
void logUnlock(int gun) {
    flurryLog(formatText("%sCoinsUnlockGun: %d", FightControl::heroName(), gun));
    apsalarLog0("unlock_gun_now", "gun_type",
                formatText("%s_%s_%d", FightControl::heroType == kMan ? "Man" : "Woman",
                           FightControl::isFirstPurchase ? "not_purchased" : "purchased", gun));
}

}  // namespace

// Moves the selection before the details are refreshed. pressCell first lets go of the cell that
// was down, then shrinks this one.
void GunMenu::selectGun(int gun) {
    moveSelectionTo(gun);
    playButtonSound();
    pressCell(gun);
    slideDetails = true;
    schedule(&GunMenu::updateChangeHero, kTick);
}

/// Takes the price from the purse, or tells the player that it is not there.
bool GunMenu::pay(int& purse, int price) {
    // A purse that holds exactly the price is enough and ends at 0. On refusal nothing is taken,
    // so callers only have to return.
    if (purse < price) {
        showDialog(Question::lackMoney);
        return false;
    }
    purse -= price;
    return true;
}

// Call it after both the price and the goods are booked. Saving between the two would store a
// payment without what it bought.
void GunMenu::finishPurchase() {
    updateValue();
    DataManager::saveData();
}

void GunMenu::menuGunLevelUpCallback() {
    levelUp({FightControl::totalMoney, FightControl::gunLevelUpMoney, kTutorialLevelUpGun, "coins", ""});
}

void GunMenu::menuGunLevelUpGemCallback() {
    levelUp({FightControl::totalGem, FightControl::gunLevelUpGem, kNoTutorial, "gems", "UseGem"});
}

// Both currencies share this path and differ only in the Currency handed in.
void GunMenu::levelUp(const Currency& currency) {
    if (!ownsSelectedGun()) return;
    if (!canLevelUp()) {
        playButtonSound();
        return;
    }
    // A pass moves the tutorial on by one step, so it is asked only after the checks that can turn
    // the tap away.
    if (!passTutorialStep(currency.tutorialStep)) return;

    const int hero = FightControl::heroType;
    // A reference, so the increment below changes the stored level. The price is read before it
    // and the logs after it: a gun at level 2 pays the price for 2 and is logged as 3.
    int& level = FightControl::gunLevel(hero, selectedGun);
    if (!pay(currency.purse, currency.levelUpPrice(hero, selectedGun, level))) {
        playButtonSound();
        return;
    }
    MusicManager::playSound("m_hero_levelup.mp3");
    ++level;

    const char* gunName = kGunShelf[selectedGun].name;
    flurryLog(formatText("%s%sLevelUpTo%s: %d", FightControl::heroName(), gunName, currency.analyticsSuffix, level));
    apsalarLog0("gun_level_up", formatText("%s%d", gunName, hero), formatText("%d", level));
    apsalarLog0("gun_level_up", "use_coins_or_gems", currency.name);
    startBurst();
    finishPurchase();
}

void GunMenu::menubuyBulletCallback() {
    // The order matters: passTutorialStep comes last, so a tap with the stick or a gun not owned
    // cannot use up the tutorial step.
    if (selectedGun == kStick || !ownsSelectedGun() || !passTutorialStep(kTutorialBuyBullets)) return;
    playButtonSound();
    if (!pay(FightControl::totalMoney, FightControl::bulletCost[selectedGun])) return;
    FightControl::bullets(selectedGun) += FightControl::bulletPerBuy[selectedGun];
    finishPurchase();
}

// Returns true only once the item is paid for, added and saved, which lets callers log real
// purchases alone.
bool GunMenu::buySupply(int& stock, int price) {
    playButtonSound();
    if (!pay(FightControl::totalGem, price)) return false;
    ++stock;
    finishPurchase();
    return true;
}

void GunMenu::menubuyBloodCallback() {
    if (!passTutorialStep(kTutorialBuyBloodBag)) return;
    // The tutorial's blood bag is paid for like any other; only its log entry is left out.
    if (buySupply(FightControl::bloodNumber, kBloodBagGems) && !FightControl::isTutorial) logSupply("Blood");
}

void GunMenu::menubuyBombCallback() {
    if (FightControl::isTutorial) return;
    if (buySupply(FightControl::bombNumber, kBombGems)) logSupply("Bomb");
}

// Only puts the question. The gems are taken in unlockSelectedGun.
void GunMenu::menuUnlockNowCallBack() {
    if (ownsSelectedGun()) return;
    playButtonSound();
    showDialog(Question::unlock);
}

void GunMenu::unlockSelectedGun() {
    if (!pay(FightControl::totalGem, unlockNowGem[selectedGun])) return;
    // The slot is made from hero and gun together, so the other hero's gun of the same number
    // stays as it was.
    FightControl::isHeroGunUnlock[heroGunSlot(FightControl::heroType, selectedGun)] = true;
    // A gun that he has bought is never lent to him, and so never taken back.
    if (FightControl::heroType == kMan && selectedGun >= kAK47) FightControl::trialState(selectedGun) = kTrialOver;
    // Must follow the new flag and come before finishPurchase, which saves.
    FightControl::convertHeroGunBoolToInt();
    finishPurchase();
    // Logged before presentHero, which moves the selection back to the handgun.
    logUnlock(selectedGun);

    presentHero();
    slideAll = true;
    setMenusEnabled(true);
}

}  // namespace ghast
