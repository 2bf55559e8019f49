// What the host pays into the game: bank packs, gifts and offer-wall rewards. The caller holds the engine's lock. A
// credit may come before the launch, and is on disk when its function returns.
#pragma once

#include <array>

namespace ghast {

struct BankPack {
    float amount;
    float price;  ///< In US dollars.
};

inline constexpr std::array<BankPack, 8> indexMoney{
    {{20000, 2}, {40, 2}, {60000, 5}, {120, 5}, {300000, 15}, {600, 15}, {600000, 30}, {1200, 30}}};

/// Coin packs and gem packs take turns in indexMoney.
constexpr bool isGemPack(int pack) { return pack % 2 == 1; }

// The bonus for a first purchase, which the bank's offer is drawn from too. It also hires Vuzoda; a player who has her
// already gets the gems and coins in her place.
constexpr int kBonusBombs = 10;
constexpr int kBonusBloodBags = 10;
constexpr int kBonusGems = 20;
constexpr int kBonusCoins = 10000;

/// Credits a pack that has been paid for, with the promotion's share and the bonus for a first purchase.
void paySuccess(int pack);

void addGiftCoins(int coins);
void addGiftGems(int gems);
void addOfferWallCoins(int coins);
void addOfferWallGems(int gems);

}  // namespace ghast
