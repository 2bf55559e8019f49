// The panel at the battle's top left. It is drawn in screen coordinates, measured from the screen's top left.

#include "hud/Hud.h"
#include "shared/Buttons.h"

namespace art::hud {
namespace {

using namespace kit;

constexpr Size kFrame{340, 106};
constexpr Rect kHealth{124, 20, 200, 22};
constexpr Rect kExperience{118, 50, 170, 12};
/// Hangs from the top of the screen, since the man's hair reaches right up to it.
constexpr Rect kPortrait{3, -40, 100, 141};
constexpr Point kCoin{128, 82};
constexpr double kCoinScale = 0.7;

Size sizeOf(Rect slot) { return {static_cast<int>(slot.width), static_cast<int>(slot.height)}; }

/// Lies over the bars, with a window for each.
void drawFrame(Canvas& c) {
    const Path housing = box({70, kHealth.y - 5, kHealth.right() - 65, kHealth.height + 10}, 11) +
                         box({70, kExperience.y - 8, kExperience.right() - 65, kExperience.height + 13}, 9);
    c.cel(housing, kSteel, {.ink = 2.5, .shade = 2, .light = 1.2});
    for (const Rect slot : {kHealth, kExperience}) {
        c.stroke(box(slot.inset(1), 6), 3.5);
        c.erase(box(slot.inset(1), 6));
    }
    for (int quarter = 1; quarter < 4; ++quarter) {
        c.stroke(line(kHealth.at(quarter / 4.0, 0.65), kHealth.at(quarter / 4.0, 1)), 2, kInk.alpha(0.55));
    }
    c.cel(box(kPortrait, 28), kSteel, {.ink = 2.5, .shade = 2.5, .light = 1.5});
    c.flat(box(kPortrait.inset(6), 23), radial(kPortrait.at(0.5, 0.6), 58, 0x8fe3e0, 0x2a6f9c), 2);
    heart(c, {112, 30}, 16);
    star(c, {108, 56}, 12, kSlime);
}

// The coin is the only picture that the battle draws before the bars and the numbers, so it carries their dark beds.
void drawCoinAndBeds(Canvas& c) {
    c.with({.at = c.bounds().centre() - kCoin / kCoinScale, .scale = 1 / kCoinScale}, [&] {
        for (const Rect slot : {kHealth, kExperience}) c.fill(box(slot), kWell);
        const Rect beds[] = {{70, 73, 204, 28}, {112, 109, 110, 28}, {50, 179, 98, 28}, {50, 259, 98, 28}};
        for (const Rect bed : beds) c.fill(box(bed, 14), kInk.alpha(0.55));
        coin(c, kCoin + Point{-3, 5}, 16);
    });
}

void drawCartridges(Canvas& c) {
    for (const int x : {9, 24, 39}) {
        c.at({x, 0}, [&] {
            c.cel("M-5 20Q-5 9 0 4Q5 9 5 20Z", 0xe2793a, {.ink = 2.5, .light = 0});
            c.cel(box({-6, 20, 12, 25}, 2), kGold, {.ink = 2.5, .shade = 3.5, .light = 2});
        });
    }
}

void drawBuyBullets(Canvas& c, Press press) {
    button(c, {4, 2, 80, 86}, kGold.darker(0.08), press, [&](Rect face) {
        c.with({.at = face.at(0.5, 0) + Point{-22, 1}, .scale = 0.9}, [&] { drawCartridges(c); });
        c.text("BUY", face.at(0.5, 0.8), label(22));
    });
    plus(c, {77, press == Press::kUp ? 15 : 22}, 14);
}

void addHeroStatus(Catalogue& catalogue) {
    catalogue.frame(kControlsAtlas, "herostate.png", kFrame, drawFrame);
    catalogue.frame(kControlsAtlas, "herostatehp.png", sizeOf(kHealth), [](Canvas& c) { bar(c, c.bounds(), kRed, 0); });
    catalogue.frame(kControlsAtlas, "herostateexp.png", sizeOf(kExperience),
                    [](Canvas& c) { bar(c, c.bounds(), kSlime, 0); });
    catalogue.frame(kControlsAtlas, "fight_gold_coins.png", {570, 600}, drawCoinAndBeds);
    catalogue.frame(kControlsAtlas, "herostatebullet.png", {50, 49}, drawCartridges);
    shared::addButton(catalogue, kControlsAtlas, "herostatebuybullet.png", "herostatebuybullet_on.png", {92, 90},
                      drawBuyBullets);
}

const Subject kHeroStatus("hero-status", addHeroStatus);

}  // namespace
}  // namespace art::hud
