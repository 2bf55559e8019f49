// The places at which the missions stand.

#include "hub/Hub.h"
#include "hub/Town.h"
#include "props/Supplies.h"

namespace art::town {
namespace {

constexpr Colour kStone = 0xaaa6c8;
constexpr Colour kBrick = 0xb05a52;
constexpr Colour kCream = 0xf0dcc0;
constexpr Colour kToxic = 0x9cf03c;

// The building is drawn about its own origin, so `at` is where it meets the ground.
void put(Canvas& c, Point at, const Building& building) {
    c.at(at, [&] { drawBuilding(c, building); });
}

void drawSign(Canvas& c, Point centre, const char* word, Colour neon) {
    const TextStyle style{.size = 11, .colour = neon.mix(kWhite, 0.6), .ink = 0, .tracking = 0.08};
    // The board is measured with the same style that draws the word, plus 9 in width, so a longer
    // word widens both the board and its glow.
    const Rect board = Rect::around(centre, textWidth(word, style) + 9, 13);
    c.glow(centre, board.width * 0.8, neon.alpha(0.55));
    part(c, box(board, 3), neon.darker(0.72));
    c.text(word, centre, style);
}

void drawCross(Canvas& c, Point foot, double height, Colour colour) {
    // The foot is the middle of the lower end. The arm stays 3 below the top whatever the height,
    // so very short crosses would lose their shape.
    part(c, box({foot.x - 1.2, foot.y - height, 2.4, height}) + box({foot.x - 4.2, foot.y - height + 3, 8.4, 2.4}),
         colour);
}

void drawSmoke(Canvas& c, Point from) {
    for (int puff = 0; puff < 6; ++puff) {
        // The sideways drift grows with the square of the count, so the plume bends over as it
        // rises. The first puff is at 0,-5 with radius 4.5 and strength 0.5; the sixth is at
        // 37.5,-40 with radius 14 and strength 0.125.
        c.fill(circle(from + Point{puff * puff * 1.1 + puff * 2, -5 - puff * 7}, 4.5 + puff * 1.9),
               Colour(0xc4e6a8, 0.5 - puff * 0.075));
    }
}

// Paints red wedges from the apex over cream. A distant apex gives almost parallel stripes, as on
// the tent's walls; one at the tip makes them fan out, as on its roof. The wedges end at y, so y
// must not lie above the lower edge of the shape.
void drawStripes(Canvas& c, const Path& shape, Point apex, double fromX, double toX, double y) {
    part(c, shape, kCream);
    c.clip(shape, [&] {
        const double step = (toX - fromX) / 7;
        // Of seven equal wedges, numbers 0, 2, 4 and 6 are red, so both outer edges are red.
        for (int i = 0; i < 7; i += 2)
            c.fill(polygon({apex, {fromX + step * i, y}, {fromX + step * (i + 1), y}}), 0xe04848);
        c.paint(linear({0, 0}, {toX, 0}, kOutline.alpha(0), kOutline.alpha(0.4)));
    });
}

void drawBigWheel(Canvas& c) {
    constexpr Point kHub{0, -52};
    constexpr double kRadius = 36;
    const Colour cabins[] = {kit::kRed, kit::kGold, kit::kCyan, kit::kGreen};
    c.glow(kHub, 62, Colour(0xff7ad9, 0.45));
    c.stroke(circle(kHub, kRadius), 5, kOutline);
    for (const double radius : {kRadius, kRadius * 0.55}) c.stroke(circle(kHub, radius), 2, 0xffc4ee);
    for (int spoke = 0; spoke < 8; ++spoke) {
        const Point end = kHub + polar(kRadius, 45 * spoke + 12);
        c.stroke(line(kHub, end), 1.4, 0xffc4ee);
        // The cabin is moved to the end of its spoke but not turned, so it hangs upright. With
        // four colours for eight spokes, opposite cabins match.
        part(c, Path("M-5 1H5V5Q5 9 0 9T-5 5Z").moved(end), cabins[spoke % 4]);
        // 34 against 12 degrees puts each bulb about halfway between two spokes.
        hub::bulb(c, kHub + polar(kRadius, 45 * spoke + 34), 2);
    }
    // The legs come after the wheel and so stand in front of it; the bulb at the hub then covers
    // the point where they meet.
    for (const int foot : {-17, 17}) part(c, capsule(kHub, {foot, 0}, 1.2, 1.8), kStone);
    hub::bulb(c, kHub, 4);
}

void drawWaterTower(Canvas& c) {
    // Each path runs up one leg, down a brace and back along the ground. The tank comes next and
    // hides the upper ends.
    c.stroke(polyline({{-12, 0}, {-8, -40}, {10, -20}, {-12, 0}}) + polyline({{12, 0}, {8, -40}, {-10, -20}, {12, 0}}),
             2, kOutline);
    part(c, box({-14, -62, 28, 24}, 3), linear({-14, 0}, {14, 0}, 0x8fc4cf, 0x456a94));
    for (const int y : {-55, -45}) c.stroke(curve({{-14, y}, {0, y + 2}, {14, y}}), 1, kOutline);
    part(c, polygon({{-17, -61}, {0, -74}, {17, -61}, {0, -58}}), kBrick);
}

}  // namespace

void drawChurch(Canvas& c) {
    // The nave goes first, so that the tower stands in front of its left end.
    put(c, {16, -2}, {48, 27, kStone, Roof::kPitched, 0x5d4c96, 3, 1, false, 4});
    put(c, {-16, 0}, {23, 52, kStone, Roof::kSpire, 0x6b52ad, 0, 0});
    drawCross(c, {-10.5, -84}, 12, kit::kGold);
    c.glow({-16, -36}, 20, kToxic.alpha(0.7));
    part(c, circle({-16, -37}, 5.5), kToxic);
    part(c, Path("M-21 0V-11Q-16-22-11-11V0Z"), kLamplight);
}

void drawGraveyard(Canvas& c) {
    const Path plot = polygon({{-48, 0}, {36, -6}, {56, -62}, {-28, -60}}, 6);
    part(c, plot, 0x3d4a66);
    c.glow({4, -30}, 58, kToxic.alpha(0.42));
    const auto railings = [&](Point from, Point to) {
        c.stroke(line(from - Point{0, 6}, to - Point{0, 6}), 1.2, kOutline);
        for (int i = 0; i <= 16; ++i)
            c.stroke(line(lerp(from, to, i / 16.0), lerp(from, to, i / 16.0) - Point{0, 10}), 1.3, kOutline);
    };
    // The far railings come before the graves and the near ones after them, so that the graves
    // stand between the two.
    railings({-28, -60}, {56, -62});
    c.with({.at = {-20, -52}, .scale = 1.3}, [&] { drawDeadTree(c); });
    // A fixed seed keeps the tilt of each grave the same from one run to the next.
    Random random(5);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Each row moves 6 to the left, following the slant of the plot: the first grave is at
            // -18,-45 in row 0 and at -30,-13 in row 2.
            c.with({.at = {-18 + column * 18 - row * 6, -45 + row * 16}, .rotate = random.spread(13)}, [&] {
                c.fill(ellipse({0, 2}, 6, 2.4), kOutline.alpha(0.5));
                // Crosses fall on columns 0 and 3, then 2, then 1, so they run diagonally: four
                // crosses among twelve graves.
                if ((row + column) % 3 == 0) {
                    drawCross(c, {}, 12, kCream);
                } else {
                    part(c, Path("M-3.8 0V-6Q0-13 3.8-6V0Z"), kStone.lighter(0.2));
                }
            });
        }
    }
    railings({-48, 0}, {36, -6});
}

