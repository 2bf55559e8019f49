// The armory's five panels, and the heroes' cards.

#include "armory/Armory.h"
#include "heroes/Portraits.h"
#include "props/Supplies.h"

namespace art::armory {
namespace {

using namespace kit;

// Draws the armory's five boards, the heroes' cards and heads, and the small icons, and puts them
// into the common atlas through one local helper. The boards are written in screen coordinates;
// placedAt is given the screen position of the frame's corner, so a new corner must match the
// board's numbers. The two faces of the details share a corner, a size and drawDetailFrame, which
// has to run first because their wells and words lie on it.
constexpr PanelStyle kFrame{.radius = 16, .rim = 6, .rivets = false};

void drawHeroesPanel(Canvas& c) {
    panel(c, {2, 4, 480, 250}, kFrame);
    well(c, {66, 211, 124, 30}, 8);
}

void drawSupplyRow(Canvas& c, double top, const char* name) {
    // The rows are 70 high, so tops at 32 and 106 leave a gap of 4 between them.
    well(c, {496, top, 452, 70}, 12, kWell.lighter(0.06));
    c.glow({584, top + 33}, 46, kGold.alpha(0.3));
    c.text(name, {528, top + 25}, label(15));
    well(c, {648, top + 7, 142, 28}, 7);
}

void drawSuppliesPanel(Canvas& c) {
    panel(c, {486, 4, 472, 179}, kFrame);
    drawSupplyRow(c, 32, "BLOOD\nBAG");
    drawSupplyRow(c, 106, "BOMB");
    c.text("SUPPLIES", {722, 19}, heading(19));
}

void drawRack(Canvas& c) {
    const Rect face = panel(c, {4, 268, 440, 256}, {.radius = 16, .rim = 6, .face = 0x5a3d33, .rivets = false});
    // The dots follow the face that panel returns, so they adapt if the board changes. They start
    // 8 in, half their spacing of 16.
    for (double y = face.y + 8; y < face.bottom(); y += 16) {
        for (double x = face.x + 8; x < face.right(); x += 16) c.fill(circle({x, y}, 1.8), kInk.alpha(0.6));
    }
    c.textIn("Tap a gun to take it\ninto your next battle.", {146, 560, 260, 56}, body(20));
}

/// The frame that both faces of the details share: a board, and below it a tab for the button.
void drawDetailFrame(Canvas& c, const char* title) {
    // The tab starts at y = 500 and the board ends at 514, so the tab is drawn first and the board
    // covers its top 14, joining the two.
    panel(c, {420, 500, 296, 72}, kFrame);
    panel(c, {448, 188, 510, 326}, kFrame);
    c.text(title, {703, 208}, heading(22));
}

void drawDetails(Canvas& c) {
    drawDetailFrame(c, "WEAPON");
    well(c, {466, 226, 474, 170}, 14, kWell.lighter(0.06));
    well(c, {698, 238, 204, 33}, 8);
    c.text("LEVEL", {508, 326}, label(20));
    arrow(c, {508, 360}, 18, -90, kGreen);
    // The wells run from x = 554 to 710 and from 734 to 890.
    for (const double x : {550, 730}) {
        well(c, {x + 4, 299, 156, 31}, 8);
        c.text("MAX", {x + 80, 356}, heading(24));  // Shows once the button is gone.
    }

    well(c, {466, 406, 474, 98}, 14, kWell.lighter(0.06));
    c.text("BULLETS", {556, 440}, label(24).aligned(Align::kLeft));
    well(c, {550, 466, 206, 32}, 8);
    c.textIn("The stick\nneeds none.", {770, 420, 160, 72}, body(17).coloured(0xc4c0e4));
}

void drawLockedDetails(Canvas& c) {
    drawDetailFrame(c, "LOCKED");
    const Rect display{466, 226, 474, 200};
    well(c, display, 14, kWell.lighter(0.06));
    // The rays reach 260 from the centre, but the display is only 200 high, so the clip keeps them
    // off the board.
    c.clip(box(display, 14), [&] { rays(c, display.centre(), 260, Colour(0x8f7bff, 0.4), 16); });
    c.text("OR", {484, 538}, heading(26));
}

void drawCard(Canvas& c, int hero) {
    const bool isMan = hero == heroes::kMan;
    const Colour colour = isMan ? 0x2f7fd0 : 0xc2408f;
    plate(c, c.bounds().inset(2), colour, 14);
    const Rect window{isMan ? 10 : 12, 10, isMan ? 132 : 116, 108};
    c.flat(box(window, 10), vertical(window, colour.darker(0.55), 0xffb765), 2);
    c.clip(box(window, 10), [&] { rays(c, window.at(0.6, 0.55), 100); });

    // Takes what the window leaves, up to x = 228 on either card. The man's window ends at 142, so
    // his column runs from 145; Vuzoda's ends at 128, so hers runs from 131.
    const Rect side{window.right() + 3, 0, 228 - window.right() - 3, 128};
    c.textIn(isMan ? "THE\nMAN" : "VUZODA", {side.x, 14, side.width, 62}, label(isMan ? 24 : 21));
    well(c, {side.x + 2, 93, side.width - 4, 28}, 8);
}

void addPanels(Catalogue& catalogue) {
    const auto add = [&](const std::string& name, Size size, Drawing draw) {
        // The drawing was taken by value, so it can be moved on without another copy of what it
        // holds.
        catalogue.frame(kCommonAtlas, name, size, std::move(draw));
    };
    add("gun_menu_part1.png", {484, 256}, drawHeroesPanel);
    add("gun_menu_part2.png", {476, 183}, placedAt({484, 0}, drawSuppliesPanel));
    add("gun_menu_part3.png", {446, 362}, placedAt({0, 264}, drawRack));
    add("gun_menu_part4.png", {563, 392}, placedAt({397, 186}, drawDetails));
    add("gun_menu_part5.png", {563, 392}, placedAt({397, 186}, drawLockedDetails));

    for (const int hero : {heroes::kMan, heroes::kVuzoda}) {
        add(numbered("gun_menu_head_back", hero), {236, 128}, [=](Canvas& c) { drawCard(c, hero); });
    }
    add("gun_menu_head0.png", {96, 124}, [](Canvas& c) {
        c.with({.at = {43, 66}, .scale = 0.84}, [&] { heroes::drawHead(c, heroes::kMan); });
    });
    add("gun_menu_head1.png", {116, 124}, [](Canvas& c) {
        c.with({.at = {70, 64}, .scale = 0.84}, [&] { heroes::drawHead(c, heroes::kVuzoda); });
    });
    add("herolv.png", {66, 44}, [](Canvas& c) { c.text("LV", {40, 27}, heading(32)); });

    constexpr Size kSupply{supplies::kSupplySize, supplies::kSupplySize};
    add("gun_menu_hpbag.png", kSupply,
        [](Canvas& c) { c.at(c.bounds().centre(), [&] { supplies::drawBloodBag(c); }); });
    add("gun_menu_bombbag.png", kSupply, [](Canvas& c) { c.at(c.bounds().centre(), [&] { supplies::drawBomb(c); }); });
    add("gun_menu_power.png", {200, 56}, [](Canvas& c) {
        bolt(c, {34, 30}, 23);
        c.text("POWER", {68, 32}, label(30).aligned(Align::kLeft));
    });
    add("gun_menu_bullet.png", kSupply, [](Canvas& c) {
        c.with({.at = {42, 28}, .scale = 0.66}, [&] { supplies::drawAmmunition(c, supplies::Ammo::kRifle); });
    });
}

const Subject kPanels("armory-panels", addPanels);

}  // namespace
}  // namespace art::armory
