// The dust of the leaper's landing, and its death.
#include <algorithm>

#include "bosses/Anatomy.h"
#include "bosses/Puppet.h"

namespace art::bosses {
namespace {

constexpr Colour kDust = 0xd9c4a0;
constexpr Colour kDustInk = 0x6b5450;
constexpr Colour kFlash = 0xfff4d0;
constexpr Colour kRubble = 0x77707e;
constexpr Cel kWet{.ink = 2.2, .inkColour = 0x4a0818};

/// The landing hurts this far to either side.
constexpr double kReach = BossPoses::bossSize[ghast::kLeaperBoss].width / 2;
constexpr Size kDustBox{580, 360};
constexpr int kDustFrames = 3;

constexpr Size kDeathBox{560, 440};
/// Where the game centres the blood, which it also shrinks, and the collapse.
constexpr Point kBleedCentre{10, -76};
// The jets are drawn 1 / 0.8 = 1.25 times as large about the same centre, so a point 40 away is
// drawn at 50 and is back at 40 once the game has shrunk it.
constexpr double kBleedScale = 0.8;
constexpr int kBleedFrames = 5;
constexpr Point kCollapseCentre{0, -76};
constexpr int kCollapseFrames = 10;

struct Wound {
    Point at;
    double angle;
    int opensOnFrame;
};
// Two wounds open at once and one more on each of frames 1 to 3, so on frame 4 their ages are 4,
// 4, 3, 2 and 1. The spray of the collapse starts from the same places.
constexpr std::array<Wound, 5> kWounds{{
    {{-14, -80}, 196, 0},
    {{60, -124}, 308, 0},
    {{-66, -108}, 232, 1},
    {{24, -60}, 350, 2},
    {{-8, -40}, 168, 3},
}};

/// A bank of dust that rolls outward to the right, highest at its front.
void drawBillow(Canvas& c, double t) {
    // The seed is fixed and the number of draws does not depend on `t`, so a puff keeps its own
    // variation from frame to frame while it swells and drifts.
    Random random(4);
    // The back row is painted first and is the shortest: rows 2, 1 and 0 get 2, 4 and 6 puffs,
    // counted from the front of the bank inward.
    for (const double row : {2, 1, 0}) {
        for (int i = 5; i >= 2 * row; --i) {
            const double along = i / 5.0;
            const double radius = lerp(9, 27 + 8 * t, along) * random.range(0.7, 1.2) * (1 - 0.16 * row);
            const Point at{lerp(lerp(36, 80, t), kReach - 22 + 18 * t, along) + (4 + 8 * t) * row,
                           -radius * 0.4 - row * (20 + 16 * t) * along + random.spread(4)};
            Path puff = circle(at, radius * 0.8);
            for (int angle = 0; angle < 360; angle += 60)
                puff += circle(at + polar(radius * 0.62, angle + 25 * i), radius * random.range(0.42, 0.58));
            c.cel(puff, kDust.darker(0.09 * row), {.ink = 2, .shade = radius * 0.3, .light = 3, .inkColour = kDustInk});
        }
    }
}

/// Only the near half, since the dust is drawn over the leaper.
void drawShockWave(Canvas& c, double t) {
    const double reach = kReach * lerp(0.95, 1.3, t);
    c.brush({{-reach, 2}, {-reach * 0.7, 22}, {0, 30}, {reach * 0.7, 22}, {reach, 2}}, lerp(12, 4, t),
            kFlash.alpha(1 - 0.7 * t));
}

void drawDust(Canvas& c, double t) {
    Random random(9);
    drawShockWave(c, t);
    // Only the dust fades, to 0.65 at the end. The rubble is drawn after the group, so it stays
    // solid and in front.
    c.group({.opacity = 1 - 0.35 * t * t}, [&] {
        for (const bool flipX : {false, true}) {
            c.with({.flipX = flipX}, [&] {
                if (t < 1) {
                    for (const int x : {70, 115, 160})
                        c.fill(horn({x, -6}, {x * 1.4 + 20 * t, -130 + x * 0.35}, 9 - 8 * t), kFlash);
                }
                c.brush({{10, 4}, {50, 11, kSharp}, {84, 5, kSharp}, {130, 14, kSharp}, {kReach, 8}}, 5);
                drawBillow(c, t);
            });
        }
    });
    for (int i = 0; i < 12; ++i) {
        // The sine lifts the rubble by 0, 39 and 36 on the three frames, so it is already falling
        // on the last, while its outermost pieces drift from 154 to 231 off the middle.
        const Point at{(i - 5.5) * lerp(28, 42, t), -random.range(40, 80) - 44 * std::sin(t * 2.2)};
        const double size = random.range(4, 9);
        c.cel(starShape(at, 3, size, size * 0.75).rotated(50 * i + 90 * t, at), kRubble, kDetail);
    }
}

void drawJet(Canvas& c, const Wound& wound, int age) {
    const double length = 56 + 24 * std::min(age, 3);
    // A point at the fraction `t` of the jet, turned by `fan` degrees from the wound's angle. The
    // square makes the far end sag most, by 34 at t = 1.
    const auto path = [&](double t, double fan) {
        return wound.at + polar(length * t, wound.angle + fan) + Point{0, 34 * t * t};
    };
    Path jet = splat(wound.at, 17 + 2 * age, 7, age);
    for (const double fan : {-17, 0, 15}) {
        // The middle stream reaches further than the two beside it, and the odd ages add 0.06, so
        // the jet pulses even after its length stops growing at age 3.
        const double end = (fan == 0 ? 0.85 : 0.55) + 0.06 * (age % 2);
        jet += limb({{wound.at, 3}, {path(end / 2, fan), 3.5}, {path(end, fan), fan == 0 ? 8 : 5.5}});
        jet += droplet(path(end + 0.3, fan), 4.5, path(end + 0.3, fan) - path(end + 0.2, fan));
    }
    c.cel(jet, kBlood, kWet);
}

void drawBleeding(Canvas& c, int frame) {
    c.with({.scale = 1 / kBleedScale, .pivot = kBleedCentre}, [&] {
        for (const Wound& wound : kWounds) {
            if (frame >= wound.opensOnFrame) drawJet(c, wound, frame - wound.opensOnFrame);
        }
    });
}

/// It throws up its arms, drops to its knees and sinks into its own blood, until only head, ribs and claws stick out.
Pose collapsePose(double t) {
    // Poses count upward, so this starts 8 above rest and ends 142 below it. The head falls 1.28
    // times as far and the back hand 0.86 times, which folds the figure up.
    const auto fall = static_cast<float>(8 - 150 * t * t);
    const auto flail = static_cast<float>(70 * std::sin(kPi * t) + 62 * t * t);
    // The cap ends the sine after one half wave, at t = 0.625. From there only the square is left,
    // which takes the head to -28.
    const auto nod = static_cast<float>(26 * std::sin(kPi * std::min(1.0, 1.6 * t)) - 28 * t * t);
    const auto roll = static_cast<float>(t * t);
    return {.body = {0, fall, -8 * roll},
            .handFront = {-10 * roll, fall, -flail},
            .handBack = {10 * roll, fall * 0.86F, flail},
            .head = {-36 * roll, fall * 1.28F, nod}};
}

/// What is still in the air of the jets.
void drawSpray(Canvas& c, double t, double floor) {
    constexpr double kFall = 420;
    Random random(3);
    for (const Wound& wound : kWounds) {
        for (int i = 0; i < 3; ++i) {
            const Point heading = polar(1, wound.angle + 16 * (i - 1));
            const Point velocity = heading * random.range(50, 110);
            const Point at = wound.at + heading * random.range(90, 130) + velocity * t + Point{0, kFall * t * t};
            // Both random numbers are drawn before this test, so a drop that has reached the floor
            // does not change the ones after it. The droplet points along its velocity, which is
            // the derivative of the path above.
            if (at.y < floor) c.cel(droplet(at, 4 + i, velocity + Point{0, 2 * kFall * t}), kBlood, kWet);
        }
    }
}

void drawCollapse(Canvas& c, double t) {
    // The slump is complete at half time; after that the legs sink, by 55 at the end.
    const Puppet puppet = dyingLeaper(std::min(1.0, 2 * t));
    const Point ground = puppet.ground + Point{0, -3};
    c.cel(pool(ground, lerp(70, 200, t), lerp(9, 18, t), 2), kBlood, kWet);
    // The box ends 3 below the ground, which cuts off whatever has sunk further.
    c.clip(box({-280, -300, 560, 300 + puppet.ground.y + 3}), [&] {
        Puppet sinking = puppet;
        // This must call the legs of `puppet`, not of `sinking`, or it would call itself without
        // end. Capturing by reference is enough because the drawing happens within this block.
        sinking.legs = [&](Canvas&) { c.at({0, 110 * std::max(0.0, t - 0.5)}, [&] { puppet.legs(c); }); };
        sinking.draw(c, collapsePose(t));
    });
    // A second pool in front of the figure hides where it is cut off, so that it seems to stand in
    // the blood.
    if (t > 0.5) c.cel(pool(ground + Point{0, 7}, lerp(60, 170, t), 9, 6), kBlood, {.ink = 0, .shade = 0});
    drawSpray(c, t, ground.y);
}

void addLeaperEffects(Catalogue& catalogue) {
    const Puppet puppet = leaper();
    for (int i = 0; i < kDustFrames; ++i) {
        // The first frame is shown while the leaper is still pressed 10 into the ground.
        const Point centre{0, -puppet.ground.y + (i == 0 ? 10 : 0)};
        // The 1.0 makes this a real division, which gives 0, 0.5 and 1; whole numbers would give
        // 0, 0 and 1.
        puppet.addCentred(catalogue, "fight_boss_20", "attack", i, kDustBox, centre,
                          [=](Canvas& c) { drawDust(c, i / (kDustFrames - 1.0)); });
    }
    for (int i = 0; i < kBleedFrames; ++i) {
        puppet.addCentred(catalogue, "fight_boss_21", "dieblood", i, kDeathBox, kBleedCentre,
                          [=](Canvas& c) { drawBleeding(c, i); });
    }
    for (int i = 0; i < kCollapseFrames; ++i) {
        puppet.addCentred(catalogue, "fight_boss_21", "die", i, kDeathBox, kCollapseCentre,
                          [=](Canvas& c) { drawCollapse(c, i / (kCollapseFrames - 1.0)); });
    }
}

const Subject kSubject("boss-leaper-effects", addLeaperEffects);

}  // namespace
}  // namespace art::bosses
