// The brute: a flayed red giant with a plate bolted to his skull, a cleaver in his back and a tree trunk full of
// spikes.
#include "bosses/Anatomy.h"
#include "bosses/Portraits.h"
#include "bosses/Puppet.h"

namespace art::bosses {
namespace {

// Draws the brute as separate pictures (legs, body, two arms, head) and files them as parts of one
// atlas. The draw functions lay shapes from back to front, so the order of their calls decides
// what hides what. brute() bundles them into a Puppet; addBrute adds that puppet's parts and then
// the extra frames: the bloodied club arm, the stamp and the walk. The body and limbs share one
// set of coordinates, with y growing downward, while boots, fists and the club are drawn about an
// origin of their own and placed by their callers.
constexpr Colour kSkin = 0xd2694e;
constexpr Colour kGraft = 0x9fa486;
constexpr Colour kDenim = 0x3f5f96;
constexpr Colour kLeather = 0x5d3a2c;
constexpr Colour kWood = 0xa5713f;
constexpr Colour kBrass = 0xe2b040;
constexpr Colour kEye = 0xffd21f;

// The height fits the near boot at rest: its ankle stands at y = 28 and the sole ends 19 lower, at
// 47.
constexpr Point kGround{-84, 48};
constexpr Point kClubShoulder{-154, -120};

/// The far foot rises with the club and stamps down with it. The same frames kick as he topples.
constexpr std::array<Point, 6> kStamp{{{0, 0}, {-3, -5}, {-8, -14}, {-14, -25}, {-19, -34}, {-22, -39}}};

// Drawn about the ankle, with the toes to the left. The bare toes come first, so that the torn
// front of the boot covers their roots.
void drawBoot(Canvas& c, Colour leather, Colour skin) {
    for (const Point toe : {Point{-31, 6}, {-38, 11}, {-28, 12}}) {
        c.cel(ellipse(toe, 8, 5.5), skin, kDetail);
        c.cel(horn(toe + Point{-5, 0}, toe + Point{-14, 4}, 3, 2), kBone, {.ink = 1.5});
    }
    const Path boot = blob({{-17, -14, 0.2},
                            {19, -14, 0.2},
                            {21, 2},
                            {22, 16, 0.2},
                            {-24, 16, kSharp},
                            {-20, 9, kSharp},
                            {-26, 5, kSharp},
                            {-27, -1, kSharp},
                            {-18, -5}});
    c.cel(boot, leather, kBulk, [&] { c.brush({{4, -6}, {8, 4}, {20, 6}}, 2, leather.darker(0.6)); });
    c.cel(box({-38, 14, 62, 5}, 2), leather.darker(0.6), kDetail);
}

// `step` is how far the foot has moved from `stand`; the hip stays put and the knee is worked out
// from both ends. `shade` darkens skin, denim and leather together, which sets the far leg back.
void drawLeg(Canvas& c, Point hip, Point stand, Point step, double shade) {
    const Point ankle = stand + step;
    // A lifted foot has a negative step.y, which pushes the knee to the left and up. For the far
    // leg it lies near {-124, -3} at rest and near {-155, -29} with the last step of kStamp, {-22,
    // -39}.
    const Point knee = lerp(hip, ankle, 0.52) + Point{-10 + step.y * 0.5, step.y * 0.15};
    const Colour skin = kSkin.darker(shade);
    const Colour denim = kDenim.darker(shade);
    c.cel(capsule(knee, ankle, 20, 15), skin, kBulk);
    // The boot tips with the height of the step: 39 up turns it by 17.55 degrees.
    c.with({.at = ankle, .rotate = -step.y * 0.45}, [&] { drawBoot(c, kLeather.darker(shade), skin); });

    const Point hem = lerp(knee, ankle, 0.22);
    // The edge climbs from the left of the hem over the knee and down to the right, so the torn
    // side, which runs from the last point back to the first, falls across the shin. The fixed
    // seed keeps the same tear from frame to frame.
    const Path cuff =
        tornCloth({hem + Point{-23, 2}, knee + Point{-20, -12}, knee + Point{22, -12}, hem + Point{24, 0}}, 4, 11, 3);
    // Thigh and cuff are joined into one path, so no ink line parts them at the knee.
    c.cel(capsule(hip, knee + Point{0, -4}, 31, 24) + cuff, denim, kBulk, [&] {
        c.brush({knee + Point{4, -2}, knee + Point{14, -6}, knee + Point{24, -4}}, 2.5, denim.darker(0.7));
        // A hole in the denim shows the skin, with a few pale threads left across it. Its tilt
        // comes from the shade so that the legs differ: 8.2 degrees on the far one (0.18) and -8
        // on the near one (0).
        c.with({.at = knee + Point{-10, -3}, .rotate = 90 * shade - 8}, [&] {
            c.flat(blob({{-14, 1, kSharp}, {-4, -6}, {2, -3, kSharp}, {13, -4, kSharp}, {3, 5}, {-5, 3, kSharp}}), skin,
                   1.6);
            for (const int x : {-5, 2}) c.stroke(line({x, -6}, {x + 1, 5}), 1.2, denim.lighter(0.6));
        });
    });
}

// The far leg goes first, so the near one overlaps it where they meet at the hips.
void drawLegs(Canvas& c, Stance stance) {
    drawLeg(c, {-106, -36}, {-122, 27}, stance.farFoot, 0.18);
    drawLeg(c, {-60, -36}, {-44, 28}, stance.nearFoot, 0);
}

void drawCleaver(Canvas& c) {
    // The whole weapon is laid out upright and then leaned over by this one turn, so its measures
    // stay square to each other.
    c.with({.at = {-50, -196}, .rotate = -28}, [&] {
        c.cel(capsule({20, -24}, {58, -24}, 5, 6.5), kWood.darker());
        for (const int x : {36, 50}) drawRivet(c, {x, -24});
        c.cel(polygon({{-26, -31}, {26, -31}, {26, 20}, {-26, 20}}, 3), kIron.lighter(0.45), {}, [&] {
            c.flat(circle({-15, -21}, 2.5), kInk, 1);
            c.fill(splat({0, 8}, 26, 9, 2), kBlood);
        });
    });
}

void drawRibWound(Canvas& c) {
    const Path wound =
        blob({{-76, -84, kSharp}, {-58, -88}, {-38, -92, kSharp}, {-40, -72}, {-54, -58, kSharp}, {-70, -66}});
    c.flat(wound, kGullet, 2.4, kRawFlesh);
    // The ribs run from x = -78 to -36, a little past the wound's corners at -76 and -38. The clip
    // cuts them off at the rim, so they seem to go on under the flesh.
    c.clip(wound, [&] {
        for (const int y : {-82, -72, -62})
            c.cel(limb({{-78, y + 3, 2.5}, {-58, y + 2, 3}, {-36, y - 6, 3}}), kBone, {.ink = 1});
    });
}

void drawChest(Canvas& c) {
    // The graft reaches x = -180, beyond the torso's leftmost knot at -171, so no strip of the
    // other skin is left along that side.
    c.fill(blob({{-180, -140}, {-130, -130}, {-122, -92}, {-150, -86}, {-180, -96}}), kGraft);
    c.brush({{-116, -112}, {-96, -116}, {-72, -114}}, 9, kSkin.lighter());
    drawCrease(c, {{-172, -108}, {-154, -88}, {-124, -92}}, kSkin, 3.6);
    drawCrease(c, {{-122, -94}, {-98, -84}, {-70, -92}, {-56, -112}}, kSkin, 3.6);
    // Two rows of belly muscle, each split in the middle: the left creases end at x = -120 and the
    // right ones start at -116, which leaves room for the stitched seam between them.
    for (const int y : {-70, -55}) {
        drawCrease(c, {{-146, y - 3}, {-134, y + 1}, {-120, y - 1}}, kSkin, 2.4);
        drawCrease(c, {{-116, y - 1}, {-102, y + 2}, {-86, y - 3}}, kSkin, 2.4);
    }
    drawStitches(c, {{-126, -124}, {-122, -92}, {-118, -66}, {-114, -40}}, 8);
    drawRibWound(c);
    drawBlotches(c, {-70, -196, 50, 30}, 7, kSkin.darker());
}

void drawBelt(Canvas& c) {
    c.cel(blob({{-142, -48, 0.2}, {-90, -40}, {-28, -50, 0.2}, {-27, -31, 0.2}, {-90, -20}, {-141, -29, 0.2}}),
          kLeather);
    for (const Point stud : {Point{-82, -30}, {-64, -32}, {-46, -36}}) drawRivet(c, stud);
    c.at({-116, -33}, [&] {
        // Circle and box make one outline, a skull for a buckle; the ellipses are its eyes and the
        // short strokes part its teeth.
        c.cel(circle({0, -2}, 14) + box({-8, 4, 16, 13}, 3), kBrass, {.ink = 2.6});
        for (const int x : {-6, 5}) c.fill(ellipse({x, 0}, 3.8, 4.4), kInk);
        for (const int x : {-3, 2}) c.stroke(line({x, 11}, {x, 16}), 1.6);
    });
}

void drawBody(Canvas& c) {
    // The cleaver comes before the torso, which then covers the lower part of the blade and makes
    // it look sunk into the back.
    drawCleaver(c);
    const Path torso = blob({{-142, -172},
                             {-104, -198},
                             {-62, -202},
                             {-22, -178},
                             {-6, -138},
                             {-16, -92},
                             {-32, -58},
                             {-32, -34, 0.3},
                             {-90, -26},
                             {-138, -34, 0.3},
                             {-144, -62},
                             {-154, -86, 0.2},
                             {-171, -106},
                             {-170, -142}});
    c.cel(torso, kSkin, kBulk, [&] { drawChest(c); });
    // The belt comes last and hides the torso's lower edge, whose knots lie between y = -34 and
    // -26.
    drawBelt(c);
}

/// Hangs from a wrist at the origin, knuckles down.
void drawFist(Canvas& c, Colour skin) {
    c.cel(blob({{-19, -4}, {20, -4}, {29, 16}, {24, 36}, {-20, 36}, {-27, 16}}), skin, kBulk);
    // Counting down draws the fingers from right to left, so each one overlaps its right-hand
    // neighbour. They stand 13.5 apart but are about 15 wide, which leaves no gap. The second term
    // bows the row: the knuckles sit at y = 23.6, 25.6, 26.4 and 24.4 for i = 3 to 0.
    for (int i = 3; i >= 0; --i) {
        const Point knuckle{13.5 * i - 19, 27 - std::abs(i - 1.3) * 2};
        c.cel(capsule(knuckle, knuckle + Point{-2, 13}, 7.5, 7), skin, {.ink = 2.4});
    }
    c.cel(limb({{-18, 6, 8}, {-29, 17, 7.5}, {-25, 29, 6.5}}), skin, {.ink = 2.6});
}

void drawPauldron(Canvas& c) {
    // The spikes are drawn before the plates, which cover their roots; the darker lower plate then
    // goes under the upper one.
    for (const auto& [base, tip] :
         {std::pair<Point, Point>{{-34, -168}, {-28, -204}}, {{-12, -162}, {12, -192}}, {{2, -142}, {36, -156}}}) {
        c.cel(horn(base, tip, 8.5, 3), kBone);
    }
    c.cel(blob({{-56, -128, kSharp}, {-20, -150}, {9, -134}, {14, -112, kSharp}, {-22, -114}}), kIron.darker());
    c.cel(blob({{-67, -138, kSharp}, {-56, -165}, {-28, -173}, {0, -158}, {10, -128, kSharp}, {-28, -127}}), kIron,
          kBulk, [&] {
              c.fill(blob({{-14, -162}, {2, -150}, {-4, -140}, {-12, -148}, {-22, -152}}), Colour(0xa85a30, 0.8));
              c.brush({{-46, -160}, {-40, -150}, {-41, -144}}, 2);
          });
    for (const Point rivet : {Point{-56, -141}, {-37, -135}, {-17, -133}, {1, -134}}) drawRivet(c, rivet);
}

void drawFreeArm(Canvas& c) {
    const Path upper =
        blob({{-60, -146}, {-20, -158}, {10, -124}, {24, -92}, {16, -68}, {-14, -74}, {-42, -92}, {-52, -114, 0.3}});
    const Path forearm =
        blob({{-14, -84}, {10, -96}, {32, -84, 0.5}, {38, -58}, {24, -22, 0.3}, {-14, -24, 0.3}, {-24, -58}});
    c.cel(upper + forearm, kSkin, kBulk, [&] {
        drawCrease(c, {{-22, -116}, {-10, -102}, {-8, -88}}, kSkin, 2.6);
        drawCrease(c, {{-18, -75}, {-6, -84}, {12, -84}}, kSkin);
    });
    // The forearm is painted again in the graft's colour, cut off along a slanted line and without
    // ink, so the outline from the first pass is not doubled. The stitches below follow the same
    // slant, so move the polygon's top edge and the seam together.
    c.clip(polygon({{-30, -60}, {6, -62}, {44, -74}, {44, -10}, {-30, -10}}), [&] {
        c.cel(forearm, kGraft, {.ink = 0}, [&] { drawCrease(c, {{14, -56}, {14, -44}, {10, -32}}, kGraft, 2.2); });
    });
    drawStitches(c, {{-24, -60}, {6, -62}, {37, -72}}, 6);
    // The fist hides the open end of the forearm, the shackle then hides the joint at the wrist,
    // and the pauldron covers the shoulder.
    c.with({.at = {4, -22}, .rotate = 8}, [&] { drawFist(c, kGraft); });
    drawShackle(c, {5, -27}, 6, 25, 3);
    drawPauldron(c);
}

/// Points left from the grip at the origin.
void drawClub(Canvas& c, bool isBloody) {
    // Each entry is a root on the trunk's rim and a sideways lean. The sign of y picks the
    // direction: {-146, -26, -10} points up to {-156, -52}, and {-134, 18, -6} points down to
    // {-140, 38}. The trunk is drawn afterwards and covers the roots.
    for (const auto& [x, y, lean] :
         {std::array{-82, -17, 6}, {-114, -24, 2}, {-146, -26, -10}, {-98, 14, 2}, {-134, 18, -6}}) {
        c.cel(horn({x, y}, {x + lean, y + (y < 0 ? -26 : 20)}, 7), kIron.lighter(), kDetail);
    }
    c.cel(horn({-158, -2}, {-184, -6}, 8), kIron.lighter(), kDetail);
    const Path trunk = blob({{38, -10},
                             {24, -8},
                             {-26, -10},
                             {-74, -21},
                             {-128, -31},
                             {-156, -26},
                             {-166, -2},
                             {-156, 23},
                             {-126, 28},
                             {-74, 19},
                             {-26, 10},
                             {24, 8},
                             {38, 11},
                             {44, 0}});
    c.cel(trunk, kWood, kBulk, [&] {
        // The lines of grain start close together at the grip, at 0.3 of their height, and spread
        // as the trunk thickens.
        for (const int y : {-14, -2, 11})
            c.brush({{-34, y * 0.3}, {-90, y - 1}, {-124, y * 1.2 + 2}, {-160, y * 1.1}}, 2.2, kWood.darker(0.6));
        // Strips 7 wide at steps of 8 leave a sliver of wood between the turns of the wrapping.
        // They stretch 14 to either side of the axis, more than the grip's own thickness, so they
        // go right round it.
        for (int x = -36; x < 30; x += 8)
            c.flat(polygon({{x, -14}, {x + 7, -14}, {x + 3, 14}, {x - 4, 14}}), 0xd8c8a2, 1);
        if (isBloody) c.fill(splat({-142, 14}, 52, 11, 5), kBlood);
    });
    // `reach` is half the trunk's thickness at that place, to match its knots near x = -74 and
    // -128. If the trunk changes shape, these numbers must follow. The rivets are placed as shares
    // of it, so they stay on the band.
    for (const auto& [x, reach] : {std::pair{-70, 21}, {-128, 31}}) {
        c.cel(blob({{x - 5, -reach - 1, 0.2},
                    {x + 7, -reach, 0.2},
                    {x + 3, 0},
                    {x + 7, reach - 2, 0.2},
                    {x - 5, reach - 1, 0.2},
                    {x - 9, 0}}),
              kIron, kDetail);
        for (const double y : {-0.55, 0.5}) drawRivet(c, {x - 2, y * reach});
    }
    for (const Point stud : {Point{-100, -2}, {-150, 0}})
        c.cel(horn(stud, stud + Point{-9, -11}, 6), kIron.lighter(), kDetail);
    // The drips hang below the trunk's lower edge, so they are drawn after it and outside its
    // shape.
    if (isBloody) c.flat(drip({-148, 24}, 12, 3) + drip({-114, 25}, 9, 2.5), kBlood, 1.6);
}

// Laid out as it strikes, with the club flat over all the ground that it hurts, then turned back to rest.
void drawClubArm(Canvas& c, bool isBloody) {
    const Colour skin = kSkin.darker(0.12);
    // The angle is read from the last attack frame of the game's own pose table, so a change there
    // reaches this picture too. The index needs a count of at least one.
    const double strike =
        BossPoses::bossAttackFrameHandBack[kBrute][BossPoses::bossAttackFrameCount[kBrute] - 1].rotation;
    // Turning the finished part by `strike` about the same shoulder cancels this turn and brings
    // back the layout below exactly.
    c.with({.rotate = -strike, .pivot = kClubShoulder}, [&] {
        const Path upper = blob({{-130, -140},
                                 {-162, -152},
                                 {-188, -130},
                                 {-190, -106, 0.3},
                                 {-200, -84},
                                 {-190, -56},
                                 {-160, -56},
                                 {-142, -86}});
        const Path forearm =
            blob({{-190, -72}, {-166, -70}, {-158, -50}, {-184, -8, 0.3}, {-216, -20, 0.3}, {-211, -52}});
        c.cel(upper + forearm, skin, kBulk, [&] {
            drawCrease(c, {{-190, -108}, {-174, -98}, {-154, -102}}, skin);
            drawCrease(c, {{-200, -69}, {-188, -68}, {-174, -74}}, skin);
            drawCrease(c, {{-186, -56}, {-190, -42}, {-198, -30}}, skin, 2.4);
            drawStitches(c, {{-176, -144}, {-170, -128}, {-174, -112}}, 3);
        });
        // The club goes under the fist, whose knuckles land close to the club's axis at y = 12, so
        // the fingers close over the grip. The cuff then covers the wrist; its zero links leave it
        // without a chain.
        c.with({.at = {-208, 12}, .rotate = -2}, [&] { drawClub(c, isBloody); });
        c.with({.at = {-201, -14}, .rotate = 12, .scale = 0.92}, [&] { drawFist(c, skin); });
        drawShackle(c, {-199, -19}, 20, 22, 0);
    });
}

void drawSkullPlate(Canvas& c) {
    c.cel(horn({24, -46}, {52, -74}, 9, 10), kBone);
    c.cel(blob({{-38, -36, kSharp},
                {-28, -56},
                {0, -65},
                {30, -55},
                {45, -26, kSharp},
                {24, -28, kSharp},
                {12, -40, kSharp},
                {-14, -40}}),
          kIron, {}, [&] {
              c.brush({{-6, -66}, {-8, -52}, {-12, -40}}, 2.4);
          });
    for (const Point rivet : {Point{-26, -44}, {2, -47}, {20, -43}, {33, -34}}) drawRivet(c, rivet);
}

void drawGlare(Canvas& c) {
    // A dark hollow lies under both eyes, and the brow comes after them to cut across their upper
    // lids. Its dip to y = -11 between them gives the scowl.
    c.fill(blob({{-44, -24}, {-16, -16}, {24, -26}, {22, -4}, {2, 0}, {-16, -6}, {-38, -2}}), kSkin.darker(0.6));
    drawGlowingEye(c, blob({{-39, -19, kSharp}, {-22, -10, kSharp}, {-33, -6}}), {-32, -11}, kEye);
    drawGlowingEye(c, blob({{-7, -10, kSharp}, {19, -21, kSharp}, {15, -7}, {4, -4}}), {5, -10}, kEye);
    const Path brow =
        blob({{-48, -30}, {-36, -32}, {-16, -22, 0.3}, {10, -33}, {26, -32}, {24, -24}, {-14, -11, 0.3}, {-44, -22}});
    c.cel(brow, kSkin, {.ink = 2.4, .shade = 3});
    c.cel(blob({{-18, -11}, {-8, -3}, {-3, 6}, {-18, 9}, {-32, 6}, {-27, -3}}), kSkin, {.ink = 2});
    for (const int x : {-25, -13}) c.fill(ellipse({x, 3}, 2.8, 3.8), kInk);
}

void drawJaw(Canvas& c) {
    // Lower teeth and tusks are rooted slightly below the jaw's upper edge: the gum runs through y
    // = 37, 40 and 35, the jaw's rim through 36, 39 and 33. The jaw, drawn next, therefore hides
    // the roots.
    drawTeeth(c, {{-42, 37}, {-18, 40}, {8, 35}}, 5, -14);
    c.cel(horn({-48, 36}, {-58, -4}, 7.5, -9), kBone, {.ink = 2.4});
    c.cel(horn({14, 34}, {18, -2}, 8.5, 9), kBone, {.ink = 2.4});
    const Path jaw = blob({{-59, 31, 0.4},
                           {-42, 36},
                           {-16, 39},
                           {16, 33},
                           {30, 14},
                           {42, 6, 0.3},
                           {46, 34},
                           {26, 58},
                           {-16, 67},
                           {-50, 59}});
    c.cel(jaw, kSkin, kBulk, [&] {
        drawCrease(c, {{-50, 43}, {-18, 48}, {14, 42}}, kSkin, 2.2);
        drawStitches(c, {{38, 16}, {30, 38}, {20, 58}}, 4);
        c.brush({{-28, 55}, {-27, 61}, {-28, 67}}, 2.4);
    });
    c.flat(drip({-4, 39}, 20, 3), kBlood, 1.4);
}

void drawBruteHead(Canvas& c) {
    c.cel(horn({-26, -48}, {-50, -72}, 8, -9), kBone.darker(0.12));
    c.cel(blob({{-43, -16}, {-35, -46}, {-2, -61}, {30, -50}, {43, -20}, {42, 20}, {10, 44}, {-40, 34}, {-46, 8}}),
          kSkin, kBulk);
    c.cel(blob({{38, -14}, {50, -22}, {56, -10}, {50, 6}, {39, 6}}), kSkin, {.ink = 2.6}, [&] {
        c.brush({{50, -14}, {45, -8}, {46, 0}}, 3);
    });
    // The gullet is painted lower than it will show; the jaw, called last, covers its bottom and
    // leaves the open mouth between the two rows of teeth.
    c.flat(blob({{-46, 15, 0.3}, {-18, 14}, {10, 12}, {28, 6, 0.3}, {24, 36}, {-16, 46}, {-48, 38}}), kGullet, 2.4);
    drawTeeth(c, {{-42, 15}, {-18, 15}, {10, 12}}, 6, 12);
    drawSkullPlate(c);
    drawGlare(c);
    drawJaw(c);
}

void addBrute(Catalogue& catalogue) {
    const std::string atlas = "fight_boss_0";
    const Puppet puppet = brute();
    puppet.addParts(catalogue, atlas);
    // The same arm with blood on the club, given the number 1; the clean one belongs to the
    // puppet.
    puppet.addPart(catalogue, atlas, "handback", 1, puppet.rig().handBack, [](Canvas& c) { drawClubArm(c, true); });
    // Starts at 1 because kStamp[0] is a zero step, the stance that the puppet's own legs have.
    // `i` is captured by value, so a drawing that outlives this turn of the loop keeps its pose.
    for (int i = 1; i < std::ssize(kStamp); ++i) {
        puppet.addPart(catalogue, atlas, "leg", i, puppet.rig().leg,
                       [=](Canvas& c) { drawLegs(c, {.farFoot = kStamp[i]}); });
    }
    // The walk uses the rig's leg slot, just as the stamp does, so both sets are laid out alike.
    for (int i = 0; i < BossPoses::kWalkPoses; ++i) {
        puppet.addPart(catalogue, atlas, "walk", i, puppet.rig().leg,
                       [=](Canvas& c) { drawLegs(c, walkStance(i, 15)); });
    }
}

// Nothing else here calls addBrute; this object passes it on under the subject's name.
const Subject kSubject("boss-brute", addBrute);

}  // namespace

Puppet brute() {
    return {.type = kBrute,
            .ground = kGround,
            .legs = [](Canvas& c) { drawLegs(c, {}); },
            .body = drawBody,
            .handFront = drawFreeArm,
            .handBack = [](Canvas& c) { drawClubArm(c, false); },
            .head = drawBruteHead};
}

}  // namespace art::bosses
