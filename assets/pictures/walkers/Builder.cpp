// The builder: square-jawed, in a hard hat that did not stop the nail.

#include "walkers/Character.h"
#include "walkers/Gore.h"

namespace art::walkers {
namespace {

constexpr Colour kSkin = 0x62bf8e;
constexpr Colour kHelmet = 0xffc928;
constexpr Colour kVest = 0xff7a1c;
// Shared by the trunk and the front sleeve, so the arm matches the shirt that shows between the
// sides of the vest.
constexpr Colour kShirt = 0x55607f;
constexpr Colour kLeather = 0x9a5c2e;
constexpr Colour kSteel = 0xb4c2d0;

// Drawn by `drawHead` and also handed over separately as the headgear, so it has to be complete
// without a head beneath it. Both uses share the head's origin.
void drawHelmet(Canvas& c) {
    c.with({.at = {2, -24}, .rotate = 6}, [&] {
        // The nail goes first so that the dome hides its lower end. Its shaft runs 12 across and
        // 20 up, about 31 degrees off the vertical, which is why its flat head is turned by 31.
        c.cel(capsule({22, -22}, {34, -42}, 2.4, 2.4) + ellipse({34.5, -43}, 7, 2.4, 31), kSteel, {.ink = 2.2});
        const Path dome = blob({{-36, 0, kSharp}, {-29, -22}, {0, -33}, {30, -23}, {39, 0, kSharp}});
        c.cel(dome, kHelmet, {.ink = 3.2}, [&] {
            c.stroke(Path("M16-28l2 7-5 5 4 5M18-21l8 2"), 1.7);
            c.flat(polygon({{-20, -18}, {-13, -6}, {-27, -6}}, 1.5), 0xe33b2b, 1.2);
        });
        c.cel(limb({{-9, -11, 3}, {-7, -25, 3.6}, {0, -33, 3}}), kHelmet.lighter(0.2), {.ink = 1.7});
        // The brim comes last to cover the dome's lower edge, and runs past it at both ends, from
        // -44 to 42 against -36 to 39.
        c.cel(limb({{-44, 2, 2.4}, {-20, -1, 3.6}, {20, -1, 3.4}, {42, 1, 3}}), kHelmet, {.ink = 2.6});
    });
}

void drawStubble(Canvas& c, const Face& face) {
    c.fill(blob({{-44, 12}, {-10, 8}, {18, 10}, {34, -4}, {44, 40}, {-40, 56}}), Colour(0x2b2f55, 0.25));
    // A fixed seed puts every hair in the same place on each drawing, so the stubble does not
    // flicker between poses. An extra draw from `random` inside the loop would shift the hairs
    // after it.
    Random random(4);
    for (int hair = 0; hair < 26; ++hair) {
        const Point at = random.in({-34, 14, 64, 28});
        c.stroke(line(at, at + Point{0.4, 1.8}), 1, face.skin.darker(0.7));
    }
}

// Painted from back to front: the first horn before the skull, which covers its root, then the
// features, the helmet, and the second horn over everything.
void drawHead(Canvas& c, const Face& face) {
    // Added only to the three lowest knots of the skull, so the chin drops while the cheeks and
    // brow stay put. With a jaw of 6 the chin's knot moves from 43 to 49.
    const double jaw = face.jaw();
    drawHorn(c, face, {-22, -42}, {-38, -56}, {-36, -80}, 9);
    const Path skull = blob({{0, -42},
                             {32, -32},
                             {37, 2},
                             {32, 30 + jaw, 0.7},
                             {6, 43 + jaw},
                             {-32, 42 + jaw, 0.6},
                             {-39, 22},
                             {-33, 2},
                             {-32, -30}});
    c.cel(skull, face.skin, {.ink = 3.3}, [&] {
        drawStubble(c, face);
        // The shadow beneath the brim. It is turned by the same 6 degrees as the helmet, so tilt
        // them together.
        c.fill(box({-40, -30, 80, 14}).rotated(6), face.skin.darker(0.4));
        // Two strips crossed at 80 degrees about nearly the same middle make a sticking plaster.
        c.flat(box({17, 6, 15, 6}, 2).rotated(-30, {24, 9}) + box({17, 6, 15, 6}, 2).rotated(50, {24, 9}), 0xf2cfa0,
               1.1);
    });
    drawEar(c, face, {38, -1}, 8);
    drawMouth(c, face,
              {.left = {-32, 19},
               .right = {14, 17},
               .depth = 17,
               .upperTeeth = {0.14, 0.3, 0.62, 0.78},
               .lowerTeeth = {0.22, 0.4, 0.56}});
    drawEyes(c, face, {.centre = {-23, -7}, .radius = 9.5, .gaze = {-0.4, -0.1}},
             {.centre = {6, -5}, .radius = 10.5, .gaze = {-0.1, 0.3}, .lid = 0.36, .frown = 14});
    drawNose(c, blob({{-11, -1}, {-4, 9}, {-12, 13}, {-24, 11}, {-19, 4}}), face.skin);
    // Follows the eyes and the skull so that the brim lies over the brow.
    drawHelmet(c);
    drawHorn(c, face, {28, -36}, {52, -46}, {56, -76}, 10);
}

void drawToolBelt(Canvas& c) {
    c.cel(limb({{17, -37, 3.4}, {40, -33, 3.8}, {65, -37, 3.4}}), kLeather, {.ink = 2.2});
    c.flat(box({25, -39, 9, 9}, 2), kHelmet, 1.6);
    // The tool's lower end sits at the pouch's top edge, so the pouch is drawn after it and the
    // tool seems to stick out.
    c.cel(capsule({58, -38}, {61, -47}, 2, 2.8), 0xe33b2b, {.ink = 1.7});
    c.cel(box({50, -38, 15, 14}, 4), kLeather.lighter(0.2), {.ink = 2.1});
}

void drawTrunk(Canvas& c) {
    const Path chest =
        blob({{16, -80}, {42, -92}, {68, -82}, {70, -58}, {64, -35, 0.4}, {40, -32}, {17, -35, 0.4}, {10, -56}});
    c.cel(chest, kVest, {.ink = 3.2}, [&] {
        const Path stripes("M4-50q36 8 70-1M40-48l2-46M15-50l2-40");
        // The same path is stroked twice. The pale line, 3 wide, covers the middle of the yellow
        // one, 7.5 wide, and leaves 2.25 of yellow on either side.
        c.stroke(stripes, 7.5, 0xf7f14e);
        c.stroke(stripes, 3, 0xe6edf2);
        // Follows the stripes so that they break off where the vest hangs open.
        c.flat(polygon({{22, -90}, {34, -90}, {33, -30}, {21, -30}}), kShirt, 1.6);
        drawStain(c, {29, -68}, 6, 7);
    });
    // Kept outside the vest's own drawing because the pouch hangs to -24, below the vest's hem at
    // about -35.
    drawToolBelt(c);
}

void drawHammer(Canvas& c) {
    // The hammer is laid out upright with the origin on its handle, then turned to lie 6 degrees
    // short of flat.
    c.with({.rotate = -84}, [&] {
        c.cel(capsule({0, 13}, {0, -36}, 3.4, 3), 0xd9a05b, {.ink = 2.2});
        // Covers the handle's upper end, which stops at -36 inside this box.
        c.cel(box({-17, -47, 32, 18}, 3.5), kSteel, {.ink = 2.6}, [&] {
            c.stroke(Path("M-10-48v20M8-48v20"), 1.4, kSteel.darker(0.5));
            drawStain(c, {-14, -42}, 6, 1);
        });
    });
}

void drawWorkBoot(Canvas& c) {
    const Path boot = blob({{-6, -5, kSharp}, {7, -5, kSharp}, {8, 9, 0.2}, {-16, 9, 0.3}, {-16, 1}, {-8, -1, 0.5}});
    c.cel(boot, 0xcf9440, {.ink = 2.6}, [&] {
        c.flat(circle({-16, 6}, 7), kSteel, 1.2);
        // The sole follows the steel toe cap so that it runs unbroken under it.
        c.fill(box({-22, 6.4, 34, 4}), 0x4a3030);
    });
}

}  // namespace

Character builder() {
    // Heights are negative because y grows downwards from the ground: the extent starts at -190
    // and is 190 high, so it ends at 0. The drawing functions are passed as pointers and keep no
    // state between calls.
    return {.skin = kSkin,
            .headCentre = {23, -120.5},
            .neck = {42, -90},
            .extent = {-60, -190, 144, 190},
            .girth = 30,
            .fall = Fall::kToKnees,
            .head = drawHead,
            .headgear = drawHelmet,
            .trunk = drawTrunk,
            .frontArm = {.shoulder = {8, 0, 9},
                         .elbow = {-3, 17, 7.5},
                         .wrist = {-27, 17, 5.6},
                         .sleeve = kShirt,
                         .sleeveLength = 0.7,
                         .held = drawHammer},
            // The game swings this one from its fingertips, at the lower left of its box.
            .backArm = {.shoulder = {84, -11, 7}, .elbow = {56, -13, 7}, .wrist = {33, -19, 5.6}},
            .legs = {.hip = {41, -34},
                     .hipWidth = 16,
                     .stride = 16,
                     .thigh = 9,
                     .shin = 5.5,
                     .trousers = 0x3f74c4,
                     .trouserLength = 1.3,
                     .shoe = drawWorkBoot}};
}

}  // namespace art::walkers
