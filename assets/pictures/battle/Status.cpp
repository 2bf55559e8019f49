// What the battle shows along its top edge: the hero's panel and the mission's goal.

#include "battle/Controls.h"
#include "builder/Catalogue.h"
#include "props/Supplies.h"
#include "walkers/Portraits.h"

namespace art {
namespace {

using namespace kit;

const std::string kAtlas = "fight_stateheromode_ctrlbutton";

// Where the game puts each thing, on the hero's panel.
constexpr Rect kHealthSlot{124, 18, 220, 24};
// This slot and the health slot serve twice: as windows cut in the panel and as the sizes of the
// bars, so a bar always fits its window.
constexpr Rect kExperienceSlot{118, 52, 226, 10};
constexpr Rect kCoinsSlot{142, 72, 140, 30};
constexpr Point kPortrait{51, 48};

constexpr Rect kBossSlot{9, 37, 198, 20};
constexpr double kTrackLength = 170;

/// The bars are drawn before the panel, and show through its windows.
void drawHeroPanel(Canvas& c) {
    c.fill(box(kCoinsSlot, 9), kInk.alpha(0.6));
    c.group({}, [&] {
        panel(c, {60, 5, 298, 68}, {.radius = 14, .rim = 4, .rivets = false});
        for (const Rect slot : {kHealthSlot, kExperienceSlot}) {
            // The flat shape is there for its outline, which is left standing round the window
            // after the inside is erased. The faint ink that follows shades the opening.
            c.flat(box(slot, 4), kInk, 2);
            c.erase(box(slot, 4));
            c.fill(box(slot, 4), kInk.alpha(0.22));
        }
    });
    // Drawn after the panel, since the portrait's ring reaches from 7 to 95 and covers the panel's
    // left end at 60.
    c.cel(circle(kPortrait, 44), kSteel);
    c.flat(circle(kPortrait, 37), radial(kPortrait, 38, 0xffc46b, 0xc2473c), 2);
    heart(c, {112, 29}, 15);
    star(c, {108, 56}, 11, kCyan);
}

void drawTrack(Canvas& c) {
    const Rect road{2, 40, kTrackLength + 4, 12};
    c.flat(box(road, 6), kPanel, 2.5);
    // Dashes of 9 start every 20; the last ends at 161, short of the flagpole at 170.
    for (int dash = 0; dash < 8; ++dash) c.stroke(line({12 + dash * 20, 46}, {21 + dash * 20, 46}), 2.5, kGold);

    c.at({kTrackLength, 4}, [&] {
        const Rect cloth{2, 1, 36, 24};
        c.flat(box(cloth, 2), kWhite, 2.5);
        for (int cell = 0; cell < 12; ++cell) {
            const int row = cell / 4;
            // A row has four cells, so the cell's number alone would colour every row alike.
            // Adding the row shifts each by one: cell 0 is dark, and cell 4 just below it stays
            // white.
            if ((cell + row) % 2 == 0) c.fill(box({cloth.x + cell % 4 * 9, cloth.y + row * 8, 9, 8}), kInk);
        }
        c.flat(capsule({0, 1}, {0, 44}, 2, 2), kGold, 2);
    });
}

void drawRunnersPin(Canvas& c) {
    // The pin's point is at (20, 44), in the middle of its 40 wide frame.
    c.cel(Path("M20 44C13 34 5 28 5 19a15 15 0 0 1 30 0c0 9-8 15-15 25z"), kGreen, {.ink = 2.5});
    c.flat(circle({20, 19}, 6), kWhite, 2);
}

void drawBossBar(Canvas& c) {
    // The margins make a plate from (1, 30) to (215, 64), which only just fits the frame of 216 by
    // 66. A wider slot or margin needs a wider frame.
    plate(c, kBossSlot.inset(-8, -7), kSteel, 10);
    well(c, kBossSlot.inset(-2), 6);
}

// The frame is exactly as large as the slot, with fractions cut off, and the bar fills it edge to
// edge. The full bar is drawn; how much of it shows is not decided here.
void addGauge(Catalogue& catalogue, const std::string& name, Rect slot, Colour colour) {
    catalogue.frame(kAtlas, name, {static_cast<int>(slot.width), static_cast<int>(slot.height)},
                    [colour](Canvas& c) { bar(c, c.bounds(), colour); });
}

void addStatus(Catalogue& catalogue) {
    catalogue.frame(kAtlas, "herostate.png", {360, 106}, drawHeroPanel);
    addGauge(catalogue, "herostatehp.png", kHealthSlot, 0xff4a3d);
    addGauge(catalogue, "herostateexp.png", kExperienceSlot, 0x5cecff);
    catalogue.frame(kAtlas, "fight_gold_coins.png", {40, 40}, [](Canvas& c) { coin(c, {20, 21}, 19); });
    catalogue.frame(kAtlas, "herostatebullet.png", {54, 42}, [](Canvas& c) {
        // Three cartridges 14 apart, centred on 27, the middle of the frame.
        for (const double x : {13, 27, 41}) c.with({.at = {x, 24}, .scale = 0.35}, [&] { controls::drawCartridge(c); });
    });

    catalogue.frame(kAtlas, "f_modetime.png", {84, 72}, [](Canvas& c) { stopwatch(c, {52, 37}, 30); });
    catalogue.frame(kAtlas, "f_modekill.png", {84, 76}, [](Canvas& c) {
        c.with({.at = {50, 45}, .scale = 0.54}, [&] { walkers::drawHead(c, walkers::kClerk); });
    });
    catalogue.frame(kAtlas, "f_modebob.png", {supplies::kSupplySize, supplies::kSupplySize}, [](Canvas& c) {
        c.with({.at = c.bounds().centre(), .scale = 0.92}, [&] { supplies::drawMedicineBag(c); });
    });
    catalogue.frame(kAtlas, "f_modedis.png", {214, 56}, drawTrack);
    catalogue.frame(kAtlas, "f_modedis2.png", {40, 48}, drawRunnersPin);
    catalogue.frame(kAtlas, "f_boss_hp0.png", {216, 66}, drawBossBar);
    addGauge(catalogue, "f_boss_hp1.png", kBossSlot, 0xc653f0);

    // The arrow turns round about a point 60 to the left of where the word is placed, so the word is drawn there.
    catalogue.frame(kAtlas, "rob_direction.png", {400, 90}, [](Canvas& c) { arrow(c, {215, 45}, 40, 0, kGreen); });
    catalogue.frame("fight_dialog_zh", "rob_go.png", {250, 80}, [](Canvas& c) {
        // The frame's middle is at 125, so 65 puts the word the 60 to the left that the arrow's
        // turning point asks for. The two have to move together.
        c.text("GO!", {65, 38}, heading(54));
    });
}

const Subject kStatus("status", addStatus);

}  // namespace
}  // namespace art
