/*
 * Adds purchases, gifts and offer-wall rewards to the player's totals. Each path first makes sure
 * that a save is loaded, then adds within limits and writes to disk before it returns. Gifts and
 * rewards go through credit(), which saves one total; paySuccess() takes the same steps itself,
 * because a first purchase changes several fields.
 */
#include "core/Credits.h"

#include <algorithm>
#include <cstdint>

#include "core/DataManager.h"
#include "core/FightControl.h"
#include "core/HostCalls.h"
#include "core/Text.h"

namespace ghast {
namespace {

using State = FightControl;

/// A credit that comes before the launch must add to the player's progress, not to the blank state.
void loadIfNeeded() {
    // totalMoney doubles as the sign that nothing is loaded: it holds -1 until then, and add()
    // cannot bring it below 0.
    if (State::totalMoney != State::kNotLoaded) return;
    DataManager::getAllData();
    State::convertHeroGunIntToBool();
}

// The sum is taken in 64 bits so that it cannot overflow before the clamp: 99,990,000 plus 20,000
// ends at 99,999,999, and a negative amount stops at 0.
void add(int& total, int amount) {
    total = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{total} + amount, 0, DataManager::kLargestValue));
}

void credit(int& total, int amount) {
    loadIfNeeded();
    add(total, amount);
    DataManager::saveField(total);
}

/// Goes by today and not by the day of the launch: the game may have been running since before midnight.
float promotionFactor() {
    if (!State::isPromotionOn(State::getCurrentDate())) return 1;
    return static_cast<float>(1 + State::promotionTenths() / 10.0);
}

// Takes the experience from the store and not from heroExp, so unwritten progress does not count;
// the conversion also unlocks that hero's guns up to the level found.
int savedLevel(int hero) {
    const int exp = DataManager::getIntegerForKey(formatText("heroExp%d", hero), 0);
    return State::convertExpToLevel(std::max(exp, 0), hero);
}

void grantFirstPurchaseBonus(int pack) {
    // Tested before the flag is set below, or every player would get the gems and coins as well.
    if (State::isHiredHero1) {
        add(State::totalGem, kBonusGems);
        add(State::totalMoney, kBonusCoins);
    }
    State::isHiredHero1 = true;
    add(State::bombNumber, kBonusBombs);
    add(State::bloodNumber, kBonusBloodBags);
    State::isFirstPurchase = false;
    apsalarLog1("checkout", "first_purchase_item", pack);
    apsalarLog0("hire_vuzoda", "hire_way", "firstpurchase");
}

void reportPurchase(int pack, int manLevel, int vuzodaLevel) {
    const char* const kind = isGemPack(pack) ? "Gems" : "Coins";
    apsalarLog(formatText("CompleteBuy_%s_%.2f", kind, indexMoney[pack].price));
    apsalarLog0("CompleteBuy", "type", kind);
    apsalarLog1("CompleteBuy", "index", pack);
    apsalarLog1("CompleteBuy", "highestlevel", std::max(manLevel, vuzodaLevel));
    apsalarLog1("CompleteBuy", "paidCount", 1);
    flurryLog(formatText("Buy %s %.2f at Man Level : %d, Women Level : %d", kind, indexMoney[pack].amount, manLevel,
                         vuzodaLevel));
    apsalarLog1("checkout", "pay_success_item", pack);
    apsalarLog1("checkout", "man_level", manLevel);
    apsalarLog1("checkout", "vuzoda_level", vuzodaLevel);
}

// A zero or negative amount is still applied and saved, but not logged.
void creditGift(int& total, int amount, std::string_view event) {
    credit(total, amount);
    if (amount > 0) apsalarLog(event);
}

void creditOfferWall(int& total, int amount, std::string_view event) {
    creditGift(total, amount, "GetOfferWallRewards");
    if (amount > 0) apsalarLog1(event, "count", amount);
}

}  // namespace

void paySuccess(int pack) {
    if (pack < 0 || pack >= std::ssize(indexMoney)) return;
    loadIfNeeded();
    const int manLevel = savedLevel(kMan);
    const int vuzodaLevel = savedLevel(kVuzoda);

    int& total = isGemPack(pack) ? State::totalGem : State::totalMoney;
    // With 5 tenths the factor is 1.5 and pack 0 gives 30,000 coins; the cast drops any fraction.
    add(total, static_cast<int>(indexMoney[pack].amount * promotionFactor()));
    if (State::isFirstPurchase) {
        grantFirstPurchaseBonus(pack);
        // The bonus changes flags too, which saveField() cannot write.
        DataManager::saveData();
    } else {
        DataManager::saveField(total);
    }
    // The host hears of it last, so that whatever it does in return finds the purchase complete.
    reportPurchase(pack, manLevel, vuzodaLevel);
}

void addGiftCoins(int coins) { creditGift(State::totalMoney, coins, "Get_Gift_Coins"); }
void addGiftGems(int gems) { creditGift(State::totalGem, gems, "Get_Gift_Gems"); }
void addOfferWallCoins(int coins) { creditOfferWall(State::totalMoney, coins, "GetOfferWallRewardsCoins"); }
void addOfferWallGems(int gems) { creditOfferWall(State::totalGem, gems, "GetOfferWallRewardsGems"); }

}  // namespace ghast
