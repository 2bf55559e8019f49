// The tutorial's sixteen hints: a hand on what to tap, and a note that says why.

#include <array>

#include "builder/Catalogue.h"
#include "kit/Kit.h"

namespace art {
namespace {

using namespace kit;

// Headings are degrees on the picture, where y runs down, so they turn clockwise: kDown + 35
// points down and to the left, and kUp - 20 up and to the left.
constexpr double kUp = -90;
constexpr double kDown = 90;
constexpr double kLeft = 180;

constexpr Size kHintSize{1000, 640};
constexpr double kNoteWidth = 290;

/// Places are on the game's screen, with y up. A hint bobs between where they say and 20 below or to the left.
struct Hint {
    // Only the differences from this point reach the drawing, so moving it alone shifts the hand
    // and note the other way within the picture.
    Point placedAt;  ///< Where the game puts the middle of the picture.
    Point fingertip;
    double heading;
    Point note;
    const char* words;
    const char* keys = nullptr;
};

// The order settles the number in each frame's name. The count must match the entries: one entry
// too few would still compile and leave a last hint whose words are null.
constexpr std::array<Hint, 16> kHints{{
    {{320, 540}, {165, 490}, kLeft, {415, 460}, "Gear up first!\nOpen the *armory*."},
    {{150, 408}, {105, 330}, kDown, {310, 440}, "Tap your *handgun*\nto select it."},
    {{560, 220}, {620, 130}, kDown, {620, 290}, "Guns need ammo.\nBuy some *bullets*."},
    {{734, 380}, {790, 305}, kDown, {780, 460}, "*Level up* the gun\nfor more damage."},
    {{722, 448}, {810, 580}, kUp, {760, 440}, "Buy a *blood bag*.\nIt heals you in battle."},
    {{720, 200}, {820, 90}, kDown, {790, 250}, "All set! Tap *DONE*\nto return to town."},
    {{420, 170}, {380, 290}, kUp - 20, {560, 170}, "Zombies spotted!\nTap the *mission*."},
    {{552, 240}, {670, 155}, kUp, {470, 70}, "Read your orders,\nthen tap *GO*."},
    {{120, 180}, {95, 120}, kDown + 35, {320, 230}, "Hold to *walk left*.", "A or Left"},
    {{210, 164}, {230, 130}, kDown, {230, 290}, "Hold to *walk right*.", "D or Right"},
    {{220, 300}, {110, 265}, kDown + 45, {260, 400}, "Tap to *switch guns*.", "Q or Tab"},
    {{756, 190}, {790, 145}, kDown - 20, {720, 300}, "Hold to *fire*.", "J or Space"},
    {{620, 170}, {650, 130}, kDown, {700, 290}, "Tap to swing the *stick*.", "K"},
    {{820, 280}, {850, 255}, kDown - 45, {690, 390}, "Tap to *dodge*.", "L or Shift"},
    {{214, 360}, {125, 378}, kLeft, {375, 378}, "Set off a *bomb*!", "2"},
    {{214, 440}, {125, 458}, kLeft, {375, 458}, "Heal with a *blood bag*.", "1"},
}};

void drawHint(Canvas& c, const Hint& hint) {
    // The picture's centre stands for placedAt, and y is turned over. For the first hint the
    // fingertip (165, 490) is 155 left of and 50 below (320, 540), which gives (500 - 155, 320 +
    // 50) = (345, 370).
    const auto onPicture = [&](Point onScreen) {
        return c.bounds().centre() + Point{onScreen.x - hint.placedAt.x, hint.placedAt.y - onScreen.y};
    };
    const Rect note = Rect::around(onPicture(hint.note), kNoteWidth, 82);
    c.fill(box(note.inset(-3).moved({3, 6}), 20), kInk.alpha(0.45));
    c.cel(box(note, 18), kPaper, {.ink = 3.5, .shade = 5, .light = 3});
    // With keys, the words get a strip only 38 high so that the key line fits beneath, which is
    // why those hints have one line of words. Without keys, the words may fill the note.
    if (hint.keys) {
        c.textIn(hint.words, {note.x, note.y + 8, note.width, 38}, print(24));
        c.text(std::string("Key: ") + hint.keys, note.at(0.5, 0.72), print(17).coloured(0x80645a));
    } else {
        c.textIn(hint.words, note.inset(6), print(25));
    }
    // The hand comes last so that it lies over the note where the two meet.
    pointingHand(c, onPicture(hint.fingertip), 96, hint.heading);
}

void addHints(Catalogue& catalogue) {
    int step = 0;
    for (const Hint& hint : kHints) {
        catalogue.frame("tutorial_zh", numbered("tutoria", step++), kHintSize,
                        [hint](Canvas& c) { drawHint(c, hint); });
    }
}

const Subject kHintsSubject("hints", addHints);

}  // namespace
}  // namespace art
