/*
 * Draws the supplies from plain shapes around the origin, so that a caller only has to place and
 * scale the canvas. Each drawing works from back to front, and later shapes hide the loose ends of
 * earlier ones. The path helpers return outlines without painting them, which lets the caller
 * choose fill and outline; `medicalCross` also marks the blood bag and the medicine bag here. No
 * state is kept between calls.
 */
#include "props/Supplies.h"

namespace art::supplies {
namespace {

constexpr Colour kBlood = 0xe5243b;
constexpr Colour kPlastic = 0xe4f1f6;
constexpr Colour kIron = 0x3d4260;
constexpr Colour kBrass = 0xf5b935;
constexpr Colour kLeather = 0xf3ece0;

void drawFuse(Canvas& canvas) {
    const Path fuse = curve({{12, -20}, {14, -29}, {22, -30}, {27, -26}});
    // A wide stroke below a narrow one makes the outline: 8 against 3.5 leaves 2.25 of ink on
    // either side.
    canvas.stroke(fuse, 8);
    canvas.stroke(fuse, 3.5, 0xe6c98f);
    canvas.flat(starShape({28, -27}, 7, 11.5, 5.5), 0xff8a1e, 1.5, 0x8a2410);
    canvas.fill(starShape({28, -27}, 7, 7, 3.5), 0xfff6b0);
}

// Centred on the origin and about 27 wide; the caller moves and turns it. `hollow` is painted over
// `bone`, so it should match whatever the mark lies on.
void drawSkullMark(Canvas& canvas, Colour bone, Colour hollow) {
    canvas.fill(ellipse({0, -2}, 13, 11.5) + box({-7.5, 4, 15, 10}, 3), bone);
    canvas.fill(ellipse({-5.5, -1}, 3.8, 4.4, -20) + ellipse({5.5, -1}, 3.8, 4.4, 20), hollow);
    canvas.fill(polygon({{0, 3}, {2, 7}, {-2, 7}}), hollow);
    for (const double x : {-2.6, 2.6}) canvas.stroke(line({x, 10.5}, {x, 14}), 1.4, hollow);
}

}  // namespace

Path medicalCross(Point centre, double reach) {
    // `reach` is half the length of a bar. A reach of 10 gives two bars 20 long and 7.2 thick with
    // corners of 1.2.
    const double bar = reach * 0.72;
    return box(Rect::around(centre, 2 * reach, bar), reach * 0.12) +
           box(Rect::around(centre, bar, 2 * reach), reach * 0.12);
}

Path heartShape(Point centre, double width) {
    // The outline is 100 wide, from -50 to 50, so a width of 36 scales it by 0.36. `centre` is
    // where its origin lands, midway across.
    return Path("M0 44C-20 28-50 10-50-17C-50-46-12-52 0-24C12-52 50-46 50-17C50 10 20 28 0 44Z")
        .transformed({.at = centre, .scale = width / 100});
}

Path lightningBolt(Point centre, double height) {
    // Here it is the height that runs from -50 to 50, so the width follows from the height.
    return Path("M-6-50H26L9-14H31L-16 50L-5 7H-28Z").transformed({.at = centre, .scale = height / 100});
}

void drawBloodBag(Canvas& canvas) {
    // The tube hangs out to x = 37.5 while the bag ends at about 25, so the whole is shifted left
    // to balance it.
    canvas.with({.at = {-3, -1}, .rotate = -7}, [&] {
        const Path tube = curve({{5, 27}, {9, 36}, {24, 36}, {34, 26}, {34, 12}});
        canvas.stroke(tube, 8.5);
        canvas.stroke(tube, 3.5, kBlood);
        canvas.cel(box({30.5, 1, 7, 12}, 2), kPlastic, {.ink = 2.2});
        canvas.cel(box({-12, 24, 8, 11}, 2), 0x59b7e8, {.ink = 2.4});
        canvas.cel(box({-11, -37, 22, 14}, 6) - ellipse({0, -32}, 4.5, 2.6), kPlastic.darker(0.12), {.ink = 2.4});

        const Path bag = "M-17-28H17Q25-28 25-19Q28 2 25 16Q23 27 10 28H-10Q-23 27-25 16Q-28 2-25-19Q-25-28-17-28Z";
        canvas.cel(bag, kPlastic, {.shade = 6, .light = 0}, [&] {
            // The blood stops short of the bag's edge, leaving a rim of clear plastic, and its
            // wavy surface lies below the bag's top at -28.
            canvas.fill("M-22-14Q-11-21 0-16T22-17Q25 2 22 15Q20 24 9 25H-9Q-20 24-22 15Q-25 2-22-14Z",
                        linear({0, -18}, {0, 25}, kBlood.lighter(0.15), kBlood.darker(0.15)));
            canvas.fill(medicalCross({0, 5}, 12.5), kWhite);
        });
        canvas.brush({{-17, -22}, {-19.5, -6}, {-18.5, 10}}, 4, kWhite.alpha(0.8));
    });
}

void drawBomb(Canvas& canvas) {
    // Off centre to make room for the fuse: the ball ends at -33.5 on the left and 37.5 at the
    // bottom, the spark at 39.5 on the right, all within the 42 of half a supply.
    constexpr Point kCentre{-5, 9};
    // Fuse, collar and ball follow in this order because each covers the foot of the one before.
    drawFuse(canvas);
    canvas.cel(box(Rect::around({9, -17}, 20, 12), 3).rotated(27, {9, -17}), kBrass, {.ink = 2.6});
    canvas.cel(circle(kCentre, 28.5), kIron, {.shade = 10, .light = 0}, [&] {
        canvas.glow(kCentre + Point{-11, -12}, 30, Colour(0x8e9ad0, 0.75));
        canvas.with({.at = kCentre + Point{1, 1}, .rotate = 12}, [&] { drawSkullMark(canvas, 0xf4efe2, kInk); });
    });
    canvas.stroke(arc(kCentre, 22.5, 195, 240), 4, kWhite.alpha(0.85));
    canvas.stroke(arc(kCentre, 26, 5, 70), 2, Colour(0xff9a4a, 0.7));
}

void drawPowerUp(Canvas& canvas) {
    // Three flames, each smaller and with its foot a little higher than the last, leave bands of
    // red and orange round the yellow.
    canvas.cel(flameShape({0, 38}, 76), 0xf2382c, {.shade = 6});
    canvas.fill(flameShape({0, 35}, 58), 0xff9a22);
    canvas.fill(flameShape({0, 33}, 38), 0xffe14a);
    canvas.text("x2", {0, 14}, {.size = 38, .ink = 3.2, .slant = 0.12});
}

void drawMedicineBag(Canvas& canvas) {
    const Path handle = "M-14-17C-15-37 15-37 14-17";
    canvas.stroke(handle, 11);
    canvas.stroke(handle, 5.5, 0x9a5a32);
    canvas.cel("M-26-19H26Q33-18 35-4L37 22Q37 32 27 32H-27Q-37 32-37 22L-35-4Q-33-18-26-19Z", kBlood, {.shade = 8},
               [&] {
                   // Wider than the bag on purpose: as part of its contents, the dark strip takes
                   // the shape of the rounded bottom.
                   canvas.fill(box({-40, 25, 80, 10}), kBlood.darker(0.4));
               });
    canvas.cel(box({-31, -21, 62, 10}, 5), kBlood.darker(0.25), {.ink = 2.2});
    canvas.cel(box({-5, -22, 10, 13}, 2.5), kBrass, {.ink = 2});
    canvas.flat(medicalCross({0, 10}, 12.5), kLeather, 1.6, kBlood.darker(0.6));
}

}  // namespace art::supplies
