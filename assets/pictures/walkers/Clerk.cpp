// The office clerk: long-faced and narrow, with cracked glasses and more on his mind than his skull can hold.

#include "walkers/Character.h"
#include "walkers/Gore.h"

namespace art::walkers {
namespace {

constexpr Colour kSkin = 0x9fd05a;
constexpr Colour kHair = 0x6b3d26;
constexpr Colour kShirt = 0xf3f0e2;
constexpr Colour kTie = 0x2f7fe0;
constexpr Colour kTrousers = 0x8a6238;

void drawHair(Canvas& c) {
    // Hair goes on after the open skull, so these locks overlap the rim and the brain where they
    // meet.
    const Path parting = blob({{10, -44, 0.3},
                               {-6, -56},
                               {-26, -53},
                               {-40, -40, kSharp},
                               {-33, -39, kSharp},
                               {-38, -27, kSharp},
                               {-24, -33, kSharp},
                               {-22, -27, kSharp},
                               {-8, -35},
                               {2, -33, kSharp}});
    c.cel(parting, kHair, {.ink = 2.6},
          [&] { c.stroke(Path("M4-46q-16-4-30 6M2-41q-10-1-18 4"), 1.4, kHair.darker(0.5)); });
    c.cel(blob({{28, -25, kSharp},
                {37, -29},
                {46, -18, kSharp},
                {41, -15, kSharp},
                {42, -4, kSharp},
                {32, -1, kSharp},
                {31, -14}}),
          kHair, {.ink = 2.4});
    c.stroke(Path("M-4-56q-1-9 7-11M-8-56q-4-6-1-10"), 2.2);
}

void drawOpenSkull(Canvas& c, const Face& face) {
    drawBrain(c, {20, -42}, 20);
    // The brain is painted first and spills past this jagged edge. Two bands of skin, shifted 3.5
    // and 7 down, then cover what lies just under the rim, and the ink line goes last so that the
    // bands do not eat into it.
    const Path rim = polyline({{3, -40}, {9, -32}, {15, -36}, {21, -27}, {28, -31}, {37, -23}});
    c.stroke(rim.moved({-1, 3.5}), 6, face.skin);
    c.stroke(rim.moved({-2, 7}), 6, face.skin);
    c.stroke(rim, 2.6);
}

void drawGlasses(Canvas& c) {
    // The lenses are placed round the eyes that drawHead passes to drawEyes. The near lens spans x
    // from -9 to 24, while the near eye, at 7 with radius 12.5, spans -5.5 to 19.5. In the hurt
    // mood that radius grows to 14, giving -7 to 21, which still fits. Move an eye and its lens
    // has to follow.
    const Path farLens = box({-38, -17, 23, 23}, 7);
    const Path nearLens = box({-9, -21, 33, 30}, 9);
    c.with({.rotate = 5}, [&] {
        c.fill(farLens + nearLens, Colour(0xd8f6ff, 0.18));
        c.stroke(Path("M22-18l-8 8 4 4-6 3M14-10l-3-7"), 1.1, kWhite);
        c.stroke(farLens + nearLens + Path("M24-9L35-9M-15-7L-9-7"), 3);
        // Covers the bridge, which runs from x -15 to -9, so it has to come after the frame's
        // stroke.
        c.flat(box({-14.5, -11, 5, 8}, 1), kShirt, 1);
    });
}

void drawHead(Canvas& c, const Face& face) {
    const double jaw = face.jaw();
    // The far horn comes before the skull, which hides its root; the near one is drawn last, over
    // hair and face. drawHorn returns at once for a plain face, so neither call needs a test here.
    drawHorn(c, face, {-20, -42}, {-32, -62}, {-24, -82}, 9);
    // Only the three chin knots follow the jaw. A chomp gives (0.58 - 1) * 7, about -2.9, and
    // lifts the lowest knot from 51 to 48.1; a hurt face gives 1.4 and drops it to 52.4.
    const Path skull = blob({{-6, -48},
                             {24, -42},
                             {38, -16},
                             {34, 12},
                             {22, 28},
                             {13, 45 + jaw},
                             {-10, 51 + jaw},
                             {-28, 43 + jaw},
                             {-30, 20},
                             {-35, 2},
                             {-34, -28}});
    c.cel(skull, face.skin, {.ink = 3.2}, [&] {
        drawBlotches(c, face.skin, {20, 22});
        c.brush({{24, 12}, {18, 18}, {16, 28}}, 2, face.skin.darker(0.55));
    });
    drawOpenSkull(c, face);
    drawHair(c);
    drawEar(c, face, {37, 3}, 8);
    // The depth has to leave room for the chin. Halfway along, the lower lip is at 24 + 19 = 43 in
    // a groan, against a chin at 51. Hurt, it reaches 46.8 against 52.4, because depth and jaw
    // both come from gape().
    drawMouth(c, face,
              {.left = {-25, 23},
               .right = {9, 25},
               .depth = 19,
               .upperTeeth = {0.2, 0.42, 0.82},
               .lowerTeeth = {0.28, 0.66}});
    // The near eye sets no lid, so drawEye skips drawLid for it and only the far eye droops. An
    // elite or hurt face replaces lid, gaze and frown alike, keeping the centres given here.
    drawEyes(c, face, {.centre = {-25, -7}, .radius = 8.5, .gaze = {-0.35, 0.3}, .lid = 0.42, .frown = -10},
             {.centre = {7, -5}, .radius = 12.5, .gaze = {-0.25, -0.1}, .frown = -8}, kHair);
    if (!face.elite) drawGlasses(c);
    // Follows the glasses, so that the nose lies over their frame.
    drawNose(c, blob({{-12, 0}, {-8, 12}, {-16, 17}, {-27, 15}, {-19, 7}}), face.skin);
    drawHorn(c, face, {22, -36}, {42, -54}, {38, -82}, 11);
}

void drawTrunk(Canvas& c) {
    // A trunk is handed no Face, so the neck takes its colour from kSkin. It is drawn first and
    // the shirt then covers its lower end.
    c.cel(capsule({31, -72}, {29, -88}, 7, 7), kSkin.darker(0.2));
    const Path shirt = blob({{18, -72},
                             {34, -80},
                             {51, -72},
                             {53, -50},
                             {50, -30, kSharp},
                             {44, -33, kSharp},
                             {39, -25, kSharp},
                             {32, -32, kSharp},
                             {21, -27, kSharp},
                             {13, -31, kSharp},
                             {14, -52}});
    c.cel(shirt, kShirt, {}, [&] {
        drawStain(c, {34, -62}, 6, 3);
        drawRibWound(c, {46, -42}, 13, 15, 10);
    });
    const Path tie = polygon({{20, -66}, {26, -66}, {23, -36}, {15, -28}, {11, -38}}, 1);
    c.cel(tie, kTie, {.ink = 2}, [&] { c.stroke(Path("M10-36l16-7M10-45l16-7M12-55l16-7"), 2.4, 0xffd23f); });
    // The collar wings overlap the top of the tie and the knot overlaps the wings, so these two
    // steps must stay in this order after the tie.
    c.flat(polygon({{25, -72}, {42, -78}, {34, -63}}, 1) + polygon({{22, -72}, {16, -75}, {15, -64}}, 1), kWhite, 1.8);
    c.cel(box({19, -71, 8, 7}, 2), kTie, {.ink = 1.8});
}

void drawShoe(Canvas& c) {
    const Path shoe = blob({{-3, -2}, {5, -2, 0.4}, {6, 9, 0.2}, {-14, 9, 0.3}, {-15, 3}, {-9, 0}});
    c.cel(shoe, 0x4b3550, {.ink = 2.5, .lightColour = 0xa48fb0}, [&] { c.fill(box({-18, 6.5, 28, 4}), 0xb98a55); });
}

void drawWatch(Canvas& c, const Arm& arm) {
    // The hand points left, so adding 4 moves the strap from the wrist towards the elbow, from x
    // -30 to -26. The sleeve ends a quarter of the way down the forearm, near x -10, which leaves
    // the watch on bare skin.
    const Point wrist = arm.wrist.at + Point{4, 0};
    c.flat(box(Rect::around(wrist, 4, 11), 1.5), kHair, 1.2);
    c.flat(circle(wrist, 3.2), 0xffd23f, 1.3);
}

}  // namespace

Character clerk() {
    // No headgear is set, so in death the head comes off whole instead of bursting to a skull. The
    // extent ends at -190 + 190 = 0, the ground. Designated initialisers must keep the order in
    // which Character.h declares the fields.
    return {.skin = kSkin,
            .headCentre = {25, -124},
            .neck = {32, -80},
            .extent = {-44, -190, 122, 190},
            .girth = 21,
            .fall = Fall::kBackwards,
            .head = drawHead,
            .trunk = drawTrunk,
            .frontArm = {.shoulder = {7, -14, 6},
                         .elbow = {-3, -1, 5},
                         .wrist = {-30, -3, 4.4},
                         .sleeve = kShirt,
                         .sleeveLength = 1.25,
                         .trimming = drawWatch},
            .backArm = {.shoulder = {8, 3, 5.5},
                        .elbow = {-14, 7, 4.8},
                        .wrist = {-36, 2, 4.4},
                        .sleeve = kShirt.darker(0.15),
                        .sleeveLength = 1.1},
            .legs = {.hip = {32, -35},
                     .hipWidth = 10,
                     .stride = 13,
                     .thigh = 7,
                     .shin = 3.8,
                     .trousers = kTrousers,
                     .trouserLength = 1.4,
                     .shoe = drawShoe}};
}

}  // namespace art::walkers
