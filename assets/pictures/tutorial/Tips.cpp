// The ten tips, one of which shows while a battle loads.

#include "hud/Hud.h"
#include "props/Supplies.h"
#include "walkers/Portraits.h"

namespace art {
namespace {

using namespace kit;
using hud::Control;

constexpr Size kCard{660, 330};
// The middle is {141, 191}, and each side lies 105 from it. That is the room an illustration has
// around its own origin.
constexpr Rect kWindow{36, 86, 210, 210};

// The illustrations are drawn about the middle of the window.

void drawAt(Canvas& c, Point at, double scale, void (*draw)(Canvas&)) {
    // A plain function pointer cannot carry captured values, so drawings that need an extra
    // argument, such as the rifle ammunition, call `with` themselves.
    c.with({.at = at, .scale = scale}, [&] { draw(c); });
}

void showDodge(Canvas& c) {
    hud::drawControl(c, Control::kDodge, {-8, -8}, 72);
    shield(c, {54, 52}, 38);
}

void showStick(Canvas& c) {
    // The builder and the butcher are laid out upwards from a ground line at y 0. A figure placed
    // that way stands 84 below the middle, and one 190 high would reach 171 up at this scale,
    // inside the window.
    c.with({.at = {22, 84}, .rotate = 14, .scale = 0.9}, [&] { walkers::drawFigure(c, walkers::kClerk); });
    hud::drawControl(c, Control::kStick, {-50, 50}, 46);
}

void showBomb(Canvas& c) { drawAt(c, {}, 2, supplies::drawBomb); }

void showBloodBag(Canvas& c) { drawAt(c, {}, 2, supplies::drawBloodBag); }

void showLevelUp(Canvas& c) {
    star(c, {0, -32}, 60, kSlime);
    // The heap's box ends at 96, which leaves 9 to the window's lower edge.
    coinHeap(c, {-74, 4, 148, 92}, 3);
}

void showBullets(Canvas& c) {
    c.with({.at = {-10, -12}, .scale = 1.8}, [&] { supplies::drawAmmunition(c, supplies::Ammo::kRifle); });
    coin(c, {56, 56}, 32);
}

void showPowerUp(Canvas& c) { drawAt(c, {}, 2, supplies::drawPowerUp); }

void showMedicine(Canvas& c) { drawAt(c, {}, 2, supplies::drawMedicineBag); }

void showBossPrize(Canvas& c) {
    skull(c, {0, -36}, 56);
    gemHeap(c, {-76, 0, 152, 96});
}

void showRevive(Canvas& c) {
    heart(c, {-10, -14}, 68);
    gem(c, {50, 52}, 40);
}

struct Tip {
    const char* title;
    const char* words;
    // Used twice by `drawTip`: darkened for the window's backdrop and lightened for the rays.
    Colour glow;
    // Must draw about {0, 0}. `drawTip` moves that origin to the window's middle and calls the
    // pointer unchecked, so each tip needs one.
    void (*illustrate)(Canvas&);
};

// The order gives the frame numbers, 0 to 9. The words quote game rules such as the 2 seconds and
// the 1000 coins, and nothing here checks them, so they need changing by hand when the rules
// change.
constexpr Tip kTips[] = {
    {"ROLL WITH IT", "*Walkers cannot hit you* in mid-roll. A dodge recharges in 2 seconds.", kGreen, showDodge},
    {"TOO CLOSE?", "Your stick needs *no bullets* and knocks back every walker in reach.", kOrange, showStick},
    {"SURROUNDED?", "One *bomb* wipes out every walker on the screen. Buy more in the armory.", kOrange, showBomb},
    {"STAY ALIVE", "Tap a *blood bag* to refill your health. It flashes when you are below half.", kRed, showBloodBag},
    {"LEVEL UP", "Every level *heals you* and pays *1000 coins*. Levels 5, 10, 15 and 20 unlock a gun.", kGreen,
     showLevelUp},
    {"OUT OF AMMO?", "Tap *BUY* in mid-fight to trade coins for bullets for the gun in your hand.", kBlue, showBullets},
    {"GRAB THE DROPS", "A power-up *doubles your damage* for 10 seconds. Drops vanish, so hurry!", kPurple,
     showPowerUp},
    {"HANDS FULL", "You *cannot dodge* while you carry the medicine. Clear the way back first.", kBlue, showMedicine},
    {"BIG GAME", "A boss mission pays *3 more gems* than any other kind.", kPurple, showBossPrize},
    {"SECOND CHANCE", "Keep *5 gems* spare: they bring you back with full health and a free bomb.", kRed, showRevive},
};

void drawTip(Canvas& c, const Tip& tip) {
    // Starts at 34 so that the ribbon, 76 high from the card's top, straddles the panel's edge.
    panel(c, {1, 34, kCard.width - 2, kCard.height - 35}, {.radius = 24, .rim = 11});
    ribbon(c, {170, 0, 320, 76}, "SURVIVAL TIP");
    well(c, kWindow, 18, tip.glow.darker(0.7));
    // The rays reach 170, further than the window's corners at about 148, so they fill it
    // completely and need the clip to stop at its edge.
    c.clip(box(kWindow.inset(3), 16), [&] {
        rays(c, kWindow.centre(), 170, tip.glow.lighter(0.2).alpha(0.75));
        drawAt(c, kWindow.centre(), 1, tip.illustrate);
    });
    // The text column starts 20 to the right of the window. The title's box ends at 152, exactly
    // where the words begin.
    c.textIn(tip.title, {266, 96, 366, 56}, heading(40).aligned(Align::kLeft));
    c.textIn(tip.words, {268, 152, 360, 136}, body(28).aligned(Align::kLeft));
}

void addTips(Catalogue& catalogue) {
    int number = 0;
    for (const Tip& tip : kTips) {
        // The lambda holds its own copy of the tip, so drawing does not depend on the loop
        // variable.
        catalogue.frame("game_tips_zh", numbered("tip0", number++), kCard, [tip](Canvas& c) { drawTip(c, tip); });
    }
}

const Subject kLoadingTips("tips", addTips);

}  // namespace
}  // namespace art
