// Words that fly over the fight.

#include "hud/Hud.h"

namespace art::hud {
namespace {

using namespace kit;

// The picture stands on the screen's middle line, and the dark band's middle is 24 above that.
void drawStart(Canvas& c) {
    TextStyle style = heading(54);
    style.slant = 0.16;
    c.textIn("MISSION START", {0, 2, 394, 54}, style);
}

// The picture's middle stops just over the hero's head, so the words keep to its upper half.
void drawLevelUp(Canvas& c) {
    c.group({.glow = 10}, [&] { c.text("LEVEL UP!", {150, 40}, heading(50)); });
    coin(c, {106, 86}, 15);
    c.text("+1000", {126, 85}, label(26).aligned(Align::kLeft));
    for (const Point at : {Point{22, 22}, {280, 58}}) sparkle(c, at, 14);
}

// The picture's middle is where rob mode says "GO!", so the banner hangs below it.
void drawGunTrial(Canvas& c) {
    plate(c, {50, 306, 400, 66}, kPanel, 14);
    ribbon(c, {30, 240, 440, 92}, "FREE GUN TRIAL!", kPurple);
    c.textIn("It's yours for *this battle*", {60, 326, 380, 38}, body(28));
}

void addBanners(Catalogue& catalogue) {
    catalogue.frame(kWordsAtlas, "fightstart.png", {400, 58}, drawStart);
    catalogue.frame(kWordsAtlas, "showlevelup.png", {300, 216}, drawLevelUp);
    catalogue.frame(kWordsAtlas, "pickgun.png", {500, 374}, drawGunTrial);
}

const Subject kBanners("banners", addBanners);

}  // namespace
}  // namespace art::hud