void drawTownHall(Canvas& c) {
    put(c, {0, 0}, {58, 30, 0xd6a878, Roof::kFlat, 0x6d5470, 5, 2, true, 8});
    // The tower's foot is at y = -34, up on the roof of the hall, so the hall has to be drawn
    // first.
    put(c, {2, -34}, {20, 28, 0xe4bf8e, Roof::kSpire, 0x3f9c94, 0, 0});
    c.glow({2, -50}, 18, kLamplight.alpha(0.7));
    part(c, circle({2, -50}, 7), 0xfff4cf);
    c.stroke(polyline({{2, -55}, {2, -50}, {5.5, -48}}), 1.3, kOutline);
    part(c, polygon({{-14, -17}, {0, -27}, {14, -17}}), kCream);
    for (const int x : {-11, 8}) part(c, box({x, -16, 3, 16}), kCream);
}

void drawHospital(Canvas& c) {
    constexpr Colour kWall = 0xcfdcea;
    // Left wing, main block, right wing: the block overlaps the first and is overlapped by the
    // last.
    put(c, {-26, -2}, {22, 30, kWall, Roof::kFlat, 0x6c7aa6, 2, 2, false, 2});
    put(c, {2, 0}, {38, 56, kWall, Roof::kFlat, 0x6c7aa6, 3, 4, true, 3});
    put(c, {33, -1}, {22, 30, kWall, Roof::kFlat, 0x6c7aa6, 2, 2, false, 6});
    c.glow({6, -68}, 28, kit::kRed.alpha(0.7));
    part(c, circle({6, -68}, 11), kWhite);
    c.fill(supplies::medicalCross({6, -68}, 8), kit::kRed);
}

