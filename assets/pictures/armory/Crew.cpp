// The armory's two hero cards, and what its dialog says when it offers Vuzoda or a gun.

#include "armory/Armory.h"
#include "guns/Guns.h"
#include "heroes/Portraits.h"

namespace art::armory {
namespace {

using namespace kit;

constexpr Size kCardFrame{236, 128};

/// In the pixels of the card's frame. The game puts the head, the level's badge and its number on top.
struct Card {
    const char* name;
    Colour colour;
    Rect area;
    /// Where the badge begins; the name stands above it.
    double column;
    Size headFrame;
    Point head;
};

constexpr Card kCards[] = {
    {"THE MAN", 0x3c7fd0, {12, 0, 224, 128}, 140, {100, 124}, {44, 62}},
    {"VUZODA", 0x1fa596, {0, 0, 226, 128}, 126, {134, 128}, {86, 62}},
};

void drawBoard(Canvas& c) {
    panel(c, {4, 8, 478, 248}, {.radius = 20, .rim = 5, .rivets = false});
    well(c, {60, 210, 134, 31}, 11);
}

void drawCard(Canvas& c, const Card& card) {
    plate(c, card.area, card.colour, 14);
    const Point head{card.column - 48, 62};
    c.clip(box(card.area.inset(5), 12), [&] {
        rays(c, head, 130, kWhite.alpha(0.4), 12);
        c.glow(head, 66, kWhite.alpha(0.35));
    });
    const Rect column{card.column, 0, card.area.right() - card.column - 8, 0};
    fitted(c, card.name, {column.x, 50, column.width, 32}, heading(22));
    star(c, {column.centre().x, 31}, 15);
    well(c, {column.x, 91, column.width, 32}, 9);
}

void drawLevelBadge(Canvas& c) { c.text("LV", {38, 31}, heading(36)); }

// The dialog shows the player's totals in the gap under the ribbon.
void drawHireWords(Canvas& c) {
    ribbon(c, {280, 26, 400, 82}, "HIRE VUZODA", kCards[heroes::kVuzoda].colour);
    c.textIn("A second hero, with her\n*own guns* to unlock!", {470, 160, 270, 68}, body(24));
    well(c, {484, 346, 240, 56}, 16);
    coin(c, {524, 373}, 23);
    c.text("20000", {628, 372}, heading(44));
}

void drawHeroine(Canvas& c) {
    rays(c, {345, 290}, 130);
    c.fill(ellipse({345, 394}, 70, 10), kInk.alpha(0.6));
    c.with({.at = {345, 394}, .scale = 1.42}, [&] { heroes::drawFigure(c, heroes::kVuzoda, 0); });
    for (int i = 0; i < 4; ++i) {
        const Rect room{484 + i % 2 * 122, 232 + i / 2 * 55, 118, 52};
        well(c, room, 10, 0x2f6d8f);
        guns::drawIn(c, guns::carriedBy(heroes::kVuzoda, i + 1), room.inset(5, 2));
    }
}

// The price is written in the well, about x = 416 or 436.
void drawUnlockWords(Canvas& c) {
    ribbon(c, {300, 100, 360, 78}, "WHY WAIT?", kPurple);
    c.text("Spend", {376, 270}, body(28).aligned(Align::kRight));
    well(c, {384, 251, 128, 40}, 12);
    gem(c, {486, 270}, 18);
    c.text("to unlock", {522, 270}, body(28).aligned(Align::kLeft));
    c.textIn("THIS GUN NOW?", {320, 306, 320, 48}, heading(33));
}

void addCrew(Catalogue& catalogue) {
    addPlaced(catalogue, kCommonAtlas, "gun_menu_part1.png", {0, 0, 484, 256}, drawBoard);
    for (const int hero : {heroes::kMan, heroes::kVuzoda}) {
        const Card& card = kCards[hero];
        catalogue.frame(kCommonAtlas, numbered("gun_menu_head_back", hero), kCardFrame,
                        [card](Canvas& c) { drawCard(c, card); });
        catalogue.frame(kCommonAtlas, numbered("gun_menu_head", hero), card.headFrame,
                        [card, hero](Canvas& c) { c.at(card.head, [&] { heroes::drawHead(c, hero); }); });
    }
    catalogue.frame(kCommonAtlas, "herolv.png", {66, 54}, drawLevelBadge);

    addPlaced(catalogue, kButtonAtlas, "buyheroword.png", Rect::around({480, 195}, 560, 420), drawHireWords);
    addPlaced(catalogue, kCommonAtlas, "dialogfemalegun.png", Rect::around({480, 305}, 540, 300), drawHeroine);
    addPlaced(catalogue, kButtonAtlas, "unlocknowword.png", Rect::around({480, 280}, 420, 364), drawUnlockWords);
}

const Subject kCrew("armory-crew", addCrew);

}  // namespace
}  // namespace art::armory
