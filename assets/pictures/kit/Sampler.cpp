/*
 * Paints one 960 by 640 sheet of the kit's widgets, so that the effect of a changed colour or edge
 * can be seen across them at once. The Subject object at the end carries addSampler, which
 * registers drawSampler with the catalogue. The panel is painted first because everything else
 * lies on top of it.
 */
#include "builder/Catalogue.h"
#include "kit/Kit.h"

namespace art::kit {
namespace {

void drawButtons(Canvas& c) {
    double x = 50;
    for (const Colour colour : {kGreen, kOrange, kRed, kBlue, kGrey}) {
        textButton(c, {x, 110, 160, 66}, "PLAY", colour, Press::kUp);
        textButton(c, {x, 182, 160, 66}, "PLAY", colour, Press::kDown);
        for (const Press press : {Press::kUp, Press::kDown}) {
            // The centres are 82 apart and the radius is 40, so the raised and pressed buttons
            // stand 2 apart.
            roundButton(c, {x + (press == Press::kUp ? 40 : 122), 296}, 40, colour, press,
                        [&](Rect face) { crosshair(c, face.centre(), face.width / 2); });
        }
        x += 175;
    }
}

void drawIcons(Canvas& c) {
    constexpr double kRadius = 26;
    well(c, {40, 345, 880, 76});
    // The lambda keeps its own x and advances it on each call, so the order of the calls is the
    // order on the sheet: the first icon lands at 75.5 and the fifteenth at 880.5.
    auto place = [x = 18.0]() mutable { return Point{x += 57.5, 382}; };
    coin(c, place(), kRadius);
    coin(c, place(), kRadius, 60);
    gem(c, place(), kRadius);
    star(c, place(), kRadius);
    heart(c, place(), kRadius);
    lock(c, place(), kRadius);
    tick(c, place(), kRadius);
    cross(c, place(), kRadius);
    plus(c, place(), kRadius);
    skull(c, place(), kRadius);
    bolt(c, place(), kRadius);
    shield(c, place(), kRadius);
    stopwatch(c, place(), kRadius);
    arrow(c, place(), kRadius);
    triangle(c, place(), kRadius);
}

void drawSampler(Canvas& c) {
    panel(c, {10, 40, 940, 590});
    drips(c, {730, 38, 150, 52});
    ribbon(c, {260, 4, 440, 96}, "INTERFACE KIT");
    drawButtons(c);
    drawIcons(c);
    rays(c, {130, 515}, 100);
    coinHeap(c, {50, 450, 160, 120});
    gemHeap(c, {230, 450, 150, 120}, 3);
    pointingHand(c, {430, 450}, 110, -105);
    titlePlate(c, {540, 430, 240, 54}, "ARMORY");
    hazardStripes(c, {790, 448, 120, 16});
    well(c, {540, 490, 370, 28});
    // Inset by 4 within the well above, and 240 of the 362 available, so the gauge looks about two
    // thirds full.
    bar(c, {544, 494, 240, 18}, kRed, 7);
    c.textIn("Sentences wrap to their box, and *key words* stand out. $0.99", {540, 525, 370, 80}, body(22));
}

void addSampler(Catalogue& catalogue) { catalogue.review("kit", {960, 640}, drawSampler); }

const Subject kSampler("kit", addSampler);

}  // namespace
}  // namespace art::kit
