/*
 * Draws a chemical works: workshop, vat, boiler house, containers, tank wagon and gantry, each
 * standing on row 0 with heights negative. The helpers build repeated fittings such as rivets,
 * ladders, windows and pipes from the shared solids, grids and textures. Within a building the
 * calls run from back to front, and later shapes are relied on to hide the raw ends of earlier
 * ones. Shading that should affect painted markings comes after them.
 */
#include "scenery/Works.h"

#include "scenery/Fixtures.h"

namespace art::scenery {
namespace {

constexpr Colour kSheeting = 0x6c94a0;
constexpr Colour kSteel = 0x98a4b0;
constexpr Colour kWarning = 0xccac38;
constexpr Colour kSootyBrick = 0x946058;
constexpr Colour kOxide = 0xac6048;

void drawRivets(Canvas& canvas, Point from, Point to) {
    canvas.stroke(line(from, to), 1.4, kLine.alpha(0.55));
    // A seam of 160 gets 14 rivets, 11.4 apart. Starting at 0.5 leaves half a gap at either end,
    // and a seam shorter than 11 gets the line without rivets.
    const int count = static_cast<int>((to - from).length() / 11);
    for (double i = 0.5; i < count; ++i)
        canvas.fill(circle(lerp(from, to, i / count) + Point{0, 4}, 1.3), kLine.alpha(0.6));
}

void drawLadder(Canvas& canvas, Rect area) {
    // One column gives two side rails, and the rows become rungs about 13 apart: a height of 232
    // makes 17 spaces of 13.6. The dark copy is painted first and offset, as the ladder's shadow
    // on the wall.
    const int rungs = static_cast<int>(area.height / 13);
    drawGrid(canvas, area.moved({4, 3}), 1, rungs, 2.4, kGloom.alpha(0.35));
    drawGrid(canvas, area, 1, rungs, 2.4, kIron);
}

/// Many small panes, some of them out.
void drawWorksWindow(Canvas& canvas, Rect area, Colour light) {
    // Panes are stretched to fill the area exactly: 62 by 48 gives 4 columns and 3 rows of 15.5 by
    // 16. An area under 15 in either direction gets no panes.
    const int columns = static_cast<int>(area.width / 15);
    const int rows = static_cast<int>(area.height / 15);
    solid(canvas, box(area.inset(-4)), kIron);
    Random random = randomAt(area.centre());
    for (int i = 0; i < columns * rows; ++i) {
        const Point corner = area.at(1.0 * (i % columns) / columns, std::floor(i / columns) / rows);
        // About one pane in five is out, and two in five of the others are dimmed.
        const Colour pane = random.chance(0.2) ? kGloom : light.darker(random.chance(0.4) ? 0.3 : 0);
        canvas.fill(box({corner.x, corner.y, area.width / columns, area.height / rows}), pane);
    }
    drawGrid(canvas, area, columns, rows, 2.2, kLine);
}

void drawSheetWall(Canvas& canvas, const Path& shape, Colour colour) {
    const Rect extent = shape.bounds();
    solid(canvas, shape, colour, [&] {
        drawCorrugation(canvas, extent);
        drawDrips(canvas, extent, kRust.alpha(0.6));
    });
}

void drawValve(Canvas& canvas, Point hub) {
    // The spokes are turned while still centred on the origin and moved to the hub afterwards; the
    // other order would swing them away from it.
    canvas.stroke(Path("M-10 0H10M0-10V10").rotated(25).moved(hub), 2.6, kLine);
    rod(canvas, circle(hub, 11), 3, 0xc04840);
}

void drawFan(Canvas& canvas, Point hub) {
    canvas.flat(circle(hub, 19), 0xff9a48, 4, kIron);
    for (int angle = 20; angle < 360; angle += 90) canvas.fill(capsule(hub, hub + polar(13, angle), 2, 6.5), kLine);
}

void drawContainer(Canvas& canvas, Rect side, Colour colour, std::string_view words) {
    drawSheetWall(canvas, box(side), colour);
    rod(canvas, box(side.inset(2)), 4.5, colour.darker(0.15));
    drawLetters(canvas, words, side.inset(26, 28), kChalk.alpha(0.8));
}

}  // namespace

void drawHazardBand(Canvas& canvas, Rect area) {
    solid(canvas, box(area), kWarning, [&] { drawStripes(canvas, area, 11, kLine); });
}

void drawWarningSign(Canvas& canvas, Point centre, double size) {
    // The sign is laid out for a size of 50, so a size of 44 scales the triangle, its line and the
    // skull by 0.88.
    canvas.with({.at = centre, .scale = size / 50}, [&] {
        canvas.flat(polygon({{0, -29}, {27, 18}, {-27, 18}}, 5), kWarning, 2.4, kLine);
        drawSkull(canvas, {0, 1}, 9, kChalk);
    });
}

void drawPipe(Canvas& canvas, const std::vector<Point>& route, double bore, Colour colour) {
    // The route must hold at least one point, and successive points must differ because their
    // direction is used below.
    Path axis = Path().moveTo(route.front());
    for (std::size_t i = 1; i + 1 < route.size(); ++i) {
        // The pipe leaves the straight 1.2 bores before a corner and rejoins it 1.2 bores after,
        // with the corner itself as the control point. For a bore of 17 that is 20.4, so a run
        // between two bends should be longer than 40.8.
        const auto beside = [&](Point other) { return route[i] + (other - route[i]).unit() * bore * 1.2; };
        axis.lineTo(beside(route[i - 1])).quadTo(route[i], beside(route[i + 1]));
    }
    rod(canvas, axis.lineTo(route.back()), bore, colour);
    for (std::size_t i = 1; i < route.size(); ++i) {
        const Point run = route[i] - route[i - 1];
        // Collars keep clear of the bends. A run of 160 with a bore of 17 has them at 34 and 124,
        // as the limit is 134.5; a run of 98 has just the one at 34.
        for (double along = 2 * bore; along < run.length() - 1.5 * bore; along += 90) {
            // Turning the canvas to the run makes the box 7 long along the pipe and 7 wider than
            // the bore across it, whatever the direction.
            canvas.with({.at = route[i - 1] + run.unit() * along, .rotate = run.angle()},
                        [&] { solid(canvas, box(Rect::around({}, 7, bore + 7), 2), colour.darker(0.15)); });
        }
    }
}

void drawWorkshop(Canvas& canvas) {
    drawSheetWall(canvas, "M0 0V-262L120-214V-262L240-214V-262L360-214V0Z", kSheeting);
    // One pass for each bay of the saw-tooth roof. The bays are 120 wide, and the coping follows
    // the slope that the wall outline drops from -262 to -214.
    for (const double x : {0, 120, 240}) {
        rod(canvas, line({x - 6, -266}, {x + 122, -215}), 7, kOxide);
        drawFan(canvas, {x + 38, -214});
    }
    constexpr Rect kPlinth{0, -52, 360, 52};
    solid(canvas, box(kPlinth), kSootyBrick, [&] { drawBricks(canvas, kPlinth, kSootyBrick); });
    drawLedge(canvas, {-4, -57, 368, 7}, kConcrete);
    for (const double x : {18, 282}) drawWorksWindow(canvas, {x, -132, 62, 48}, 0xb8d488);

    constexpr Rect kShutter{114, -122, 132, 96};
    drawHazardBand(canvas, {102, -134, 156, 134});
    // The doorway is 122 high but the shutter only 96, so a gap of 26 rows stays open at the foot.
    // The gradient spans just that gap.
    canvas.flat(box({114, -122, 132, 122}), linear({0, -26}, {}, 0x305838, kSlime), 1.6, kLine);
    // The legs begin at row -28, two rows above the shutter's lower edge, so the shutter must come
    // after them to hide where they are cut off.
    canvas.fill("M146-28H156L155-5L162-3V0H147ZM163-28H172L176-5L183-3V0H168ZM208-28H217L214 0H200V-3L207-5Z", kGloom);
    solid(canvas, box(kShutter), kSteel.darker(0.15), [&] {
        drawClapboards(canvas, kShutter);
        drawShade(canvas, {114, -122, 132, 30});
        drawLetters(canvas, "DO NOT", {140, -98, 80, 18}, 0x983844);
        drawLetters(canvas, "OPEN", {140, -74, 80, 24}, 0x983844);
    });
    drawSignboard(canvas, "GHAST CHEMICALS", {44, -182, 272, 38}, 0x303c50, 0xa8d070);
}

void drawVat(Canvas& canvas) {
    constexpr Rect kShell{0, -262, 160, 244};
    solid(canvas, box({62, -276, 36, 20}, 3), kIron);
    solid(canvas, "M0-18V-222C0-274 160-274 160-222V-18Z", kSteel, [&] {
        canvas.fill(box({0, -220, 160, 54}), kOxide);
        for (const double y : {-222, -166, -104, -44}) drawRivets(canvas, {0, y}, {160, y});
        drawDrips(canvas, {0, -166, 160, 110}, kRust.alpha(0.5));
        drawWarningSign(canvas, {66, -190}, 44);
        // Last in the block, so that the band, rivets, rust and sign darken round the curve
        // together with the steel.
        drawRoundness(canvas, kShell);
    });
    solid(canvas, circle({66, -120}, 33), kIron);
    const Path glass = circle({66, -120}, 24);
    canvas.flat(glass, 0x386850, 1.6, kLine);
    // Liquid, skull and bubbles are kept within the glass of radius 24; the liquid's outline is
    // wider than that and relies on the clip.
    canvas.clip(glass, [&] {
        canvas.fill("M40-132Q53-138 66-132T92-132V-90H40Z", kSlime);
        canvas.with({.rotate = 20, .pivot = {68, -116}}, [&] { drawSkull(canvas, {68, -116}, 10, 0x70b060); });
        canvas.stroke(circle({52, -118}, 2.5) + circle({82, -124}, 2), 1, 0x58a848);
    });
    drawLadder(canvas, {124, -250, 18, 232});
    drawHazardBand(canvas, {-8, -20, 176, 20});
    solid(canvas, circle({40, -56}, 15), kOxide);
    canvas.fill(circle({40, -56}, 9), kGloom);
    // The spill reaches row 4 and is painted after the hazard band, so that it runs down over it.
    canvas.fill("M32-53Q40-57 48-53C46-36 43-14 52 4H29C37-14 34-36 32-53Z", kSlime);
    canvas.brush({{43, -48}, {41, -24}, {44, 0}}, 2.5, 0x68c848);
}

void drawBoilerHouse(Canvas& canvas) {
    // The chimney's foot at -150 lies behind the wall, which is painted later and rises to -190
    // there.
    const Path stack = "M176-150L186-372H222L232-150Z";
    solid(canvas, stack, kSootyBrick, [&] {
        drawBricks(canvas, stack.bounds(), kSootyBrick, {14, 8});
        canvas.fill(box({170, -344, 70, 18}) + box({170, -308, 70, 18}), kChalk.alpha(0.7));
        drawRoundness(canvas, stack.bounds());
    });
    drawLedge(canvas, {180, -380, 48, 11}, kIron);
    const Path wall = "M0 0V-190L90-236L180-190H250V0Z";
    solid(canvas, wall, kSootyBrick, [&] {
        drawBricks(canvas, wall.bounds(), kSootyBrick);
        drawDrips(canvas, wall.bounds(), kGloom.alpha(0.35));
    });
    rod(canvas, "M-8-187L90-238L182-191H256", 9, kConcrete);
    drawWorksWindow(canvas, {44, -186, 92, 48}, 0xffb458);
    solid(canvas, box({22, -104, 54, 104}), 0x587868);
    drawWarningSign(canvas, {49, -70}, 32);

    constexpr Rect kNotice{98, -114, 96, 58};
    solid(canvas, box(kNotice, 3), kChalk, [&] {
        canvas.fill(box({98, -114, 96, 30}), 0x488060);
        drawLetters(canvas, "DAYS WITHOUT", {104, -110, 84, 9}, kChalk);
        drawLetters(canvas, "AN ACCIDENT", {104, -98, 84, 9}, kChalk);
        drawLetters(canvas, "0", {130, -80, 32, 20}, 0xb03040);
    });
    drawPipe(canvas, {{222, 0}, {222, -160}, {320, -160}}, 17, kSteel);
    // Sits on the upright run between the collars that drawPipe puts at rows -34 and -124.
    drawValve(canvas, {222, -76});
}

void drawContainers(Canvas& canvas) {
    drawContainer(canvas, {0, -88, 210, 88}, 0x507ca8, "LIVE CARGO");
    // The upper container is drawn in its own coordinates and turned about its lower left corner,
    // which lifts the far end of its 176 by about 9 rows. The hole, eyes and claw marks are inside
    // the block so that they tilt with it.
    canvas.with({.at = {26, -90}, .rotate = -3}, [&] {
        drawContainer(canvas, {0, -84, 176, 84}, kOxide, "");
        canvas.flat(starShape({}, 7, 32, 20).transformed({.at = {108, -42}, .stretch = {1.3, 1}}), kGloom, 1.6, kSteel);
        drawEyes(canvas, {108, -44});
        for (const double x : {26, 36, 46}) canvas.brush({{x + 12, -66}, {x + 8, -44}, {x, -22}}, 4, kLine);
    });
}

void drawTankWagon(Canvas& canvas) {
    constexpr Rect kTank{4, -128, 252, 88};
    // The hatch reaches down to -122 and the tank starts at -128, so the tank covers its lower
    // edge.
    solid(canvas, box({108, -144, 44, 22}, 4) + box({103, -147, 54, 7}, 3), kIron);
    solid(canvas, box(kTank, 38), 0xb0a060, [&] {
        drawDrips(canvas, kTank, kRust.alpha(0.6));
        drawLetters(canvas, "TOXIC", {64, -98, 104, 28}, kLine);
        drawWarningSign(canvas, {192, -82}, 36);
        canvas.fill(box({42, -130, 7, 92}) + box({216, -130, 7, 92}), kIron);
        canvas.fill(box(kTank), vertical(kTank, kChalk.alpha(0.15), kGloom.alpha(0.4)));
        // Follows the gradient, so the slime keeps its full colour.
        canvas.fill("M108-130H152V-118Q148-104 144-118Q138-122 134-112Q130-96 126-114Q118-124 114-114Q108-110 108-130Z",
                    kSlime);
    });
    for (const double x : {38, 80, 180, 222}) {
        solid(canvas, circle({x, -18}, 18), kIron);
        solid(canvas, circle({x, -18}, 6), kRust);
    }
    // The beam comes after the wheels and hides their tops, from -36 down to -29.
    solid(canvas, box({-6, -42, 272, 13}, 2), kOxide.darker());
}

void drawGantry(Canvas& canvas) {
    // Legs and beam are joined into one path before rod strokes it. The outline of the whole frame
    // is then laid before its colour, so no part's outline cuts across another where they meet.
    const Path frame = latticeShape({}, {14, -270}, 34, 22, 9) + latticeShape({300, 0}, {286, -270}, 34, 22, 9) +
                       latticeShape({-24, -280}, {324, -280}, 26, 26, 13);
    rod(canvas, frame, 2.6, kWarning.darker(0.1));
    canvas.stroke("M196-262V-216M204-262V-216", 1.6, kLine);
    // Trolley and hook block are painted after the cables, whose ends at -262 and -216 they cover.
    // The block also hides the top of the hook at -200.
    solid(canvas, box({180, -274, 40, 18}, 3), kIron);
    rod(canvas, "M200-200V-190C186-184 190-168 201-170Q209-172 208-180", 4, kSteel);
    drawHazardBand(canvas, {189, -220, 22, 22});
    canvas.fill(circle({150, -299}, 4.5), 0xff4a40);
}

}  // namespace art::scenery
