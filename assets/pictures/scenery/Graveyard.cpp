// The graveyard, under a huge cold moon.

#include "scenery/Fixtures.h"
#include "scenery/Sky.h"
#include "scenery/Tombs.h"

namespace art::scenery {
namespace {

constexpr Colour kHaze = 0x9ce0d4;
constexpr Colour kGrass = 0x5c8c78;
constexpr Colour kEarth = 0x9c8c90;

// A smaller row is higher in the picture and farther off. The ridges are painted from kPeaks down
// to kVerge, so that nearer ground covers farther.
constexpr Ridge kPeaks{.row = 300, .swing = 48, .phase = 2};
constexpr Ridge kManorHill{.row = 345, .swing = 46, .phase = 0.2};
constexpr Ridge kLowHills{.row = 402, .swing = 20, .phase = 4};
constexpr Ridge kPathEdge{.row = 503, .swing = 7, .phase = 1};
constexpr Ridge kVerge{.row = 606, .swing = 14, .phase = 3};
constexpr double kRailingFoot = 446;

constexpr double kLanternPosts[] = {376, 1052, 1770};
// The x counts from the foot of a post, but the y is a row of the picture: the post at 376 has its
// lantern at {412, 338}.
constexpr Point kLantern{36, 338};
// The foot of the crypt. The light and the glimmers read it too, so their glow follows when it
// moves.
constexpr Point kCrypt{826, 470};

void drawHeavens(Canvas& canvas) {
    drawSky(canvas, {{0, 0x101a48}, {0.25, 0x1c4078}, {0.5, 0x3684a0}, {0.72, 0x94dcc8}, {0.9, 0xe8f4c0}});
    drawStars(canvas, 340, 250);
    drawMoon(canvas, {548, 200}, 92, 0xf4ffe4, 0x84d8e0);
}

void drawClouds(Canvas& canvas) {
    // The first entry names its type so that the compiler can deduce the list; the rest may then
    // be bare braces.
    for (const Rect bank : {Rect{150, 110, 300, 52},
                            {590, 128, 330, 44},
                            {1040, 100, 360, 64},
                            {1500, 150, 380, 56},
                            {1900, 190, 280, 40},
                            {1180, 212, 260, 34}}) {
        drawCloud(canvas, bank, 0x1e4078, 0x74c4d0);
    }
}

Path firShape(Point foot, double height) {
    // The right half of a fir 100 tall, which is then mirrored and scaled: a height of 52 gives
    // 0.52.
    const Path half = "M0-100L9-76L5-77L15-52L9-54L21-26L13-29L26 0H0Z";
    return (half + half.mirrored()).transformed({.at = foot, .scale = height / 100});
}

// Hill and firs share one paint, so they melt into one outline. The number of firs is also the
// seed. The feet go 8 below the crest, or a slope could show a gap under a tree.
void drawFirHill(Canvas& canvas, const Ridge& ridge, int firs, double height, const Paint& paint) {
    Random random(firs);
    canvas.fill(ridge.shape(), paint);
    for (int i = 0; i < firs; ++i) {
        const double x = random.range(0, kPanorama);
        canvas.fill(firShape({x, ridge.crestAt(x) + 8}, height * random.range(0.5, 1)), paint);
    }
}

void drawManor(Canvas& canvas, Colour colour) {
    canvas.fill(
        "M-74 30L-70-34L-78-32L-58-62L-46-61V-74H-38V-60L-26-59L-28-84L-35-82L-12-138L6-84L0-85L1-56L22-58L32-44"
        "L34-70L28-69L48-108L60-68L55-69L54-30L74-28L84-12L78-12L80 30Z",
        colour);
    canvas.stroke("M-12-136V-150M48-106L49-118", 1.4, colour);
    for (const Point pane : {Point{-17, -78}, Point{41, -60}, Point{-58, -26}, Point{-20, -36}, Point{14, -24}}) {
        canvas.glow(pane + Point{3, 5}, 13, kLamplight.alpha(0.35));
        canvas.fill(box({pane.x, pane.y, 6, 11}, 2.5), kLamplight);
    }
}

void drawManorHill(Canvas& canvas) {
    constexpr Colour kManor = 0x28547c;
    // The manor's outline reaches 30 below its origin on the crest, so it has to come before the
    // hill, which buries that part.
    canvas.at({524, kManorHill.crestAt(524)}, [&] { drawManor(canvas, kManor); });
    drawFirHill(canvas, kManorHill, 90, 52, hazy(320, kManor, 0x74c0c4));
    drawBats(canvas, {560, 150}, 5, 0x182858);
    drawBats(canvas, {1400, 190}, 4, 0x182858);
}

void drawFarGraves(Canvas& canvas) {
    const Paint near = hazy(380, 0x24486c, 0x407c94);
    canvas.fill(kLowHills.shape(), near);
    Random random(9);
    for (int i = 0; i < 70; ++i) {
        const double x = random.range(0, kPanorama);
        const Transform stand{.at = {x, kLowHills.crestAt(x) + 4}, .rotate = random.spread(12)};
        const Path marker = i % 3 == 0 ? "M-2 0V-14H-8V-18H-2V-25H2V-18H8V-14H2V0Z" : "M-6 0V-11C-6-19 6-19 6-11V0Z";
        // The tree test wins over the cross test: of the 70 marks, 10 are trees (0, 7, 14 and so
        // on), 20 are crosses and 40 are stones. Taking the tree as a bare Path lets it have the
        // same haze as the stones.
        canvas.fill((i % 7 == 0 ? deadTreeShape(i, 130) : marker).transformed(stand), near);
    }
}

// Draws one stretch: upright bars 14 apart, two rails, then the wall over the feet of the bars.
// The random numbers come from the two ends, so moving an end changes how the bars lean. The
// pillar stands at the left end only; where stretches meet, the next one's pillar covers the join,
// so they must be drawn from left to right.
void drawRailing(Canvas& canvas, double from, double to) {
    Random random = randomAt({from, to});
    for (double x = from + 14; x < to; x += 14) {
        const double lean = random.chance(0.12) ? random.spread(14) : random.spread(2);
        canvas.with({.at = {x, kRailingFoot}, .rotate = lean},
                    [&] { canvas.fill("M-1.4 0V-86L-4.5-88L0-102L4.5-88L1.4-86V0Z", kLine); });
    }
    for (const double y : {-76, -38}) canvas.stroke(line({from, kRailingFoot + y}, {to, kRailingFoot + y}), 3.4, kLine);
    // The wall goes 6 below the railing's foot, and drawGround, which starts at that foot and is
    // painted later, covers the surplus.
    const Rect wall{from, kRailingFoot - 24, to - from, 30};
    solid(canvas, box(wall), 0x787c98, [&] { drawBricks(canvas, wall, 0x787c98, {30, 12}); });
    canvas.at({from, kRailingFoot + 4}, [&] { drawPillar(canvas); });
}

void drawBoundary(Canvas& canvas) {
    constexpr double kPillars[] = {-46, 230, 462, 690, 960, 1130};
    for (std::size_t i = 1; i < std::size(kPillars); ++i) drawRailing(canvas, kPillars[i - 1], kPillars[i]);
    drawRailing(canvas, 1380, 1600);
    drawRailing(canvas, 1800, 2002);
    canvas.at({1250, kRailingFoot + 8}, [&] { drawGate(canvas); });
    canvas.at({462, kRailingFoot - 137}, [&] { drawCrow(canvas); });
}

void drawFlagstones(Canvas& canvas) {
    Random random(12);
    for (int course = 0; course < 4; ++course) {
        for (double x = 0; x < kPanorama - 40; x += random.range(58, 76)) {
            const Point at{x + 30 * course, 522 + course * 17 + random.spread(3)};
            // The sine makes four waves across the panorama, and flags drop out where it is low,
            // so the paving comes in clumps. Adding the course shifts the waves from row to row,
            // and the random part frays the edges.
            if (std::sin(x * 8 * kPi / kPanorama + course) + random.spread(0.9) < 0) continue;
            const Path flag = patchShape({}, 56).transformed({.at = at, .stretch = {1, 1.1}});
            canvas.fill(flag.moved({1, 2.5}), kGloom.alpha(0.4));
            canvas.fill(flag, kEarth.mix(0xb4b4c4, random.range(0.2, 0.8)));
        }
    }
}

void drawBones(Canvas& canvas) {
    const Path bone = capsule({-12, 0}, {12, 0}, 2, 2) + circle({-13, -2}, 2.8) + circle({-13, 2}, 2.8) +
                      circle({13, -2}, 2.8) + circle({13, 2}, 2.8);
    Random random(3);
    for (int i = 0; i < 12; ++i) {
        // The cells are 110 wide and start 170 apart, so two bones cannot pile up. Bones 0, 3, 6
        // and 9 get a skull beside them.
        const Point at = random.in({i * 170, 574, 110, 50});
        canvas.flat(bone.rotated(random.spread(25)).moved(at), kChalk.darker(0.1), 1, kLine);
        if (i % 3 == 0) drawSkull(canvas, at + Point{26, -6}, 10, kChalk);
    }
}

void drawGround(Canvas& canvas) {
    canvas.fill(box(band(kRailingFoot, kTileHeight)), linear({0, kRailingFoot}, {0, 500}, kGrass.darker(0.35), kGrass));
    canvas.fill(kPathEdge.shape(), kEarth.darker(0.35));
    // The same shape again, 5 lower, leaves the darker copy showing as a lip along the path's
    // upper edge.
    canvas.fill(kPathEdge.shape().moved({0, 5}), kEarth);
    canvas.fill(kVerge.shape(), kGrass);
}

void drawGroundCover(Canvas& canvas) {
    drawPatches(canvas, band(520, 600), 60, kEarth.darker(0.4).alpha(0.22));
    drawFlagstones(canvas);
    drawGrit(canvas, band(514, 600), 170, 0xb0a8b0);
    drawPatches(canvas, band(630, kScreenBottom), 50, kGrass.darker(0.4).alpha(0.4));
    for (int x = 0; x < kPanorama; x += 8) {
        // Sizes vary without Random: at x = 8 the path tuft is 9 + 1 = 10 and the verge tuft is 10
        // + 64 % 11 = 19.
        canvas.fill(tuftShape({x, kPathEdge.crestAt(x) + 2}, 9 + x % 7), kGrass);
        canvas.fill(tuftShape({x, kVerge.crestAt(x) + 3}, 10 + x * x % 11), kGrass);
    }
    drawTufts(canvas, band(620, kScreenBottom), 220, 22, kGrass);
    drawTufts(canvas, band(kRailingFoot + 6, kRailingFoot + 14), 230, 22, kGrass.darker(0.15));
    drawBones(canvas);
}

void drawLanternPost(Canvas& canvas) {
    rod(canvas, "M0 0C4-60-6-120 0-186", 7, kTimber.darker(0.3));
    rod(canvas, "M-8-176L44-182M-1-152L22-179", 4, kTimber.darker(0.3));
    // 486 is the row where graveyard() sets the posts, so the lantern hangs at 338 - 486 = -148
    // from the foot. If one changes the other must too, or the light leaves the lantern.
    canvas.at({kLantern.x, kLantern.y - 486}, [&] {
        canvas.stroke("M0-32V-20", 1.6, kLine);
        canvas.flat("M-11-10H11L8 13H-8Z", radial({0, 3}, 14, 0xfffad8, 0xffb040), 2, kLine);
        solid(canvas, "M-15-10L0-22L15-10Z", kIron);
    });
}

void drawOpenGrave(Canvas& canvas) {
    const Path mound = "M22 6Q34-24 58-26Q84-22 100 6Z";
    rod(canvas, "M60-18L72-78M65-80L79-77", 3.4, kTimber);
    solid(canvas, mound, 0x8c6c5c, [&] { drawGrit(canvas, mound.bounds(), 14, kEarth); });
    canvas.flat(polygon({{-44, -8}, {30, -8}, {20, 9}, {-58, 9}}, 4), kGloom, 3, 0x70564c);
    drawEyes(canvas, {-12, 2});
}

void drawPumpkin(Canvas& canvas) {
    rod(canvas, "M0-28Q0-36 6-38", 3.5, kGrass);
    for (const double x : {-9, 9, 0}) solid(canvas, ellipse({x, -15}, 12, 15), 0xc87030);
    canvas.fill("M-13-17L-8-24L-3-16ZM13-17L8-24L3-16ZM-13-12L-6-9L-3-12L0-9L3-12L6-9L13-12Q0 4-13-12Z", kLamplight);
}

void drawGraves(Canvas& canvas) {
    constexpr void (*kStones[])(Canvas&) = {drawHeadstone, drawStoneCross, drawSkullStone, drawObelisk, drawSkullStone};
    Random random(7);
    int count = 0;
    for (const double x : {70, 174, 322, 506, 590, 664, 1000, 1100, 1420, 1490, 1694, 1806, 1868, 1990}) {
        // A braced list is evaluated from left to right, so row, lean and size take their random
        // numbers in a fixed order.
        const Transform stand{
            .at = {x, random.range(472, 486)}, .rotate = random.spread(10), .scale = random.range(0.8, 1)};
        // The places go round the five entries in turn, and the skull stone is there twice: it
        // gets 5 of the 14 places, the other three kinds 3 each.
        canvas.with(stand, [&] { kStones[count++ % std::size(kStones)](canvas); });
    }
    drawTufts(canvas, band(476, 494), 150, 19, kGrass);
}

void drawGraveyardLight(Canvas& canvas) {
    for (const double x : kLanternPosts) drawLampPool(canvas, kLantern + Point{x, 0}, 0xf0c890);
    drawLampPool(canvas, kCrypt - Point{0, 90}, 0x80e8c8);
}

void drawGlimmers(Canvas& canvas) {
    for (const double x : kLanternPosts) canvas.glow(kLantern + Point{x, 0}, 62, kLamplight.alpha(0.55));
    canvas.glow(kCrypt - Point{-6, 36}, 80, kGhostLight.alpha(0.3));
    Random random(14);
    for (int i = 0; i < 34; ++i) {
        const Point firefly = random.in(band(350, 490));
        canvas.glow(firefly, 8, Colour(0xd8ff90, 0.5));
        canvas.fill(circle(firefly, 1.3), 0xf4ffc8);
    }
}

void drawBrokenRailing(Canvas& canvas) {
    for (int bar = 0; bar < 5; ++bar) {
        // The bars sink by the square of their number, 0, 1, 4, 9 and 16, and lean 2 degrees more
        // each time, so the railing sags faster toward its end.
        const Transform stand{.at = {bar * 30, bar * bar}, .rotate = 2.0 * bar};
        canvas.fill(Path("M-4 0V-74L-10-78L0-104L10-78L4-74V0Z").transformed(stand), kIron);
    }
    canvas.stroke("M-14-58Q70-60 146-36", 7, kIron);
}

void drawGraveyardFront(Canvas& canvas) {
    // Stand holds a plain function pointer, so this lambda may capture nothing and has its seed
    // and height written in.
    const auto bramble = [](Canvas& c) { drawDeadTree(c, 4, 150); };
    row({{drawStoneCross, {{330, -12}, -12}},
         {drawSkullStone, {{590, -10}, 8, 1.2}},
         {drawBrokenRailing, {{960, -14}, -3}},
         {bramble, {{1300, 6}, 14}},
         {drawHeadstone, {{1530, -8}, -7, 1.3}},
         {drawBrokenRailing, {.at = {1940, -10}, .flipX = true}}})(canvas);
    // Comes last, so that the ground covers the feet of the row above.
    drawFrontBank(canvas, 14, 80);
}

}  // namespace

Place graveyard() {
    const Drawing trees = row({{[](Canvas& c) { drawDeadTree(c, 12, 360); }, {{110, 460}}},
                               {[](Canvas& c) { drawDeadTree(c, 3, 290); }, {{1010, 452}}},
                               {[](Canvas& c) { drawDeadTree(c, 8, 310); }, {{1900, 456}}}});
    const Drawing monuments =
        row({{drawCrypt, {kCrypt}}, {drawChapel, {{1560, 462}, -1}}, {drawReaper, {.at = {250, 464}, .scale = 0.95}}});
    std::vector<Stand> trappings{{drawOpenGrave, {{572, 492}}}, {drawOpenGrave, {{1880, 492}}},
                                 {drawCandles, {{214, 484}}},   {drawCandles, {{716, 480}}},
                                 {drawCandles, {{1462, 492}}},  {drawPumpkin, {{960, 494}}},
                                 {drawPumpkin, {{1372, 484}}}};
    for (const double x : kLanternPosts) trappings.push_back({drawLanternPost, {{x, 486}}});
    // In a list, later entries are painted over earlier ones. So the ground hides the foot of the
    // boundary, and the graves and trappings stand in front of the trees and monuments.
    return {
        .far = {{drawHeavens},
                {[](Canvas& c) { drawWisps(c, 140, 310, kHaze.alpha(0.17)); }, {.blur = 5}},
                {drawClouds, {.blur = 1}},
                passOf(drawFirHill, kPeaks, 240, 22, hazy(250, 0x347898, kHaze)),
                {drawManorHill},
                {drawFarGraves},
                {[](Canvas& c) { drawWisps(c, 370, 440, kHaze.alpha(0.25)); }, {.blur = 9}}},
        .near = {{drawBoundary}, {drawGround}, {drawGroundCover}, {trees}, {monuments}, {drawGraves}, {row(trappings)}},
        .light = {ambience(0x5878a8, 0x48689c, 0x7090c0), {drawGraveyardLight}},
        .rim = 0xa8f0e8,
        .air = {groundMist(Colour(0x88d0e0, 0.22)), {drawGlimmers}},
        .front = drawGraveyardFront,
    };
}

}  // namespace art::scenery
