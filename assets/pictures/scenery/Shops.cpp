/*
 * Draws the five buildings of a street from shared parts such as windows, doors, awnings and
 * chimneys. Heights are negative, since y grows downwards from the ground at 0. Each building is
 * painted from back to front: what stands on the roof, then the wall that hides its foot, then the
 * openings, and last the canopies and signs whose shade falls on them. Changing that order
 * uncovers loose ends or loses shadows.
 */
#include "scenery/Shops.h"

#include "scenery/Fixtures.h"

namespace art::scenery {
namespace {

constexpr Colour kTrim = 0xb8ac9c;
constexpr Colour kSlate = 0x5c5c80;
constexpr Colour kPinkNeon = 0xff5c9a;
constexpr Colour kBlueNeon = 0x5cf0ff;
constexpr Colour kFigure = 0x4a2c40;

enum class Sash { kDark, kLit, kHaunted, kBoarded, kBroken };

// The figure reaches some 22 units above `chest` and almost 30 below it, more than its windows and
// posters have room for, so the callers clip it to the pane or the sheet.
void drawLurker(Canvas& canvas, Point chest) {
    canvas.at(chest, [&] {
        canvas.fill(ellipse({2, -12}, 8.5, 10, 20) + ellipse({-2, 13}, 10, 16, 12), kFigure);
        canvas.stroke("M0 4L19 3L23 8M0 10L15 12L18 17", 3, kFigure);
        canvas.fill(circle({2, -14}, 2.2) + circle({7.5, -12}, 1.6) + ellipse({3, -6.5}, 2.6, 1.5, 20), kChalk);
    });
}

// Works from the back outwards: frame, glass, whatever is behind the glass, bars, sill, lintel and
// finally the boards. Sizes given as fractions follow the pane, so on a 40 by 50 pane the lintel
// starts 11 above the glass and sticks out 8.8 on either side.
void drawWindow(Canvas& canvas, Rect pane, Sash sash) {
    solid(canvas, box(pane.inset(-4)), kTrim.darker(0.15));
    if (sash == Sash::kLit || sash == Sash::kHaunted) {
        drawLitGlass(canvas, pane);
    } else {
        drawDarkGlass(canvas, pane);
    }
    canvas.clip(box(pane), [&] {
        if (sash == Sash::kHaunted) drawLurker(canvas, pane.at(0.36, 0.68));
        if (sash == Sash::kLit) {
            // The curtains are ellipses centred on the pane's top corners. The clip leaves a
            // quarter of each, hanging down 0.8 of the pane's height.
            canvas.fill(ellipse(pane.at(0, 0), 14, pane.height * 0.8) + ellipse(pane.at(1, 0), 14, pane.height * 0.8),
                        0xa8504c);
        }
        if (sash == Sash::kBroken) {
            // The hole comes before the eyes, which look out of it.
            canvas.fill(starShape(pane.at(0.5, 0.7), 7, 26, 13), kGloom);
            drawEyes(canvas, pane.at(0.5, 0.74));
        }
    });
    drawGrid(canvas, pane, sash == Sash::kDark ? 2 : 1, sash == Sash::kHaunted ? 1 : 2, 2.2, kTrim.darker(0.45));
    drawLedge(canvas, {pane.x - 8, pane.bottom() + 2, pane.width + 16, 6}, kTrim);
    solid(canvas, polygon({pane.at(-0.22, -0.22), pane.at(1.22, -0.22), pane.at(1.12, -0.05), pane.at(-0.12, -0.05)}),
          kTrim);
    if (sash == Sash::kBoarded) drawBoards(canvas, pane, 3);
}

// `x` is the left edge of the door itself; the frame adds 4 on each side and the step 9. The
// step's top at -7 overlaps the door's foot at -6, so no gap shows between them.
void drawDoor(Canvas& canvas, double x, Colour colour) {
    const Rect door{x, -104, 48, 98};
    solid(canvas, box(door.inset(-4)), colour.darker(0.35));
    solid(canvas, box(door), colour);
    drawDarkGlass(canvas, {x + 9, -94, 30, 42});
    canvas.stroke(box({x + 9, -40, 30, 25}), 1.5, kLine.alpha(0.5));
    canvas.flat(circle({x + 42, -47}, 2.4), 0xc8a850, 1, kLine);
    solid(canvas, box({x - 9, -7, 66, 9}, 2), kConcrete);
}

// The bottom edge is the full width of `area` and the top edge 12 shorter at each end, so the
// stripes spread towards the street. A width of 272 gives 13 stripes, and an odd count puts
// `colour` at both ends. A width below 20 gives no stripes, just the shade. The shade falls on
// what is already there, so the shop front has to be drawn first.
void drawAwning(Canvas& canvas, Rect area, Colour colour) {
    const int stripes = static_cast<int>(area.width / 20);
    const Rect top = area.inset(12, 0);
    drawShade(canvas, {top.x, area.bottom(), top.width, 42});
    for (int i = 0; i < stripes; ++i) {
        const double from = 1.0 * i / stripes;
        const double to = (i + 1.0) / stripes;
        const Colour cloth = i % 2 == 0 ? colour : kChalk;
        const bool torn = i % 7 == 4;
        // This is the curve's control point, and the cloth sags half as far: 12 as a rule and 22
        // where torn. Of 13 stripes, numbers 4 and 11 are torn.
        const Point hem = area.at((from + to) / 2, 1) + Point{0, torn ? 44 : 24};
        canvas.flat(Path().moveTo(area.at(from, 1)).quadTo(hem, area.at(to, 1)).close(), cloth.darker(0.25), 1.2,
                    kLine);
        canvas.flat(polygon({top.at(from, 0), top.at(to, 0), area.at(to, 1), area.at(from, 1)}),
                    vertical(area, cloth.darker(0.3), cloth), 0.8, kLine);
    }
}

void drawCornice(Canvas& canvas, Rect wall, Colour colour) {
    drawLedge(canvas, {wall.x - 10, wall.y - 6, wall.width + 20, 12}, colour);
    // Brackets are 8 wide, and stopping 8 short of the wall's end keeps the last one on the wall.
    // On a wall 260 wide there are 12, the last from 248 to 256.
    for (double x = wall.x + 6; x < wall.right() - 8; x += 22) solid(canvas, box({x, wall.y + 7, 8, 9}, 2), colour);
}

void drawBrickWall(Canvas& canvas, Rect wall, Colour colour) {
    solid(canvas, box(wall), colour, [&] {
        drawBricks(canvas, wall, colour);
        drawDrips(canvas, {wall.x, wall.y, wall.width, 90}, kGloom.alpha(0.3));
    });
}

// The stack is 70 high and meant to run down behind the roof, so it must be drawn before the wall.
// The butcher's goes from -308 to -238, and the wall from -272 hides its foot.
void drawChimney(Canvas& canvas, Point top) {
    for (const double x : {5, 18}) solid(canvas, box({top.x + x, top.y - 14, 8, 16}, 2), kRust);
    drawBrickWall(canvas, {top.x, top.y, 30, 70}, 0x94605c);
    solid(canvas, box({top.x - 4, top.y - 2, 38, 8}, 2), kTrim);
}

/// One tube letter. A dead one is only grey glass.
void drawNeonLetter(Canvas& canvas, char letter, Rect area, Colour gas) {
    // The length of 1 is needed because no terminator follows a single char. The dark copy lies
    // underneath as a shadow.
    drawLetters(canvas, {&letter, 1}, area.moved({1.5, 2}), kGloom);
    drawLetters(canvas, {&letter, 1}, area, gas);
}

void drawDinerSign(Canvas& canvas) {
    // The posts end at -190, behind the board that is painted over them.
    for (const double x : {80, 230}) canvas.stroke(latticeShape({x, -150}, {x, -190}, 20, 14, 2), 2.2, kIron);
    canvas.with({.at = {156, -208}, .rotate = -4}, [&] {
        const Path board = polygon({{-112, -28}, {118, -38}, {104, 30}, {-100, 30}}, 12);
        solid(canvas, board, 0x463460);
        canvas.stroke(board.transformed({.stretch = {0.94, 0.82}}), 2.2, kBlueNeon);
        double x = -86;
        for (const char letter : std::string_view("DINER")) {
            const bool dead = letter == 'N' || letter == 'R';
            const Rect cell{x, -19, letter == 'I' ? 18 : 36, 37};
            // The R turns about its lower left corner, as if that were its last fixing.
            canvas.with({.rotate = letter == 'R' ? 22.0 : 0, .pivot = cell.at(0, 1)},
                        [&] { drawNeonLetter(canvas, letter, cell, dead ? Colour(0x7a6484) : kPinkNeon); });
            x += cell.width + 3;
        }
        canvas.flat(starShape({112, -38}, 5, 16, 7, 1), kLamplight, 1.6, kLine);
    });
}

void drawDinerWindow(Canvas& canvas, Rect pane) {
    // Dim, since the fight goes on in front of it.
    canvas.flat(box(pane, 7), vertical(pane, 0xcaa468, 0x8a5a50), 2.5, kIron);
    canvas.clip(box(pane, 7), [&] {
        const Point lamp = pane.at(0.5, 0.28);
        canvas.fill(circle(lamp, 4.5), kLamplight);
        // The lamp's cord starts 20 above the lamp, which is more than the pane has room for, so
        // the clip cuts it off at the top edge.
        canvas.fill(Path("M-1-20H1V-9Q10-8 11 0H-11Q-10-8-1-9Z").moved(lamp), kFigure);
        canvas.fill(box(Rect::around(pane.at(0.04, 1), 20, 44), 7) + box(Rect::around(pane.at(0.96, 1), 20, 44), 7),
                    0x84343e);
        canvas.fill(Path("M-17 0H17V3H2V14H-2V3H-17ZM4-1V-8H7V-12H9V-8H11V-1Z").moved(pane.at(0.5, 0.8)), kFigure);
    });
}

void drawMarquee(Canvas& canvas, Rect area) {
    drawShade(canvas, {area.x + 14, area.bottom(), area.width - 28, 50});
    solid(canvas, box(area, 7), 0x9c3c50);
    // A marquee 62 high leaves a board of 40, and the two lines of text end at 35. A lower marquee
    // would need smaller letters.
    const Rect board = area.inset(12, 11);
    canvas.flat(box(board, 2), vertical(board, 0xd2cab0, 0xb8a890), 1.2, kLine);
    drawLetters(canvas, "LAST SHOW", {board.x, board.y + 5, board.width, 16}, 0x40283c);
    drawLetters(canvas, "TON GHT... EVER", {board.x, board.y + 26, board.width, 9}, 0x8c2c40);
    // The fixed seed keeps the same bulbs dead in every rendering. Changing the step or the order
    // of the loops picks others.
    Random random(3);
    for (double x = area.x + 9; x < area.right() - 5; x += 12.5) {
        for (const double y : {area.y + 5, area.bottom() - 5}) {
            canvas.fill(circle({x, y}, 2.7), random.chance(0.75) ? kLamplight : kFigure);
        }
    }
}

void drawPoster(Canvas& canvas, Rect sheet, Colour colour) {
    solid(canvas, box(sheet.inset(-3), 2), 0xb09858);
    canvas.fill(box(sheet), vertical(sheet, colour.darker(0.5), colour));
    canvas.fill(circle(sheet.at(0.5, 0.38), sheet.width * 0.38), kChalk.alpha(0.7));
    // The figure is drawn over the pale disc and before the title strip, which therefore crosses
    // it.
    canvas.clip(box(sheet), [&] { drawLurker(canvas, sheet.at(0.4, 0.56)); });
    canvas.fill(box({sheet.x + 4, sheet.bottom() - 9, sheet.width - 8, 4}), kChalk);
}

// The legs end at -26, just where the tub begins. The foot should be a little below the roof's
// edge, so that a wall or cornice drawn later covers it.
void drawWaterTank(Canvas& canvas, Point foot) {
    canvas.at(foot, [&] {
        canvas.stroke(latticeShape({}, {0, -26}, 54, 44, 1), 3, kIron);
        constexpr Rect kTub{-30, -78, 60, 52};
        solid(canvas, box(kTub, 3), kTimber, [&] {
            drawCorrugation(canvas, kTub, 8);
            drawRoundness(canvas, kTub);
        });
        for (const double y : {-66, -38}) rod(canvas, line({-30, y}, {30, y}), 1.6, kIron);
        solid(canvas, polygon({{-37, -77}, {0, -101}, {37, -77}}, 2), kSlate);
    });
}

}  // namespace

void drawButcher(Canvas& canvas) {
    constexpr Rect kWall{0, -272, 260, 272};
    drawChimney(canvas, {190, -308});
    drawBrickWall(canvas, kWall, 0xa8645c);
    drawCornice(canvas, kWall, kTrim);
    drawWindow(canvas, {28, -234, 40, 50}, Sash::kBoarded);
    drawWindow(canvas, {110, -234, 40, 50}, Sash::kDark);
    drawWindow(canvas, {192, -234, 40, 50}, Sash::kHaunted);

    solid(canvas, box({8, -140, 244, 140}), 0x4e7c78);
    constexpr Rect kDisplay{22, -112, 144, 78};
    drawDarkGlass(canvas, kDisplay);
    for (const double x : {46, 82, 122, 148}) {
        canvas.stroke(line({x, -110}, {x, -86}), 1.2, kConcrete);
        // The first two hooks carry one thick cut each, the other two a pair of small links, the
        // lower one leaning 2 to the right.
        canvas.fill(x < 100 ? capsule({x, -86}, {x, -62}, 3, 11)
                            : capsule({x, -88}, {x, -74}, 4, 4) + capsule({x, -66}, {x + 2, -52}, 4, 4),
                    0x9c5868);
    }
    drawGrid(canvas, {22, -26, 144, 18}, 3, 1, 1.5, kLine.alpha(0.5));
    drawDoor(canvas, 188, 0x8c4850);
    drawBoards(canvas, {188, -100, 48, 84}, 3);
    // The awning ends at -112, where the display begins, so its flaps and shade fall over the
    // glass. The signboard's foot meets its top at -138.
    drawAwning(canvas, {-6, -138, 272, 26}, 0xb84850);
    drawSignboard(canvas, "FRESH MEAT", {36, -170, 188, 32}, 0x34485c, 0xd0c088);
}

void drawDiner(Canvas& canvas) {
    constexpr Colour kMint = 0x6cb0ac;
    constexpr Rect kWall{0, -136, 320, 136};
    drawDinerSign(canvas);
    solid(canvas, box({272, -176, 16, 34}) + box({266, -184, 28, 11}, 4), kConcrete);
    solid(canvas, box(kWall), kMint, [&] {
        // Draws a checkerboard of 32 columns and 2 rows. `i / 2` is the column and `i % 2` the
        // row: 0 is chalk, 1 below it iron, 2 beside it iron and 3 chalk again. It needs the
        // integer division.
        for (int i = 0; i < 64; ++i)
            canvas.fill(box({i / 2 * 10, -44 + i % 2 * 8, 10, 8}), (i / 2 + i) % 2 == 0 ? kChalk : kIron);
        canvas.fill(box({0, -28, 320, 28}), kConcrete);
        drawCorrugation(canvas, {0, -28, 320, 28}, 7);
        drawDrips(canvas, {0, -28, 320, 28}, kRust.alpha(0.6));
    });
    for (const double x : {14, 92, 244}) drawDinerWindow(canvas, {x, -110, 64, 56});
    drawBoards(canvas, {244, -110, 64, 56}, 3);
    drawDoor(canvas, 176, 0xa84c58);
    // The pivot is the middle of the sign, so the tilt leaves it centred on the door's glass.
    canvas.with({.rotate = -8, .pivot = {200, -74}}, [&] {
        drawLetters(canvas, "OPEN", {186, -79, 28, 10}, kBlueNeon);
    });
    drawShade(canvas, {0, -126, 320, 26});
    // The canopy comes after the roof sign and the vent, whose feet at -150 and -142 it hides
    // below its top at -156.
    solid(canvas, "M-12-124Q-14-154 22-156H298Q334-154 332-124Z", 0xb05060, [&] {
        canvas.fill(box({-20, -141, 360, 5}), kChalk);
        drawDrips(canvas, {0, -156, 320, 30}, kGloom.alpha(0.3));
    });
    // The tube has a gap between 196 and 232.
    canvas.stroke("M-6-125H196M232-125H326", 2.4, kPinkNeon);
}

void drawCinema(Canvas& canvas) {
    constexpr Colour kStucco = 0x9c8cb0;
    const Path front = "M0 0V-250H40V-274H84V-300H176V-274H220V-250H260V0Z";
    solid(canvas, front, kStucco, [&] {
        drawDrips(canvas, {0, -290, 260, 130}, kGloom.alpha(0.3));
        // The clip is a patch of fallen stucco, through which the bricks show.
        canvas.clip(patchShape({}, 60).transformed({.at = {226, -212}, .stretch = {1, 4}}), [&] {
            drawBricks(canvas, {180, -250, 90, 80}, 0x94605c);
        });
        drawCrack(canvas, {44, -272}, {70, -190});
        canvas.fill(box({0, -34, 260, 34}), 0x5c4868);
    });
    // One ledge for each step of the stepped front, sticking out past its edge.
    for (const Rect cap :
         {Rect{-5, -254, 46, 8}, {219, -254, 46, 8}, {35, -278, 50, 8}, {175, -278, 50, 8}, {78, -305, 104, 9}}) {
        drawLedge(canvas, cap, kTrim);
    }
    // Seven rays from 195 to 345 degrees. The colours alternate only because the step is odd; an
    // even step would paint them all alike. The name board drawn next hides the point where they
    // meet.
    for (int angle = 195; angle < 360; angle += 25) {
        solid(canvas, capsule({130, -226}, Point{130, -226} + polar(50, angle), 2, 8),
              angle % 2 == 0 ? 0xb89c60 : 0x5c9098);
    }
    solid(canvas, box({42, -232, 176, 46}, 8), 0x342c54);
    drawLetters(canvas, "CINEMA", {56, -223, 148, 28}, kBlueNeon);

    canvas.flat(box({70, -112, 120, 112}), kGloom, 3, 0xa08850);
    // The eyes are at -72, above the boards that start at -56, so they look out over them.
    drawEyes(canvas, {160, -72});
    drawDoor(canvas, 78, 0x843c50);
    drawBoards(canvas, {136, -56, 50, 50}, 2);
    drawPoster(canvas, {15, -102, 40, 58}, 0x58a088);
    drawPoster(canvas, {205, -102, 40, 58}, 0xb86c50);
    canvas.with({.rotate = 2, .pivot = {130, -150}}, [&] { drawMarquee(canvas, {-10, -182, 280, 62}); });
}

void drawBarber(Canvas& canvas) {
    drawChimney(canvas, {146, -316});
    solid(canvas, "M0 0V-236L105-322L210-236V0Z", 0x7090b4, [&] { drawClapboards(canvas, {0, -324, 210, 324}); });
    // This shadow has to come before the roof, which then covers its upper part.
    canvas.stroke("M4-228L105-308L206-228", 14, kGloom.alpha(0.35));
    rod(canvas, "M-16-226L105-324L226-226", 12, kSlate);
    canvas.flat(circle({105, -272}, 13), kLamplight, 3.5, kTrim.darker(0.3));
    canvas.stroke("M92-272H118M105-285V-259", 2, kLine);
    drawWindow(canvas, {38, -226, 40, 50}, Sash::kBroken);
    drawWindow(canvas, {132, -226, 40, 50}, Sash::kLit);
    drawDoor(canvas, 20, 0x5c7858);
    drawWindow(canvas, {94, -102, 78, 62}, Sash::kBoarded);
    // The pivot is near the sign's right end, so the tilt moves mainly the left one.
    canvas.with({.rotate = -4, .pivot = {170, -150}}, [&] {
        drawSignboard(canvas, "BARBER", {34, -160, 142, 32}, kChalk, 0x9c3844);
    });

    constexpr Rect kPole{190, -108, 13, 56};
    // The balls come before the pole, which covers their middles.
    solid(canvas, circle(kPole.at(0.5, 0), 8) + circle(kPole.at(0.5, 1), 8), 0xb89c60);
    solid(canvas, box(kPole), kChalk, [&] {
        // Stripes slope up by 14 across the pole. Going 10 past its foot adds the one at -44,
        // without which the lowest part would stay bare.
        for (double y = kPole.y; y < kPole.bottom() + 10; y += 16)
            canvas.stroke(line({186, y}, {208, y - 14}), 6, 0xb83c48);
    });
}

void drawPawnShop(Canvas& canvas) {
    constexpr Rect kWall{0, -196, 250, 196};
    drawWaterTank(canvas, {176, -200});
    canvas.stroke("M50-200V-262M32-250H68M37-240H63M42-258H58", 2, kIron);
    drawBrickWall(canvas, kWall, 0xa08c70);
    drawCornice(canvas, kWall, 0x7c8478);

    // The shutter is 92 high in an opening of 112, so it stops 20 above the ground, and the eyes
    // look out of that gap.
    constexpr Rect kShutter{18, -112, 146, 92};
    canvas.flat(box({18, -112, 146, 112}), kGloom, 3, kIron);
    drawEyes(canvas, {58, -10});
    drawEyes(canvas, {128, -9});
    solid(canvas, box(kShutter), 0x8890a0, [&] {
        drawClapboards(canvas, kShutter);
        drawDrips(canvas, kShutter, kRust.alpha(0.5));
        canvas.with({.rotate = -7, .pivot = kShutter.centre()},
                    [&] { drawLetters(canvas, "SOLD OUT", kShutter.inset(14), 0xa83848); });
    });
    drawDoor(canvas, 184, 0x585c78);
    drawSignboard(canvas, "GUNS & AMMO", {16, -166, 218, 40}, 0x3c4838, 0xffc04a);
}

}  // namespace art::scenery
