// The tutorial's sixteen hints: a note, and a hand that points at what to press.

#include <algorithm>

#include "hud/Hud.h"

namespace art {
namespace {

using namespace kit;

// Headings are degrees in drawing coordinates, where y grows downwards, so up is negative. Up and
// down each lean ten degrees off the vertical.
constexpr double kUp = -100;
constexpr double kDown = 80;
constexpr double kLeft = 180;
constexpr double kHandLength = 88;
constexpr Size kNote{268, 92};

/// Places are on the 960 x 640 screen with y up, as the game gives them.
struct Hint {
    const char* title;
    const char* words;
    /// The desktop's key for it, if there is one.
    const char* key;
    /// Where the game puts the picture's middle. From there it bobs 20 down or to the left.
    Point place;
    // Uses the same screen coordinates as `place`, y up. `offsetOf` turns it into a drawing offset
    // before the hand is placed.
    Point fingertip;
    double heading;
    // The middle of the note, not a corner, since `sizeOf` adds half of `kNote` on either side of
    // it.
    Point note;
};

// The order fixes the frame numbers, because `addHints` counts from 0 through this table.
// Inserting a hint renumbers those after it.
constexpr Hint kHints[] = {
    {"GEAR UP FIRST", "Tap *ARMORY* to get ready for the fight.", "", {320, 540}, {170, 520}, kLeft, {410, 520}},
    {"PICK A GUN", "Tap the *handgun* to select it.", "", {150, 408}, {88, 330}, kDown, {275, 440}},
    {"BUY BULLETS", "Every gun needs ammo. Stock up!", "", {560, 220}, {690, 122}, 130, {790, 262}},
    {"LEVEL UP", "Spend *coins* to make this gun hit harder.", "", {734, 380}, {812, 274}, kUp, {630, 196}},
    {"BUY A BLOOD BAG", "It refills your *health* in a fight.", "", {722, 448}, {862, 578}, kUp, {650, 452}},
    {"ALL SET", "Tap *DONE* to go back to the map.", "", {720, 200}, {800, 84}, kDown, {640, 200}},
    {"PICK A MISSION", "Tap this one to see what it asks of you.", "", {420, 170}, {380, 268}, kUp, {590, 180}},
    {"INTO BATTLE", "Tap *GO* to start the mission.", "", {552, 240}, {728, 160}, -145, {590, 68}},
    {"WALK LEFT", "Hold this button down to walk to the *left*.", "A", {120, 180}, {108, 122}, 125, {290, 266}},
    {"WALK RIGHT", "Hold this button down to walk to the *right*.", "D", {210, 164}, {232, 122}, kDown, {260, 296}},
    {"SWAP GUNS", "Tap to switch to your next gun.", "Q", {220, 300}, {104, 256}, 135, {330, 360}},
    {"FIRE!", "Tap to shoot the nearest walker ahead.", "J", {756, 190}, {808, 140}, kDown, {720, 312}},
    {"SMASH!", "Your stick knocks walkers back.", "K", {620, 170}, {650, 116}, kDown, {720, 296}},
    {"DODGE", "Roll past walkers without being hit.", "L", {820, 280}, {856, 248}, 40, {680, 380}},
    {"BOOM!", "Tap the *bomb* to wipe out every walker.", "2", {214, 360}, {160, 362}, kLeft, {400, 380}},
    {"HEAL UP", "Tap the *blood bag* to refill your health.", "1", {214, 440}, {160, 442}, kLeft, {400, 450}},
};

/// From the picture's middle, in drawing coordinates.
Point offsetOf(const Hint& hint, Point onScreen) { return {onScreen.x - hint.place.x, hint.place.y - onScreen.y}; }

// The box reaches equally far both ways from the middle, so that the middle stays on `place`
// however lopsided the contents. For the first hint the note is at {90, 20} and the fingertip at
// {-150, 20}: the half width is max(224, 238) + 24 = 262, the half height max(66, 108) + 24 = 132,
// and the picture 524 x 264.
Size sizeOf(const Hint& hint) {
    // Leaves room for the title tab, which rises 17 above the note, and for the shadow.
    constexpr double kMargin = 24;
    const Point note = offsetOf(hint, hint.note);
    const Point tip = offsetOf(hint, hint.fingertip);
    // The hand's full length is allowed on both sides of the fingertip, so a new heading needs no
    // new size.
    const double halfWidth = std::max(std::abs(note.x) + kNote.width / 2.0, std::abs(tip.x) + kHandLength) + kMargin;
    const double halfHeight = std::max(std::abs(note.y) + kNote.height / 2.0, std::abs(tip.y) + kHandLength) + kMargin;
    // Rounding down before doubling keeps both sides even, at the cost of less than a unit of
    // margin.
    return {2 * static_cast<int>(halfWidth), 2 * static_cast<int>(halfHeight)};
}

void drawNote(Canvas& c, const Hint& hint) {
    const Rect note = Rect::around(offsetOf(hint, hint.note), kNote.width, kNote.height);
    c.cel(box(note, 16), kPaper.lighter(0.45), {.ink = 3.5, .shade = 5, .light = 0, .shadeColour = kPaper.darker(0.1)});
    // Measured in the same type the title is drawn in below; change both sizes together or the
    // title will not fit its tab.
    const double tabWidth = textWidth(hint.title, heading(23)) + 36;
    const Rect tab{note.x + 10, note.y - 17, tabWidth, 42};
    plate(c, tab, kRed, 12);
    c.textIn(hint.title, tab.moved({0, -1}), heading(23));
    // The tab ends 25 below the note's top edge, so words starting at 27 just clear it.
    c.textIn(hint.words, {note.x + 14, note.y + 27, note.width - 28, note.height - 36}, print(22));
    // An empty key ends the note here, without label or key cap. The pointer is read unchecked, so
    // it must not be null.
    if (*hint.key == 0) return;
    c.text("key", note.at(1, 0) + Point{-42, 15}, print(14).aligned(Align::kRight));
    hud::drawKeyCap(c, note.at(1, 0) + Point{-26, 15}, hint.key);
}

void drawHint(Canvas& c, const Hint& hint) {
    // Grouped so that note and hand cast one shadow together. The hand comes second and lies over
    // the note where they meet.
    c.group({.shadow = {3, 5}}, [&] {
        c.at(c.bounds().centre(), [&] {
            drawNote(c, hint);
            pointingHand(c, offsetOf(hint, hint.fingertip), kHandLength, hint.heading);
        });
    });
}

void addHints(Catalogue& catalogue) {
    int step = 0;
    for (const Hint& hint : kHints) {
        catalogue.frame("tutorial_zh", numbered("tutoria", step++), sizeOf(hint),
                        [hint](Canvas& c) { drawHint(c, hint); });
    }
}

const Subject kTutorialHints("hints", addHints);

}  // namespace
}  // namespace art
