// Coins and gems as the screens count them, and the widgets that lead to more.

#include "shared/Buttons.h"

namespace art {
namespace {

using namespace kit;

constexpr const char* kCommon = "game_common";
constexpr const char* kButtons = "game_button_zh";
constexpr Size kBarButton{252, 56};

// The total is written from x = 50, with its middle 16 above the bottom edge.
void drawTotalBox(Canvas& c) {
    const Rect slot{22, 14, 184, 30};
    c.flat(box(slot, 12), kSteel, 2);
    well(c, slot.inset(1.5).moved({0, 1}), 11);
    coin(c, {23, 24}, 22);
    button(c, {184, 10, 36, 36}, kGreen, Press::kUp, [&](Rect face) { plus(c, face.centre(), 10.5, kWhite); });
}

void drawFreeButton(Canvas& c) {
    rays(c, {52, 44}, 44, Colour(0xffe27a, 0.9), 10);
    gem(c, {76, 36}, 18, kCyan, 22);
    coin(c, {28, 37}, 19, 30);
    coin(c, {52, 31}, 25);
    sparkle(c, {33, 14}, 9);
    c.with({.rotate = -5, .pivot = {52, 70}}, [&] { textButton(c, {5, 47, 94, 43}, "FREE", kGreen, Press::kUp); });
}

// The two buttons stand 163 left and 116 right of the middle; the heap balances them.
void drawBar(Canvas& c) {
    panel(c, c.bounds(), {.radius = 22, .rim = 5, .rivets = false});
    coinHeap(c, {552, 12, 60, 50}, 3);
}

void drawBankButton(Canvas& c) {
    shared::iconButton(c, "BUY COINS", kOrange, Press::kUp,
                       [&](Point at, double radius) { coin(c, at, radius * 1.2); });
}

void drawOfferButton(Canvas& c) {
    shared::iconButton(c, "GET FREE COINS", kGreen, Press::kUp,
                       [&](Point at, double radius) { star(c, at, radius * 1.2); });
}

void addCurrency(Catalogue& catalogue) {
    catalogue.frame(kCommon, "gold_coins.png", {42, 42}, [](Canvas& c) { coin(c, c.bounds().centre(), 20.5); });
    catalogue.frame(kCommon, "gem.png", {48, 42}, [](Canvas& c) { gem(c, {24, 20}, 23); });
    catalogue.frame(kCommon, "totalmoneyback.png", {220, 46}, drawTotalBox);
    catalogue.frame(kCommon, "buycoinsback.png", {624, 78}, drawBar);
    catalogue.frame(kButtons, "freebuttonitem.png", {104, 94}, drawFreeButton);
    catalogue.frame(kButtons, "dialogbuycoins.png", kBarButton, drawBankButton);
    catalogue.frame(kButtons, "dialoggetfree.png", kBarButton, drawOfferButton);
}

const Subject kCurrency("currency", addCurrency);

}  // namespace
}  // namespace art
