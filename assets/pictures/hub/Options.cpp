// The options. Their touch rectangles are small, so the switches are lit push buttons that sit right on them.

#include "hub/Hub.h"

namespace art {
namespace {

using namespace kit;

/// The title's frame, centred on (510, 130) of the screen, also carries the panel that the rows stand on.
void drawBoard(Canvas& c) {
    // Moves the origin so that the numbers inside can be screen coordinates. In this frame of 620
    // by 750 the centre is (310, 375), so everything shifts by (-200, 245) and the panel spans 6
    // to 546 across and 375 to 745 down.
    c.at(c.bounds().centre() - Point{510, 130}, [&] {
        panel(c, {206, 130, 540, 370});
        for (const int y : {240, 330}) {
            // Each well is centred on its row's y; the first runs from 202 to 278.
            well(c, {240, y - 38, 472, 76}, 16);
        }
        const Rect warning{240, 402, 472, 58};
        c.flat(box(warning, 14), kInk, 2);
        // The clip keeps the stripes within the rounded corners, and the group fades them as a
        // whole against the ink below.
        c.clip(box(warning, 14), [&] { c.group({.opacity = 0.55}, [&] { hazardStripes(c, warning); }); });
        // Comes last because its lower half overlaps the panel, whose top edge at 130 is the
        // ribbon's middle.
        ribbon(c, {286, 84, 380, 92}, "OPTIONS");
    });
}

void drawSpeaker(Canvas& c) {
    c.cel(polygon({{-24, -9}, {-12, -9}, {4, -22}, {4, 22}, {-12, 9}, {-24, 9}}, 3), kGold);
    for (const int radius : {13, 23}) {
        // The wide stroke goes under the white one and leaves a rim of 2.5 on both sides.
        c.stroke(arc({3, 0}, radius, -42, 42), 9);
        c.stroke(arc({3, 0}, radius, -42, 42), 4, kWhite);
    }
}

void drawNotes(Canvas& c) {
    const Path stems = polygon({{-11, 16}, {-11, -17}, {21, -24}, {21, 10}, {16, 10}, {16, -12}, {-6, -7}, {-6, 16}});
    c.cel(stems + ellipse({-15, 16}, 9, 7, -20) + ellipse({12, 10}, 9, 7, -20), kCyan);
}

// The closure keeps the bare pointers, so the word must be a literal or live as long. Icon and
// text are centred on 32, half the height of the row's frame.
Drawing rowLabel(const char* word, void (*drawIcon)(Canvas&)) {
    return [=](Canvas& c) {
        c.at({46, 32}, [&] { drawIcon(c); });
        c.text(word, {92, 32}, label(38).aligned(Align::kLeft));
    };
}

/// The state is spelled out beside the button, which is too small to bear it.
void drawSwitch(Canvas& c, bool isOn) {
    const Point centre = c.bounds().centre();
    if (isOn) c.glow(centre, 36, kGreen.alpha(0.6));
    hub::drawButtonOver(c, {40, 20}, "", isOn ? kGreen : kGrey);
    if (isOn) tick(c, centre, 11, kWhite);
    // Right alignment makes both words end 38 left of the centre, so the gap to the button is the
    // same for ON and OFF.
    c.text(isOn ? "ON" : "OFF", centre - Point{38, 0},
           label(28).coloured(isOn ? kSlime : kGrey).aligned(Align::kRight));
}

void drawReset(Canvas& c) { hub::drawButtonOver(c, {190, 25}, "RESET GAME", kRed); }

void drawResetQuestion(Canvas& c) {
    c.text("START OVER?", {200, 28}, heading(42));
    c.with({.at = {58, 118}, .scale = 1.05}, [&] { hub::drawGravestone(c); });
    c.textIn("Your coins, gems, levels and guns will be *lost for good*.", {122, 62, 274, 116},
             body(26).aligned(Align::kLeft));
}

void addOptions(Catalogue& catalogue) {
    const std::string& atlas = hub::kButtonAtlas;
    catalogue.frame(atlas, "options.png", {620, 750}, drawBoard);
    catalogue.frame(atlas, "optionsound.png", {230, 64}, rowLabel("SOUND", drawSpeaker));
    catalogue.frame(atlas, "optionmusic.png", {230, 64}, rowLabel("MUSIC", drawNotes));
    // Both states use one frame size and centre the button in it, so swapping the frames does not
    // move it.
    catalogue.frame(atlas, "optionon.png", {200, 72}, [](Canvas& c) { drawSwitch(c, true); });
    catalogue.frame(atlas, "optionoff.png", {200, 72}, [](Canvas& c) { drawSwitch(c, false); });
    catalogue.frame(atlas, "optionreset.png", {216, 48}, drawReset);
    catalogue.frame(atlas, "resetword.png", {400, 190}, drawResetQuestion);
}

const Subject kOptions("options", addOptions);

}  // namespace
}  // namespace art