void drawDiner(Canvas& c) {
    put(c, {0, 0}, {66, 26, 0x58c2c0, Roof::kFlat, 0x5a4f80, 5, 1, true, 11});
    drawStripes(c, polygon({{-34, -26}, {34, -26}, {37, -19}, {-37, -19}}), {0, -200}, -37, 37, -19);
    drawSign(c, {-8, -38}, "DINER", 0xff5fb8);
    c.at({28, -42}, [&] {
        part(c, box({-10, 3, 20, 5}, 2.5), 0xeaa54e);
        part(c, box({-11, -0.5, 22, 3.5}, 1.7), 0x7a3d2a);
        part(c, Path("M-10-2C-10-14 10-14 10-2Z"), 0xeaa54e);
        // The green goes on last, over the seam between the patty and the upper bun.
        c.stroke(line({-11, -1.4}, {11, -1.4}), 1.8, kit::kGreen);
    });
}

void drawFactory(Canvas& c) {
    // The chimneys precede the building because their feet, at y = -20, must vanish behind its
    // wall. The smoke precedes its chimney for the same reason.
    for (const Point top : {Point{34, -94}, {54, -80}}) {
        drawSmoke(c, top);
        const Path stack = polygon({top - Point{4.5, 0}, top + Point{4.5, 0}, {top.x + 7, -20}, {top.x - 7, -20}});
        part(c, stack, linear(top - Point{6, 0}, top + Point{6, 0}, kBrick.lighter(0.2), kBrick.darker(0.4)));
        // The cream bands are 16 wide, more than the chimney at that height; the clip trims them
        // to its slanting sides.
        c.clip(stack, [&] {
            c.fill(box({top.x - 8, top.y + 7, 16, 6}) + box({top.x - 8, top.y + 19, 16, 6}), kCream);
        });
    }
    put(c, {10, 0}, {96, 36, kBrick, Roof::kFlat, 0x4a4062, 7, 2, true, 21});
    // The roof teeth are 22 wide and 22 apart, so they join without a gap.
    for (const int x : {-36, -14, 8}) {
        part(c, polygon({{x, -37}, {x, -54}, {x + 22, -37}}), 0x6e6c96);
        c.fill(polygon({{x + 2, -39}, {x + 2, -49}, {x + 14, -39}}), kToxic);
    }
    part(c, box({66, -22, 24, 5}), kStone);
    part(c, box({80, -34, 32, 38}, 9), linear({80, 0}, {112, 0}, 0xa9c4c0, 0x4c6482));
    kit::skull(c, {95, -15}, 9, kToxic);
    c.glow({100, 12}, 36, kToxic.alpha(0.6));
    part(c, blob({{78, 11}, {92, 4}, {116, 7}, {128, 14}, {108, 19}, {90, 17}}), kToxic);
    for (const Point at : {Point{96, 11}, {112, 12}}) c.fill(ellipse(at, 4, 1.8), kWhite.alpha(0.7));
}

void drawPoliceStation(Canvas& c) {
    put(c, {0, 0}, {68, 40, 0x6f8fd0, Roof::kFlat, 0x3c4478, 5, 2, true, 14});
    drawSign(c, {0, -42}, "POLICE", 0x59b8ff);
    hub::bulb(c, {-6, -54}, 3.6, kit::kRed);
    hub::bulb(c, {6, -54}, 3.6, kit::kBlue);
    c.stroke(line({33, -47}, {33, -72}) + line({28, -66}, {38, -66}) + line({29, -60}, {37, -60}), 1.5, kOutline);
}

void drawFunfair(Canvas& c) {
    c.at({-24, -2}, [&] { drawBigWheel(c); });
    c.at({28, 0}, [&] {
        // The walls come first, then the lit doorway, and the roof last to cover their upper edge.
        drawStripes(c, box({-23, -18, 46, 18}), {0, -900}, -23, 23, 0);
        c.glow({0, -2}, 18, kLamplight.alpha(0.7));
        part(c, Path("M-7 0Q-2-6 0-15Q2-6 7 0Z"), kLamplight);
        drawStripes(c, Path("M-28-17Q-8-26 0-44Q8-26 28-17Q0-12-28-17Z"), {0, -44}, -42, 42, -13);
        part(c, polygon({{0, -45}, {0, -54}, {10, -50}}), kit::kGold);
    });
}

void drawFarm(Canvas& c) {
    c.at({44, -4}, [&] { drawWaterTower(c); });
    put(c, {-6, 0}, {48, 28, 0xc2443f, Roof::kGabled, 0x77739c, 0, 0});
    part(c, box({-17, -20, 22, 20}), 0x7c2a36);
    // One line draws the frame's sides and both diagonals of the barn door; the top needs a piece
    // of its own.
    c.stroke(polyline({{-17, 0}, {-17, -20}, {5, 0}, {5, -20}, {-17, 0}}) + line({-17, -20}, {5, -20}), 1.6, kCream);
    for (const Point at : {Point{-42, -3}, {-36, 3}}) part(c, box(Rect::around(at, 12, 8), 3), 0xe0b04e);
}

}  // namespace art::town
