// The butcher: all jowls and belly, with a cleaver, and sausages where his insides should be.

#include "walkers/Character.h"
#include "walkers/Gore.h"

namespace art::walkers {
namespace {

constexpr Colour kSkin = 0xcdc868;
constexpr Colour kShirt = 0xd8452f;
// Colours the cap and the apron's string as well as the apron, so all three change together.
constexpr Colour kApron = 0xf5eedc;
constexpr Colour kSausage = 0xe9806f;
constexpr Colour kSteel = 0xc3d0dc;
constexpr Colour kMoustache = 0x4a2c2a;

// Serves `drawHead` and, by itself, the headgear, so it may rely on nothing drawn before it.
void drawCap(Canvas& c) {
    c.with({.at = {6, -38}, .rotate = 10}, [&] {
        const Path cap =
            blob({{-30, 4, kSharp}, {-31, -22, kSharp}, {-4, -20}, {26, -25, kSharp}, {29, 4, kSharp}, {0, 1}});
        c.cel(cap, kApron, {}, [&] {
            // The hatband takes the shirt's colour. It runs from -34 to 32, a little past the cap
            // on both sides, so no gap shows at the edges.
            c.stroke(Path("M-34-3q32-6 66 0"), 5, kShirt);
            c.brush({{-26, -19}, {-2, -14}, {22, -21}}, 1.8, kApron.darker(0.5));
            drawStain(c, {14, -13}, 4, 5);
        });
    });
}

void drawMoustache(Canvas& c) {
    const Path half = blob({{0, -3}, {10, -4}, {20, 1}, {28, -4, kSharp}, {22, 7}, {9, 6}, {0, 3}});
    // One half is drawn twice, the second time mirrored and squeezed to 0.9. The right half spans
    // -14 to 14 and the left -16 to about -41, shorter because the face is turned that way.
    c.cel(half.moved({-14, 9}) + half.transformed({.at = {-16, 9}, .stretch = {0.9, 1}, .flipX = true}), kMoustache,
          {.ink = 1.8});
}

void drawHead(Canvas& c, const Face& face) {
    // Lowers the three bottom knots of the skull and, by the same amount, the lower two points of
    // the jowl's crease, so the crease follows the chin when the mouth opens. A new mark on the
    // jowls needs the same offset to move with them.
    const double jaw = face.jaw();
    drawHorn(c, face, {-22, -34}, {-38, -48}, {-36, -74}, 9);
    const Path skull = blob({{0, -44},
                             {28, -35},
                             {38, -8},
                             {47, 18},
                             {36, 41 + jaw},
                             {-4, 48 + jaw},
                             {-36, 40 + jaw},
                             {-44, 17},
                             {-35, -6},
                             {-29, -33}});
    c.cel(skull, face.skin, {.ink = 3.4}, [&] {
        // A see-through darker tint for the jowls. It stays where it is whatever the jaw does.
        c.fill(ellipse({-8, 34}, 42, 22), face.skin.darker(0.5).alpha(0.22));
        c.brush({{36, 18}, {30, 33 + jaw}, {14, 41 + jaw}}, 2.2, face.skin.darker(0.6));
        drawStitches(c, {22, -28}, {30, -8}, 3);
        drawBlotches(c, face.skin, {24, 10});
    });
    drawEar(c, face, {40, -2}, 8);
    drawMouth(c, face,
              {.left = {-35, 18},
               .right = {15, 19},
               .depth = 20,
               .upperTeeth = {0.4, 0.56},
               .lowerTeeth = {0.16, 0.32, 0.62, 0.8}});
    // The moustache's colour is passed along for the eyes' hair, an argument the builder's head
    // leaves out.
    drawEyes(c, face, {.centre = {-24, -13}, .radius = 7.5, .gaze = {-0.3, 0.2}, .lid = 0.25, .frown = 18},
             {.centre = {4, -12}, .radius = 10.5, .gaze = {-0.35, 0.15}, .lid = 0.2, .frown = 16}, kMoustache);
    // Goes over the mouth and under the nose, whose lower edge at 7.5 overlaps the top of the
    // moustache at 6 and hides where the halves meet.
    drawMoustache(c);
    drawNose(c, ellipse({-16, 0}, 9.5, 7.5), face.skin.mix(0xe8705c, 0.55));
    c.fill(ellipse({-20, 1.5}, 1.6, 2.4) + ellipse({-13, 1.5}, 1.8, 2.6), kInk);
    // The cap covers the top of the skull, and the last horn is drawn after it so that it passes
    // in front.
    drawCap(c);
    drawHorn(c, face, {31, -26}, {56, -38}, {58, -74}, 11);
}

void drawSausages(Canvas& c) {
    // The wound is painted first and the sausages over it, so they seem to spill out. The last one
    // starts inside it.
    c.flat(ellipse({44, -44}, 10, 6, -15), kFlesh, 1.8);
    // Only the first pair names its type. The list takes its element type from that one, and the
    // other braces convert to it.
    for (const auto& [from, to] :
         {std::pair<Point, Point>{{66, -34}, {72, -41}}, {{50, -33}, {58, -31}}, {{43, -45}, {44, -39}}}) {
        c.cel(capsule(from, to, 4.4, 4.4), kSausage, {.ink = 1.9});
    }
}

void drawTrunk(Canvas& c) {
    const Path belly = blob({{26, -100}, {56, -114}, {86, -100}, {97, -66}, {88, -36}, {52, -27}, {16, -35}, {4, -64}});
    c.cel(belly, kShirt, {.ink = 3.4, .shadeColour = kShirt.mix(0x3a1450, 0.3)}, [&] {
        // Bare belly below the shirt. It uses `kSkin` directly, while the head uses the skin in
        // its `Face`, so a face given another skin would not change this patch.
        c.fill(ellipse({84, -34}, 26, 15, -25), kSkin);
        c.stroke(ellipse({84, -34}, 26, 15, -25), 2);
        // The apron's string: 8 of ink under 4.5 of cream, which leaves an outline of 1.75 on each
        // side.
        c.stroke(Path("M58-55q22 2 42-6"), 8, kInk);
        c.stroke(Path("M58-55q22 2 42-6"), 4.5, kApron);
        // Follows the string and covers its front end at x 58, so that it seems tied to the
        // apron's edge. The lower corners lie beyond the belly, at -10 and at y -20.
        c.flat(blob({{10, -100, kSharp}, {54, -100, kSharp}, {60, -66}, {68, -20, kSharp}, {-10, -20, kSharp}}), kApron,
               2);
        drawStain(c, {22, -66}, 10, 2);
        drawStain(c, {46, -72}, 5, 8);
        drawStain(c, {20, -42}, 4, 4);
    });
    // Called after the belly is finished, so that the apron cannot cover them.
    drawSausages(c);
}

void drawCleaver(Canvas& c) {
    c.with({.rotate = 12}, [&] {
        // The handle runs through the origin, where the hand holds it. Its left end at -18
        // disappears under the blade, which begins at about -14.
        c.cel(capsule({-18, 0}, {10, 0}, 3.6, 4), 0x8a4f2c, {.ink = 2.2});
        const Path blade = blob({{-14, -5, kSharp}, {-56, -8, 0.15}, {-57, 21, 0.15}, {-36, 23}, {-15, 20, kSharp}});
        // With the shade set to 0, the two strips below do the modelling: white along the cutting
        // edge and dark along the spine.
        c.cel(blade, kSteel, {.ink = 2.6, .shade = 0}, [&] {
            c.fill(box({-60, 14, 50, 12}), kWhite);
            c.fill(box({-60, -10, 50, 7}), kSteel.darker(0.3));
            // Follows the white strip so that the blood lies over the cutting edge.
            drawStain(c, {-38, 13}, 8, 6);
            // The hole is a dot of ink, not an opening, so nothing behind the blade shows through.
            c.fill(circle({-49, 0}, 2.6), kInk);
        });
    });
}

void drawWellington(Canvas& c) {
    const Path boot = blob({{-8, -7, kSharp}, {9, -7, kSharp}, {10, 9, 0.2}, {-17, 9, 0.3}, {-18, 2}, {-10, -1, 0.5}});
    // The sole's strip is wider than the boot, -22 to 14 against -18 to 10, so it reaches both
    // ends.
    c.cel(boot, 0x3f8a5a, {.ink = 2.7}, [&] { c.fill(box({-22, 6, 36, 4}), 0xe3c77c); });
}

}  // namespace

// Puts the parts together on a ground line at y 0: the extent runs from -204 to 0 and from -48 to
// 108 across, beyond the belly's furthest knot at 97. The sleeve repeats the trunk's shirt colour
// so that arm and body match. The girth is 42 against the builder's 30, and he falls on his rump,
// not to his knees.
Character butcher() {
    return {.skin = kSkin,
            .headCentre = {38, -129},
            .neck = {54, -110},
            .extent = {-48, -204, 156, 204},
            .girth = 42,
            .fall = Fall::kOnRump,
            .head = drawHead,
            .headgear = drawCap,
            .trunk = drawTrunk,
            .frontArm = {.shoulder = {7, 4, 11},
                         .elbow = {-2, 27, 10},
                         .wrist = {-30, 30, 7},
                         .sleeve = kShirt,
                         .sleeveLength = 0.85,
                         .held = drawCleaver},
            .backArm = {.shoulder = {9, -6, 7}, .elbow = {-8, -9, 9}, .wrist = {-24, -15, 6.4}},
            .legs = {.hip = {51, -33},
                     .hipWidth = 28,
                     .stride = 17,
                     .thigh = 12,
                     .shin = 7,
                     .trousers = 0x4d5f9e,
                     .trouserLength = 1.1,
                     .shoe = drawWellington}};
}

}  // namespace art::walkers
