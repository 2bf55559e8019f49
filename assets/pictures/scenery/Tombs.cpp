/*
 * Draws graveyard monuments and buildings out of the shared solids and textures, in coordinates
 * where row 0 is the ground and heights are negative. The simple stones pass an outline and a
 * carving block to drawSlab, which adds thickness and hands the face to drawStonework for stains
 * and moss. The crypt, chapel, statue and gate are painted from back to front, so the order of
 * their calls decides what hides what. No state is shared beyond the colours.
 */
#include "scenery/Tombs.h"

#include "scenery/Fixtures.h"

namespace art::scenery {
namespace {

constexpr Colour kStone = 0xa4a8bc;
constexpr Colour kOldStone = 0x8c8ca8;
constexpr Colour kMoss = 0x588868;
constexpr Colour kCarved = 0x4c4c70;
constexpr Colour kRoof = 0x645c8c;

Path pointedArch(Rect area) {
    // The curve begins 0.7 of the width below the tip, given as a fraction of the height. An arch
    // 72 by 118 springs 50.4 rows down, at 0.43. The area must be taller than 0.7 of its width, or
    // the spring would drop below the foot.
    const double spring = area.width * 0.7 / area.height;
    return Path()
        .moveTo(area.at(0, 1))
        .lineTo(area.at(0, spring))
        .quadTo(area.at(0, spring * 0.35), area.at(0.5, 0))
        .quadTo(area.at(1, spring * 0.35), area.at(1, spring))
        .lineTo(area.at(1, 1))
        .close();
}

/// Stained from the top and mossy at the foot.
void drawStonework(Canvas& canvas, const Path& shape, Colour colour = kStone, const Block& carving = {}) {
    const Rect extent = shape.bounds();
    solid(canvas, shape, colour, [&] {
        // Carving goes on before the drips so that the stains run over it. It is optional, hence
        // the test.
        if (carving) carving();
        drawDrips(canvas, extent, kCarved.alpha(0.25));
        Random random = randomAt(extent.at(1, 0));
        for (double x = extent.x; x < extent.right(); x += 9) {
            // The moss is centred on row 2 of the current coordinates, not on the foot of the
            // shape. A piece must therefore stand on row 0 to be mossy: with a radius of at most
            // 14 the moss climbs to row -12.
            canvas.fill(circle({x, 2}, random.range(3, 14)), kMoss.alpha(0.6));
        }
    });
}

/// A slab whose thickness shows on its shaded side.
void drawSlab(Canvas& canvas, const Path& face, const Block& carving) {
    canvas.fill(ellipse({12, 2}, face.bounds().width * 0.85, 7), kGloom.alpha(0.4));
    // The back slab is shifted 7 right and 1 up and painted before the face, which leaves a strip
    // of it in sight on the right.
    solid(canvas, face.moved({7, -1}), kOldStone.darker(0.35));
    drawStonework(canvas, face, kStone, carving);
}

void drawIvy(Canvas& canvas, Point from, double length) {
    Random random = randomAt(from);
    for (double down = 0; down < length; down += 2.5) {
        // The spread shrinks from 18 at the top to about 2 at the tip, so the strand tapers, while
        // the sine sways it by 5 to either side. A length of zero skips the loop and with it the
        // division.
        const Point leaf = from + Point{random.spread(16 * (1 - down / length) + 2) + 5 * std::sin(down / 14), down};
        canvas.flat(ellipse(leaf, 5, 3.2, random.range(30, 150)), kMoss.darker(random.range(0, 0.3)), 0.7, kLine);
    }
}

void drawColumn(Canvas& canvas, double x) {
    const Rect shaft{x - 11, -146, 22, 124};
    solid(canvas, box(shaft), kStone, [&] {
        drawCorrugation(canvas, shaft, 6);
        drawRoundness(canvas, shaft);
    });
    // Capital and base come after the shaft to cover its ends: the shaft runs from -146 to -22,
    // the blocks from -154 to -144 and from -30 to -20.
    for (const double y : {-154, -30}) solid(canvas, box({x - 16, y, 32, 10}, 3), kStone);
}

void drawRailingPanel(Canvas& canvas, const Path& outline) {
    // The grid spans the bounding box and is clipped to the outline. The outline is stroked
    // afterwards, so that it covers the cut ends of the bars.
    canvas.clip(outline, [&] { drawGrid(canvas, outline.bounds(), 6, 3, 2.8, kLine); });
    canvas.stroke(outline, 4, kLine);
}

void drawStainedGlass(Canvas& canvas, Rect area) {
    const Path light = pointedArch(area);
    // The negative inset grows the arch by 6 to make the stone surround, and the glass is laid
    // over its middle.
    solid(canvas, pointedArch(area.inset(-6)), kStone);
    canvas.clip(light, [&] {
        Random random = randomAt(area.centre());
        for (double y = area.y; y < area.bottom(); y += 11) {
            for (double x = area.x; x < area.right(); x += 9) {
                // Panes of 8 by 10 sit on a step of 9 by 11. Those at the edges overrun the arch,
                // so the clip gives the window its shape.
                canvas.flat(box({x, y, 8, 10}), random.pick<Colour>({0xffc060, 0xffd890, 0xf88860, 0xa888f0}), 1,
                            kLine);
            }
        }
    });
    canvas.stroke(light, 2.5, kLine);
}

void drawBelfry(Canvas& canvas) {
    constexpr Rect kTower{-48, -262, 96, 262};
    drawStonework(canvas, box(kTower), kOldStone, [&] { drawBricks(canvas, kTower, kOldStone, {26, 13}); });
    canvas.flat(pointedArch({-22, -246, 44, 58}), kGloom, 4, kStone);
    solid(canvas, "M-15-198Q-10-204-10-216Q-9-228 0-228Q9-228 10-216Q10-204 15-198Z", 0xb89850);
    drawLedge(canvas, {-54, -178, 108, 9}, kStone);
    const Path spire = "M-62-258Q-22-290 8-368Q22-292 62-258Z";
    solid(canvas, spire, kRoof, [&] { drawBricks(canvas, spire.bounds(), kRoof, {13, 9}); });
    canvas.stroke("M8-366L11-392M2-384L19-382", 3, kLine);

    solid(canvas, pointedArch({-39, -134, 78, 134}), kStone);
    const Path door = pointedArch({-29, -120, 58, 120});
    solid(canvas, door, 0x84584c, [&] { drawCorrugation(canvas, door.bounds(), 11); });
    drawBoards(canvas, {-29, -90, 58, 70}, 2);
}

}  // namespace

void drawHeadstone(Canvas& canvas) {
    drawSlab(canvas, "M-25 0L-27-48C-27-82 27-82 27-48L25 0Z", [&] {
        drawLetters(canvas, "RIP", {-17, -58, 34, 16}, kCarved);
        canvas.stroke("M-15-33H15M-11-25H11", 2, kCarved);
        drawCrack(canvas, {14, -72}, {22, -40});
    });
}

void drawSkullStone(Canvas& canvas) {
    drawSlab(canvas, "M-27 0V-52H-20Q-18-70 0-72Q10-71 14-66L10-58L20-56L27-46V0Z", [&] {
        drawSkull(canvas, {-1, -44}, 11, kStone.mix(kChalk, 0.7));
        canvas.stroke("M-14-26L14-16M14-26L-14-16", 3, kCarved);
    });
}

void drawStoneCross(Canvas& canvas) {
    // The ring comes first so that the arms of the cross lie over it and leave only the arcs
    // between them.
    solid(canvas, circle({2, -72}, 20) - circle({2, -72}, 13), kOldStone);
    drawSlab(canvas, "M-20 0V-14H-9L-7-64H-27V-80H-7L-8-102H8L7-80H27V-64H7L9-14H20V0Z", [&] {
        canvas.fill(circle({0, -72}, 3.5), kCarved);
    });
}

void drawObelisk(Canvas& canvas) {
    // The long lines at -42 and -12 repeat the steps of the outline; if those rows move, move
    // both.
    drawSlab(canvas, "M-26 0V-12H-21V-42H-15L-10-128L0-144L10-128L15-42H21V-12H26V0Z",
             [&] { canvas.stroke("M-21-42H21M-21-12H21M-11-31H11M-8-24H8M0-108V-82M-6-100H6", 2, kCarved); });
}

void drawCrypt(Canvas& canvas) {
    constexpr Rect kWall{-104, -160, 208, 160};
    drawStonework(canvas, box(kWall), kOldStone, [&] { drawBricks(canvas, kWall, kOldStone, {36, 17}); });
    solid(canvas, pointedArch({-46, -148, 92, 130}), kStone);
    const Path doorway = pointedArch({-36, -136, 72, 118});
    canvas.flat(doorway, linear({0, -136}, {0, -18}, 0x1c4850, 0x50d4a8), 2, kLine);
    canvas.clip(doorway, [&] {
        canvas.fill(ellipse({10, -18}, 26, 14), kGhostLight);
        drawEyes(canvas, {14, -100});
    });
    // This leaf covers the doorway from -36 to -8 and leaves the rest open, so the glow and the
    // eyes painted before it stay in view.
    drawRailingPanel(canvas, "M-36-18V-92Q-32-116-8-122V-10Z");
    drawShade(canvas, {-104, -154, 208, 34});
    for (const double x : {-96, -62, 62, 96}) drawColumn(canvas, x);

    // The cross precedes the gable, which hides its foot. The rod then runs along the gable's
    // slopes, and the lintel closes the bottom.
    solid(canvas, "M-5-226V-250H-16V-260H-5V-272H5V-260H16V-250H5V-226Z", kStone);
    solid(canvas, polygon({{-118, -174}, {0, -228}, {118, -174}}), kOldStone.darker(0.15));
    drawSkull(canvas, {0, -197}, 13, kChalk);
    rod(canvas, "M-124-175L0-230L124-175", 9, kStone);
    solid(canvas, box({-118, -176, 236, 23}, 2), kStone, [&] {
        drawLetters(canvas, "BACK IN 5 MINUTES", {-90, -171, 180, 12}, kCarved);
    });
    for (int step = 0; step < 3; ++step) {
        // Each step is 7 wider at either side and 9 lower than the last: the third is 260 wide and
        // spans rows -4 to 5. Coming after the columns and the door, they cover the column bases
        // below -22 and the sill at -18.
        drawStonework(canvas, box({-116 - 7 * step, -22 + 9 * step, 232 + 14 * step, 9}, 2));
    }
    drawIvy(canvas, {-108, -182}, 110);
    drawIvy(canvas, {100, -186}, 56);
}

void drawChapel(Canvas& canvas) {
    constexpr Rect kNave{30, -150, 200, 150};
    drawStonework(canvas, box(kNave), kOldStone, [&] { drawBricks(canvas, kNave, kOldStone, {26, 13}); });
    drawShade(canvas, {30, -146, 200, 26});
    const Path roof = "M30-222Q120-208 206-220Q220-176 246-144H30Z";
    solid(canvas, roof, kRoof, [&] {
        drawBricks(canvas, roof.bounds(), kRoof, {15, 10});
        // The hole and its bare rafters belong to the roof's details and follow the bricks, which
        // would otherwise cover them.
        canvas.fill("M130-196H168V-186H182V-166H150V-176H122V-186H130Z", kGloom);
        canvas.stroke("M142-196V-176M164-196V-166", 4, kTimber);
    });
    for (const double x : {78, 158}) drawStainedGlass(canvas, {x, -124, 36, 70});
    for (const double x : {127, 216}) drawStonework(canvas, Path("M0 0V-104L9-120L18-104V0Z").moved({x, 0}));
    // The tower reaches x = 48 and the nave starts at 30, so the belfry comes later to stand in
    // front of the nave's end.
    drawBelfry(canvas);
    drawIvy(canvas, {-42, -176}, 130);
}

void drawReaper(Canvas& canvas) {
    drawStonework(canvas, box({-36, -62, 72, 62}), kOldStone, [&] {
        drawLetters(canvas, "NEXT!", {-26, -42, 52, 14}, kCarved);
    });
    drawLedge(canvas, {-44, -70, 88, 11}, kStone);
    const Path wing = "M8-150C20-190 50-206 70-204C76-170 70-132 54-102L50-122L41-98L36-118L24-100Z";
    // The wings precede the robe, which hides their roots.
    for (const Path& side : {wing, wing.mirrored()}) solid(canvas, side, kOldStone);
    canvas.stroke("M50-122Q58-150 56-182M36-118Q42-146 40-172M-50-122Q-58-150-56-182M-36-118Q-42-146-40-172", 1.5,
                  kCarved);
    solid(canvas, "M-34-70C-24-100-30-140-20-160C-26-186-10-204 8-206C22-196 24-178 20-160C32-140 24-100 36-70Z",
          kStone, [&] {
              for (const double x : {-12, 2, 15})
                  canvas.brush({{x * 0.6, -140}, {x, -105}, {x * 1.5, -70}}, 3, kCarved.alpha(0.7));
          });
    canvas.fill("M-15-166C-16-184-6-192 1-193C12-186 14-174 11-164Q-2-154-15-166Z", kGloom);
    canvas.fill(circle({-7, -174}, 2.3) + circle({3, -174}, 2.3), kGhostLight);
    // The staff is painted over the robe, then the sleeve and hand over the staff. At row -138 the
    // staff is at about x = -34.6, so the hand at -35 closes on it; move them together.
    rod(canvas, "M-28-70L-44-236", 4, kOldStone);
    solid(canvas, "M-46-238C-10-258 30-246 52-220C22-234-12-234-44-224Z", kStone);
    solid(canvas, "M-8-152C-16-144-26-144-34-144L-30-114C-16-118-6-128 0-140Z", kStone);
    solid(canvas, circle({-35, -138}, 5.5), kChalk);
}

void drawPillar(Canvas& canvas) {
    constexpr Rect kShaft{-17, -112, 34, 112};
    drawStonework(canvas, box(kShaft), kOldStone, [&] { drawBricks(canvas, kShaft, kOldStone, {22, 14}); });
    solid(canvas, circle({0, -131}, 11), kStone);
    // The ledge follows the ball because it hides the ball's lowest row.
    drawLedge(canvas, {-23, -121, 46, 10}, kStone);
}

void drawGate(Canvas& canvas) {
    drawRailingPanel(canvas, "M-88-6V-118Q-40-118-10-146V-6Z");
    drawRailingPanel(canvas, "M88-6V-118Q56-112 36-132L28 4Z");
    constexpr Point kHub{0, -40};
    // The outer arc runs forwards and the inner one back, which closes a band between radii 158
    // and 186. Up is 270 degrees, so 234 to 306 reaches 36 to either side.
    const Path banner = Path().arcTo(kHub, {186, 186}, 234, 306).arcTo(kHub, {158, 158}, 306, 234).close();
    solid(canvas, banner, kIron);
    // Eight letters 7.7 degrees apart run from -27 to 26.9 and so sit centred on the banner.
    // Another word would need its own start or step.
    double angle = -27;
    for (const char letter : std::string_view("CEMETERY")) {
        canvas.with({.at = kHub, .rotate = angle}, [&] {
            // With the origin on the hub, the letter box spans radii 164 to 180, inside the
            // banner.
            drawLetters(canvas, {&letter, 1}, {-9, -180, 18, 16}, 0xd0c080);
        });
        angle += 7.7;
    }
    const Path scroll = "M12-232C30-252 50-240 42-230C36-226 32-232 36-235M52-220C70-236 86-220 76-212";
    canvas.stroke(scroll + scroll.mirrored(), 2.6, kLine);
    drawSkull(canvas, {0, -241}, 12, kChalk);
    // Scaling about the foot keeps the pillar on the ground. Its shaft becomes 49.3 wide and
    // reaches in to 85.35, so it covers the hinge side of the railings at 88.
    for (const double x : {-110, 110}) canvas.with({.at = {x, 0}, .scale = 1.45}, [&] { drawPillar(canvas); });
}

void drawCandles(Canvas& canvas) {
    for (const auto& [x, height] : {std::pair{-9, 12}, {0, 21}, {9, 15}}) {
        solid(canvas, box({x - 3, -height, 6, height}, 2), kChalk);
        canvas.fill(flameShape({x, -height - 1}, 11), kLamplight);
    }
}

}  // namespace art::scenery
