// The punk: wiry and long in the leg, with a mohawk, a lolling tongue and a chest worn down to the ribs.

#include "walkers/Character.h"
#include "walkers/Gore.h"

namespace art::walkers {
namespace {

constexpr Colour kSkin = 0x8fd0d2;
constexpr Colour kMohawk = 0xff3d9a;
constexpr Colour kLeather = 0x453a5e;
constexpr Colour kStud = 0xe6edf5;
constexpr Colour kGold = 0xffcf3a;

// The outline runs from the inner point at angle -128 over the spikes and notches, then back along
// the inner edge. Both drawHead and the character's headgear slot use this function, so a change
// here shows in both.
void drawMohawk(Canvas& c) {
    constexpr int kSpikes = 6;
    constexpr Point kCrown{2, -8};
    std::vector<Point> outline{kCrown + polar(26, -128)};
    for (int spike = 0; spike < kSpikes; ++spike) {
        const double angle = -116 + 23 * spike;
        // Tips stand 23 degrees apart and the third is the longest: spike 2 reaches 74 at angle
        // -70, while spike 5 reaches only 65 at angle -1.
        outline.push_back(kCrown + polar(74 - 3 * std::abs(spike - 2), angle));
        // Each notch lies 12 degrees past its tip, about halfway to the next. The last one drops
        // to 33 instead of 47, so that the outline meets the inner edge at 30 without a step.
        outline.push_back(kCrown + polar(spike + 1 < kSpikes ? 47 : 33, angle + 12));
    }
    for (const double angle : {-20, -55, -90}) outline.push_back(kCrown + polar(30, angle));
    c.cel(polygon(outline, 1), kMohawk, {.shade = 4}, [&] {
        // The gold starts at 0.62 of 74, about 46, which is just inside the notches at 47, so it
        // colours the spikes and leaves the base pink.
        c.paint(radial(kCrown, 74, {{0.62, kGold.alpha(0)}, {0.95, kGold}}));
        for (int spike = 0; spike < kSpikes; ++spike) {
            // This must stay the same formula as in the outline loop, or the dark strokes no
            // longer run up the middle of the spikes.
            const double angle = -116 + 23 * spike;
            c.brush({kCrown + polar(32, angle), kCrown + polar(56, angle)}, 2, kMohawk.darker(0.45));
        }
    });
}

void drawTongue(Canvas& c, const Face& face) {
    // The jaw moves only the tip, so the root stays fixed in the mouth while the tongue hangs
    // lower as the mouth opens.
    const double loll = face.jaw();
    c.cel(limb({{-10, 27, 4}, {-23, 28, 5.5}, {-31, 37 + loll, 5}}), 0xe8628a, {.ink = 2});
    c.brush({{-15, 27}, {-24, 29}, {-29, 35 + loll}}, 1.4, kFlesh);
}

void drawHead(Canvas& c, const Face& face) {
    const double jaw = face.jaw();
    // Only the two chin points take the jaw offset. The rest of the skull stays still, which keeps
    // the eyes, ear and horns in place in every mood.
    const Path skull = blob({{0, -41},
                             {28, -32},
                             {36, -4},
                             {27, 20},
                             {10, 37 + jaw},
                             {-12, 44 + jaw, 0.7},
                             {-26, 30},
                             {-33, 6},
                             {-31, -26}});
    c.cel(skull, face.skin, {.ink = 3.2}, [&] {
        c.fill(ellipse({20, -24}, 20, 16, 30), face.skin.darker(0.5).alpha(0.3));
        drawStitches(c, {14, -28}, {30, -14}, 3);
        c.brush({{27, 8}, {20, 13}, {18, 23}}, 2, face.skin.darker(0.55));
    });
    // This horn is drawn before the mohawk and the other one last of all, so the hair overlaps the
    // first and the second overlaps the head.
    drawHorn(c, face, {-22, -28}, {-35, -44}, {-36, -70}, 7);
    drawMohawk(c);
    drawEar(c, face, {35, 2}, 8);
    for (const Point ring : {Point{37, 13}, {43, 5}}) {
        // The wider stroke goes first: 4 under 1.8 leaves a border of 1.1 on either side of the
        // gold.
        c.stroke(circle(ring, 3.6), 4);
        c.stroke(circle(ring, 3.6), 1.8, kGold);
    }
    drawMouth(c, face,
              {.left = {-24, 18},
               .right = {14, 13},
               .depth = 19,
               .upperTeeth = {0.16, 0.36, 0.56, 0.76, 0.93},
               .lowerTeeth = {0.62}});
    // The tongue has to follow the mouth, or the teeth and lips would cover it.
    drawTongue(c, face);
    drawEyes(c, face, {.centre = {-23, -9}, .radius = 11, .gaze = {-0.2, -0.15}},
             {.centre = {5, -7}, .radius = 9, .gaze = {-0.4, 0.2}, .lid = 0.25, .frown = 24}, kMohawk);
    c.fill(ellipse({-14, 7}, 2, 3.6, 15) + ellipse({-8, 7}, 2.2, 3.8, -15), kInk);
    drawHorn(c, face, {24, -22}, {50, -32}, {60, -64}, 10);
}

void drawStuds(Canvas& c, Point first, Point last, int count) {
    // Spaces the studs evenly with one on each end: four of them fall at 0, 1/3, 2/3 and 1. The
    // 1.0 forces floating-point division, and count must be at least 2, since a single stud would
    // give 0/0.
    for (int stud = 0; stud < count; ++stud) c.flat(circle(lerp(first, last, stud / (count - 1.0)), 1.6), kStud, 0.7);
}

void drawTrunk(Canvas& c) {
    const Path chest = blob({{18, -82}, {40, -94}, {62, -84}, {61, -62}, {56, -42, 0.4}, {22, -42, 0.4}, {17, -62}});
    c.cel(chest, kSkin, {}, [&] { drawRibWound(c, {29, -63}, 19, 24, -6); });
    const Path vest = blob(
        {{40, -94, kSharp}, {62, -90}, {66, -68}, {62, -46, kSharp}, {54, -50, kSharp}, {44, -46, kSharp}, {43, -68}});
    c.cel(vest, kLeather, {.ink = 2.6, .lightColour = 0x8b7fb0});
    drawStuds(c, {47, -52}, {46, -76}, 4);
    // The belt covers y -45 to -38 and so hides the lower edge of the chest at -42. Its studs run
    // along the middle, at -41.5.
    c.cel(box({19, -45, 40, 7}, 3), kLeather, {.ink = 2.2});
    drawStuds(c, {24, -41.5}, {54, -41.5}, 5);
}

void drawSpikedCuff(Canvas& c, const Arm& arm) {
    c.at(arm.wrist.at + Point{5, 0}, [&] {
        // The spikes have their bases at 6 above and below the centre, and the band drawn next
        // reaches 6.5, so it hides the joins.
        c.flat(polygon({{-3, -6}, {0, -13}, {3, -6}}) + polygon({{-3, 6}, {0, 13}, {3, 6}}), kStud, 1.4);
        c.cel(box({-4, -6.5, 8, 13}, 2), kLeather, {.ink = 1.7});
        drawStuds(c, {0, -2.5}, {0, 2.5}, 2);
    });
}

void drawBoot(Canvas& c) {
    const Path boot = blob({{-5, -9, kSharp}, {6, -9, kSharp}, {7, 9, 0.2}, {-16, 9, 0.3}, {-16, 1}, {-7, -1, 0.5}});
    c.cel(boot, kLeather, {.ink = 2.6, .lightColour = 0x8b7fb0}, [&] {
        c.stroke(Path("M-6-6h5M-6-3h5M-7 0h5"), 1.3, kGold);
        // The sole spans x -22 to 12, wider than the boot's -16 to 7, so the strip reaches both
        // edges.
        c.fill(box({-22, 6, 34, 4}), 0xd9c9a0);
    });
}

}  // namespace

// The fields must keep the order in which Character declares them, as designated initialisers
// require. The extent runs from y -204 down to 0, and the overlays size their effects by it. The
// highest mohawk tip comes to about -120 - 8 - 71 = -199, so a taller one would need a larger
// extent.
Character punk() {
    return {.skin = kSkin,
            .headCentre = {26, -120},
            .neck = {40, -92},
            .extent = {-46, -204, 142, 204},
            .girth = 23,
            .fall = Fall::kOnFace,
            .head = drawHead,
            .headgear = drawMohawk,
            .trunk = drawTrunk,
            .frontArm = {.shoulder = {-2, -4, 6.5},
                         .elbow = {-15, 15, 4.8},
                         .wrist = {-44, 17, 4.4},
                         .trimming = drawSpikedCuff},
            .backArm = {.shoulder = {8, 5, 5.5},
                        .elbow = {-14, 12, 4.6},
                        .wrist = {-38, 8, 4.4},
                        .trimming = drawSpikedCuff},
            .legs = {.hip = {38, -41},
                     .hipWidth = 12,
                     .stride = 17,
                     .thigh = 7,
                     .shin = 4,
                     .trousers = 0xd6333f,
                     .trouserLength = 1.25,
                     .shoe = drawBoot}};
}

}  // namespace art::walkers
