// The granny: small and stooped, in curlers, dressing gown and rabbit slippers, and armed from the kitchen.

#include "walkers/Character.h"
#include "walkers/Gore.h"

namespace art::walkers {
namespace {

constexpr Colour kSkin = 0xb9d99a;
constexpr Colour kHair = 0xd9cdf2;
// Also colours a curler and the slippers' noses, which change along with the gown.
constexpr Colour kGown = 0xf06fa8;
constexpr Colour kFluff = 0xfff0f4;
constexpr Colour kWood = 0xe2ac66;

void drawCurler(Canvas& c, Point centre, double tilt, Colour colour) {
    c.with({.at = centre, .rotate = tilt}, [&] {
        c.cel(box({-11, -6, 22, 12}, 4), colour, {.ink = 2.1}, [&] {
            // The strand is 16 high on a roller of 12, so it crosses from edge to edge.
            c.flat(box({-5, -8, 9, 16}), kHair, 1);
            c.stroke(Path("M-2-7v14M1-7v14"), 0.8, kHair.darker(0.4));
        });
        c.flat(ellipse({9.5, 0}, 2, 4), colour.darker(0.6), 0.8);
    });
}

void drawPerm(Canvas& c) {
    constexpr Point kCurls[] = {{-27, -32}, {-14, -43}, {5, -46},  {23, -41}, {36, -28},
                                {41, -12},  {-6, -35},  {12, -34}, {27, -24}};
    // The curls are joined before painting, so the outline follows the whole perm; the arcs then
    // mark the single curls inside it.
    Path perm;
    for (const Point curl : kCurls) perm += circle(curl, 11.5);
    c.cel(perm, kHair, {}, [&] {
        for (const Point curl : kCurls) c.stroke(arc(curl, 5.5, -20, 170), 1.4, kHair.darker(0.45));
    });
    // Curlers come after the perm, to sit on top of the curls.
    drawCurler(c, {-26, -45}, -40, 0x3fc9d6);
    drawCurler(c, {2, -56}, -4, 0xffcf3a);
    drawCurler(c, {30, -48}, 35, kGown);
    drawCurler(c, {48, -24}, 72, 0x3fc9d6);
}

void drawWrinkles(Canvas& c, const Face& face) {
    const Colour crease = face.skin.darker(0.55);
    c.fill(ellipse({17, 15}, 9, 6.5), Colour(0xf0608a, 0.55));
    c.stroke(Path("M20-6l7-3M21-1l7 1M8 14q6 9 3 20M-29 14q-3 5-1 11"), 1.5, crease);
    // The wart moves down with the jaw, as the chin under it does.
    c.flat(circle({-17, 41 + face.jaw()}, 2.2), crease, 0.6);
}

void drawHead(Canvas& c, const Face& face) {
    const double jaw = face.jaw();
    // This horn goes in before the skull and the perm, which cover its root. The other one is
    // drawn last and stands in front of the curls.
    drawHorn(c, face, {-18, -44}, {-31, -64}, {-22, -84}, 9);
    // Only the three lowest knots follow the jaw, so opening the mouth stretches the chin and
    // leaves the brow and crown in place.
    const Path skull = blob({{0, -40},
                             {30, -30},
                             {37, 2},
                             {27, 27},
                             {6, 39 + jaw},
                             {-14, 47 + jaw},
                             {-28, 43 + jaw},
                             {-28, 26},
                             {-35, 6},
                             {-31, -26}});
    c.cel(skull, face.skin, {.ink = 3.2}, [&] { drawWrinkles(c, face); });
    drawEar(c, face, {35, 7}, 7);
    c.cel(circle({36, 19}, 4), kFluff, {.ink = 1.8});
    // Has to follow the skull, whose crown it hides. It works in head space, and granny() hands
    // out the same function as the headgear.
    drawPerm(c);
    const Mouth mouth{
        .left = {-24, 21}, .right = {4, 22}, .depth = 15, .upperTeeth = {0.25, 0.75}, .lowerTeeth = {0.5}};
    drawMouth(c, face, mouth);
    drawEyes(c, face, {.centre = {-23, -5}, .radius = 10, .gaze = {-0.35, 0.05}, .frown = 12},
             {.centre = {6, -4}, .radius = 11.5, .gaze = {0.1, 0.2}, .lid = 0.3, .frown = 20}, kFluff);
    // Comes after the eyes and the mouth because it overlaps the lower edge of the left eye and
    // the corner of the mouth.
    drawNose(c, blob({{-10, 0}, {-8, 13}, {-20, 15}, {-33, 20, 0.5}, {-30, 9}, {-20, 4}}), face.skin);
    drawHorn(c, face, {18, -40}, {38, -60}, {32, -86}, 10);
}

void drawTrunk(Canvas& c) {
    // The gown is in figure space and reaches down to about -22, below the hip at -31, so it
    // overlaps the top of the legs.
    const Path gown = blob(
        {{16, -60}, {36, -74}, {58, -68}, {61, -48}, {57, -36}, {59, -24, 0.3}, {34, -22}, {11, -24, 0.3}, {13, -40}});
    c.cel(gown, kGown, {}, [&] {
        for (const Point flower : {Point{50, -60}, {54, -44}, {20, -33}, {36, -31}, {50, -31}, {22, -50}, {36, -56}}) {
            c.fill(starShape(flower, 5, 4, 2.2, 1), kFluff);
            c.fill(circle(flower, 1.2), 0xffcf3a);
        }
        drawStain(c, {22, -48}, 5, 9);
    });
    Path hem;
    // Puffs of radius 4.2 stand 6.3 apart and so merge into one scalloped band from x 13 to 57.1.
    // The sine lets the middle sag by about 1.5 while both ends stay at -23.
    for (int puff = 0; puff < 8; ++puff) hem += circle({13 + 6.3 * puff, -23 + std::sin(puff * kPi / 7) * 1.5}, 4.2);
    c.cel(hem, kFluff, {.ink = 2.1});
}

void drawRollingPin(Canvas& c) {
    // The origin is the grip. The handle runs 9 behind it and 55 ahead, and the turn of -68 swings
    // the pin from upright to pointing forwards and slightly up.
    c.with({.rotate = -68}, [&] {
        c.cel(capsule({0, 9}, {0, -55}, 3, 3), kWood.darker(0.3), {.ink = 2.1});
        c.cel(box({-7, -46, 14, 35}, 4), kWood, {.ink = 2.5}, [&] { drawStain(c, {-3, -38}, 6, 2); });
    });
}

void drawSlipper(Canvas& c) {
    // Both ears turn about a point inside the slipper and are drawn before it, so that it hides
    // where they start.
    for (const double lean : {0, 26}) c.cel(ellipse({-8, -8}, 2.4, 6).rotated(lean, {-9, 0}), kFluff, {.ink = 1.7});
    // The origin is the ankle and the toe points left; drawLeg moves and turns the slipper with
    // the foot.
    c.cel(blob({{-8, -2}, {0, 2}, {6, 3}, {6, 9, 0.3}, {-12, 9}, {-15, 3}}), kFluff, {.ink = 2.3});
    c.fill(circle({-9, 2.5}, 1.2), kInk);
    c.fill(circle({-14, 4.5}, 1.8), kGown);
}

}  // namespace

// Head, neck and hip are in figure space, but each arm's joints are relative to its hand joint in
// the rig. Joints are given as x, y and radius. A sleeve length of 1.55 covers the upper arm and
// 0.55 of the forearm, and trousers of 0.9 stop just above the knee. The back arm holds nothing,
// so it ends in a claw. Designated initialisers must keep the order in which the fields are
// declared.
Character granny() {
    return {.skin = kSkin,
            .headCentre = {19, -102},
            .neck = {34, -72},
            .extent = {-48, -172, 130, 172},
            .girth = 25,
            .fall = Fall::kBackwards,
            .head = drawHead,
            .headgear = drawPerm,
            .trunk = drawTrunk,
            .frontArm = {.shoulder = {7, -9, 6},
                         .elbow = {-2, 4, 5.5},
                         .wrist = {-24, 5, 4},
                         .sleeve = kGown,
                         .sleeveLength = 1.55,
                         .held = drawRollingPin},
            .backArm = {.shoulder = {4, 4, 5},
                        .elbow = {-26, 4, 4.6},
                        .wrist = {-52, -4, 4},
                        .sleeve = kGown.darker(0.15),
                        .sleeveLength = 1.45},
            .legs = {.hip = {33, -31},
                     .hipWidth = 12,
                     .stride = 12,
                     .thigh = 6,
                     .shin = 3,
                     .trousers = 0xcfe3f7,
                     .trouserLength = 0.9,
                     .shoe = drawSlipper}};
}

}  // namespace art::walkers
