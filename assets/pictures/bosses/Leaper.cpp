// The leaper: an escaped convict starved down to sinew, with a white mane, an open rib cage and scythes for fingers.
#include "bosses/Anatomy.h"
#include "bosses/Portraits.h"
#include "bosses/Puppet.h"

namespace art::bosses {
namespace {

// Draws the leaper as a puppet of legs, body, arms and head, and files its parts and two more leg
// poses in an atlas. Arms and legs are drawn once, for the right-hand side, and mirrored in a
// darker shade for the other. The poses of the legs come from kCrouches: leaper() takes the first,
// addLeaper adds the rest as frames, and dyingLeaper() blends the first two and puts out the eyes.
// Within each part, shapes go from back to front, so spikes and claws are often drawn before the
// flesh that hides their roots.
constexpr Colour kSkin = 0x8c86d8;
constexpr Colour kMane = 0xe9eef8;
constexpr Colour kPrisonSuit = 0xf07c22;
constexpr Colour kEye = 0xff3a2a;
constexpr Colour kTongue = 0xe04a78;

constexpr Point kGround{0, 65};
constexpr Point kPelvis{8, 0};

/// The right-hand leg, from the pelvis. The other is its mirror image.
struct Crouch {
    // Points are measured from the pelvis, with x growing outward, so one set serves both legs.
    // `toesDown` turns the foot about the ankle, in degrees.
    Point hip, knee, ankle;
    double toesDown = 0;
};
/// Standing, squatting (in the air and on landing), and springing.
constexpr std::array<Crouch, 3> kCrouches{{
    {{16, -6}, {70, 2}, {46, 46}},
    {{16, 16}, {84, -2}, {56, 47}},
    {{14, -14}, {36, 44}, {24, 100}, 58},
}};

void drawFoot(Canvas& c, Colour skin) {
    c.cel(horn({-6, 6}, {-24, 16}, 5, 3), kBone, kDetail);
    c.cel(blob({{-9, -6}, {8, -6}, {20, 4}, {34, 9}, {32, 17}, {-8, 16}}), skin);
    // The claws are drawn from the outermost inward, so the inner ones overlap. Their tips are 19
    // below the ankle, which for a standing ankle at 46 gives 65, the height of kGround.
    for (const int x : {32, 20, 8}) c.cel(horn({x, 11}, {x + 19, 19}, 5, -6), kBone, kDetail);
}

void drawLeg(Canvas& c, const Crouch& crouch, double shade) {
    const Colour skin = kSkin.darker(shade);
    const auto [hip, knee, ankle, toesDown] = crouch;
    // The spike on the knee follows the thigh: it points 34 degrees off the line from hip to knee,
    // so it swings along in each pose.
    c.cel(horn(knee, knee + polar(36, (knee - hip).angle() - 34), 8, 4), kBone, kDetail);
    const Path thigh = limb({{hip, 20}, {lerp(hip, knee, 0.5), 21}, {knee, 14}});
    // Thigh and shin are joined before inking, so the knee shows no line across it.
    c.cel(thigh + limb({{knee, 15}, {lerp(knee, ankle, 0.38), 15}, {ankle, 8}}), skin, kBulk);
    c.with({.at = ankle, .rotate = toesDown}, [&] { drawFoot(c, skin); });
    // In this turned frame x runs down the thigh from the hip, so the trouser leg fits whatever
    // the pose. Its torn end lies near x = 37, about two thirds of the way to a standing knee,
    // which is 54.6 away.
    c.with({.at = hip, .rotate = (knee - hip).angle()}, [&] {
        const Colour cloth = kPrisonSuit.darker(shade);
        c.cel(tornCloth({{36, 23}, {6, 25}, {-22, 0}, {6, -25}, {38, -23}}, 4, 13, 5), cloth, {}, [&] {
            c.brush({{8, 16}, {20, 8}, {34, 9}}, 2.4, cloth.darker(0.6));
            c.stroke(line({-20, -10}, {56, -11}), 5, kMane.darker(shade));
        });
    });
}

void drawLegs(Canvas& c, const Crouch& crouch) {
    // The flip is about the pelvis at x = 8, so standing knees come out at -62 and 78. This leg
    // goes first, and the lighter one overlaps it.
    c.with({.at = kPelvis, .flipX = true}, [&] { drawLeg(c, crouch, 0.12); });
    c.at(kPelvis, [&] { drawLeg(c, crouch, 0); });
}

void drawOpenChest(Canvas& c) {
    const Point heart{-4, -72};
    const Path cavity =
        blob({{-6, -112}, {34, -102}, {42, -72}, {26, -44}, {0, -52, kSharp}, {-26, -42}, {-46, -68}, {-42, -98}});
    // The glow is centred on the heart, and the ribs below are measured from the same point, so
    // moving it moves the cage but not the cavity's outline.
    c.flat(cavity, radial(heart, 46, {{0, 0xffd060}, {0.35, kEye}, {1, kGullet}}), 3, kRawFlesh.darker());
    for (int i = 0; i < 4; ++i) {
        const double y = -100 + 14 * i;
        // The ribs shorten faster toward the bottom: 46, 44.4, 39.6 and 31.6. Their tips also stop
        // farther from the middle, from 3 at the top to 13.5 at the last pair, so the cage opens
        // downward.
        const double reach = 46 - 1.6 * i * i;
        // The sign mirrors both the position and the bend of a rib; the 0.92 makes the left side
        // slightly shorter.
        for (const double side : {-0.92, 1.0}) {
            const Point outer{heart.x + side * reach, y + 7};
            c.cel(horn(outer, {heart.x + side * (3 + 3.5 * i), y + 3}, 4.6, 9 * side), kBone, {.ink = 1.8});
        }
    }
}

void drawBody(Canvas& c) {
    for (const auto& [base, tip] : {std::pair<Point, Point>{{-56, -116}, {-86, -160}}, {{44, -134}, {78, -192}}}) {
        c.cel(horn(base, tip, 10, tip.x > 0 ? 8 : -8), kBone.darker(0.1));
    }
    const Path torso = blob({{-84, -100},
                             {-52, -126},
                             {-10, -150},
                             {40, -142},
                             {76, -120},
                             {72, -82},
                             {50, -50},
                             {32, -30},
                             {34, -6, 0.3},
                             {-18, -6, 0.3},
                             {-20, -28},
                             {-46, -44},
                             {-72, -68}});
    c.cel(torso, kSkin, kBulk, [&] {
        for (const int y : {-34, -24}) drawCrease(c, {{-12, y - 2}, {5, y + 1}, {24, y - 2}}, kSkin, 2);
        c.brush({{3, -48}, {5, -32}, {6, -14}}, 2.2, kSkin.darker(0.8));
        drawCrease(c, {{18, -122}, {38, -114}, {58, -118}}, kSkin, 2.4);
        // The open chest is drawn last within the torso, so it cuts across the skin and its
        // creases.
        drawOpenChest(c);
    });
    // The edge starts and ends at y = 16 and runs up round the waist, so the torn hem hangs at the
    // bottom. The cloth covers the torso's lower end at y = -6.
    c.cel(tornCloth({{-8, 16}, {-22, 0}, {-24, -15, 0.3}, {8, -11}, {39, -15, 0.3}, {38, 0}, {24, 16}}, 3, 14, 8),
          kPrisonSuit, {}, [&] {
              c.brush({{8, -4}, {6, 8}, {9, 20}}, 2.4, kPrisonSuit.darker(0.6));
          });
    // The belt is a chain of six links at steps of 11, each about 13 wide, so they overlap. It
    // sags toward x = 8, the middle of the pelvis: y is -12.72 at x = 2 and -15.36 at x = -20.
    for (int x = -20; x < 40; x += 11)
        c.cel(ellipse({x, -12 - std::abs(x - 8) * 0.12}, 6.5, 4, -20), kIron, {.ink = 1.8});
}

/// Hangs from a wrist at the origin.
void drawClaws(Canvas& c, Colour skin) {
    // Draws a claw and then the finger over its root. The claw turns 24 degrees further than the
    // finger, which hooks it, and the blood covers a circle about its tip, 0.38 of its length in
    // radius.
    const auto drawFinger = [&](Point root, double angle, double length) {
        const Point knuckle = root + polar(15, angle);
        c.cel(horn(knuckle, knuckle + polar(length, angle + 24), 5.2, -11), kBone, kDetail,
              [&] { c.fill(circle(knuckle + polar(length, angle + 24), length * 0.38), kBlood); });
        c.cel(capsule(root, knuckle, 5, 6), skin, {.ink = 2.4});
    };
    drawFinger({-9, 8}, 138, 26);
    // An angle of 90 degrees points straight down, so the fingers fan out at 53.8, 75.8 and 95.6
    // for x = 11, 1 and -8. The palm comes after them and hides where they start.
    for (const int x : {11, 1, -8}) drawFinger({x, 14}, 78 - 2.2 * x, 44);
    c.cel(blob({{-10, -6}, {10, -6}, {17, 12}, {2, 19}, {-14, 13}}), skin, {.ink = 2.4});
}

/// The right-hand arm, from its shoulder at the origin.
void drawArm(Canvas& c, double shade) {
    const Colour skin = kSkin.darker(shade);
    c.cel(horn({56, 42}, {92, 16}, 8, 6), kBone);
    c.cel(horn({8, -14}, {32, -46}, 8, 6), kBone);
    // The hand goes before the arm, so the forearm's end overlaps the wrist; the shackle then
    // closes over the joint.
    c.at({62, 98}, [&] { drawClaws(c, skin); });
    const Path shoulder = blob({{-22, 0}, {-10, -21}, {14, -21}, {29, 0}, {28, 24, 0.3}, {0, 23}});
    const Path upper = blob({{2, 20}, {24, 0}, {46, 16}, {62, 38}, {54, 54}, {24, 47}});
    const Path forearm = blob({{46, 42}, {62, 34}, {78, 56}, {71, 96, 0.3}, {53, 96, 0.3}, {44, 64}});
    // Three masses share one outline, and the creases alone show where one muscle passes over
    // another.
    c.cel(shoulder + upper + forearm, skin, kBulk, [&] {
        drawCrease(c, {{2, 23}, {22, 21}, {30, 4}}, skin, 2.6);
        drawCrease(c, {{28, 26}, {40, 30}, {48, 40}}, skin, 2);
        drawCrease(c, {{44, 52}, {50, 47}, {58, 46}}, skin, 2.4);
        drawCrease(c, {{62, 56}, {64, 70}, {62, 84}}, skin, 2);
        drawStitches(c, {{-8, -18}, {0, -2}, {14, 8}}, 4, 4);
    });
    drawShackle(c, {62, 90}, 0, 14, 2);
}

void drawMane(Canvas& c) {
    // The locks are added to this circle so that the mane is inked once, round the outside. They
    // start 26 from a point 4 below its centre, well within the radius of 42, so none comes loose.
    Path mane = circle({4, -20}, 42);
    for (const auto& [angle, length] :
         {std::pair{205, 60}, {232, 62}, {258, 60}, {283, 66}, {306, 74}, {330, 76}, {355, 70}, {22, 64}}) {
        // Root and tip are 20 degrees apart, which sweeps the locks the same way round the head.
        mane += horn(Point{4, -16} + polar(26, angle - 14), Point{4, -16} + polar(length, angle + 6), 15, -9);
    }
    c.cel(mane, kMane, {.ink = 3.4, .shade = 7, .shadeColour = 0xa9b2dc}, [&] {
        for (int angle = 220; angle < 370; angle += 24) {
            c.brush({Point{4, -16} + polar(34, angle - 12), Point{4, -16} + polar(46, angle - 8),
                     Point{4, -16} + polar(56, angle)},
                    2, 0x8088bc);
        }
    });
}

void drawScream(Canvas& c) {
    // These knots serve as both the mouth's upper rim and the gum of the upper teeth, so the teeth
    // stay on the rim if it is changed.
    const Knots upper{{-38, 8, 0.3}, {-28, 16}, {-10, 18}, {10, 14}, {25, 2, 0.3}};
    const Path mouth = blob({upper[0], upper[1], upper[2], upper[3], upper[4], {14, 36}, {-10, 54}, {-28, 38}});
    c.flat(mouth, kGullet, 2.4);
    // The clip keeps the glow and the lower teeth inside the mouth. The tongue is drawn after it,
    // free to hang over the lip, and the upper teeth come last to lie over the tongue's root.
    c.clip(mouth, [&] {
        c.glow({-8, 32}, 20, kEye.alpha(0.7));
        drawTeeth(c, {{-31, 36}, {-22, 49}, {-10, 55}, {4, 49}, {16, 34}}, 7, -15);
    });
    c.cel(brushStroke({{-8, 36}, {-20, 46}, {-24, 60}, {-38, 68}}, 10, 0.9, 0.2), kTongue, {.ink = 2});
    drawTeeth(c, upper, 9, 16);
}

void drawLeaperHead(Canvas& c, bool isDead) {
    drawMane(c);
    for (const auto& [base, tip] : {std::pair<Point, Point>{{-34, -6}, {-70, -28}}, {{30, -2}, {72, -24}}}) {
        // The raw inside of the ear stops three quarters of the way to the tip and is less than
        // half as wide, which leaves a rim of skin. The skull then covers the root.
        const Path hollow = horn(base, lerp(base, tip, 0.75), 5);
        c.cel(horn(base, tip, 11, tip.x > 0 ? 6 : -6), kSkin, {}, [&] { c.fill(hollow, kRawFlesh); });
    }
    const Path skull = blob({{-40, -22},
                             {-30, -44},
                             {-8, -36, kSharp},
                             {20, -46},
                             {36, -22},
                             {36, 4, 0.4},
                             {24, 32},
                             {6, 56},
                             {-12, 63, 0.5},
                             {-28, 48},
                             {-38, 22},
                             {-45, 2, 0.4}});
    c.cel(skull, kSkin.lighter(0.15), kBulk, [&] {
        c.fill(blob({{-44, -26, kSharp}, {-12, -10, kSharp}, {-22, 2}, {-38, -4}}), kSkin.darker(0.8));
        c.fill(blob({{-6, -10, kSharp}, {30, -30, kSharp}, {24, -6}, {8, 2}}), kSkin.darker(0.8));
        for (const int x : {-14, -5}) c.brush({{x * 1.5 + 5, -30}, {x, -22}, {x, -14}}, 2, kSkin.darker(0.7));
    });
    // A dead head leaves out the glowing eyes, and the dark sockets painted on the skull remain.
    if (!isDead) {
        drawGlowingEye(c, blob({{-38, -18, kSharp}, {-18, -7, kSharp}, {-30, -4}}), {-29, -9}, kEye);
        drawGlowingEye(c, blob({{0, -7, kSharp}, {24, -21, kSharp}, {18, -7}, {9, -3}}), {11, -9}, kEye);
    }
    for (const int x : {-14, -7}) c.fill(horn({x, 9}, {x * 0.5 - 5, -2}, 2.6), kInk);
    drawScream(c);
}

void addLeaper(Catalogue& catalogue) {
    const std::string atlas = "fight_boss_20";
    const Puppet puppet = leaper();
    puppet.addParts(catalogue, atlas);
    // Frame 0 is left out because the puppet's own legs already use kCrouches[0]; 1 is the squat
    // and 2 the spring.
    for (int i = 1; i < std::ssize(kCrouches); ++i) {
        puppet.addPart(catalogue, atlas, "leg", i, puppet.rig().leg, [=](Canvas& c) { drawLegs(c, kCrouches[i]); });
    }
}

const Subject kSubject("boss-leaper", addLeaper);

}  // namespace

Puppet leaper() {
    return {.type = kLeaper,
            .ground = kGround,
            .legs = [](Canvas& c) { drawLegs(c, kCrouches[0]); },
            .body = drawBody,
            .handFront =
                [](Canvas& c) {
                    c.at({66, -108}, [&] { drawArm(c, 0); });
                },
            .handBack =
                [](Canvas& c) {
                    // The flip reuses the right arm for the far side, slightly smaller, lower and
                    // darker, so it seems to stand farther back.
                    c.with({.at = {-76, -87}, .scale = 0.9, .flipX = true}, [&] { drawArm(c, 0.12); });
                },
            .head = [](Canvas& c) { drawLeaperHead(c, false); }};
}

// A `slump` of 0 gives the standing legs and 1 the squat; at 0.5 the knee is halfway, at {77, 0}.
// `toesDown` stays 0, as it is in both of those poses. The eyes go out once slump is above 0.5,
// not at it.
Puppet dyingLeaper(double slump) {
    const Crouch& from = kCrouches[0];
    const Crouch& to = kCrouches[1];
    const Crouch crouch{lerp(from.hip, to.hip, slump), lerp(from.knee, to.knee, slump),
                        lerp(from.ankle, to.ankle, slump)};
    Puppet puppet = leaper();
    // The crouch is a local, so the drawing must hold a copy: the puppet that carries it is
    // returned and outlives this call.
    puppet.legs = [=](Canvas& c) { drawLegs(c, crouch); };
    puppet.head = [=](Canvas& c) { drawLeaperHead(c, slump > 0.5); };
    return puppet;
}

}  // namespace art::bosses
