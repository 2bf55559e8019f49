// The panel that ends a mission, and the tutorial.

#include "hub/Hub.h"
#include "hud/Hud.h"
#include "scenery/Fixtures.h"
#include "scenery/Sky.h"
#include "shared/Buttons.h"
#include "walkers/Portraits.h"

namespace art::hud {
namespace {

using namespace kit;

// These sizes centre the pictures, which the battle places by their lower left corners.
constexpr Size kBack{648, 300};
constexpr Size kWinTitle{854, 190};
constexpr Size kLossTitle{538, 186};
constexpr Size kTap{350, 84};
constexpr Size kRow{280, 48};
constexpr Colour kSilhouette = 0x1f1836;
constexpr Colour kFarHill = 0x3d2560;
/// Dim enough for a win's figures to be read over it.
constexpr Colour kMoon = 0xb8608e;

struct TitleStep {
    double scale;
    int stars;
};

// The title springs in: it starts at 45%, overshoots to 110%, dips to 95% and settles, gaining a
// star at each step after the first. A step can have three stars at most, as `drawWinTitle` has
// places for no more.
constexpr TitleStep kTitleSteps[] = {{0.45, 0}, {1.1, 1}, {0.95, 2}, {1, 3}};

void drawNightSky(Canvas& c, Rect face, Point horizon) {
    // The gradient starts fully clear, so the panel shows through at the top and the sky thickens
    // towards the horizon.
    c.fill(box(face), linear(face.at(0.5, 0), horizon, kPanel.alpha(0), Colour(0x8a3a86)));
    const Point moon = horizon + Point{0, -26};
    c.glow(moon, 170, kMoon.alpha(0.5));
    // The centre is only 26 above the horizon and the radius is 88, so the hill that `drawGraves`
    // adds later hides the moon's lower part.
    c.fill(circle(moon, 88), linear(moon - Point{0, 88}, horizon, kMoon.alpha(0.35), kMoon.lighter(0.3)));
    scenery::drawBats(c, horizon + Point{190, -100}, 3, kSilhouette);
    for (const double side : {-1, 1}) c.fill(ellipse(horizon + Point{230 * side, 30}, 220, 62), kFarHill);
}

void drawGraves(Canvas& c, Point crest) {
    // The centre lies as far below the crest as the hill is high, so the hill's top just touches
    // the crest.
    c.fill(ellipse(crest + Point{0, 112}, 460, 112), kSilhouette);
    // The fixed seed gives the same graves each time. An extra or reordered draw from it changes
    // the ones that follow.
    Random random(5);
    for (int i = -4; i <= 4; ++i) {
        // Even places get crosses and odd ones rounded stones. A negative odd `i` leaves -1, which
        // still counts as odd here.
        const Path grave = i % 2 == 0 ? box({-4, -40, 8, 50}) + box({-14, -30, 28, 8}) : box({-13, -26, 26, 44}, 12);
        // The squared term follows the hill's curve. The outermost graves, about 184 from the
        // middle, stand 11.2 lower, where the hill has dropped about 9, so their feet stay sunk in
        // it.
        const Point foot = crest + Point{46 * i + random.spread(7), 0.7 * i * i};
        c.fill(grave.transformed({.at = foot, .rotate = random.spread(14)}), kSilhouette);
    }
    c.fill(scenery::deadTreeShape(3, 190).moved(crest + Point{250, 26}), kSilhouette);
}

/// The middle stays plain, for a win's figures.
void drawGraveyard(Canvas& c, Rect face) {
    const Point crest = face.at(0.5, 1) - Point{0, 86};
    drawNightSky(c, face, crest);
    drawGraves(c, crest);
    c.with({.at = crest + Point{-252, 48}, .scale = 0.86, .flipX = true},
           [&] { walkers::drawFigure(c, walkers::kPunk); });
    c.with({.at = crest + Point{268, 14}, .rotate = 7, .scale = 0.95}, [&] { hub::drawGravestone(c); });
}

void drawPanel(Canvas& c) {
    const Rect face = panel(c, c.bounds().inset(1), {.radius = 24, .rim = 11});
    // Cuts a triangle of 34 by 34 from each lower corner. The upper corners stay whole, as the sky
    // begins clear there. The clip also trims the hill, which is 920 wide against the picture's
    // 648.
    const Path clearOfBrackets =
        polygon({face.at(0, 0), face.at(1, 0), face.at(1, 1) - Point{0, 34}, face.at(1, 1) - Point{34, 0},
                 face.at(0, 1) + Point{34, 0}, face.at(0, 1) - Point{0, 34}});
    c.clip(clearOfBrackets, [&] { drawGraveyard(c, face); });
}

void drawWinTitle(Canvas& c, TitleStep step) {
    constexpr Point kMiddle{427, 126};
    constexpr Joint kStars[] = {{345, 58, 30}, {509, 58, 30}, {427, 46, 40}};
    // Scaling about the ribbon's centre holds it in place from step to step. At 1.1 the ribbon is
    // 770 wide, still within the picture's 854.
    c.with({.scale = step.scale, .pivot = kMiddle}, [&] {
        for (int i = 0; i < step.stars; ++i) {
            c.group({.glow = 6}, [&] { star(c, kStars[i].at, kStars[i].radius); });
        }
        // Comes after the stars so that it covers their lower points.
        ribbon(c, Rect::around(kMiddle, 700, 112), "MISSION COMPLETE!", kGreen.darker(0.12));
    });
}

void drawLossTitle(Canvas& c) {
    skull(c, {269, 36}, 35);
    ribbon(c, {0, 48, kLossTitle.width, 102}, "MISSION FAILED");
    c.textIn("Level up your guns in the *armory*!", {60, 152, 418, 32}, body(24));
}

/// The row's number starts just right of the picture, and its middle is level with the words.
void drawRow(Canvas& c, std::string_view words, const std::function<void(Point)>& drawIcon) {
    const double middle = 35;
    const TextStyle style = heading(25).aligned(Align::kLeft);
    drawIcon({24, 28});
    c.text(words, {56, middle - 1}, style);
    // The dots run leftwards from 268, so they line up between rows whatever the length of the
    // words, and they stop 12 short of the text. Words 80 wide put the limit at 148, which gives
    // ten dots, from 268 to 151.
    for (double x = kRow.width - 12; x > 68 + textWidth(words, style); x -= 13)
        c.fill(circle({x, middle + 6}, 2.2), kBone.alpha(0.6));
}

void drawTap(Canvas& c, Press press) { textButton(c, {15, 0, 320, 66}, "CONTINUE", kGreen, press); }

// The button stands right of the middle here, so the reward goes between it and the panel's walker.
void drawTutorialEnd(Canvas& c) {
    ribbon(c, {30, 20, 580, 100}, "TRAINING COMPLETE!", kGreen.darker(0.12));
    // The rays, the heap and the sum all share 190 as their middle, and the rays go first to lie
    // behind the coins.
    rays(c, {190, 200}, 84);
    coinHeap(c, {130, 146, 120, 92});
    c.text("+3000", {190, 256}, heading(34));
    c.textIn("Here are *3000 coins* to get you started. Now for the real thing!", {256, 122, 310, 110}, body(27));
}

void addResult(Catalogue& catalogue) {
    catalogue.frame(kPanelsAtlas, "missionover_back.png", kBack, drawPanel);
    catalogue.frame(kPanelsAtlas, "missionover_kill.png", kRow,
                    [](Canvas& c) { drawRow(c, "KILLS", [&](Point at) { skull(c, at, 20); }); });
    catalogue.frame(kPanelsAtlas, "missionover_money.png", kRow,
                    [](Canvas& c) { drawRow(c, "COINS", [&](Point at) { coin(c, at, 20); }); });
    catalogue.frame(kPanelsAtlas, "missionover_gem.png", kRow,
                    [](Canvas& c) { drawRow(c, "GEMS", [&](Point at) { gem(c, at, 21); }); });
    int number = 0;
    // The table's order sets the numbers in the names, 0 to 3. Each callback copies its step,
    // because the loop's variable ends with the pass.
    for (const TitleStep step : kTitleSteps) {
        catalogue.frame(kWordsAtlas, numbered("missionover_com", number++), kWinTitle,
                        [step](Canvas& c) { drawWinTitle(c, step); });
    }
    catalogue.frame(kWordsAtlas, "missionover_fail.png", kLossTitle, drawLossTitle);
    shared::addButton(catalogue, kWordsAtlas, "missionover_tap.png", "missionover_tap_on.png", kTap, drawTap);
    catalogue.frame(kWordsAtlas, "tutorialend.png", {640, 420}, drawTutorialEnd);
}

const Subject kResult("result", addResult);

}  // namespace
}  // namespace art::hud
