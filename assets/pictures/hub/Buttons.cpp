// The hub's own buttons: the three cards down its left side, and the two badges over the map.

#include "guns/Guns.h"
#include "hub/Hub.h"
#include "walkers/Portraits.h"

namespace art {
namespace {

using namespace kit;

struct Card {
    // The stem of both picture names: "heroes" gives "heroes.png" and "heroes_press.png".
    const char* frame;
    int height;
    const char* caption;
    Colour colour;
    void (*drawScene)(Canvas&);  ///< Stands on the origin, which is the top of the caption's button.
};

void drawHeroes(Canvas& c) {
    // Symmetrical about x = 0, so the mirrored shotgun lands in the same area as the rifle and the
    // two cross. The skull is drawn last, over both.
    const Rect rack{-74, -152, 148, 144};
    c.with({.flipX = true}, [&] { guns::drawIn(c, guns::Gun::kShotGun, rack, -45); });
    guns::drawIn(c, guns::Gun::kAK47, rack, -45);
    skull(c, {0, -62}, 29);
}

void drawTreasury(Canvas& c) {
    // At 1.22 the chest's lowest point, y = 47, comes to about -3, just above the caption's
    // button. The heaps reach down to 6, where the button covers them.
    c.with({.at = {0, -60}, .scale = 1.22}, [&] { hub::drawChest(c, 0x9a5a30, false); });
    gemHeap(c, {-80, -44, 56, 50});
    coinHeap(c, {18, -42, 64, 48}, 3);
    for (const Point at : {Point{-56, -108}, {60, -84}}) sparkle(c, at, 11);
}

void drawGamepad(Canvas& c) {
    const Path half("M0-24H-36C-56-24-64 8-62 24C-60 42-42 40-28 20H0Z");
    // The straight side of the half lies on x = 0, so its mirror image meets it there.
    c.cel(half + half.mirrored(), 0xd5d9ee);
    plus(c, {-34, -1}, 15, kPanel);
    const Colour keys[] = {kRed, kGreen, kBlue, kGold};
    for (int key = 0; key < 4; ++key) c.cel(circle(Point{34, -1} + polar(11, 90 * key), 5), keys[key], {.ink = 1.8});
}

void drawGamer(Canvas& c) {
    c.with({.at = {4, -62}, .rotate = 6, .scale = 0.82}, [&] { walkers::drawHead(c, walkers::kClerk); });
    c.with({.at = {0, -16}, .rotate = -7, .scale = 0.8}, [&] { drawGamepad(c); });
}

constexpr Card kCards[] = {
    {"heroes", 230, "ARMORY", kRed, drawHeroes},
    {"exchange", 214, "BANK", kBlue, drawTreasury},
    {"more", 196, "MORE GAMES", kPurple, drawGamer},
};

void drawCard(Canvas& c, const Card& card, Press press) {
    const bool isDown = press == Press::kDown;
    c.paint(kInk);
    const Rect face = panel(c, c.bounds(), {.radius = 14, .rim = 6, .rivets = false});
    // Two wider than the face on each side and three past its bottom, which is why the button is
    // drawn outside the clip.
    const Rect caption{face.x - 2, face.bottom() - 48, face.width + 4, 51};
    c.clip(box(face, 8), [&] {
        c.paint(radial(face.at(0.5, 0.4), 130, card.colour, card.colour.darker(0.7)));
        rays(c, face.at(0.5, 0.42), 150, card.colour.lighter(0.7).alpha(0.6), 14);
        // A pressed card drops its scene by 6. The veil then darkens the scene but not the button,
        // which gets the press state itself.
        c.at({face.centre().x, caption.y + (isDown ? 8 : 2)}, [&] { card.drawScene(c); });
        if (isDown) c.paint(kInk.alpha(0.4));
    });
    textButton(c, caption, card.caption, kOrange, press);
}

void drawCog(Canvas& c) {
    Path cog = circle({}, 34);
    // The foot of a tooth, at y = -28, lies inside the disc of radius 34, so no gap shows between
    // them. Eight turns of 45 degrees close the circle.
    for (int tooth = 0; tooth < 8; ++tooth)
        cog += polygon({{-11, -28}, {-7, -47}, {7, -47}, {11, -28}}, 3).rotated(45 * tooth);
    c.cel(cog, 0xd5d9ee, {.ink = 4});
    c.flat(circle({}, 13), kBlue.darker(0.5), 4);
}

Drawing badge(const char* caption, Colour colour, void (*drawEmblem)(Canvas&)) {
    // Captures by value, because the drawing outlives this call. The caption is kept as a bare
    // pointer, so it must be a literal or live as long.
    return [=](Canvas& c) {
        roundButton(c, {50, 46}, 44, colour, Press::kUp,
                    [&](Rect face) { c.with({.at = face.centre(), .scale = 0.56}, [&] { drawEmblem(c); }); });
        plate(c, {2, 78, 96, 29}, kPanel, 8);
        fitted(c, caption, {8, 78, 84, 28}, label(18));
    };
}

/// The frame is centred over the bank's card; the sticker sits on the card's corner.
void drawPromotion(Canvas& c) {
    // In a frame of 150 by 230 the centre comes to 105,43, so a burst of radius 40 just clears the
    // top.
    c.with({.at = c.bounds().centre() + Point{30, -72}, .rotate = 14}, [&] {
        hub::burst(c, {}, 40);
        c.text("BONUS", {0, -8}, label(15));
        c.text("SALE!", {0, 9}, heading(21));
    });
}

void addButtons(Catalogue& catalogue) {
    for (const Card& card : kCards) {
        const std::string stem = card.frame;
        hub::addButton(catalogue, hub::kButtonAtlas, stem + ".png", stem + "_press.png", {175, card.height},
                       [card](Canvas& c, Press press) { drawCard(c, card, press); });
    }
    catalogue.frame(hub::kButtonAtlas, "achievementbutton.png", {100, 110}, badge("AWARDS", kPurple, hub::drawTrophy));
    catalogue.frame(hub::kButtonAtlas, "settingbutton.png", {100, 110}, badge("OPTIONS", kBlue, drawCog));
    catalogue.frame(hub::kCommonAtlas, "promotion.png", {150, 230}, drawPromotion);
}

const Subject kButtons("hub-buttons", addButtons);

}  // namespace
}  // namespace art
