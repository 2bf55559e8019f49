// The battle's banners and panels: start, level-up, pause, revive, result and the end of the tutorial.

#include <array>

#include "battle/Controls.h"
#include "hub/Hub.h"

namespace art {
namespace {

using namespace kit;

const std::string kPanels = "fight_dialog";
const std::string kWords = "fight_dialog_zh";

// What one button does and the key that stands in for it, for the row on the pause panel.
struct Caption {
    controls::Button button;
    const char* action;
    const char* key;
};

// The order here is the order on the panel from left to right. It differs from that of Button, and
// may, since each row names its button.
constexpr std::array<Caption, 6> kCaptions{{{controls::kLeft, "LEFT", "A"},
                                            {controls::kRight, "RIGHT", "D"},
                                            {controls::kShift, "SWAP", "Q"},
                                            {controls::kGun, "FIRE", "J"},
                                            {controls::kStick, "STICK", "K"},
                                            {controls::kDodge, "DODGE", "L"}}};

void drawPausePanel(Canvas& c) {
    panel(c, {0, 36, 680, 364}, {.radius = 28, .rim = 12});
    ribbon(c, {140, 0, 400, 84}, "PAUSED", kPurple);
    well(c, {36, 100, 608, 158}, 16);
    // Six captions 98.4 apart run from 94 to 586, which leaves 94 at both ends of the 680 wide
    // panel. Another caption needs a new start and step.
    double x = 94;
    for (const Caption& caption : kCaptions) {
        // Washed out, since these are only pictures of the buttons.
        c.group({.opacity = 0.85}, [&] { controls::drawButton(c, caption.button, {x, 148}, 32); });
        c.text(caption.action, {x, 202}, label(20));
        c.text(std::string("key *") + caption.key + "*", {x, 232}, body(17));
        x += 98.4;
    }
}

void drawResultPanel(Canvas& c) {
    // The panel hands back the face inside its rim, and the skulls are placed and clipped by that,
    // so they never run over the rim.
    const Rect face = panel(c, c.bounds(), {.radius = 26, .rim = 11});
    c.clip(box(face, 16), [&] {
        for (const double side : {-1, 1}) {
            // The skulls sit at 0.08 and 0.92 of the width, so the clip cuts them off at the outer
            // sides. Taking the hollows out of the shape lets the panel show through the eyes.
            c.with({.at = face.at(0.5 + side * 0.42, 0.72), .rotate = side * 16, .scale = 1.5},
                   [&] { c.fill(skullShape() - skullHollows(), kWell.alpha(0.4)); });
        }
    });
}

/// A row's icon and name. The game shows its number just to the right.
void addResultRow(Catalogue& catalogue, const std::string& frame, const char* name, void (*drawIcon)(Canvas&)) {
    // The row keeps only the pointer to `name`, so pass a literal or something else that lives on.
    // `drawIcon` must draw round the origin: an icon of 21 then spans 4 to 46 of the 48 high
    // frame.
    catalogue.frame(kPanels, frame, {470, 48}, [=](Canvas& c) {
        c.fill(box({24, 14, 444, 32}, 14), kWell.alpha(0.45));
        c.at({26, 25}, [&] { drawIcon(c); });
        c.text(name, {62, 29}, label(30).aligned(Align::kLeft));
    });
}

/// The title is stamped on in four frames, of which the last stays.
void drawVictory(Canvas& c, int frame) {
    // Frame 2 overshoots before frame 3 settles at full size. The overshoot is what the frame must
    // hold: at 1.12 the ribbon is about 762 wide and ends near 189 of the 190 high frame, so a
    // larger scale would be cut off.
    constexpr std::array kScales{0.35, 0.8, 1.12, 1.0};
    const Point centre{427, 126};
    c.with({.scale = kScales[frame], .pivot = centre}, [&] {
        // The stars appear only once the ribbon is near full size, and before it, so that it
        // covers their lower points.
        if (frame >= 2) {
            star(c, centre + Point{0, -68}, 40);
            for (const double side : {-1, 1}) star(c, centre + Point{side * 78, -56}, 29);
        }
        ribbon(c, Rect::around(centre, 680, 112), "MISSION COMPLETE!", kGreen);
    });
    if (frame == 3) {
        for (const Point at : {Point{150, 66}, Point{690, 58}, Point{290, 40}, Point{570, 30}}) sparkle(c, at, 14);
    }
}

void drawDefeat(Canvas& c) {
    skull(c, {269, 44}, 40);
    // The ribbon starts at 62 and covers the lower part of the skull, which so seems to look out
    // over it.
    ribbon(c, {0, 62, 538, 96}, "MISSION FAILED", kRed);
    c.textIn("Level up your guns in the armory!", {0, 160, 538, 32}, body(24));
}

void drawReviveOffer(Canvas& c) {
    heart(c, {92, 42}, 28);
    // The price is part of the drawn words and comes from no constant, so it has to be kept in
    // step with the game by hand.
    c.text("REVIVE FOR 5", {250, 41}, heading(38));
    gem(c, {402, 42}, 24);
    c.textIn("Full health, a shield and a free bomb!", {0, 80, 480, 36}, body(23));
}

void drawTutorialEnd(Canvas& c) {
    c.textIn("TRAINING COMPLETE!", {0, 0, 560, 58}, heading(44));
    coinHeap(c, {130, 66, 100, 66}, 3);
    // This reward is fixed in the picture too, as is the one in drawLevelUp.
    c.text("+3000", {246, 102}, heading(52).aligned(Align::kLeft));
    c.textIn("Now for the real thing. Here they come!", {0, 140, 560, 36}, body(24));
}

void drawLevelUp(Canvas& c) {
    c.text("LEVEL UP!", {130, 28}, heading(46));
    coin(c, {84, 72}, 14);
    c.text("+1000", {104, 71}, label(27).aligned(Align::kLeft));
}

void addDialogs(Catalogue& catalogue) {
    // `pressed` is added without an underscore, so "pausemain" with "on" gives "pausemainon.png".
    // The words are kept as a pointer, which suits the literals passed below.
    const auto addButton = [&](const std::string& stem, const std::string& pressed, Size size, const char* words,
                               Colour colour) {
        hub::addButton(catalogue, kWords, stem + ".png", stem + pressed + ".png", size,
                       [=](Canvas& c, Press press) { textButton(c, c.bounds(), words, colour, press); });
    };

    catalogue.frame(kWords, "fightstart.png", {400, 72}, [](Canvas& c) {
        c.textIn("GET READY!", c.bounds().moved({0, 1}), heading(62));
    });
    catalogue.frame(kWords, "showlevelup.png", {260, 92}, drawLevelUp);
    catalogue.frame(kWords, "pickgun.png", {160, 44}, [](Canvas& c) { c.textIn("TRY ME!", c.bounds(), heading(32)); });

    catalogue.frame(kPanels, "pauseback.png", {680, 400}, drawPausePanel);
    addButton("pausemain", "on", {184, 78}, "QUIT", kRed);
    addButton("pauseretry", "on", {184, 78}, "RETRY", kOrange);
    addButton("pauseresume", "on", {184, 78}, "RESUME", kGreen);
    catalogue.frame(kWords, "reviveword.png", {480, 160}, drawReviveOffer);

    catalogue.frame(kPanels, "missionover_back.png", {648, 284}, drawResultPanel);
    addResultRow(catalogue, "missionover_kill.png", "KILLS", [](Canvas& c) { skull(c, {}, 21); });
    addResultRow(catalogue, "missionover_money.png", "COINS", [](Canvas& c) { coin(c, {}, 21); });
    addResultRow(catalogue, "missionover_gem.png", "GEMS", [](Canvas& c) { gem(c, {}, 21); });
    // The count must match kScales, which drawVictory indexes by frame without a check.
    for (int frame = 0; frame < 4; ++frame) {
        catalogue.frame(kWords, numbered("missionover_com", frame), {854, 190},
                        [=](Canvas& c) { drawVictory(c, frame); });
    }
    catalogue.frame(kWords, "missionover_fail.png", {538, 194}, drawDefeat);
    hub::addButton(catalogue, kWords, "missionover_tap.png", "missionover_tap_on.png", {350, 100},
                   [](Canvas& c, Press press) {
                       // The button is smaller than its frame, with 20 free at each side, 8 above
                       // and 22 below.
                       textButton(c, {20, 8, 310, 70}, "CONTINUE", kGreen, press);
                   });
    catalogue.frame(kWords, "tutorialend.png", {560, 200}, drawTutorialEnd);
}

const Subject kDialogs("battle-dialogs", addDialogs);

}  // namespace
}  // namespace art
