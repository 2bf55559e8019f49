// The factory yard, under a sky of rust and smog.

#include "scenery/Fixtures.h"
#include "scenery/Sky.h"
#include "scenery/Works.h"

namespace art::scenery {
namespace {

constexpr Colour kSmog = 0xf8b868;
// Its blue and green lie above 0xf2, so `relight` takes it for a full lamp, which keeps its colour
// and shines on its surroundings.
constexpr Colour kFloodlight = 0xe8f8ff;
constexpr Colour kYard = 0x94949c;

// Columns of the masts. The masts, their pools of light and their beams all loop over this list,
// so a mast moved here takes its light along.
constexpr double kMasts[] = {452, 1120, 1800};
// x is measured from the mast, but y is a row of the tile. `drawMast` turns it into a height above
// the mast's foot.
constexpr Point kFloodlamp{30, 268};
// The only slime on the ground is well behind the actors, so that nobody takes it for the spitting boss's.
constexpr Point kSpill{836, 478};

void drawHeavens(Canvas& canvas) {
    drawSky(canvas, {{0, 0x242440}, {0.2, 0x54384c}, {0.42, 0xb4583c}, {0.62, 0xf49c44}, {0.82, 0xffe090}});
    drawStars(canvas, 110, 180);
    drawMoon(canvas, {610, 196}, 64, 0xffe8b0, 0xff9c58);
}

void drawClouds(Canvas& canvas) {
    // The upper banks are dark and the lower ones, drawn after them, lighter and thinner, in
    // keeping with the sky, which brightens downwards.
    for (const Rect bank : {Rect{40, 84, 400, 64}, {640, 90, 420, 56}, {1160, 110, 400, 70}, {1640, 80, 360, 58}}) {
        drawCloud(canvas, bank, 0x3c2c48, 0xe07848);
    }
    for (const Rect bank : {Rect{600, 204, 300, 28}, {1340, 214, 320, 36}, {1840, 196, 280, 34}}) {
        drawCloud(canvas, bank, 0x9c4c44, 0xffb860);
    }
}

// One layer of skyline. The same code draws both layers, and these values alone make one look
// further off.
struct Plant {
    // Seeds the random numbers and also picks the building that comes first.
    int seed;
    double scale;
    // The row on which the buildings of this layer stand.
    double foot;
    Colour colour;
    Colour haze;
};

// Smaller, paler and with a higher foot than the middle plant, which is painted after it and
// overlaps it.
constexpr Plant kFarPlant{.seed = 1, .scale = 0.72, .foot = 340, .colour = 0xa85c48, .haze = 0xe8a068};
constexpr Plant kMidPlant{.seed = 5, .scale = 1, .foot = 392, .colour = 0x583850, .haze = 0x7c5c64};

void drawFarChimneys(Canvas& canvas, const Plant& plant, Point foot, const Paint& paint) {
    for (const auto& [x, height] : {std::pair{-20, 190}, {18, 150}}) {
        const Point base = foot + Point{x, 0} * plant.scale;
        const Point mouth = base - Point{0, height} * plant.scale;
        // The plume comes before the chimney, so that the mouth covers its lower end.
        drawPlume(canvas, mouth, 130 * plant.scale, plant.colour.mix(kSmog, 0.12), plant.colour.mix(kSmog, 0.6));
        const Point bore{7 * plant.scale, 0};
        // The chimney tapers: at full scale it is 14 wide at the mouth and 23.8 at the foot.
        canvas.fill(polygon({base - bore * 1.7, mouth - bore, mouth + bore, base + bore * 1.7}), paint);
        for (const double down : {10, 30})
            canvas.fill(box({mouth.x - bore.x, mouth.y + down, 2 * bore.x, 8}), kSmog.alpha(0.2));
        // The red of 0xff makes this a lamp for `relight`, so it stays bright at dusk. Its radius
        // is not scaled.
        canvas.fill(circle(mouth + Point{0, 4}, 1.8), 0xff5040);
    }
}

void drawCoolingTower(Canvas& canvas, const Transform& stand, const Paint& paint) {
    const Path shell = Path("M-58 0Q-26-76-36-132Q0-140 36-132Q26-76 58 0Z").transformed(stand);
    canvas.fill(shell, paint);
    canvas.clip(shell, [&] {
        // The path was transformed but the canvas was not, so the ends of the gradient must go
        // through `stand` too, and the stroke below has to scale its own width.
        canvas.fill(shell, linear(stand({-44, 0}), stand({10, 0}), kSmog.alpha(0.3), kSmog.alpha(0)));
        // The hoops run from -40 to 40, wider than the throat at 36, and the clip cuts them to the
        // shell.
        for (const double y : {-120, -104}) {
            canvas.stroke(wireShape({-40, y}, {40, y}, -4).transformed(stand), 6 * stand.scale, kSmog.alpha(0.16));
        }
    });
}

void drawFarPlant(Canvas& canvas, const Plant& plant) {
    const Path gasHolder = "M-52 0V-64Q0-84 52-64V0Z";
    const Path sheds = "M-80 0V-70L-40-48V-70L0-48V-70L40-48V-92H70V0Z";
    const Path crane = latticeShape({}, {0, -150}, 16, 12, 10) + latticeShape({-34, -146}, {104, -166}, 12, 5, 12) +
                       Path("M-30-150L0-180L96-168M88-162V-112");
    // One paint serves the whole layer, so buildings and ground melt into a single silhouette.
    const Paint paint = hazy(plant.foot - 150 * plant.scale, plant.colour, plant.haze);
    Random random(plant.seed);
    // The ground starts 14 above the buildings' feet, which hides the joint.
    canvas.fill(box(band(plant.foot - 14, kTileHeight)), paint);
    int kind = plant.seed;
    // Each building draws its scale, then perhaps its windows, then the gap to the next from one
    // generator. An extra draw anywhere shifts everything to its right. Gaps are 90 to 150 at full
    // scale, 64.8 to 108 for the far plant.
    for (double x = 40; x < kPanorama; x += random.range(90, 150) * plant.scale) {
        const Transform stand{.at = {x, plant.foot}, .scale = plant.scale * random.range(0.85, 1.1)};
        // The five kinds take turns, so neighbours always differ. Seed 1 starts with the crane,
        // seed 5 with a cooling tower.
        switch (kind++ % 5) {
            case 0: drawCoolingTower(canvas, stand, paint); break;
            case 1: canvas.stroke(crane.transformed(stand), 1.8 * plant.scale, paint); break;
            case 2:
                canvas.fill(gasHolder.transformed(stand), paint);
                canvas.stroke(latticeShape({-56, -62}, {56, -62}, 56, 56, 4).transformed(stand), 1.8, paint);
                break;
            // Takes only the place from `stand`; its size comes from the plant's own scale,
            // without the random part.
            case 3: drawFarChimneys(canvas, plant, stand.at, paint); break;
            default:
                canvas.fill(sheds.transformed(stand), paint);
                // Ten panes, from -70 to 47, each lit with a chance of 0.6.
                for (int pane = -70; pane < 60; pane += 13) {
                    if (random.chance(0.6))
                        canvas.fill(box({pane, -38, 7, 9}).transformed(stand), kLamplight.alpha(0.8));
                }
        }
    }
}

void drawWireFence(Canvas& canvas) {
    // The mesh is 72 high and stands on a wall of 40.
    constexpr Rect kMesh = band(kWallFoot - 112, kWallFoot - 40);
    constexpr Rect kWall = band(kMesh.bottom(), kWallFoot);
    for (int x = 0; x < kPanorama; x += 16) {
        // Each wire crosses 64 columns on its way down and a new pair starts every 16, so the
        // wires overlap into diamonds 16 wide.
        canvas.stroke(line({x, kMesh.y}, {x + 64, kMesh.bottom()}) + line({x + 64, kMesh.y}, {x, kMesh.bottom()}), 1,
                      kLine);
        // At 22 wide and 16 apart the loops overlap and read as one coil.
        canvas.stroke(ellipse({x, kMesh.y - 12}, 11, 12, 20), 1.1, kLine);
    }
    canvas.fill(box(band(kMesh.y - 1, kMesh.y + 2)), kLine);
    for (int x = 0; x < kPanorama; x += 128) {
        rod(canvas, polyline({{x, kWall.y}, {x, kMesh.y - 4}, {x + 9, kMesh.y - 22}}), 3.4, kIron);
        // Panels of 126 at steps of 128 leave a joint of 2 between them.
        const Rect panel{x, kWall.y, 126, kWall.height};
        solid(canvas, box(panel, 2), kYard.darker(0.12), [&] { drawDrips(canvas, panel, kGloom.alpha(0.3)); });
    }
    drawWarningSign(canvas, {700, 392}, 40);
    drawSignboard(canvas, "KEEP OUT", {500, 374, 92, 30}, kChalk, 0xa83440);
}

// `row` is the far rail and `gauge` the distance down to the near one: 484 and 12 put the rails at
// 484 and 496, on a bed from 477 to 506.
void drawTrack(Canvas& canvas, double row, double gauge) {
    canvas.fill(box(band(row - 7, row + gauge + 10)), kYard.darker(0.35));
    for (int x = 0; x < kPanorama; x += 32) {
        const double foot = row + gauge + 7;
        // The sleepers lean left as they come nearer, 17 over 22 rows on their left side, close to
        // the 0.8 of the slabs' seams.
        canvas.flat(polygon({{x + gauge, row - 3}, {x + gauge + 14, row - 3}, {x + 11, foot}, {x - 5, foot}}),
                    kTimber.darker(0.25), 0.8, kLine);
    }
    // Each rail is three strips painted over one another, the dark outline, the rust, and a pale
    // line on the upper edge.
    for (const double y : {row, row + gauge}) {
        canvas.fill(box(band(y - 3, y + 4)), kLine);
        canvas.fill(box(band(y - 2, y + 2)), kRust);
        canvas.fill(box(band(y - 3, y - 1)), kChalk);
    }
}

void drawSpill(Canvas& canvas, Point centre) {
    drawPuddle(canvas, centre, 84, kSlime);
    for (const auto& [x, radius] : {std::pair{-22, 5}, {14, 3}, {30, 4}}) {
        // Closed half circles that stand on the surface as bubbles.
        canvas.flat(Path().arcTo(centre + Point{x, 0}, {radius, radius}, 180, 360).close(), 0xd8ffa0, 0.9, 0x58a848);
    }
}

void drawSlabs(Canvas& canvas) {
    constexpr int kSlab = 256;
    Random random(4);
    // The rows leave 2 between them, and the slabs in a row 3, through which the darker ground
    // painted earlier shows as joints.
    for (const auto& [top, bottom] : {std::pair{kWallFoot, 508.0}, {510, 562}, {564, 640}, {642, kTileHeight}}) {
        for (int x = 0; x < kPanorama; x += kSlab) {
            // Each row starts further left by 0.8 of its distance from the wall, and `skew` leans
            // its slabs at the same rate, so the seams run on straight from row to row. The row at
            // 564 starts 43.2 left of the one at 510.
            const double left = x - (top - kWallFoot) * 0.8;
            const double skew = (bottom - top) * 0.8;
            canvas.fill(
                polygon(
                    {{left, top}, {left + kSlab - 3, top}, {left + kSlab - 3 - skew, bottom}, {left - skew, bottom}}),
                kYard.darker(random.range(0, 0.12)));
        }
    }
}

void drawYard(Canvas& canvas) {
    const Rect apron = band(512, kScreenBottom);
    const Rect safetyLine = band(586, 597);
    // The safety line goes down first, so that the patches, cracks and grit that follow wear it
    // along with the ground.
    canvas.clip(box(safetyLine), [&] {
        canvas.paint(Colour(0xc0a440, 0.75));
        drawStripes(canvas, safetyLine, 16, kLine.alpha(0.7));
    });
    drawPatches(canvas, apron, 50, kGloom.alpha(0.13));
    drawPatches(canvas, apron, 26, kRust.alpha(0.16));
    drawGroundCracks(canvas, apron, 14);
    drawTrack(canvas, 484, 12);
    drawShade(canvas, band(kWallFoot - 2, kWallFoot + 14));
    drawGrit(canvas, apron, 170, kConcrete);
    drawSpill(canvas, kSpill);
    for (const Point oil : {Point{1490, 570}, Point{590, 572}, Point{1900, 616}})
        drawPuddle(canvas, oil, 130, 0x786878);
}

void drawPipework(Canvas& canvas) {
    drawPipe(canvas, {{380, 322}, {560, 322}, {560, 290}, {700, 290}, {700, 330}, {800, 330}}, 15, 0x709888);
    drawPipe(canvas, {{900, 262}, {1010, 262}, {1010, kWallFoot}}, 20, 0xac6048);
    drawPipe(canvas, {{900, 350}, {1180, 350}}, 12, kConcrete);
    // The trestle ends at 298, right under the pipe, whose middle is at 290 and which is 15 thick;
    // the crow sits on its upper edge at 282.
    canvas.stroke(latticeShape({630, kWallFoot}, {630, 298}, 22, 16, 8), 2.4, kIron);
    canvas.at({660, 282}, [&] { drawCrow(canvas); });
}

void drawMast(Canvas& canvas) {
    // 476 is the row on which `factoryYard` stands the masts, which puts the lamp 208 above the
    // foot. If that row changes, this must change too, or the beams would leave the lamps.
    const Point lamp{kFloodlamp.x, kFloodlamp.y - 476};
    rod(canvas, polyline({{0, 0}, {0, lamp.y - 24}, lamp - Point{0, 16}}), 5, kIron);
    drawHazardBand(canvas, {-8, -34, 16, 34});
    canvas.fill(ellipse(lamp, 17, 6), kFloodlight);
    // Drawn after the lamp, the hood covers its upper half and leaves the lower half shining.
    solid(canvas, Path("M-21 0L-12-16H12L21 0Z").moved(lamp), kIron);
}

void drawSlimeDrum(Canvas& canvas) {
    drawDrum(canvas, 0xb8a440);
    drawSkull(canvas, {0, -27}, 6, kChalk);
    canvas.flat("M-20-55Q0-61 20-55V-48Q16-40 13-49Q8-52 5-44Q2-36-1-47Q-10-52-14-46Q-20-42-20-55Z", kSlime, 1,
                0x407838);
}

void drawBlueDrum(Canvas& canvas) { drawDrum(canvas, 0x5880a8); }

// Painted into the light map, not the picture: channels above 0xa0 brighten what they fall on. The
// second loop adds two greenish lights that have no mast.
void drawYardLight(Canvas& canvas) {
    for (const double x : kMasts) drawLampPool(canvas, kFloodlamp + Point{x, 0}, 0xb8d0dc);
    for (const double x : {230, 830}) drawLampPool(canvas, {x, 420}, 0x90c890);
}

void drawYardFront(Canvas& canvas) {
    const auto mains = [](Canvas& c) {
        drawPipe(c, {{0, 0}, {0, -62}, {190, -62}, {190, 0}}, 24, kConcrete);
        rod(c, "M96-76V-94M78-96H114", 6, 0xe04840);
    };
    const auto cog = [](Canvas& c) { solid(c, starShape({}, 12, 62, 44, 7) - circle({}, 17), kRust); };
    // Heights count from a foot line at 0 here, not down the tile as in the other layers. The bank
    // is drawn afterwards, in front of it all.
    row({{mains, {{300, -4}}},
         {cog, {{660, -22}}},
         {drawSlimeDrum, {{1010, -10}, 12, 1.6}},
         {mains, {{1260, 4}, -3}},
         {drawCrate, {{1640, -10}, -9, 1.6}},
         {cog, {{1900, -30}, 14}}})(canvas);
    drawFrontBank(canvas, 56, 12);
}

}  // namespace

Place factoryYard() {
    // The order decides what overlaps: the containers come last and stand 2 lower, so they cover
    // the legs of the gantry.
    const Drawing buildings = row({{drawWorkshop, {{50, kWallFoot}}},
                                   {drawVat, {{790, kWallFoot + 4}}},
                                   {drawGantry, {{1500, kWallFoot}}},
                                   {drawBoilerHouse, {{1170, kWallFoot}}},
                                   {drawContainers, {{1470, kWallFoot + 2}}}});
    // The wagon's row, 496, is that of the near rail in `drawTrack`.
    std::vector<Stand> clutter{{drawTankWagon, {{1770, 496}}}, {drawBlueDrum, {{742, 476}}},
                               {drawSlimeDrum, {{770, 484}}},  {drawCrate, {{972, 478}}},
                               {drawTyres, {{1060, 476}}},     {drawBlueDrum, {{1708, 476}}},
                               {drawSlimeDrum, {{420, 480}}},  {drawCrate, {{30, 478}}}};
    // Inserted at the front, the masts are drawn before the rest and stand behind it. Their own
    // order is reversed, which does not matter so far apart.
    for (const double x : kMasts) clutter.insert(clutter.begin(), {drawMast, {{x, 476}}});
    const auto beams = [](Canvas& canvas) {
        for (const double x : kMasts) drawBeam(canvas, kFloodlamp + Point{x, 0}, kFloodlight);
    };
    // Within a list, what comes later lies on top. The cover must precede the slabs, whose joints
    // show it, and the yard must follow them. All three ambience colours are below 0xa0 in every
    // channel, so they darken the scene, and the pools of `drawYardLight` lift it again.
    return {
        .far = {{drawHeavens},
                {[](Canvas& c) { drawWisps(c, 150, 330, kSmog.alpha(0.2)); }, {.blur = 5}},
                {drawClouds, {.blur = 1}},
                passOf(drawFarPlant, kFarPlant),
                passOf(drawFarPlant, kMidPlant)},
        .near = {{drawWireFence},
                 cover(band(kWallFoot - 2, kTileHeight), kYard.darker(0.45)),
                 {drawSlabs},
                 {drawYard},
                 {drawPipework},
                 {buildings},
                 {row(clutter)}},
        .light = {ambience(0x887080, 0x4c607c, 0x70889c), {drawYardLight}},
        .rim = 0xffb060,
        .air = {groundMist(Colour(0x80b0a8, 0.2)), {beams, {.blur = 4}}},
        .front = drawYardFront,
    };
}

}  // namespace art::scenery
