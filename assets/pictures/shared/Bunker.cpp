// The wall behind the armory and the bank.

#include "builder/Catalogue.h"
#include "kit/Kit.h"

namespace art {
namespace {

constexpr Size kPicture{854, 480};
// The screens stretch the picture to this, so it is drawn squashed.
constexpr Rect kWall{0, 0, 1024, 768};
constexpr Colour kBrick = 0x4b3f63;
constexpr Colour kMortar = 0x261e39;
constexpr Colour kPipe = 0x4f6a78;
constexpr Colour kLamplight = 0xffc866;
constexpr Point kBrickSize{92, 40};
constexpr double kDadoTop = 600;

void drawBricks(Canvas& c) {
    Random random(11);
    c.paint(kMortar);
    for (int row = 0; row * kBrickSize.y < kDadoTop; ++row) {
        // Odd rows start half a brick, 46, left of the wall so that the joints stagger. Fifteen
        // rows of 40 end exactly at kDadoTop.
        for (double x = -kBrickSize.x * (row % 2) / 2; x < kWall.width; x += kBrickSize.x) {
            const Rect brick = Rect{x, row * kBrickSize.y, kBrickSize.x, kBrickSize.y}.inset(2.5);
            const Colour tone = random.pick<Colour>({0x5d4062, 0x3f4266, 0x372d4d}).mix(kBrick, 0.5);
            c.cel(box(brick, 5), tone, {.ink = 0, .shade = 4, .light = 2, .lightColour = tone.lighter(0.08)});
            if (!random.chance(0.14)) continue;
            // The crack starts on the brick's top edge and drops 31 of its 35. Starting at most
            // 0.7 across a brick 87 wide, it ends near 72 and so stays off the mortar.
            const Point crack = brick.at(random.range(0.2, 0.7), 0);
            c.brush({crack, {crack + Point{7, 12}, kSharp}, {crack + Point{1, 18}, kSharp}, crack + Point{11, 31}}, 3,
                    kMortar);
        }
    }
}

void drawDado(Canvas& c) {
    constexpr double kPlateWidth = 171;
    // Six plates of 171 make 1026, just past the wall's 1024. Each sheet is one unit wider on both
    // sides so that neighbours overlap, and its foot at 784 falls below the wall.
    for (double x = 0; x < kWall.width; x += kPlateWidth) {
        const Rect sheet{x - 1, kDadoTop + 16, kPlateWidth + 2, kWall.height - kDadoTop};
        kit::plate(c, sheet, 0x3a3c58, 3);
        for (const double across : {0.1, 0.9}) {
            for (const double down : {0.12, 0.42}) kit::rivet(c, sheet.at(across, down), 4, 0x4a4d6c);
        }
    }
    // The strip comes after the plates because it covers their top edge: it ends at 618 and they
    // begin at 616.
    const Rect strip{0, kDadoTop, kWall.width, 18};
    c.flat(box(strip), kInk);
    kit::hazardStripes(c, strip, 0x9c7c2c);
}

void drawPipe(Canvas& c, const std::vector<Point>& run, const std::vector<Point>& collars) {
    const Path pipe = polyline(run);
    // The strokes build up from back to front. The 14 wide one, moved by 2, reaches 9 from the
    // middle of a straight run, so it stays within the 20 wide body.
    c.stroke(pipe.moved({6, 9}), 24, kInk.alpha(0.35));
    c.stroke(pipe, 26);
    c.stroke(pipe, 20, kPipe.darker(0.35));
    c.stroke(pipe.moved({-2, -2}), 14, kPipe);
    c.stroke(pipe.moved({-4, -4}), 3, kPipe.lighter(0.2));
    for (const Point at : collars) c.cel(box(Rect::around(at, 30, 30), 6), kPipe.darker(0.1));
}

void drawLamp(Canvas& c, Point at) {
    // Additive light brightens what is already painted, so the lamps must follow the bricks and
    // pipes.
    c.group({.additive = true}, [&] { c.glow(at + Point{0, 60}, 290, kLamplight.alpha(0.26)); });
    c.at(at, [&] {
        c.stroke(line({0, -120}, {0, -20}), 5);
        c.flat(circle({0, 8}, 14), kLamplight.lighter(0.6));
        c.cel("M-42 6Q-38-22-9-24V-32H9V-24Q38-22 42 6Z", 0x3f6b58);
    });
}

void drawBunker(Canvas& c) {
    c.with({.stretch = {kPicture.width / kWall.width, kPicture.height / kWall.height}}, [&] {
        drawBricks(c);
        drawDado(c);
        drawPipe(c, {{-20, 150}, {62, 150}, {62, 590}}, {{62, 150}, {62, 380}, {62, 584}});
        drawPipe(c, {{1040, 250}, {962, 250}, {962, 96}, {620, 96}, {620, -20}}, {{962, 250}, {962, 96}, {620, 96}});
        for (const double x : {230, 794}) drawLamp(c, {x, 108});
        // This darkens everything before it, lamps included. A corner is 640 from the centre,
        // inside the radius of 680, so its shade stops a little short of 0.7.
        c.paint(radial(kWall.centre(), 680, {{0.35, kInk.alpha(0.05)}, {1, kInk.alpha(0.7)}}));
    });
}

void addBunker(Catalogue& catalogue) { catalogue.file("background.jpg", kPicture, drawBunker); }

const Subject kBunker("bunker", addBunker);

}  // namespace
}  // namespace art
