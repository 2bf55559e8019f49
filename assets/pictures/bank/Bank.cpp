/*
 * Draws the pictures of the bank: a button for each pack in the game's price table, the free coins
 * and back buttons, the counter, the promotion badges and the first purchase offer. Amounts,
 * prices and bonus counts are read from the game's own constants, so those pictures follow them
 * when they are built again. A pack's number decides its whole look: the game says whether it
 * holds gems, and half the number gives the tier that sets the treasure, the rays and the glints.
 * addBank ties each drawing to the file names and sizes under which the catalogue holds it.
 */
#include "core/Credits.h"
#include "heroes/Portraits.h"
#include "hub/Hub.h"
#include "props/Supplies.h"

namespace art {
namespace {

using namespace kit;

const std::string kButtonAtlas = "exchange_button_zh";
const std::string kCommonAtlas = "exchange_common_mm";

constexpr Colour kCoinCard = 0xb4532a;
constexpr Colour kGemCard = 0x3559b8;

// Gems get one row fewer than coins for the same `rows`, so callers must pass at least 2 to have a
// row of gems. A heap of 3 means three rows of coins or two of gems.
void drawHeap(Canvas& c, Rect area, bool isGems, int rows) {
    if (isGems) {
        gemHeap(c, area, rows - 1);
    } else {
        coinHeap(c, area, rows);
    }
}

/// Stands on the origin. Tiers 0 to 3 are a heap, a sack, a chest and a hoard.
void drawTreasure(Canvas& c, int tier, bool isGems) {
    const auto sack = [&](Point at, double scale) {
        c.with({.at = at, .scale = scale}, [&] { hub::drawMoneyBag(c, isGems ? kPurple : Colour(0xd9a866), isGems); });
    };
    const auto chest = [&](Point at, double scale, Colour wood) {
        c.with({.at = at, .scale = scale}, [&] { hub::drawChest(c, wood, isGems); });
    };
    // The shadow goes down before everything that stands on it, and widens with the tier from 52
    // to 85 either side.
    c.fill(ellipse({0, -5}, 52 + 11 * tier, 9), kInk.alpha(0.35));
    if (tier == 0) {
        // The smallest treasure is this one heap, without the side heaps that the other tiers get
        // below.
        drawHeap(c, {-48, -72, 96, 72}, isGems, 3);
        return;
    }
    if (tier == 1) sack({0, -46}, 0.92);
    if (tier == 2) chest({0, -52}, 1.04, isGems ? Colour(0x56608f) : Colour(0x9a5a30));
    if (tier == 3) {
        // Both sacks come before the chest so that it overlaps them, and the crown comes last to
        // lie on top.
        for (const int side : {-1, 1}) sack({side * 60, -48}, 0.66);
        chest({0, -54}, 1.08, isGems ? kPurple : kRed);
        c.with({.at = {2, -96}, .rotate = 12, .scale = 0.42}, [&] { hub::drawCrown(c); });
    }
    const double wide = 38 + 9 * tier;
    // The heaps at the foot come last, in front of the sack or chest. Tier 2 gives a width of 56
    // centred 47 to each side, with 3 rows. The top is set from the height, so at any width the
    // heap ends at 3, just under the origin.
    for (const int side : {-1, 1}) {
        drawHeap(c, {side * (33 + 7 * tier) - wide / 2, 3 - wide * 0.72, wide, wide * 0.72}, isGems,
                 tier == 1 ? 2 : tier + 1);
    }
}

void drawPack(Canvas& c, int pack, Press press) {
    const bool isGems = ghast::isGemPack(pack);
    // Two neighbouring packs share a tier: 0 and 1 give tier 0, 6 and 7 give tier 3. The glints
    // below have four places, so a pack number must stay under 8; a longer price table needs more
    // tiers here first.
    const int tier = pack / 2;
    const Colour card = isGems ? kGemCard : kCoinCard;
    const Colour shine = isGems ? kCyan : kGold;
    const ghast::BankPack& offer = ghast::indexMoney[pack];

    const Rect area = c.bounds();
    // A pressed card shrinks about its middle, so it stays centred in its frame, and is darkened
    // by the tint inside.
    c.with({.scale = press == Press::kDown ? 0.95 : 1, .pivot = area.centre()}, [&] {
        c.group({.tint = kInk.alpha(press == Press::kDown ? 0.25 : 0)}, [&] {
            plate(c, area, card, 14);
            // The clip keeps the rays and the dark band at the foot off the card's rim.
            c.clip(box(area.inset(6), 11), [&] {
                rays(c, {98, 72}, 95 + 16 * tier, shine.lighter().alpha(0.42 + 0.14 * tier), 14);
                c.fill(box({0, 118, area.width, 82}), kInk.alpha(0.55));
            });
            c.at({98, 119}, [&] { drawTreasure(c, tier, isGems); });
            const Point glints[] = {{150, 36}, {44, 52}, {172, 66}, {28, 26}};
            // Each tier adds a glint to those of the tier before, and each new one is a little
            // smaller: 11, 10, 9, 8.
            for (int i = 0; i <= tier; ++i) sparkle(c, glints[i], 11 - i);
            const std::string amount = hub::withCommas(static_cast<int>(offer.amount)) + (isGems ? " GEMS" : " COINS");
            fitted(c, amount, {10, 116, 176, 34}, label(26).coloured(shine.lighter(0.75), shine));
        });
        // This is outside the tinted group, because the button gets `press` and shows it by
        // itself. It still shrinks with the card.
        textButton(c, {22, 149, 152, 44}, "$" + std::to_string(static_cast<int>(offer.price)) + ".00", kGreen, press);
    });
}

void drawCounter(Canvas& c) {
    // The panel starts at 30 and the ribbon at 0, so the ribbon lies across the panel's upper
    // edge, centred on 433.
    panel(c, {0, 30, 866, 560}, {.metal = 0xc79a45});
    ribbon(c, {283, 0, 300, 66}, "BANK");
}

void drawFreeCoins(Canvas& c, Press press) {
    // Inset and then moved up, the button fills the frame from 0 to 76 and leaves the last 12 free
    // below it.
    button(c, c.bounds().inset(0, 6).moved({0, -6}), kPurple, press, [&](Rect face) {
        coinHeap(c, {face.x, face.y + 2, 70, face.height - 2}, 3);
        fitted(c, "FREE COINS", {face.x + 72, face.y, face.width - 74, face.height}, label(36));
    });
}

/// It is centred over the middle of a pack, but sticks on the pack's corner.
void drawPromotionBadge(Canvas& c, int tenths) {
    // The frame's middle is (85, 65), so the badge sits at (41, 41), where a burst of 37 still
    // fits within the frame's upper left corner.
    c.with({.at = c.bounds().centre() - Point{44, 24}, .rotate = -14}, [&] {
        hub::burst(c, {}, 37);
        c.text("+" + std::to_string(tenths * 10) + "%", {0, -4}, heading(22));
        c.text("EXTRA", {0, 13}, label(12));
    });
}

// `picture` draws round the origin, which is moved to `at` first, and lies over the rays. The
// caption follows 54 below.
void drawGift(Canvas& c, Point at, const std::string& caption, const Block& picture) {
    c.at(at, [&] {
        rays(c, {}, 62);
        picture();
        c.text(caption, {0, 54}, label(23));
    });
}

// The bank squashes the shared panel behind this picture, so one with round rivets covers it.
void drawFirstPurchase(Canvas& c, bool isVuzodaHired) {
    panel(c, c.bounds().inset(1), {.radius = 14});
    const double middle = c.bounds().centre().x;
    c.text("FIRST PURCHASE BONUS", {middle, 46}, heading(31));
    c.text("Buy any pack and also get", {middle, 78}, body(21));

    constexpr double kRow = 145;
    // Gifts are placed back from the last one, so that the row is centred in both cases. With
    // four, the pitch of 112 puts them at 92, 204, 316 and 428; with three, 140 gives 120, 260 and
    // 400.
    const double pitch = isVuzodaHired ? 112 : 140;
    const double last = middle + pitch * (isVuzodaHired ? 1.5 : 1);
    if (isVuzodaHired) {
        drawGift(c, {last - 3 * pitch, kRow}, hub::withCommas(ghast::kBonusCoins), [&] {
            coinHeap(c, {-48, -40, 96, 76});
        });
        drawGift(c, {last - 2 * pitch, kRow}, hub::withCommas(ghast::kBonusGems), [&] {
            gemHeap(c, {-42, -36, 84, 72});
        });
    } else {
        // The hero takes the place of both coins and gems, which is why this row has three gifts
        // and not four.
        drawGift(c, {last - 2 * pitch, kRow}, "VUZODA", [&] {
            c.with({.at = {4, -2}, .scale = 0.82}, [&] { heroes::drawHead(c, heroes::kVuzoda); });
        });
    }
    drawGift(c, {last - pitch, kRow}, numbered("x", ghast::kBonusBombs, ""), [&] { supplies::drawBomb(c); });
    drawGift(c, {last, kRow}, numbered("x", ghast::kBonusBloodBags, ""), [&] { supplies::drawBloodBag(c); });
}

void addBank(Catalogue& catalogue) {
    constexpr Size kOffer{520, 244};
    // The loop follows the price table, so a new pack gets its two pictures without a change here,
    // within the limit set by drawPack.
    for (int pack = 0; pack < std::ssize(ghast::indexMoney); ++pack) {
        hub::addButton(catalogue, kButtonAtlas, numbered("exchange", pack), numbered("exchange", pack, "_press.png"),
                       {196, 200}, [pack](Canvas& c, Press press) { drawPack(c, pack, press); });
    }
    hub::addButton(catalogue, kButtonAtlas, "exchangefree.png", "exchangefree_press.png", {300, 88}, drawFreeCoins);
    hub::addButton(catalogue, kButtonAtlas, "coins_back.png", "coins_back_press.png", {200, 128},
                   [](Canvas& c, Press press) {
                       textButton(c, {0, 0, 200, 76}, "BACK", kOrange, press);
                   });

    catalogue.frame(kCommonAtlas, "coins_bg.png", {866, 590}, drawCounter);
    for (const int tenths : {3, 5, 7}) {
        catalogue.frame(kCommonAtlas, numbered("promotionratio", tenths), {170, 130},
                        [=](Canvas& c) { drawPromotionBadge(c, tenths); });
    }
    // Both offers are always built; the flag only picks the row of gifts, and the choice between
    // the files is left to the game.
    catalogue.frame(kCommonAtlas, "firstpurchase_money.png", kOffer, [](Canvas& c) { drawFirstPurchase(c, true); });
    catalogue.frame(kCommonAtlas, "firstpurchase_vuzoda.png", kOffer, [](Canvas& c) { drawFirstPurchase(c, false); });
}

const Subject kBank("bank", addBank);

}  // namespace
}  // namespace art
