// The armory's buttons, and the words of its locks and offers.

#include "armory/Armory.h"
#include "heroes/Portraits.h"

namespace art::armory {
namespace {

using namespace kit;

// Registers the armory's buttons and wordings in its atlases. Inside addButtons a local helper
// turns a stem into two file names, plain and pressed, and gives shared::addButton one drawing
// that is told which of the two it makes. The other pictures have no pressed form and go straight
// to the catalogue.
constexpr int kHirePrice = 20000;

// The coin stays at x = 334 while the question ends at 290 and the price starts at 360, so a
// longer wording or price grows away from it.
void drawHireOffer(Canvas& c) {
    c.text("HIRE VUZODA?", {290, 34}, heading(34).aligned(Align::kRight));
    coin(c, {334, 34}, 20);
    c.text(std::to_string(kHirePrice), {360, 34}, label(34).aligned(Align::kLeft));
}

void drawVuzoda(Canvas& c) {
    const Rect stage = c.bounds().inset(2);
    well(c, stage, 14);
    c.clip(box(stage.inset(2), 12), [&] { rays(c, {130, 100}, 220, Colour(0xff7ac4, 0.6)); });
    c.with({.at = {116, 174}, .scale = 1.02}, [&] { heroes::drawFigure(c, heroes::kVuzoda, 1); });
    c.textIn("A second hero, who unlocks her own *cannon*, *machine gun* and *flame gun*.", {256, 10, 264, 164},
             body(23).aligned(Align::kLeft));
}

/// The game centres the price, of up to three digits, at (176, 65).
void drawUnlockQuestion(Canvas& c) {
    // Leaves a gap for the game's price: this word ends at x = 144 and the gem begins at 222 - 17
    // = 205.
    c.text("Pay", {144, 65}, label(28).aligned(Align::kRight));
    gem(c, {222, 66}, 17);
    c.text("to unlock", {248, 65}, label(28).aligned(Align::kLeft));
    c.text("this gun right now?", {224, 106}, label(28));
}

void addButtons(Catalogue& catalogue) {
    const auto addButton = [&](const std::string& stem, Size size, Rect area, const char* words, Colour colour) {
        // The drawing keeps only the pointer to the words, so pass a literal or something that
        // lives as long as the drawing.
        shared::addButton(catalogue, kButtonAtlas, stem + ".png", stem + "_press.png", size,
                          [=](Canvas& c, Press press) { textButton(c, area, words, colour, press); });
    };
    addButton("gun_level_up", {234, 76}, {0, 4, 234, 72}, "LEVEL UP", kOrange);
    addButton("buy_bullet", {172, 52}, {0, 0, 172, 52}, "BUY", kOrange);
    addButton("unlock_now", {172, 52}, {0, 0, 172, 52}, "UNLOCK NOW", kBlue);
    addButton("buy_blood", {274, 72}, {66, 0, 208, 72}, "BUY", kOrange);  // The count runs on under its left margin.
    addButton("gun_menu_done", {232, 98}, {4, 0, 228, 98}, "DONE", kGreen);
    catalogue.frame(kButtonAtlas, "gunmenugetfreecoins.png", {296, 48}, [](Canvas& c) {
        shared::iconButton(c, "FREE COINS", kPurple, Press::kUp, [&](Point at, double radius) { coin(c, at, radius); });
    });

    catalogue.frame(kButtonAtlas, "unlock.png", {204, 48}, [](Canvas& c) {
        lock(c, {38, 24}, 20);
        c.text("Unlocks at", {200, 26}, label(25).aligned(Align::kRight));
    });
    for (const int level : {5, 10, 15, 20}) {
        // The level is captured by value because the drawing may outlive the loop.
        catalogue.frame(kButtonAtlas, numbered("g_level", level), {276, 48}, [level](Canvas& c) {
            c.text("HERO LEVEL " + std::to_string(level), {10, 24}, heading(31).aligned(Align::kLeft));
        });
    }
    catalogue.frame(kButtonAtlas, "buyheroword.png", {520, 84}, [](Canvas& c) {
        c.at({14, 2}, [&] { drawHireOffer(c); });
    });
    catalogue.frame(kCommonAtlas, "dialogfemalegun.png", {530, 184}, drawVuzoda);
    catalogue.frame(kButtonAtlas, "unlocknowword.png", {440, 150}, drawUnlockQuestion);
}

const Subject kButtons("armory-buttons", addButtons);

}  // namespace
}  // namespace art::armory
