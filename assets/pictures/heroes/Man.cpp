// The man: a square jaw, a week's beard and a lopsided grin, in a flying jacket and a red scarf.

#include "heroes/Character.h"
#include "heroes/Face.h"

namespace art::heroes {
namespace {

constexpr Colour kSkin = 0xf7b684;
constexpr Colour kSkinShadow = 0xdf8e68;
constexpr Colour kHair = 0x6b3a22;
constexpr Colour kHairLight = 0xa8683a;
constexpr Colour kScarf = 0xe8392f;
constexpr Colour kJacket = 0xc47a2c;
// Also the colour of the plaster, the scarf's stripes and the bootlaces, so a change here shows
// there too.
constexpr Colour kFleece = 0xfbeccb;
constexpr Colour kShirt = 0xf1f3f8;
constexpr Colour kJeans = 0x3d74c9;
constexpr Colour kLeather = 0x6a3d2a;
constexpr Colour kBuckle = 0xffcf3a;

void drawBeard(Canvas& c) {
    // Mostly transparent, so that the skin and its shading show through as stubble.
    c.fill("M-26 0L-15 2Q-11 15 1 15Q10 11 22 13Q32 12 40 15V46H-26Z", kHair.alpha(0.36));
    for (const Point bristle : {Point{-14, 19}, {-9, 25}, {-4, 31}, {4, 34}, {11, 35}, {24, 34}, {-16, 11}}) {
        c.stroke(line(bristle, bristle + Point{-0.6, 2.2}), 1.1, kHair.alpha(0.75));
    }
}

void drawQuiff(Canvas& c) {
    const Path hair =
        "M-14 9L-21 8L-23-4L-31 0L-30 16Q-39 8-39-3L-45-4Q-40-9-40-16L-46-21Q-38-23-35-30L-38-39Q-30-36-24-40"
        "L-22-49Q-15-43-6-46L1-54Q4-47 14-47Q24-47 31-53Q33-46 30-41Q39-40 46-44Q45-31 34-24Q26-19 16-22L18-17"
        "Q6-18 0-24Q-5-20-13-21Q-17-8-14 9Z";
    c.cel(hair, kHair, {.ink = 3, .shade = 4, .light = 0}, [&] {
        c.brush({{-16, -32}, {-2, -39}, {14, -40}, {25, -45}}, 4.5, kHairLight);
        c.brush({{6, -31}, {20, -31}, {36, -35}}, 3.6, kHairLight);
        c.brush({{-33, -16}, {-28, -27}, {-20, -35}}, 3.4, kHairLight);
        c.brush({{-10, -27}, {4, -35}, {28, -39}}, 1.6, kHair.darker(0.55));
        c.brush({{-31, -8}, {-26, -18}, {-18, -25}}, 1.6, kHair.darker(0.55));
    });
}

void drawGrin(Canvas& c) {
    const Path grin = "M1 18Q15 23 29 20Q26 29 16 29Q5 28 1 18Z";
    c.flat(grin, kWhite, 1.7);
    // The line between the teeth ends at (29, 24), past the lip, which is near x = 27 at that
    // height; the clip cuts it off there.
    c.clip(grin, [&] { c.stroke("M3 23Q16 27.5 29 24", 1, 0xb9a9b8); });
    c.brush({{-2.5, 20}, {-0.5, 16.5}, {3, 15}}, 2);
}

void drawPlaster(Canvas& c) {
    c.with({.at = {-5, 8.5}, .rotate = -22}, [&] {
        c.flat(box({-6, -2.3, 12, 4.6}, 2), kFleece, 0.9, kSkinShadow.darker(0.4));
        c.fill(box({-1.8, -2.3, 3.6, 4.6}), 0xe5c59a);
    });
}

void drawFace(Canvas& c, Mood mood) {
    const Path skull = "M-32-12C-32-44 34-46 35-14Q34-5 36 4Q38 16 35 27Q33 38 20 38Q2 39-12 31Q-30 22-32-12Z";
    c.cel(skull, kSkin, {.ink = 3.4, .shade = 3.5, .light = 0, .shadeColour = kSkinShadow}, [&] {
        // The shade of the hair on brow and temple. The quiff, painted later, covers its straight
        // top edge.
        c.fill("M-30-30H40V-19Q26-14 0-18Q-10-14-11 6L-30 14Z", kSkinShadow.alpha(0.7));
        drawBeard(c);
        drawFlush(c, mood);
    });
    drawQuiff(c);
    drawEar(c, {-26, 5}, 19, kSkin);
    drawPlaster(c);
    // The face turns to the right, so its far eye, the second, is narrower: 5.8 against 7.6.
    drawEye(c, {{3, -3}, {7.6, 7.6}, 1, 0x3c9be8, kHair.darker(0.3), 5.4}, mood);
    drawEye(c, {{26.5, -3}, {5.8, 7.2}, -1, 0x3c9be8, kHair.darker(0.3), 5}, mood);
    // The grin belongs to the normal mood alone; hurt, raging and out all share the strained
    // mouth, which receives the mood.
    if (mood == Mood::kNormal) {
        drawGrin(c);
    } else {
        drawStrainedMouth(c, {2, 18, 27, 14}, mood);
    }
    // Left open on purpose of shape: the fill closes it by itself, while the stroke leaves the
    // cheek side without an outline.
    const Path nose = "M17 0Q20 5 25 8Q28 13 21 14Q16 15 13 12";
    c.fill(nose, kSkin.mix(0xf08a6c, 0.45));
    c.stroke(nose, 1.9);
    c.fill(ellipse({20, 8.5}, 2.4, 1.4, 30), kWhite.alpha(0.55));
}

// The status panel shows this picture too, just under the screen's top edge.
void drawHead(Canvas& c, Mood mood) {
    // Shrinking and lowering bring the quiff's tip from y = -54 to about -43, while the chin stays
    // near 38.
    c.with({.at = {2, 5}, .scale = 0.89}, [&] { drawFace(c, mood); });
}

// Takes the place of hair in this hero's Character, so it trails behind the head and turns about
// hairRoot.
void drawScarfTails(Canvas& c) {
    c.cel("M-6 8Q-22 14-30 26Q-36 34-46 37L-37 38L-38 45Q-22 42-16 30Q-12 22-4 17Z", kScarf.darker(0.2), {.ink = 2.6});
    c.cel("M-5 6Q-20 4-32 10Q-44 15-57 9L-52 17L-59 23Q-42 29-28 21Q-18 16-5 17Z", kScarf, {.ink = 2.6},
          [&] { c.stroke("M-46 11L-47 27M-41 11V27", 2, kFleece); });
}

// In the figure's space, with the belt centred near the hips that man() gives as (45, -40); move
// one and the other must follow, or the trunk comes off the legs. The layers go outwards: shirt,
// belt, the jacket's far side, its near side, and last the scarf, which hides the jacket's edges
// at the neck.
void drawTrunk(Canvas& c) {
    const Path chest = blob({{22, -80}, {44, -88}, {66, -78}, {70, -60}, {65, -38, 0.4}, {24, -38, 0.4}, {17, -60}});
    c.cel(chest, kShirt, {.shadeColour = 0xb9bfdc}, [&] { c.brush({{48, -49}, {56, -47}, {63, -50}}, 1.6, 0x9aa0c4); });
    c.cel(box({23, -43, 43, 7}, 2), kLeather, {.ink = 2.2});
    // The smaller box is cut out, so that the belt's leather shows through the buckle.
    c.cel(box({50, -44, 10, 9}, 2) - box({53, -41.3, 4, 3.6}, 1), kBuckle, {.ink = 1.4});

    c.cel("M62-82Q74-74 73-58L70-42L63-43Q66-62 58-78Z", kJacket.darker(0.18), {.ink = 2.4});
    c.cel("M44-84Q24-90 17-74Q13-58 19-40Q32-37 45-41Q49-62 44-84Z", kJacket, {.ink = 2.8}, [&] {
        c.flat("M10-45Q30-41 50-46V-30H10Z", kLeather, 1.2);
        c.flat(box({32, -58, 10, 9}, 2), kJacket.darker(0.15), 1.1);
        c.fill(circle({37, -55.5}, 1.2), kBuckle);
    });
    c.cel("M20-86Q42-92 66-84Q69-76 62-72L56-62Q48-70 40-71Q24-73 20-86Z", kScarf, {.ink = 2.5}, [&] {
        c.brush({{34, -77}, {48, -73}, {60, -75}}, 1.8, kScarf.darker(0.5));
    });
}

// The ankle is the origin, where drawLeg places and tips the boot. The shadow darkens the leather
// and the turn-up, but not the laces or the sole.
void drawBoot(Canvas& c, double shadow) {
    const Path boot = "M-8-4H7L8 0Q18 0 19 7V10H-9Q-10 3-8-4Z";
    c.cel(boot, Colour(0x9a5a30).darker(shadow), {.ink = 2.7}, [&] {
        c.stroke("M3-1l4-1M5 2l4-1", 1.3, kFleece);
        c.flat("M-12 7H22V12H-12Z", 0x3b3450, 0.8);
    });
    c.cel(box({-9, -7, 17.5, 5}, 2), kJeans.lighter(0.45).darker(shadow), {.ink = 1.8});
}

}  // namespace

const Character& man() {
    // Static, so that the reference returned below stays valid after the call.
    static constexpr Character kCharacter{
        .who = kMan,
        .head = drawHead,
        .hair = drawScarfTails,
        .hairRoot = {-5, 12},
        .trunk = drawTrunk,
        .arms = {.skin = kSkin, .sleeve = kJacket, .glove = 0x4a3f5c, .girth = 9, .fistScale = 1},
        .legs = {.hips = {45, -40},
                 .hipWidth = 18,
                 .boneLength = 14.5,
                 .girth = 9.5,
                 .stride = 16,
                 .trousers = kJeans,
                 .boot = drawBoot},
        .lyingHeight = 28};
    return kCharacter;
}

}  // namespace art::heroes
