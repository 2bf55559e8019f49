// Vuzoda: war paint, goggles and a ponytail like a torch, with a white streak in the fringe.

#include "heroes/Character.h"
#include "heroes/Face.h"

namespace art::heroes {
namespace {

constexpr Colour kSkin = 0xffc9a0;
constexpr Colour kSkinShadow = 0xe89c80;
constexpr Colour kHair = 0xf0482a;
constexpr Colour kHairLight = 0xff9a48;
constexpr Colour kHairShadow = 0xb3213a;
constexpr Colour kStreak = 0xfff1dc;
constexpr Colour kTeal = 0x1fc2b4;
constexpr Colour kLips = 0xc92a55;
constexpr Colour kLeather = 0x4c3a62;
constexpr Colour kBrass = 0xffcf3a;
// The fringe reaches Character through .head and the ponytail through .hair; sharing one style
// keeps the outline and shading of both parts alike.
constexpr Cel kLocks{.ink = 2.8, .shade = 4, .light = 0, .shadeColour = kHairShadow};

void drawGoggles(Canvas& c) {
    c.cel(brushStroke({{-35, -16}, {-20, -30}, {2, -37}}, 6, 0.9, 0.9), kLeather, {.ink = 1.8});
    // Spelling out the first std::pair fixes the type of the list, so the second entry can be
    // plain braces. The glass is 3.2 smaller than the rim on both axes: the near lens is 9 by 8,
    // its glass 5.8 by 4.8.
    for (const auto& [centre, width] : {std::pair{Point{19, -40}, 7.0}, {{1, -39}, 9.0}}) {
        c.cel(ellipse(centre, width, 8), kBrass, {.ink = 2.2});
        c.flat(ellipse(centre + Point{0.6, -0.5}, width - 3.2, 4.8), 0x6ff0ff, 1);
        c.stroke(line(centre + Point{-1.5, 0.5}, centre + Point{1.2, -2.8}), 1.5, kWhite);
    }
}

void drawFringe(Canvas& c) {
    const Path fringe =
        "M-16 20Q-24 8-23-3L-31 2L-31 14Q-41 2-38-16C-34-46 12-52 32-33Q40-26 46-27Q44-21 39-19Q42-6 35 6Q35-10 27-19"
        "Q24-12 15-8Q19-15 17-21Q6-13-7-13L-4-18Q-10-15-13-12Q-18 2-16 20Z";
    c.cel(fringe, kHair, kLocks, [&] {
        // The lower edge repeats the fringe's own points, from 27,-19 by way of 15,-8 to 17,-21,
        // so that the white fills that lock to its tip. Change both paths together.
        c.fill("M20-36Q32-26 27-19Q24-12 15-8Q19-15 17-21Q20-28 14-35Z", kStreak);
        c.brush({{-32, -8}, {-27, -19}, {-15, -23}, {4, -26}}, 4, kHairLight);
        c.brush({{-22, -34}, {-12, -40}, {0, -42}}, 3, kHairLight);
        c.brush({{-4, -18}, {6, -23}, {11, -29}}, 1.5, kHairShadow);
        c.brush({{-20, 2}, {-20, -10}, {-13, -19}}, 1.5, kHairShadow);
    });
}

void drawSmirk(Canvas& c) {
    c.fill("M7 19.5Q13 19.5 16 18.6L18 19.4L20 18.6L23 20Q21 26 16 26Q10 25.5 7 19.5Z", kLips);
    // Parts the lips, so it has to follow their fill.
    c.brush({{4.5, 18}, {10, 21}, {17, 22}, {24, 20}}, 1.9);
    c.fill(ellipse({16.5, 24}, 2.4, 0.8), kWhite.alpha(0.6));
}

void drawFace(Canvas& c, Mood mood) {
    // Comes first because the fringe, drawn later, has to cover its right-hand part.
    c.cel(ellipse({-39, -4}, 6, 9, 0), kTeal, {.ink = 2.4});
    const Path skull = "M-31-10C-31-42 32-42 33-12Q32-3 34 6Q34 17 26 26Q20 34 13 33Q-4 31-16 23Q-30 14-31-10Z";
    c.cel(skull, kSkin, {.ink = 3, .shade = 2.6, .light = 0, .shadeColour = kSkinShadow}, [&] {
        // Shades the brow and temple below the hair. The fringe goes on afterwards, so only the
        // jagged lower edge of this shape stays in view.
        c.fill("M-30-30H36V-8L27-14L14-4V-15Q2-9-10-8L-12 20H-30Z", kSkinShadow.alpha(0.6));
        c.glow({-2, 14}, 11, Colour(0xff6f7a, 0.45));
        c.glow({30, 13}, 7, Colour(0xff6f7a, 0.45));
        c.brush({{-9, 10}, {-3, 12}, {4, 12}}, 2.6, kTeal);
        c.brush({{-8, 14.5}, {-4, 16}, {1, 16}}, 2.4, kTeal);
        drawFlush(c, mood);
    });
    drawEar(c, {-25, 7}, 15, kSkin);
    // The ring is stroked twice on the same circle: 4.6 wide for the outline, then 2 wide in
    // brass, which leaves 1.3 of outline on either side.
    c.stroke(circle({-25, 19}, 4.6), 4.6);
    c.stroke(circle({-25, 19}, 4.6), 2, kBrass);
    drawFringe(c);
    drawGoggles(c);
    drawEye(c, {{1, 1}, {8.2, 7.8}, 1, 0x35c46a, 0x8a1830, 2.6, 5}, mood);
    drawEye(c, {{25, 1}, {5.8, 7.3}, -1, 0x35c46a, 0x8a1830, 2.4, 4.5}, mood);
    c.brush({{17.5, 8}, {20.5, 12.5}, {16.5, 14.5}}, 1.9, kSkinShadow.darker(0.45));
    // Only the normal mood has a mouth of her own. Any other goes to the shared strained mouth,
    // which is given her lip colour to match.
    if (mood == Mood::kNormal) {
        drawSmirk(c);
    } else {
        drawStrainedMouth(c, {5, 18.5, 18, 9}, mood, kLips);
    }
}

// A little small and high on its joint, which leaves room for a neck and longer legs.
void drawHead(Canvas& c, Mood mood) {
    // Moves the whole face at once: the chin, at y = 33 in drawFace, ends up near 33 * 0.94 - 5 =
    // 26. The ponytail has its own callback and is not moved by this.
    c.with({.at = {1, -5}, .scale = 0.94}, [&] { drawFace(c, mood); });
}

void drawPonytail(Canvas& c) {
    const Path tail =
        "M-26 10H-36C-50 0-72 2-76 24Q-78 36-85 41Q-79 43-74 39Q-74 54-83 63Q-72 63-66 55Q-64 68-69 79Q-52 72-49 56"
        "Q-45 60-41 61Q-47 46-46 34Q-45 24-36 22H-26Q-19 16-26 10Z";
    c.cel(tail, kHair, kLocks, [&] {
        // The brass is clear at y = 36, half strength at 55 and full from 74 down, which makes the
        // tip burn. paint() takes no shape, so this relies on cel() keeping its callback inside
        // the tail.
        c.paint(linear({0, 36}, {0, 74}, kBrass.alpha(0), kBrass));
        c.brush({{-48, 10}, {-63, 11}, {-70, 24}, {-73, 35}}, 4, kHairLight);
        c.brush({{-46, 14}, {-58, 20}, {-62, 38}, {-66, 55}}, 1.7, kHairShadow);
        c.brush({{-52, 26}, {-54, 44}, {-56, 62}}, 1.7, kHairShadow);
    });
}

void drawTrunk(Canvas& c) {
    // The trunk is built from the back: neck, bare waist, top, belt, buckle, pouch. The top hides
    // the upper edge of the waist and the belt crosses its lower one.
    c.cel(capsule({25, -76}, {26, -62}, 6, 6.5), kSkinShadow, {.ink = 2.4, .light = 0});
    c.cel("M18-52H39Q37-45 40-38H17Q20-45 18-52Z", kSkin, {.ink = 2.5, .shadeColour = kSkinShadow});
    c.cel("M13-65Q17-69 21-68Q27-61 33-68Q40-66 42-60Q47-54 40-48Q28-45 17-48Q12-56 13-65Z", kTeal, {.ink = 2.6}, [&] {
        c.fill(starShape({33, -55}, 5, 5, 2.2), kStreak);
    });
    c.cel(brushStroke({{15, -41}, {28, -39.5}, {42, -40}}, 5, 1, 1), 0x9a5a30, {.ink = 2});
    c.cel(box({31, -43, 7, 6.5}, 1.5), kBrass, {.ink = 1.3});
    c.cel(box({13, -42, 9, 10}, 2.5), 0xc47a2c, {.ink = 1.8}, [&] { c.stroke("M13-38.5h9", 1.1); });
}

void drawBoot(Canvas& c, double shadow) {
    c.cel("M-6-4H5L5 2Q13 3 14 8V10H-6Q-7 3-6-4Z", Colour(0xb0408f).darker(shadow), {.ink = 2.5}, [&] {
        c.stroke("M-7 1.5H5", 1.8, kBrass.darker(shadow));
        c.flat("M-9 8H16V12H-9Z", kStreak.darker(shadow), 0.7);
    });
}

}  // namespace

const Character& vuzoda() {
    // Static, so the returned reference stays valid for the whole run. The hairRoot lies inside
    // the thick end of the tail, and the hips sit midway along the lower edge of the waist, so
    // both must follow if those paths move.
    static constexpr Character kCharacter{
        .who = kVuzoda,
        .head = drawHead,
        .hair = drawPonytail,
        .hairRoot = {-32, 15},
        .trunk = drawTrunk,
        .arms = {.skin = kSkin, .sleeve = kClear, .glove = kLeather, .girth = 5.4, .fistScale = 0.76},
        .legs = {.hips = {28, -38},
                 .hipWidth = 11,
                 .boneLength = 13,
                 .girth = 6.6,
                 .stride = 10,
                 .trousers = 0x6a62a6,
                 .boot = drawBoot},
        .lyingHeight = 22};
    return kCharacter;
}

}  // namespace art::heroes
