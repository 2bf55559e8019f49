// The two dialogs that stop the fight: the pause and the offer to revive.

#include "hud/Hud.h"
#include "shared/Buttons.h"

namespace art::hud {
namespace {

using namespace kit;

constexpr Size kPauseButton{188, 78};

struct Reminder {
    Control control;
    const char* action;
    const char* key;
};

// Listed in the order they appear from left to right. `drawControl` finds each button by its
// `Control`, so this order need not follow the enum's.
constexpr Reminder kReminders[] = {
    {Control::kLeft, "LEFT", "A"},   {Control::kRight, "RIGHT", "D"}, {Control::kShift, "SWAP", "Q"},
    {Control::kStick, "SMASH", "K"}, {Control::kGun, "FIRE", "J"},    {Control::kDodge, "DODGE", "L"},
};

void drawPauseBack(Canvas& c) {
    panel(c, {2, 40, 676, 342}, {.radius = 24, .rim = 11});
    drips(c, {556, 37, 84, 48}, kSlime, 4);
    ribbon(c, {150, 0, 380, 92}, "PAUSED", kBlue);
    well(c, {44, 104, 592, 152}, 16);
    double x = 98;
    for (const auto& [control, action, key] : kReminders) {
        drawControl(c, control, {x, 152}, 36);
        c.text(action, {x, 204}, label(20));
        drawKeyCap(c, {x, 232}, key);
        // Five steps from 98 bring the last button to 582, which centres the row on 340, the
        // middle of the well. A seventh button would fall at 678.8, outside the well, so another
        // reminder needs a new start and spacing.
        x += 96.8;
    }
}

void drawMain(Canvas& c, Press press) {
    const Path house("M0-50L52 0H36V46H12V14H-12V46H-36V0H-52Z");
    shared::iconButton(c, "MAIN", kRed, press,
                       [&](Point at, double radius) { icon(c, at, radius * 0.9, house, kWhite); });
}

void drawRetry(Canvas& c, Press press) {
    shared::iconButton(c, "RETRY", kOrange, press, [&](Point at, double radius) {
        // The arc sweeps 275 degrees and ends just past the top, with its head pointing right. Its
        // centre is 6 low to make room for the head's outer barb, which still reaches about 53 up.
        icon(c, at, radius * 0.9, bentArrow({0, 6}, 35, 5, 280, 11), kWhite);
    });
}

void drawResume(Canvas& c, Press press) {
    shared::iconButton(c, "RESUME", kGreen, press, [&](Point at, double radius) { triangle(c, at, radius * 0.8); });
}

// The battle squashes the shared panel behind this picture, so one with round rivets covers it.
void drawReviveOffer(Canvas& c) {
    // The panel spans 32 to 216 of the picture's height, so the ribbon, drawn after it from 2 to
    // 76, hangs over its top edge.
    panel(c, Rect::around(c.bounds().centre(), 458, 184), {.radius = 14});
    ribbon(c, {70, 2, 320, 74}, "REVIVE?");
    rays(c, {82, 114}, 54);
    heart(c, {82, 115}, 32);
    c.textIn("Fight on for *5*", {128, 80, 214, 42}, label(32));
    gem(c, {366, 101}, 22);
    c.textIn("Full health, a shield and a bomb", {122, 124, 292, 30}, body(19));
}

void addPause(Catalogue& catalogue) {
    catalogue.frame(kPanelsAtlas, "pauseback.png", {680, 384}, drawPauseBack);
    shared::addButton(catalogue, kWordsAtlas, "pausemain.png", "pausemainon.png", kPauseButton, drawMain);
    shared::addButton(catalogue, kWordsAtlas, "pauseretry.png", "pauseretryon.png", kPauseButton, drawRetry);
    shared::addButton(catalogue, kWordsAtlas, "pauseresume.png", "pauseresumeon.png", kPauseButton, drawResume);
    catalogue.frame(kWordsAtlas, "reviveword.png", {460, 248}, drawReviveOffer);
}

const Subject kPause("pause", addPause);

}  // namespace
}  // namespace art::hud
