// The armory's right-hand side: supplies, the chosen gun's details, and the buttons that buy.

#include "armory/Armory.h"
#include "props/Supplies.h"

namespace art::armory {
namespace {

using namespace kit;

// Draws the supplies panel, the two faces of the details, and the buttons and icons that go with
// them. The large pictures work in screen coordinates and addPlaced shifts them into their frames,
// so a number such as 486 means the same x in each. Both faces fill kDetailsPlace and build on
// drawCounter and drawHeadline, so swapping one for the other leaves the shared parts where they
// were. addCounter registers the panels, then passes each two-state button as one function that
// receives its Press.
constexpr Rect kDetailsPlace{397, 186, 563, 392};
// Has the same left edge and width as the supply rows, so the column lines up. It ends at y = 280,
// below the counter's top at 262, so it must be drawn after drawCounter.
constexpr Rect kHeadline{486, 188, 470, 92};
constexpr Colour kCard = 0x514a7a;

// The glow takes its own height because it isn't quite at the row's centre: 66 against 68.5 in the
// first row, 140 against 144.5 in the second.
void drawSupplyRow(Canvas& c, Rect row, double iconY, const char* name) {
    plate(c, row, kCard, 14);
    c.glow({584, iconY}, 40, kWhite.alpha(0.3));
    c.textIn(name, {row.x + 9, row.y, 60, row.height}, label(18));
    well(c, {634, row.y + 7, 152, row.height - 12});
}

void drawSupplies(Canvas& c) {
    // Goes down before the rows: the first starts at y = 30 and laps over the plate's last 8.
    titlePlate(c, {612, 0, 218, 38}, "SUPPLIES", kBlue.darker(0.15));
    drawSupplyRow(c, {486, 30, 470, 77}, 66, "BLOOD\nBAG");
    drawSupplyRow(c, {486, 106, 470, 77}, 140, "BOMB");
}

/// Its left end is tucked under the rack.
void drawCounter(Canvas& c) { panel(c, {400, 262, 556, 316}, {.radius = 22, .rim = 5, .rivets = false}); }

void drawHeadline(Canvas& c) {
    plate(c, kHeadline, kCard, 16);
    for (const double x : {kHeadline.x + 16, kHeadline.right() - 16}) {
        for (const double y : {kHeadline.y + 16, kHeadline.bottom() - 17}) rivet(c, {x, y});
    }
}

/// Holds a price and its button. At the top level both are gone, and what they covered is read.
void drawLevelUpBay(Canvas& c, double left) {
    // The two calls give bays from x = 547 to 721 and from 727 to 901, 6 apart.
    const Rect bay{left - 3, 294, 174, 92};
    well(c, bay, 14);
    c.text("MAX LEVEL", {bay.centre().x, 355}, heading(23));
}

void drawAmmunitionStock(Canvas& c) {
    using supplies::Ammo;
    c.glow({856, 486}, 84, kGold.alpha(0.22));
    c.fill(ellipse({866, 540}, 80, 10), kInk.alpha(0.5));
    // The first entry names std::pair because the list takes its type from it; the bare braces
    // after it rely on that. The rifle's ammunition is drawn first, so the two that stand lower,
    // at y = 506, lie in front.
    for (const auto& [kind, at] : {std::pair{Ammo::kRifle, Point{868, 474}},
                                   {Ammo::kShotGun, Point{904, 506}},
                                   {Ammo::kHandGun, Point{830, 506}}}) {
        c.at(at, [&c, kind = kind] { supplies::drawAmmunition(c, kind); });
    }
}

void drawOwnedFace(Canvas& c) {
    drawCounter(c);
    drawHeadline(c);
    c.text("WEAPON", {kHeadline.centre().x, 213}, heading(22));
    well(c, {690, 235, 226, 39}, 12);

    arrow(c, {497, 322}, 25, -90, kSlime);
    c.text("UPGRADE", {497, 366}, label(19));
    drawLevelUpBay(c, 550);
    drawLevelUpBay(c, 730);

    c.clip(box({456, 400, 480, 9}, 4), [&] { hazardStripes(c, {456, 400, 480, 9}); });
    c.text("BULLETS", {550, 441}, heading(24).aligned(Align::kLeft));
    c.text("the stick needs none", {656, 443}, body(15).aligned(Align::kLeft).coloured(kSteel.lighter(0.45)));
    well(c, {548, 463, 212, 39}, 12);
    well(c, {440, 531, 88, 34}, 12);
    drawAmmunitionStock(c);
}

void drawLockedFace(Canvas& c) {
    constexpr Rect kWindow{462, 272, 476, 162};
    drawCounter(c);
    well(c, kWindow, 16, 0x27476b);
    c.clip(box(kWindow.inset(3), 14), [&] {
        rays(c, kWindow.centre(), 280, Colour(0x9fe6e0, 0.5), 18);
        c.glow(kWindow.centre(), 170, Colour(0x9fe6e0, 0.5));
    });
    // The window starts at y = 272 and the headline ends at 280, so the headline comes second and
    // covers the overlap.
    drawHeadline(c);
    c.clip(box(kHeadline.inset(32, 28), 6), [&] { hazardStripes(c, kHeadline.inset(32, 28)); });
    // The stripes run 36 high along the headline, and this sign, 62 high, hides their middle, so
    // they show only to its left and right.
    const Rect sign = Rect::around(kHeadline.centre(), 210, 62);
    well(c, sign, 14);
    c.textIn("LOCKED", sign.moved({0, -2}), heading(42));
}

void drawPower(Canvas& c) {
    bolt(c, {24, 27}, 22);
    c.textIn("POWER", {48, 10, 120, 44}, label(31));
}

// The drop lowers the picture from the frame's centre: the bomb, with 18 in a frame 136 high, is
// centred at y = 68 + 18 = 86.
void drawSupply(Canvas& c, void (*draw)(Canvas&), double drop) {
    c.with({.at = c.bounds().centre() + Point{0, drop}, .scale = 1.14}, [&] { draw(c); });
}

void drawBullets(Canvas& c) {
    for (const double x : {-19, 0, 19}) {
        c.with({.at = c.bounds().centre() + Point{x, 2}, .rotate = 10}, [&] {
            // The tip ends at y = -8, where the case begins. The case is drawn second, so its
            // outline closes the joint.
            c.cel("M-6.5-8C-7-18-3-25 0-28C3-25 7-18 6.5-8Z", 0xe08a4a, {.ink = 2.5, .shade = 4, .light = 2});
            c.cel(box({-7, -8, 14, 31}, 2), kGold, {.ink = 2.5, .shade = 4, .light = 2.5});
            c.flat(box({-8, 22, 16, 4}, 1.5), kGold.darker(0.2), 2);
        });
    }
}

void drawLockMark(Canvas& c) {
    lock(c, {28, 25}, 21);
    c.textIn("UNLOCKS AT", {52, 6, 152, 42}, label(25));
}

void drawLevelUp(Canvas& c, Press press) {
    shared::iconButton(c, "LEVEL UP", kOrange, press,
                       [&](Point at, double radius) { arrow(c, at, radius, -90, kWhite); });
}

void drawBuyBullets(Canvas& c, Press press) {
    shared::iconButton(c, "BUY", kBlue, press, [&](Point at, double radius) { plus(c, at, radius * 0.9, kWhite); });
}

// The button's place is where a long count ends, so the picture begins with a margin.
void drawBuySupply(Canvas& c, Press press) {
    button(c, {56, 0, 222, 74}, kBlue, press, [&](Rect face) {
        // Placed by fractions of the face that button hands over, not of the frame, so the
        // contents keep clear of the margin of 56.
        plus(c, face.at(0.27, 0.5), 18, kWhite);
        TextStyle style = label(38);
        style.inkColour = kBlue.darker(0.85);
        c.text("BUY", face.at(0.6, 0.48), style);
    });
}

void drawUnlockNow(Canvas& c, Press press) {
    shared::iconButton(c, "UNLOCK NOW", kPurple, press, [&](Point at, double radius) { gem(c, at, radius * 1.15); });
}

void drawDone(Canvas& c, Press press) { textButton(c, c.bounds(), "DONE", kGreen, press); }

// The game's glint turns 35 from the left edge, on the coin.
void drawFreeCoins(Canvas& c) {
    button(c, c.bounds(), kOrange, Press::kUp, [&](Rect face) {
        coin(c, {30, face.centre().y}, 17);
        TextStyle style = label(25);
        style.inkColour = kOrange.darker(0.85);
        // The coin ends at x = 47, so the words start at 52, and the width stops them 4 short of
        // the face's right edge.
        fitted(c, "GET FREE COINS", {52, face.y - 1, face.right() - 56, face.height}, style);
    });
}

void addPanels(Catalogue& catalogue) {
    addPlaced(catalogue, kCommonAtlas, "gun_menu_part2.png", {484, 0, 476, 183}, drawSupplies);
    addPlaced(catalogue, kCommonAtlas, "gun_menu_part4.png", kDetailsPlace, drawOwnedFace);
    addPlaced(catalogue, kCommonAtlas, "gun_menu_part5.png", kDetailsPlace, drawLockedFace);
    catalogue.frame(kCommonAtlas, "gun_menu_hpbag.png", {100, 124},
                    [](Canvas& c) { drawSupply(c, supplies::drawBloodBag, 11); });
    catalogue.frame(kCommonAtlas, "gun_menu_bombbag.png", {100, 136},
                    [](Canvas& c) { drawSupply(c, supplies::drawBomb, 18); });
    catalogue.frame(kCommonAtlas, "gun_menu_power.png", {170, 56}, drawPower);
    catalogue.frame(kCommonAtlas, "gun_menu_bullet.png", {76, 72}, drawBullets);
    catalogue.frame(kButtonAtlas, "unlock.png", {206, 50}, drawLockMark);
    for (const int level : {5, 10, 15, 20}) {
        catalogue.frame(kButtonAtlas, numbered("g_level", level), {270, 50}, [level](Canvas& c) {
            c.textIn("HERO LEVEL " + std::to_string(level), {4, 2, 264, 48}, heading(34).aligned(Align::kLeft));
        });
    }
}

void addCounter(Catalogue& catalogue) {
    addPanels(catalogue);
    const auto add = [&](const std::string& name, Size size, void (*draw)(Canvas&, Press)) {
        shared::addButton(catalogue, kButtonAtlas, name + ".png", name + "_press.png", size, draw);
    };
    add("gun_level_up", {240, 68}, drawLevelUp);
    add("buy_bullet", {176, 58}, drawBuyBullets);
    add("buy_blood", {278, 74}, drawBuySupply);
    add("unlock_now", {328, 66}, drawUnlockNow);
    add("gun_menu_done", {232, 56}, drawDone);
    // Has no pressed picture, so it bypasses the helper above.
    catalogue.frame(kButtonAtlas, "gunmenugetfreecoins.png", {288, 48}, drawFreeCoins);
}

const Subject kCounter("armory-counter", addCounter);

}  // namespace
}  // namespace art::armory
