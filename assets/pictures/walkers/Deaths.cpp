// A walker's ordinary death: the head goes one way and the body another.

#include <span>

#include "walkers/Frames.h"
#include "walkers/Gore.h"
#include "walkers/Portraits.h"

namespace art::walkers {
namespace {

namespace game = ghast::walker_types;

// Shared by every type's death frames, so the box must hold the body and the flying head together.
constexpr Size kDeathBox{350, 280};
constexpr double kGround = -7;
// Spray lasts through frames 0 to 3 and the puddle starts at 3, so the two overlap for one frame.
constexpr int kSprayFrames = 4;
constexpr int kFirstPuddleFrame = 3;
/// Hats are drawn for heads, which are larger than the skull inside.
constexpr double kSkullScale = 1.25;
constexpr double kLooseHeadScale = 0.8;

// The tables below fill this by position, twelve numbers to a row and one row to a frame.
// Reordering the fields would silently change every death.
struct Moment {
    /// How far the hips have slid to the right, sunk from standing (0) to lying (1), and bounced above that.
    double slide, sunk, bounce;
    // Degrees. Since walkers face left, a positive lean tips the trunk backwards, to the right,
    // and about 90 lays it flat; a negative one tips it forwards.
    double lean, frontArm, backArm;
    double nearLeg, farLeg, fold;
    /// The head: how far it has flown to the right, dropped from its place (0) to the ground (1), and turned.
    double headSlide, headDrop, headTurn;
};

// clang-format off
constexpr Moment kBackwards[] = {
    { 22, 0,    2,  14,  58,  74,  14,  -8,   0,  34, -0.16,  12},
    { 30, 0,   12,  44,  20,  60,  62,  30,  10,  72, -0.42,  60},
    { 38, 0.6, 10,  74,  30,   0, 104,  72,  10, 108, -0.22, 150},
    { 42, 1,    0,  92,   0,  30, 138, 112,  20, 136,  0.42, 260},
    { 44, 1,    4,  86, -16,  10,  96, 124,  24, 156,  1,    350},
    { 44, 1,    0,  90, -30,  -8,  70,  96,   0, 170,  1,    402}};

// A negative bounce lowers the hips. Here it drops them by 16 in the third frame, while sunk is
// still 0, and sunk takes over from the fourth.
constexpr Moment kOnRump[] = {
    {  8, 0,    0,   6,  22,  50,   8,  -8,   0,   8, -0.12,  10},
    { 12, 0,    4,  14,  14,  62,  44,  22,   0,  42, -0.4,   55},
    { 18, 0,  -16,  20,  14,  30,  96,  88,   0,  88, -0.26, 140},
    { 24, 0.6, -8,  56,  30,  20, 120, 104,  10, 130,  0.36, 250},
    { 28, 1,    2,  92,   4,  10, 142, 120,  16, 166,  1,    345},
    { 28, 1,   -2,  86, -14, -30,  78, 100,  10, 182,  1,    380}};

// Kneeling is a negative bounce of 13 with the legs folded by about 100, while sunk stays 0 until
// the body pitches forward in the sixth row. This table has seven rows, the others six.
constexpr Moment kToKnees[] = {
    {  2, 0,    0,   8,  10,  20,   8,  -8,   0,   8, -0.14,  10},
    {  4, 0,   -2,   4,  20,  44,  24,  10,  36,  32, -0.5,   50},
    {  4, 0,  -13,  -4,  -4, -20,  16,  30, 104,  60, -0.44, 120},
    {  4, 0,  -13, -16,   8, -40,   6,  20, 100,  86,  0.06, 210},
    { 20, 0,   -9, -52,  56,  30, -20,  -6,  80, 110,  1,    320},
    { 44, 1,    0, -94, 104,  96, -70, -56,  64, 134,  0.86, 352},
    { 46, 1,   -3, -90,  92,  78, -62, -74,  14, 146,  1,    378}};

// The body slides left while the head still flies right, so slide and headSlide have opposite
// signs.
constexpr Moment kOnFace[] = {
    {  0, 0,    0,   6,  14,  30,  12, -12,   0,   8, -0.14,  10},
    {-14, 0,    2, -26,  44,  80, -12, -44,  24,  26, -0.48,  60},
    {-26, 0.3,  6, -62,  70, 104, -56, -78,  20,  46, -0.3,  150},
    {-32, 1,    4, -98,  98, 116,-112,-128,  40,  66,  0.36, 250},
    {-36, 1,    0, -92,  90,  90, -96, -80,  60,  80,  1,    340},
    {-38, 1,    0, -90,  86,  76, -68, -80,  10,  90,  1,    372}};
// clang-format on

std::span<const Moment> momentsOf(Fall fall) {
    // The tables are constexpr at namespace scope, so the returned span stays valid. Falling
    // backwards has no case of its own and takes the default.
    switch (fall) {
        case Fall::kOnRump: return kOnRump;
        case Fall::kToKnees: return kToKnees;
        case Fall::kOnFace: return kOnFace;
        default: return kBackwards;
    }
}

void drawStump(Canvas& c, const Character& who, int frame) {
    c.at(who.neck, [&] {
        c.cel(box({-12, -6, 24, 13}, 4), who.skin, {.ink = 2.5});
        c.flat(ellipse({0, -6}, 12, 5), kBlood, 2);
        drawBone(c, {0, -7}, {1, -16}, 2.4);
        if (frame < kSprayFrames) drawSpray(c, {0, -8}, -90, 52, 0.25 * frame, frame);
    });
}

/// An elite shares these frames with its plain kind, unless it has its own: so only a skull is left of the head.
void drawLooseHead(Canvas& c, const Figure& figure, bool elite) {
    // With headgear the head has burst, so a skull is drawn and the hat laid over it. Only the
    // skull gets kSkullScale: under the later frames' 0.8 it comes out at 1.25 * 0.8 = 1, the hat
    // at 0.8.
    if (figure.who.headgear == nullptr) {
        figure.who.head(c, figure.face(Mood::kDead, elite));
        return;
    }
    c.with({.scale = kSkullScale}, [&] { drawSkull(c, 5); });
    c.at({0, 3}, [&] { figure.who.headgear(c); });
}

void drawDeath(Canvas& c, const Figure& figure, int frame, bool elite) {
    const Character& who = figure.who;
    // The index is not checked, so a type's frame count must not exceed the rows of its fall's
    // table.
    const Moment& now = momentsOf(who.fall)[frame];
    // Take the clerk, with his hip at (32, -35) and girth 21, in the third frame backwards: x is
    // 32 + 38 = 70, and y is 0.6 of the way from -35 to -25, which is -29, less the bounce of 10,
    // so -39.
    const Point hip{who.legs.hip.x + now.slide, lerp(who.legs.hip.y, -who.girth - 4, now.sunk) - now.bounce};
    const bool isWhole = who.headgear == nullptr;
    const double restingHeight = isWhole ? 46 : 42;
    // A negative headDrop lifts the head above its place. The clerk's goes from -124 to about -157
    // at -0.42, and rests at -46 once headDrop is 1.
    const Point head{who.headCentre.x + now.headSlide, lerp(who.headCentre.y, -restingHeight, now.headDrop)};

    if (frame >= kFirstPuddleFrame) {
        // The neck swings round the hip with the trunk, so the puddle gathers near the stump
        // wherever the body lies. Its size runs 28, 41, 54 over frames 3 to 5 and is then held at
        // 54. It is painted before the body to stay underneath.
        const Point neck = hip + (who.neck - who.legs.hip).rotated(now.lean);
        drawPuddle(c, {lerp(hip.x, neck.x, 0.9), kGround}, std::min(28 + 13.0 * (frame - kFirstPuddleFrame), 54.0), 1);
    }
    // Shifts figure space so that the standing hip lands on the computed one.
    c.at(hip - who.legs.hip, [&] {
        const Figure::Pose pose{sprawled(who.legs, now.nearLeg, now.farLeg, now.fold), now.lean, now.frontArm,
                                now.backArm};
        figure.draw(c, pose, [&] { drawStump(c, who, frame); });
    });
    // The splat belongs to the first frame and goes between body and head, so the head covers part
    // of it.
    if (frame == 0) drawSplat(c, head + Point{14, isWhole ? 22 : 0}, 64, 3);
    const double scale = isWhole ? 1 : frame == 0 ? 0.84 : kLooseHeadScale;
    c.with({.at = head, .rotate = now.headTurn, .scale = scale}, [&] { drawLooseHead(c, figure, elite); });
}

void addDeaths(Catalogue& catalogue) {
    for (int type = 0; type < kTypeCount; ++type) {
        const Mount mount{.size = kDeathBox, .place = standInPlace(type, game::walkerDiePosition[type])};
        for (int frame = 0; frame < game::walkerDieFrames[type]; ++frame) {
            for (const bool elite : {false, true}) {
                // Other types get no elite files here; the one that does gets a second set ending
                // in r.png.
                if (elite && type != game::kTypeWithEliteDeath) continue;
                const std::string name = numbered("w_die0" + std::to_string(type), frame, elite ? "r.png" : ".png");
                // Captured by copy, because the drawing may run after these loop variables are
                // gone.
                addFigureFrame(catalogue, "walkerdie", name, type, mount,
                               [=](Canvas& c, const Figure& figure) { drawDeath(c, figure, frame, elite); });
            }
        }
    }
}

const Subject kDeaths("walker-deaths", addDeaths);

}  // namespace
}  // namespace art::walkers
