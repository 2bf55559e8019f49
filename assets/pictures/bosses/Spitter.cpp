// The spitter: a drowned-looking glutton, burst out of his waistcoat, whose belly glows with the acid that he spits.
#include "bosses/Anatomy.h"
#include "bosses/Goo.h"
#include "bosses/Portraits.h"
#include "bosses/Puppet.h"

namespace art::bosses {
namespace {

constexpr Colour kSkin = kSpitterSkin;
constexpr Colour kBruise = 0x8a6a8c;
constexpr Colour kBoil = 0xf0a030;
constexpr Colour kWaistcoat = 0x7a3580;
constexpr Colour kTrousers = 0x4a3c5e;
constexpr Colour kLip = 0x93507c;
constexpr Colour kRottenTooth = 0xf0e0a4;
constexpr Colour kEye = 0xff8a1a;

// The ankles rest at 22 and the soles are 15 below them, at 37, so a change to the feet in
// `drawLeg` has to be carried over to here.
constexpr Point kGround{0, 38};
/// Heads 1 to 3: he fills his cheeks, lets fly, and gapes after it.
constexpr std::array<Grimace, 3> kSpit{{{.cheeks = 1, .gape = 0}, {.cheeks = 0.35, .gape = 1}, {.gape = 0.75}}};
/// Legs 1 and 2: he rocks back on one heel.
constexpr std::array<Stance, 2> kRock{{{{3, 0}, {-6, -5}}, {{6, 0}, {-14, -12}}}};

void drawBoil(Canvas& c, Point at, double radius) {
    // Seeding with the radius gives a boil the same rim on each drawing, so it does not flicker
    // between frames. Boils whose radii share a whole part share a shape.
    Random random(static_cast<int>(radius));
    Knots rim;
    for (int angle = 0; angle < 360; angle += 60)
        rim.emplace_back(at + polar(radius * random.range(0.88, 1.16), angle));
    const Point tip = at + Point{0.1, -0.3} * radius;
    // The outline grows with the boil, from 1.7 at radius 5 up to the limit of 3.2, which is
    // reached at about 15.
    c.cel(blob(rim), kSkin.mix(kBruise, 0.5), {.ink = std::min(3.2, 1 + radius / 7), .light = 0}, [&] {
        // The last stop is the same red with no opacity, so the inflammation fades into the skin
        // without a visible edge.
        c.fill(circle(tip, radius),
               radial(tip, radius, {{0.2, 0xfff6a8}, {0.45, kBoil}, {0.7, 0xc4503c}, {1, Colour(0xc4503c, 0)}}));
        // Only boils above 10 have room for the raw streaks, which run from outside the tip toward
        // it, six of them at 65 degree steps.
        for (int angle = 10; angle < 360 && radius > 10; angle += 65) {
            c.brush({tip + polar(radius * 1.3, angle), tip + polar(radius * 0.8, angle + 12),
                     tip + polar(radius * 0.45, angle - 6)},
                    2.2, kRawFlesh);
        }
    });
    c.fill(ellipse(tip - Point{radius, radius} * 0.2, radius * 0.18, radius * 0.11, -45), kWhite.alpha(0.9));
}

// `step` moves the foot from its place at rest while the hip stays put, and the trouser leg
// stretches between them. The trouser comes last, so that its torn hem covers the ankle.
void drawLeg(Canvas& c, Point hip, Point step, double shade) {
    // The feet stand a tenth wider than the hips: a hip at 48 has its ankle at 52.8.
    const Point ankle = Point{hip.x * 1.1, 22} + step;
    const Colour skin = kSkin.darker(shade);
    // A lifted foot has a negative y, so it tilts the more the higher it is: a lift of 12 turns it
    // by 10.8 degrees, and a planted foot stays flat.
    c.with({.at = ankle, .rotate = -step.y * 0.9, .stretch = {1.25, 1}}, [&] {
        c.cel(blob({{-20, -22}, {20, -22}, {22, 2}, {20, 15, 0.5}, {-34, 15, 0.5}, {-36, 5}, {-22, -3}}), skin, kBulk);
        for (const int x : {-37, -24, -11}) {
            c.cel(ellipse({x, 10}, 7, 5.5), skin, {.ink = 2});
            c.flat(ellipse({x - 3, 11}, 3, 2.6), kBruise.darker(), 1);
        }
    });
    const Path trouser = tornCloth({ankle + Point{-32, -12}, hip + Point{-36, -4}, hip + Point{0, -26},
                                    hip + Point{38, -4}, ankle + Point{33, -12}},
                                   4, 9, 7);
    c.cel(trouser, kTrousers.darker(shade), kBulk);
}

void drawLegs(Canvas& c, Stance stance) {
    // The far leg goes first and is darker, so that the near one overlaps it and stands out.
    drawLeg(c, {-46, -22}, stance.farFoot, 0.18);
    drawLeg(c, {48, -22}, stance.nearFoot, 0);
}

// The skin has split, and only the stitches keep the acid in.
void drawSplitGut(Canvas& c) {
    // The glow lies under the veins and the wound, so the skin around the split seems lit from
    // within.
    c.glow({-48, -52}, 92, kGoo.alpha(0.75));
    for (const Knots& vein : {Knots{{-10, -68}, {8, -74}, {14, -86}, {28, -90}},
                              {{-6, -44}, {14, -42}, {24, -30}, {40, -28}},
                              {{14, -42}, {26, -52}, {38, -52}},
                              {{-92, -66}, {-104, -72}, {-108, -84}},
                              {{-90, -36}, {-102, -36}, {-112, -28}}}) {
        c.brush(vein, 3.2, kBruise.darker());
    }
    const Path split = blob({{-114, -66, kSharp},
                             {-88, -70, kSharp},
                             {-74, -80, kSharp},
                             {-54, -74, kSharp},
                             {-36, -81, kSharp},
                             {-20, -67, kSharp},
                             {10, -62, kSharp},
                             {-12, -38},
                             {-34, -33, kSharp},
                             {-54, -24},
                             {-78, -32, kSharp},
                             {-98, -38}});
    // The stroke straddles the outline and the fill then covers its inner half, which leaves a rim
    // of raw flesh about 7 wide around the wound.
    c.stroke(split, 15, kRawFlesh.mix(kSkin, 0.25));
    c.flat(split, radial({-54, -52}, 60, {{0, 0xf4ff9a}, {0.5, kGoo}, {1, kGoo.darker(0.45)}}), 2.8);
    // The clip keeps the bone and the bubbles inside the split, so they seem to float in the acid.
    // The faint, tinted group makes the bone look submerged.
    c.clip(split, [&] {
        c.group({.opacity = 0.4, .tint = kGooInk}, [&] { drawBone(c, {-48, -40}, {-20, -56}); });
        for (const auto& [x, y, radius] : {std::array{-82, -54, 6}, {-66, -40, 4}, {-58, -64, 5}, {-32, -68, 3}})
            drawBubble(c, {x, y}, radius);
    });
    // The stitches come after the clip because they have to reach across the wound into the skin
    // on both sides. The middle of a thread is pushed 5 to the left, so that it bows with the
    // belly.
    for (const auto& [top, bottom] : {std::pair<Point, Point>{{-94, -80}, {-92, -28}},
                                      {{-70, -87}, {-73, -19}},
                                      {{-42, -88}, {-46, -17}},
                                      {{-14, -78}, {-14, -29}}}) {
        c.stroke(curve({top, lerp(top, bottom, 0.5) + Point{-5, 0}, bottom}), 3.4);
        for (const Point hole : {top, bottom}) c.fill(circle(hole, 3.2), kInk);
    }
}

// Only the two torn sides are drawn; the gap between them leaves the split belly bare.
void drawWaistcoat(Canvas& c) {
    const Path nearHalf =
        tornCloth({{18, -104}, {14, -130}, {24, -156}, {72, -146}, {108, -110}, {126, -62}}, 5, 17, 4);
    c.cel(nearHalf, kWaistcoat, {}, [&] {
        for (int x = 30; x < 130; x += 15)
            c.stroke(curve({{x - 14, -160}, {x, -120}, {x + 4, -60}}), 1.4, kWaistcoat.lighter().alpha(0.6));
    });
    c.cel(tornCloth({{-118, -92}, {-100, -124}, {-70, -146}, {-66, -126}, {-84, -104}}, 2, 12, 2),
          kWaistcoat.darker(0.12));
    c.cel(circle({25, -112}, 4), 0xe2b040, {.ink = 1.6});
}

void drawBody(Canvas& c) {
    // These boils come before the belly, which hides their lower parts, so they bulge from behind
    // the shoulder.
    for (const auto& [x, y, radius] : {std::array{50, -164, 25}, {112, -122, 17}, {86, -150, 29}, {76, -182, 12}})
        drawBoil(c, {x, y}, radius);
    const Path belly = blob({{-64, -146},
                             {0, -160},
                             {64, -144},
                             {108, -102},
                             {126, -52},
                             {108, -12},
                             {56, 2},
                             {-10, 8},
                             {-80, 4},
                             {-126, -22},
                             {-134, -62},
                             {-110, -100, 0.4},
                             {-96, -124}});
    // What belongs to the surface of the skin is drawn as detail of the belly. The boils, the goo
    // and the waistcoat follow it because they stand out from the skin or hang over it.
    c.cel(belly, kSkin, {.ink = 3.6, .shade = 20}, [&] {
        c.glow({76, -26}, 70, kBruise.alpha(0.8));
        drawSplitGut(c);
        drawCrease(c, {{-110, -102}, {-84, -96}, {-56, -104}}, kSkin);
        drawCrease(c, {{-46, -104}, {-14, -94}, {20, -104}}, kSkin);
        drawCrease(c, {{46, -16}, {84, -22}, {116, -42}}, kSkin);
        drawBlotches(c, {24, -78, 60, 50}, 9, kSkin.darker());
    });
    for (const auto& [x, y, radius] : {std::array{52, -58, 8}, {38, -68, 5}, {20, -14, 6}}) drawBoil(c, {x, y}, radius);
    // The three drips start along the lower edge of the split, so they have to move with its
    // outline.
    drawGoo(c, drip({-82, -28}, 24, 4) + drip({-58, -23}, 36, 4.5) + drip({-32, -27}, 16, 3.5), 1.8);
    drawWaistcoat(c);
}

/// A puffy hand that hangs from a wrist at the origin.
void drawHand(Canvas& c, Colour skin) {
    // The finger bends by 22 and then 20 degrees more at its joints, so it curls. The claw is
    // drawn first and the fingertip covers its root.
    const auto drawFinger = [&](Point knuckle, double angle) {
        const Point middle = knuckle + polar(13, angle);
        const Point tip = middle + polar(10, angle + 22);
        c.cel(horn(tip, tip + polar(16, angle + 42), 4.5, -3), kBruise.darker(0.5), {.ink = 1.8});
        c.cel(limb({{knuckle, 7}, {middle, 6.5}, {tip, 5}}), skin, {.ink = 2.4});
    };
    drawFinger({-14, 8}, 140);
    // The angle depends on the knuckle's place: 65, 83 and 101 degrees for 14, 2 and -10, which
    // spreads the fingers. The palm comes afterwards and covers the knuckles.
    for (const int x : {14, 2, -10}) drawFinger({x, 20}, 86 - 1.5 * x);
    c.cel(blob({{-16, -6}, {16, -6}, {22, 12}, {10, 23}, {-10, 23}, {-20, 10}}), skin, {.ink = 2.4});
}

void drawNearArm(Canvas& c) {
    // The wrist sits just inside the lower end of the arm, which is painted over it and hides the
    // joint. The sleeve then covers the shoulder in the same way.
    c.with({.at = {146, -30}, .rotate = -4}, [&] { drawHand(c, kSkin); });
    const Path arm = blob({{62, -100},
                           {84, -118},
                           {120, -110},
                           {146, -88, 0.4},
                           {166, -64},
                           {166, -32, 0.4},
                           {146, -25},
                           {126, -31, 0.4},
                           {116, -52, 0.3},
                           {90, -56},
                           {64, -72}});
    c.cel(arm, kSkin, kBulk, [&] {
        drawCrease(c, {{116, -52}, {124, -68}, {140, -78}}, kSkin, 2.6);
        drawStitches(c, {{126, -44}, {146, -42}, {166, -50}}, 4, 4);
        drawBlotches(c, {112, -100, 24, 26}, 4, kSkin.darker());
    });
    c.cel(tornCloth({{80, -62}, {58, -74}, {56, -104}, {82, -123}, {112, -118}}, 4, 12, 9), kWaistcoat, {}, [&] {
        c.brush({{64, -78}, {66, -100}, {84, -116}}, 2.4, kWaistcoat.darker(0.7));
    });
    drawBoil(c, {154, -72}, 9);
}

void drawFarArm(Canvas& c) {
    const Colour skin = kSkin.darker(0.14);
    // The hand has to be placed and turned to suit the end of the limb below, at (-154, -80); it
    // takes the same darkened skin, as this arm is further away. The shoulder end lies inside the
    // belly's outline, and the body is painted over it.
    c.with({.at = {-162, -74}, .rotate = 52, .scale = 1.1}, [&] { drawHand(c, skin); });
    c.cel(limb({{-76, -84, 26}, {-122, -78, 23}, {-154, -80, 19}}), skin, kBulk, [&] {
        drawCrease(c, {{-134, -98}, {-138, -82}, {-134, -64}}, skin, 2.2);
    });
    drawBoil(c, {-146, -97}, 6);
}

void drawEye(Canvas& c, Point at, double radius, Grimace grimace) {
    c.fill(ellipse(at + Point{0, 2}, radius + 6, radius + 7), kBruise.darker(0.6));
    // Full cheeks make the eyes bulge by up to 2, while the dark socket keeps its size.
    const Path ball = circle(at, radius + 2 * grimace.cheeks);
    // A dead eye is a pale ball with a cross over it, and the return keeps the glow from being
    // drawn on top.
    if (grimace.isDead) {
        c.cel(ball, kRottenTooth.lighter(), {.ink = 2.4, .light = 0});
        for (const double angle : {45, 135})
            c.stroke(line(at - polar(radius * 0.6, angle), at + polar(radius * 0.6, angle)), 3);
        return;
    }
    drawGlowingEye(c, ball, at + Point{-radius * 0.15, radius * 0.36}, kEye);
}

void drawScowl(Canvas& c) {
    const Path brow =
        blob({{-52, -40}, {-42, -42}, {-22, -31, 0.3}, {6, -46}, {24, -45}, {21, -37}, {-21, -19, 0.3}, {-49, -32}});
    c.cel(brow, kSkin, {.ink = 2.4, .shade = 3});
}

// `gape` lowers the chin and raises the upper lip together. At 1 the lower lip hangs to 67, still
// within the jaw of `drawSpitterHead`, which then reaches 82, so the two chin formulas must be
// changed together.
void drawMaw(Canvas& c, double gape) {
    const double chin = 22 + 38 * gape;
    const Knots upper{{-60, 4, 0.3}, {-46, 8 - 6 * gape}, {-20, 9 - 8 * gape}, {12, 7 - 4 * gape}, {38, -2, 0.3}};
    const Knots lower{{-52, chin - 2}, {-20, chin + 7}, {22, chin - 2}};
    Knots outline = upper;
    // Both lips are listed from left to right, as the teeth use them too. The lower one is
    // appended backwards, so that the outline runs round the mouth instead of crossing itself.
    outline.insert(outline.end(), lower.rbegin(), lower.rend());
    const Path maw = blob(outline);
    // Two strokes and a fill on the same path make the lips: 3.5 of lip colour remain around the
    // mouth, with 2.5 of ink outside it.
    c.stroke(maw, 12);
    c.stroke(maw, 7, kLip);
    c.flat(maw, kGullet, 1.6);
    c.clip(maw, [&] {
        c.glow({-20, chin}, 26 + 30 * gape, kGoo);
        drawTeeth(c, lower, 6, -18, kRottenTooth);
        drawTeeth(c, upper, 9, 20, kRottenTooth);
    });
    // The drool is drawn outside the clip, so it can run over the lip and down the chin.
    drawGoo(c, ellipse({-32, chin + 7}, 15, 4.5) + drip({-40, chin + 8}, 20, 4) + drip({-25, chin + 8}, 11, 3), 1.8);
}

// Stands in for the open mouth when `gape` is 0. The cheeks have a fixed size here;
// `Grimace::cheeks` only widens the jowls and the eyes.
void drawFullCheeks(Canvas& c) {
    for (const Joint& cheek : {Joint{-54, 16, 25}, {16, 18, 33}}) {
        c.cel(circle(cheek.at, cheek.radius), kSkin.mix(kGoo, 0.45), {},
              [&] { c.glow(cheek.at, cheek.radius, Colour(0xf4ff9a, 0.9)); });
    }
    c.cel(ellipse({-27, 20}, 11, 13), kLip, {.ink = 2.4});
    c.fill(starShape({-28, 20}, 6, 8, 2.5), kInk);
    drawGoo(c, drip({-28, 24}, 20, 3.5), 1.8);
}

// `addParts` has already taken number 0 for the head and the legs, so their further frames start
// at 1. The walk is a kind of its own and starts at 0.
void addSpitter(Catalogue& catalogue) {
    const std::string atlas = "fight_boss_1";
    const Puppet puppet = spitter();
    puppet.addParts(catalogue, atlas);
    for (int i = 0; i < std::ssize(kSpit); ++i) {
        // The smaller box leaves 100 on each side of the head's middle, and the widest gape takes
        // the jaw to 82.
        puppet.addCentred(catalogue, atlas, "head", i + 1, {200, 200}, {},
                          [=](Canvas& c) { drawSpitterHead(c, kSpit[i]); });
    }
    for (int i = 0; i < std::ssize(kRock); ++i) {
        puppet.addPart(catalogue, atlas, "leg", i + 1, puppet.rig().leg, [=](Canvas& c) { drawLegs(c, kRock[i]); });
    }
    for (int i = 0; i < BossPoses::kWalkPoses; ++i) {
        // The lift of 11 also tilts the swinging foot, by up to 9.9 degrees.
        puppet.addPart(catalogue, atlas, "walk", i, puppet.rig().leg,
                       [=](Canvas& c) { drawLegs(c, walkStance(i, 11)); });
    }
}

// Nothing here calls `addSpitter` directly; it is reached through this object.
const Subject kSubject("boss-spitter", addSpitter);

}  // namespace

void drawSpitterHead(Canvas& c, Grimace grimace) {
    // The chin drops from 52 with the mouth shut to 78 at full gape, and full cheeks push the
    // jowls out from 60 to 66. The lower half of the skull follows these two values.
    const double chin = 52 + 26 * grimace.gape;
    const double jowl = 60 + 6 * grimace.cheeks;
    // The hairs start at -56, below the top of the skull, which is painted later and hides their
    // roots. The same goes for the lower edge of the boil.
    for (const int x : {-8, 4, 15}) c.brush({{x, -56}, {x + 2, -70}, {x + 14, -74}, {x + 20, -66}}, 2.8);
    drawBoil(c, {32, -46}, 13);
    const Path skull = blob({{-46, -20},
                             {-36, -48},
                             {-4, -61},
                             {28, -50},
                             {44, -20},
                             {jowl, 14},
                             {jowl - 10, chin - 6},
                             {-10, chin + 4},
                             {8 - jowl, chin - 8},
                             {-jowl - 4, 14}});
    c.cel(skull, kSkin, kBulk, [&] {
        drawStitches(c, {{-24, -58}, {-12, -48}, {10, -46}}, 4, 4);
        drawCrease(c, {{-34, chin - 7}, {4, chin - 4}, {36, chin - 16}, {46, 14}}, kSkin, 2.4);
        drawBlotches(c, {28, -18, 18, 32}, 5, kSkin.darker());
    });
    drawEye(c, {-37, -20}, 11, grimace);
    drawEye(c, {2, -21}, 15, grimace);
    // The brow goes over the eyes and cuts off their tops, which makes the scowl. It is left out
    // in death, so that the crosses stay whole.
    if (!grimace.isDead) drawScowl(c);
    for (const int x : {-25, -17}) c.fill(ellipse({x, -6}, 2, 3.2), kInk);
    // Even a slight gape opens the maw; only a mouth that is fully shut shows the swollen cheeks
    // and pursed lips.
    if (grimace.gape > 0) {
        drawMaw(c, grimace.gape);
    } else {
        drawFullCheeks(c);
    }
}

Puppet spitter() {
    // The names have to keep the order in which `Puppet` declares its members. An empty stance
    // leaves both feet where they stand.
    return {.type = kSpitter,
            .ground = kGround,
            .legs = [](Canvas& c) { drawLegs(c, {}); },
            .body = drawBody,
            .handFront = drawNearArm,
            .handBack = drawFarArm,
            .head = [](Canvas& c) { drawSpitterHead(c, {}); }};
}

}  // namespace art::bosses
