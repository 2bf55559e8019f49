// The main street, under a violet sunset.

#include "scenery/Fixtures.h"
#include "scenery/Shops.h"
#include "scenery/Sky.h"

namespace art::scenery {
namespace {

constexpr double kKerb = 496;
// The kerb stones are 14 high and start at about kKerb - 4, so they end on this row.
constexpr double kRoad = 506;

constexpr Colour kAsphalt = 0x7c7890;

constexpr Skyline kFarCity{3, 215, 330, 42, 0xa85c9e, 0xffb090, Colour(0xffe0b0, 0.5)};
constexpr Skyline kMidCity{8, 255, 365, 58, 0x6c4290, 0xd87c98, Colour(0xffd890, 0.8)};
constexpr Skyline kNearCity{15, 330, 395, 76, 0x463478, 0x80548e, 0xffcc78};

constexpr double kLampPosts[] = {330, 1016, 1800};
// The x counts from the foot of a post and the y is a row of the picture, so the post at 1016 has
// its bulb at {1060, 282}. The lamp light, the beams and drawLampPost all read it.
constexpr Point kBulb{44, 282};
// Where the burning drum's flames begin: the drum stands on row 486 and its fire starts 46 higher,
// at 440. mainStreet() takes just the x from here, so a change of row has to be made in both
// places.
constexpr Point kFire{1965, 440};

// Graveyard.cpp has a drawHeavens and a drawClouds too; the unnamed namespace keeps them apart.
void drawHeavens(Canvas& canvas) {
    drawSky(canvas, {{0, 0x221c58}, {0.22, 0x45308a}, {0.45, 0x9a4a9c}, {0.66, 0xf0788c}, {0.86, 0xffc08a}});
    drawStars(canvas, 240, 230);
    drawMoon(canvas, {452, 164}, 52, 0xfff3d6, 0xe8a0d8);
}

void drawClouds(Canvas& canvas) {
    for (const Rect bank : {Rect{100, 112, 280, 52},
                            {500, 150, 330, 46},
                            {1090, 96, 380, 66},
                            {1560, 140, 340, 54},
                            {1900, 84, 260, 44}}) {
        drawCloud(canvas, bank, 0x4c3288, 0xe27cae);
    }
    for (const Rect bank : {Rect{330, 212, 260, 34}, {960, 222, 340, 40}, {1380, 206, 220, 30}, {1800, 226, 320, 38}}) {
        drawCloud(canvas, bank, 0xa04c9c, 0xffb09a);
    }
    drawBats(canvas, {476, 140}, 4, 0x241a4c);
    drawBats(canvas, {1480, 190}, 5, 0x34205c);
}

// Goes between the far and the middle skyline, so that nearer roofs can cover the foot of the
// smoke.
void drawFires(Canvas& canvas) {
    for (const Point fire : {Point{680, 330}, Point{1230, 330}, Point{1720, 340}}) {
        drawPlume(canvas, fire, 170, 0x70408c, 0xe88494);
    }
}

void drawPavement(Canvas& canvas) {
    constexpr int kSlab = 64;
    Random random(2);
    for (int x = 0; x < kPanorama; x += kSlab) {
        const Colour slab = kConcrete.darker(random.range(0, 0.12));
        // The top edge is shifted 22 to the right, which slants the joints. A slab is 62 wide in a
        // step of 64, and the dark concrete laid before it shows through the 2 left over.
        canvas.fill(
            polygon({{x + 22, kWallFoot}, {x + 20 + kSlab, kWallFoot}, {x + kSlab - 2, kKerb - 5}, {x, kKerb - 5}}, 2),
            slab);
        const Rect kerb{x - 20, kKerb - 4 + random.spread(1), kSlab - 2, 14};
        canvas.fill(box(kerb, 2), slab.darker(0.3));
        canvas.fill(box({kerb.x, kerb.y, kerb.width, 5}, 2), slab.mix(kChalk, 0.6));
    }
}

void drawPavementShade(Canvas& canvas) {
    drawShade(canvas, band(kWallFoot - 2, kWallFoot + 16));
    drawShade(canvas, band(kRoad, kRoad + 12));
}

void drawManhole(Canvas& canvas, Point centre) {
    canvas.flat(ellipse(centre, 42, 10), kGloom, 2.5, kConcrete.darker(0.25));
    // The lid is a little smaller than the hole and lies 13 to the right, which leaves a dark
    // crescent 16 wide on the left.
    const Path lid = ellipse(centre + Point{13, -3}, 39, 9);
    solid(canvas, lid, 0x6c6880, [&] { drawStripes(canvas, lid.bounds(), 4, kGloom.alpha(0.3)); });
}

void drawRoadMarks(Canvas& canvas) {
    const auto paint = [&](Rect mark, Colour colour) {
        // The top edge moves right by 0.8 of the height, so a mark 9 high slants by 7.2.
        const Point skew{mark.height * 0.8, 0};
        canvas.fill(polygon({mark.at(0, 0) + skew, mark.at(1, 0) + skew, mark.at(1, 1), mark.at(0, 1)}, 2), colour);
    };
    for (int x = 20; x < kPanorama; x += 256) paint({x, 592, 140, 9}, Colour(0xc8b060, 0.8));
    // Three stripes that grow as they come nearer: 130 by 11 at row 520, 138 by 12 at 542, 146 by
    // 13 at 564.
    for (int i = 0; i < 3; ++i) paint({1420 - 22 * i, 520 + 22 * i, 130 + 8 * i, 11 + i}, kChalk.alpha(0.5));
}

void drawLitter(Canvas& canvas) {
    Random random(6);
    for (int i = 0; i < 26; ++i) {
        // The sheet turns first, in the inner transform, and is squashed after, in this outer one,
        // so it lies flat on the ground at whatever angle. The other way round it would be
        // squashed along its own sides.
        canvas.with({.at = random.in(band(478, 660)), .stretch = {1, 0.42}}, [&] {
            canvas.with({.rotate = random.range(0, 180)}, [&] {
                canvas.flat("M-11-8Q0-11 11-8L10 8Q0 5-11 9Z", kChalk.darker(0.12), 0.9, kLine.alpha(0.6));
                canvas.stroke("M-7-4H6M-7 0H6M-7 4H1", 1.1, kLine.alpha(0.45));
            });
        });
    }
}

void drawRoad(Canvas& canvas) {
    const Rect road = band(kRoad + 14, kScreenBottom);
    // The marks come first, so that patches, cracks and grit wear them down.
    drawRoadMarks(canvas);
    drawPatches(canvas, road, 60, kAsphalt.darker(0.35).alpha(0.25));
    drawPatches(canvas, road, 45, kConcrete.alpha(0.18));
    drawGroundCracks(canvas, road, 17);
    drawManhole(canvas, {770, 566});
    drawManhole(canvas, {1720, 622});
    for (const Point pool : {Point{470, 624}, Point{1180, 570}, Point{1930, 576}})
        drawPuddle(canvas, pool, 150, 0x9c9ccc);
    drawGrit(canvas, road, 230, kConcrete);
}

// Puts up the rails, then planks 16 wide in steps of 18. About one plank in eight is broken off at
// 52, below the upper rail at 70, which then shows behind it. The others are 86 to 100 tall. The
// random numbers come from the two ends, so moving an end changes which planks are broken.
void drawFence(Canvas& canvas, double from, double to) {
    Random random = randomAt({from, to});
    for (const double y : {-70, -24})
        rod(canvas, line({from, kWallFoot + y}, {to, kWallFoot + y}), 7, kTimber.darker(0.4));
    for (double x = from; x < to; x += 18) {
        const double height = random.chance(0.12) ? 52 : random.range(86, 100);
        canvas.with({.at = {x, kWallFoot}, .rotate = random.spread(2)}, [&] {
            solid(canvas, polygon({{0, 0}, {0, 7 - height}, {8, -height}, {16, 7 - height}, {16, 0}}),
                  kTimber.greyer(0.35).darker(random.range(0, 0.2)));
            canvas.fill(circle({8, -24}, 1.1), kLine);
        });
    }
}

void drawBillboard(Canvas& canvas) {
    for (const double x : {-70, 70}) canvas.stroke(latticeShape({x, 0}, {x, -140}, 22, 16, 6), 2.6, kIron);
    constexpr Rect kBoard{-108, -236, 216, 104};
    // The negative inset grows the box by 5 on all sides for a frame, whose top at -241 is where
    // the crow stands.
    solid(canvas, box(kBoard.inset(-5), 3), kTimber);
    solid(canvas, box(kBoard), 0x78b0c0, [&] {
        canvas.fill(circle({78, -168}, 26), 0xd0b860);
        canvas.fill(ellipse({-50, -130}, 110, 34) + ellipse({80, -128}, 80, 30), 0x68a068);
        drawLetters(canvas, "WELCOME TO", {-80, -227, 160, 12}, 0x34405c);
        drawLetters(canvas, "GHASTVILLE", {-94, -208, 188, 28}, 0xa03848);
        drawLetters(canvas, "POP. 9041", {-84, -156, 96, 14}, kChalk);
        canvas.brush({{-42, -144}, {-10, -150}, {18, -155}}, 5, 0xa02838);
        drawLetters(canvas, "2", {24, -166, 30, 27}, 0xa02838);
        drawDrips(canvas, kBoard, kGloom.alpha(0.2));
        canvas.flat("M110-176L92-160L96-148L74-130H110Z", kTimber.darker(0.3), 1, kChalk);
    });
    canvas.at({-60, -241}, [&] { drawCrow(canvas); });
}

void drawBackLots(Canvas& canvas) {
    canvas.with({.at = {1190, kWallFoot}, .rotate = -2, .scale = 0.94}, [&] { drawBillboard(canvas); });
    canvas.at({1935, kWallFoot}, [&] { drawDeadTree(canvas, 5, 290); });
    drawFence(canvas, 280, 410);
    drawFence(canvas, 700, 760);
    drawFence(canvas, 1000, 1310);
    drawFence(canvas, 1780, 2080);
    // Painted on the fence that runs from 1780 to 2080, so it has to follow that call.
    canvas.with({.at = {1872, 416}, .rotate = -5}, [&] { drawLetters(canvas, "RUN!", {-40, -16, 80, 32}, 0xa83848); });
    for (const double sag : {16, 30}) {
        canvas.stroke(wireShape({1790, 284}, {2084, 226}, sag), 1.4, kLine);
    }
}

void drawLampPost(Canvas& canvas) {
    // Turns the picture row of the bulb into a height above the post's foot, which mainStreet()
    // puts at kKerb - 8: 282 - 496 + 8 = -206. Both places must keep the same 8.
    const Point bulb{kBulb.x, kBulb.y - kKerb + 8};
    rod(canvas, Path("M0-20V-206C0-240 44-244 44-222"), 6, kIron);
    canvas.stroke("M2-196C22-196 26-216 15-218C9-218 9-210 14-210", 2, kIron);
    solid(canvas, "M-11 0V-8L-7-12V-42L-4-48H4L7-42V-12L11-8V0Z", kIron);
    canvas.fill(ellipse(bulb, 10, 8), 0xfff2c0);
    solid(canvas, Path("M-19-1Q-16-12-6-14V-19H6V-14Q16-12 19-1Z").moved(bulb), 0x486868);
}

void drawWreck(Canvas& canvas, Colour paint) {
    canvas.fill(ellipse({0, 0}, 116, 8), kGloom.alpha(0.55));
    // The body leans by 3 degrees, while the shadow, the wheel and the blocks are painted outside
    // this transform and stay level with the ground.
    canvas.with({.rotate = 3}, [&] {
        solid(canvas, "M44-54L92-96L99-90L54-50Z", paint.darker(0.15));
        solid(canvas, box({56, -58, 36, 16}, 3), kIron);
        const Path shell =
            "M-102-16C-108-40-98-52-70-54C-60-80-48-88-14-88C18-88 30-80 44-52L92-48L98-40L94-34L104-28L102-14Z";
        // Comes after the raised lid and the iron box, so their lower edges vanish behind the
        // body.
        solid(canvas, shell, paint, [&] {
            drawDrips(canvas, {-100, -50, 200, 36}, kRust.alpha(0.7));
            canvas.stroke("M-104-38H96", 2, kChalk.alpha(0.6));
            canvas.stroke("M-14-52V-18M36-52V-22", 1.4, kLine);
            canvas.fill(circle({-62, -12}, 24) + circle({64, -12}, 24), kGloom);
        });
        canvas.flat("M-58-55C-52-74-44-79-19-80V-55ZM-10-55V-80C12-79 22-74 32-55Z", 0x384468, 1.5, kLine);
        canvas.stroke("M6-68L-4-76M6-68L20-72M6-68L0-57M6-68L20-59", 1, kChalk.alpha(0.7));
        for (const double x : {-110, 88}) solid(canvas, box({x, -22, 22, 9}, 4), kConcrete);
    });
    solid(canvas, ellipse({-62, -16}, 20, 17), 0x444258);
    solid(canvas, circle({-62, -17}, 8), kConcrete);
    // Two blocks stand in for the right wheel: the lower at x = 52 + 2 = 54, the upper at 52 + 4 =
    // 56, so the pile is a little askew.
    for (const double y : {-8, -16}) solid(canvas, box({52 - y / 4, y, 24, 8}), 0x94605c);
}

void drawHydrant(Canvas& canvas) {
    constexpr Colour kRed = 0xb04c48;
    solid(canvas, box({-14, -25, 28, 9}, 3), kRed.darker());
    solid(canvas, box({-8.5, -41, 17, 41}, 8) + box({-12, -5, 24, 5}) + box({-2.5, -45, 5, 6}), kRed);
    rod(canvas, line({-10, -31}, {10, -31}), 2.4, kRed);
}

void drawDustbin(Canvas& canvas) {
    solid(canvas, "M20 0C8-4 12-24 26-27L23-34L33-32L30-27C46-24 48-2 38 0Z", 0x485060);
    solid(canvas, polygon({{-15, 0}, {-18, -42}, {18, -42}, {15, 0}}, 2), kConcrete, [&] {
        drawCorrugation(canvas, {-18, -36, 36, 31}, 7);
    });
    solid(canvas, Path("M-21 0Q0-13 21 0Z").transformed({.at = {-3, -45}, .rotate = -12}), kConcrete);
}

void drawStreetLight(Canvas& canvas) {
    for (const double x : kLampPosts) drawLampPool(canvas, kBulb + Point{x, 0}, 0xffd8a0);
    drawLampPool(canvas, kFire, 0xffa870);
    drawLampPool(canvas, {880, 310}, 0xc8a8a8);
    canvas.glow({510, 385}, 130, Colour(0xd0b090, 0.55));
}

void drawCone(Canvas& canvas) {
    solid(canvas, "M-24-9L-6-78H6L24-9Z", 0xff7030, [&] { canvas.fill(box({-24, -54, 48, 16}), kWhite); });
    solid(canvas, box({-34, -10, 68, 10}, 3), 0xff7030);
}

void drawBarrier(Canvas& canvas) {
    for (const double x : {-56, 56}) rod(canvas, polyline({{x - 16, 0}, {x, -92}, {x + 16, 0}}), 9, kConcrete);
    constexpr Rect kBar{-84, -86, 168, 28};
    solid(canvas, box(kBar, 3), kWhite, [&] { drawStripes(canvas, kBar, 20, 0xd03040); });
}

void drawLooseTyre(Canvas& canvas) {
    // Taking the circle out of the star leaves a real hole, so what is behind the tyre shows
    // through.
    solid(canvas, starShape({0, -30}, 22, 46, 42, 2) - circle({0, -30}, 21), kIron);
    canvas.stroke(circle({0, -30}, 31), 3, kConcrete);
}

void drawStreetFront(Canvas& canvas) {
    row({{drawLooseTyre, {{340, -14}}},
         {drawCone, {{600, -24}, -9}},
         {drawBarrier, {{1060, -14}, -4}},
         {drawCone, {{1260, -20}, 5}},
         {drawLooseTyre, {{1500, -8}}},
         {drawBarrier, {{1720, -10}, 7}},
         {drawCone, {{1930, -24}, 14}}})(canvas);
    // Laid over the feet of the row. Here 46 is both the number of stones and the seed.
    drawFrontBank(canvas, 46, 22);
}

}  // namespace

Place mainStreet() {
    const auto lampPosts = [](Canvas& canvas) {
        for (const double x : kLampPosts) canvas.at({x, kKerb - 8}, [&] { drawLampPost(canvas); });
        // These tufts belong to the pass after the shops, so the grass is painted over the foot of
        // the walls.
        drawTufts(canvas, band(kWallFoot + 2, kWallFoot + 5), 60, 18, 0x688860);
    };
    const auto beams = [](Canvas& canvas) {
        for (const double x : kLampPosts) drawBeam(canvas, kBulb + Point{x, 0}, kLamplight);
    };
    const Drawing shops = row({{drawButcher, {{30, kWallFoot}}},
                               {drawDiner, {{404, kWallFoot}}},
                               {drawCinema, {{752, kWallFoot}}},
                               {drawBarber, {{1314, kWallFoot}}},
                               {drawPawnShop, {{1540, kWallFoot}}}});
    // Later things lie over earlier ones, so the wrecks, which stand lowest at 510 and 512, come
    // last.
    const Drawing clutter = row({{drawDustbin, {{356, 474}}},
                                 {drawHydrant, {{738, 488}}},
                                 {drawDustbin, {.at = {1526, 474}, .flipX = true}},
                                 {drawTyres, {{1290, 478}}},
                                 {drawCrate, {{2020, 476}}},
                                 {drawBurningDrum, {{kFire.x, 486}}},
                                 {[](Canvas& c) { drawWreck(c, 0x6088a8); }, {.at = {160, 512}, .scale = 0.92}},
                                 {[](Canvas& c) { drawWreck(c, 0xb8a058); }, {.at = {1190, 510}, .flipX = true}}});
    // The painting order counts. Plain bands go down before the detail that sits on them: asphalt,
    // then the road, then the dark concrete that becomes the joints of the pavement. The back lots
    // come before the shops, so the shops cover them where they overlap, and the posts and the
    // clutter stand in front.
    return {
        .far = {{drawHeavens},
                {[](Canvas& c) { drawWisps(c, 130, 320, Colour(0xffa0b0, 0.2)); }, {.blur = 5}},
                {drawClouds, {.blur = 1}},
                passOf(drawSkyline, kFarCity),
                {drawFires},
                passOf(drawSkyline, kMidCity),
                passOf(drawSkyline, kNearCity)},
        .near = {cover(band(kKerb, kTileHeight), kAsphalt),
                 {drawRoad},
                 cover(band(kWallFoot - 2, kRoad), kConcrete.darker(0.45)),
                 {drawPavement},
                 {drawPavementShade},
                 {drawLitter},
                 {drawBackLots},
                 {shops},
                 {lampPosts},
                 {clutter}},
        .light = {ambience(0x7866a8, 0x56548e, 0x8c8cbc), {drawStreetLight}},
        .rim = 0xf090b8,
        .air = {groundMist(Colour(0x9c84d0, 0.2)), {beams, {.blur = 4}}},
        .front = drawStreetFront,
    };
}

}  // namespace art::scenery
