// How the battle shows the mission's goal, at the top of the screen.

#include "hud/Hud.h"
#include "props/Supplies.h"
#include "walkers/Portraits.h"

namespace art::hud {
namespace {

using namespace kit;

constexpr Size kModeIcon{86, 72};
// This is not the middle of the 86 by 72 picture, which is 43, 36: the icons sit 7 further right
// and 2 lower.
constexpr Point kModeCentre{50, 38};
// The marker travels from the picture's left edge to the flag.
constexpr double kTrackLength = 170;

constexpr Size kBossFill{196, 20};
// The anchor below is a fraction of this size and works out at 21, 144, so a change of size moves
// everything in the frame.
constexpr Size kBossFrame{324, 198};
/// The frame's anchor, and from there the places where the battle lays the fill and the boss's head.
constexpr Point kBossAnchor{kBossFrame.width * 7.0 / 108, kBossFrame.height * 24.0 / 33};
constexpr Rect kBossSlot{-3, -11, kBossFill.width, kBossFill.height};
constexpr Point kBossHead{232, 16};
constexpr Colour kBossBlood = 0xd81f5a;

void drawKillIcon(Canvas& c) {
    c.cel(circle(kModeCentre, 29), kRed.darker(0.15));
    c.with({.at = kModeCentre + Point{0, 2}, .scale = 0.54, .flipX = true},
           [&] { walkers::drawHead(c, walkers::kClerk); });
    crosshair(c, kModeCentre + Point{18, 18}, 16);
}

void drawTrack(Canvas& c) {
    const Rect road{3, 41, kTrackLength + 6, 12};
    c.flat(box(road, 6), vertical(road, kSteel.darker(0.35), kSteel.darker(0.1)));
    // Eight dashes, the first starting at 10 and the last ending at 159, stop short of the
    // flagpole at 170.
    for (double x = 10; x < kTrackLength - 10; x += 20) c.stroke(line({x, 47}, {x + 9, 47}), 2.5, kGold);
    c.at({kTrackLength, 0}, [&] {
        const Path flag("M1 7Q10 3 17 7T33 7V28Q25 32 17 28T1 28Z");
        c.flat(flag, kWhite, 2.5);
        c.clip(flag, [&] {
            // Every second square of a 5 by 4 grid is inked. The odd number of columns shifts the
            // pattern from row to row: squares 0, 2 and 4 fall in the first row, then 6 and 8 land
            // in columns 1 and 3 of the next. An even number would give stripes.
            for (int square = 0; square < 20; square += 2)
                c.fill(box({1 + 8 * (square % 5), 2 + 8 * (square / 5), 8, 8}), kInk);
        });
        c.flat(capsule({0, 6}, {0, 47}, 2, 2), kBone, 2.5);
    });
}

void drawMarker(Canvas& c) {
    c.cel("M17 40C11 31 4 25 4 17A13 13 0 0 1 30 17C30 25 23 31 17 40Z", kRed, {.ink = 2.5});
    c.flat(circle({17, 17}, 5), kWhite, 1.5);
}

// Works from back to front: the rim covers the teeth's roots and the tag's top, and the star
// overlaps the bar's right end.
void drawBossBarFrame(Canvas& c) {
    c.at(kBossAnchor, [&] {
        // The gap between 0.25 and 0.75 is for the tag, which clears the nearest teeth by 3 on
        // either side.
        for (const double across : {0.05, 0.15, 0.25, 0.75, 0.85, 0.95}) {
            const Point gum = kBossSlot.at(across, 1);
            // Only the outermost pair, 0.45 from the middle, is long.
            const double length = std::abs(across - 0.5) > 0.4 ? 27 : 19;
            c.cel(polygon({gum + Point{-9, 0}, gum + Point{9, 0}, gum + Point{1, length}}, 1), kBone, {.ink = 2.2});
        }
        const Rect tag = Rect::around(kBossSlot.at(0.5, 1) + Point{0, 13}, 74, 28);
        c.cel(box(tag, 8), kBossBlood.darker(0.5), {.ink = 2.5, .shade = 2, .light = 0});
        // Set 3 below the tag's centre, since the rim drawn next hides the tag's top 5.
        c.text("BOSS", tag.centre() + Point{0, 3}, heading(19));
        c.cel(box(kBossSlot.inset(-4), 9), kBone.darker(0.15), {.ink = 2.5, .shade = 2, .light = 0});
        // The empty slot is painted rather than cut out, so the fill shows only when it is laid on
        // top of the frame.
        c.flat(box(kBossSlot, 3), kWell, 1.5);
        c.cel(starShape(kBossHead, 12, 38, 31, 1), kBone.darker(0.15), {.ink = 2.5, .shade = 2, .light = 0});
        c.flat(circle(kBossHead, 29), radial(kBossHead, 30, kBossBlood, kBossBlood.darker(0.7)), 1.5);
    });
}

void drawGoArrow(Canvas& c) {
    c.group({.glow = 7}, [&] {
        // Both chevrons, which span 96 to 170, keep to the right of the picture's middle at 92.
        for (const int x : {106, 140})
            c.cel(polygon({{x - 10, 14}, {x + 8, 14}, {x + 30, 42}, {x + 8, 70}, {x - 10, 70}, {x + 10, 42}}, 4),
                  kGreen);
    });
}

void addGoals(Catalogue& catalogue) {
    catalogue.frame(kControlsAtlas, "f_modetime.png", kModeIcon, [](Canvas& c) {
        stopwatch(c, kModeCentre - Point{0, 4}, 32);
    });
    catalogue.frame(kControlsAtlas, "f_modekill.png", kModeIcon, drawKillIcon);
    catalogue.frame(kControlsAtlas, "f_modebob.png", {supplies::kSupplySize, supplies::kSupplySize},
                    centred(supplies::drawMedicineBag));
    catalogue.frame(kControlsAtlas, "f_modedis.png", {208, 57}, drawTrack);
    catalogue.frame(kControlsAtlas, "f_modedis2.png", {34, 44}, drawMarker);
    catalogue.frame(kControlsAtlas, "f_boss_hp0.png", kBossFrame, drawBossBarFrame);
    catalogue.frame(kControlsAtlas, "f_boss_hp1.png", kBossFill, [](Canvas& c) { bar(c, c.bounds(), kBossBlood, 3); });
    // The arrow swings about a point 59 left of the word's place. Both are drawn off centre, so that it clears the
    // word whichever way it points.
    catalogue.frame(kControlsAtlas, "rob_direction.png", {184, 84}, drawGoArrow);
    // 115 is the middle of the picture's width, so the word is centred at 56.
    catalogue.frame(kWordsAtlas, "rob_go.png", {230, 70}, [](Canvas& c) {
        c.text("GO!", {115 - 59, 33}, heading(52));
    });
}

const Subject kGoals("goals", addGoals);

}  // namespace
}  // namespace art::hud
