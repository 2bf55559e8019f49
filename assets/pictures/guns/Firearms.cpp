// The weapons that burn powder.

#include "guns/Bench.h"

namespace art::guns {
namespace {

constexpr Colour kOlive = 0x7c9a3e;
constexpr Colour kGrain = 0x7d3c1c;
constexpr Colour kPlum = 0xa63d8f;

void drawSharkMouth(const Bench& b) {
    const Path mouth = "M8-25Q24-21 42-25V-14Q20-12 8-25Z";
    b.c.flat(mouth, 0xb81f35, 1);
    // The teeth start outside the mouth and overrun its edges, so the clip has to use the same
    // path as the fill. The last upper tooth, for one, ends at x 42.5 while the mouth ends at 42.
    b.c.clip(mouth, [&] {
        for (int tooth = 0; tooth < 6; ++tooth) {
            b.c.fill(Path("M9-27l3 8l3-8zM12-11l3-6.5l3 6.5z").moved({5.5 * tooth, 0}), kWhite);
        }
    });
    b.c.flat(Path("M18-33L30-29Q21-24 18-33Z"), kWhite, 1);
    b.c.fill(circle({24, -29.5}, 1.6), kInk);
}

void drawAmmoBelt(const Bench& b) {
    constexpr int kRounds = 6;
    // Counts down so that round 0, the one at the gun, is painted last and overlaps its neighbour.
    for (int round = kRounds - 1; round >= 0; --round) {
        // Round 0 lies at (25, -5). Each later one is 13 degrees further round the arc and sags
        // 1.2 more, while the round itself turns by only 7 degrees.
        const Point at = Point{8, -5} + polar(17, 13.0 * round) + Point{0, round * 1.2};
        b.c.with({.at = at, .rotate = 7.0 * round}, [&] {
            b.fitting("M4-1.7Q9-1.2 10 0Q9 1.2 4 1.7Z", 0xe2763a);
            b.fitting(box({-6, -1.8, 11, 3.6}, 0.6), kBrass);
            b.c.fill(box({-2.5, -2.4, 2.6, 4.8}), kRubber);
        });
    }
}

}  // namespace

void drawHandGun(const Bench& b) {
    b.trigger({10, -6});
    // Hammer, rear sight and front sight share one path. The slide is painted later and covers the
    // line where they meet it.
    b.part("M-9-17l-4-3l-1 3l4 4zM-6-18v-3h4v3zM33-18l1.5-3h2.5v3z", kBlued);
    // Only the last 3 units show, as the slide reaches x 38.
    b.tube({34, -15.5, 7, 6}, kBlued);
    b.part("M-12-9H35V-6Q35-4 32-4H7L3 13H-10L-5-4Q-7-7-12-7Z", kBlued);
    b.fitting(polygon({{-3, -4}, {4, -4}, {1, 10}, {-7, 10}}, 1.5), kWood);
    b.screw({-1.3, 3});
    b.tube({-10, -18, 48, 10}, kChrome, 2.2, [&] {
        b.grooves("M-5-16l-1 6", {2.6, 0}, 4);
        b.c.fill(box({10, -18, 10, 4.5}, 1), kRubber);
        b.groove("M22-11.5H34");
    });
}

void drawRevolver(const Bench& b) {
    b.trigger({10, -5});
    b.part("M-3-15Q-7-16-9-21L-12-19Q-10-13-6-10ZM35-16l4-5h2v5z", kBlued);
    b.part("M-4-9H6Q2 0 4 12Q-3 15-11 11Q-10-2-4-9Z", kPlum);
    b.c.fill(starShape({-3, 5}, 5, 3.4, 1.5), kBrass);
    b.tube({18, -10, 17, 4}, kSteel);
    b.tube({18, -16.5, 24, 7}, kChrome);
    // The frame covers the barrel's rear end, and the cylinder must follow it to show in front.
    b.part("M-7-8Q-4-18 3-18H21V-7Q20-3 16-3H4Q0-8-7-6Z", kChrome);
    b.tube({4, -16, 13, 10.5}, kBrass, 2.5, [&] { b.grooves("M9-14H17", {0, 3.2}, 3); });
    b.screw({-0.5, -10.5});
}

void drawShotGun(const Bench& b) {
    b.trigger({11, -11});
    // Painted before the barrel, whose top edge at y -24 hides the foot of the bead.
    b.fitting(circle({81, -25.5}, 1.8), kBrass);
    b.tube({26, -16, 52, 6}, kBlued, 2.5);
    b.tube({26, -24, 60, 7.5}, kSteel);
    // The clamp runs from y -25 to -9.5, so it takes in both the barrel and the tube below it.
    b.tube({70, -25, 4, 15.5}, kBlued, 1);
    b.grip(-12, kWood.darker(0.15));
    b.part("M-2-24Q-14-20-22-21L-48-20V2L-20-9Q-10-12-2-10Z", kWood,
           [&] { b.groove("M-44-15Q-30-17-14-16M-44-8Q-36-10-28-12", kGrain); });
    b.part(box({-52, -21, 5, 24}, 2), kRubber);
    b.part("M-4-22Q-3-26 3-26H31V-10H-4Z", kBlued, [&] { b.c.fill(box({16, -23.5, 12, 4.5}, 2), kInk); });
    // Three shells end at x 12.9, clear of the port that starts at 16. A fourth at this pitch
    // would end at 17.9 and overlap it.
    for (int shell = 0; shell < 3; ++shell) {
        b.fitting(box({-0.5 + 5 * shell, -22, 3.4, 10}, 0.8), kSignalRed);
        b.c.fill(box({-0.5 + 5 * shell, -14.5, 3.4, 2.8}), kBrass);
    }
    // The other hand holds the gun here: the foregrip (48, -9) in the gun's layout lies within
    // this box, so the two should move together.
    b.tube({38, -18, 27, 11}, kWood, 4, [&] { b.grooves("M43-18v11", {4.2, 0}, 5, kGrain); });
}

void drawAK47(const Bench& b) {
    b.trigger({10, -6});
    // The magazine's top reaches y -7, behind the receiver that is painted later down to -5, so no
    // gap shows between them.
    b.part("M20-7H33Q34 9 46 18L37 26Q21 15 20-7Z", 0xd9622b,
           [&] { b.groove("M24.5-3Q26 12 37 21M29-3Q30 9 41 18", kGrain); });
    b.part("M84-14L86-25H89V-14Z", kBlued);
    b.wire("M60-19.5H73L78-14", 3, kSteel);
    b.tube({60, -15.2, 32, 4.4}, kSteel);
    b.tube({90, -16.2, 7, 6.4}, kBlued);
    b.grip(-7, kWood.darker(0.15));
    b.part("M-10-17L-24-14L-47-15V5L-10-7Z", kWood, [&] {
        b.groove("M-43-9Q-30-10-16-12M-43-2L-32-5", kGrain);
        b.c.fill(box({-48, -16, 4, 22}), kBlued);
    });
    // The two wooden guards cover the left ends of the gas pipe and the barrel, which both start
    // at x 60.
    b.tube({42, -22, 21, 6}, kWood, 2.5);
    b.tube({40, -15, 26, 9}, kWood, 3, [&] { b.grooves("M47-11.5h4", {8, 0}, 2, kGrain); });
    b.part("M-12-5V-16Q-10-21-4-21H32L35-24H42V-5Z", kBlued, [&] {
        b.groove("M-12-14.5H42");
        b.c.fill(box({14, -19.5, 15, 3.6}, 1), kSteel);
        b.groove("M2-11.5L17-10", kSteel);
    });
    b.screw({-7, -9.5});
    b.screw({37, -9.5});
}

void drawCannon(const Bench& b) {
    b.trigger({11, -11});
    b.grip(-12, kRubber);
    b.part("M-80-33L-97-40V-8L-80-15Z", kBlued);
    b.part("M8-36V-42H18V-36Z", kBlued);
    b.tube({2, -48, 22, 8}, kBlued, 2);
    b.fitting(ellipse({25, -44}, 2, 4), 0x6fe6ff);
    b.tube({-82, -36, 124, 24}, kOlive, 3, [&] {
        b.c.fill(box({-70, -36, 17, 24}), kBrass);
        b.c.fill(Path("M-70-36h5l-5 8zM-60-36h5l-15 24v-8zM-53-31v8l-7 11h-5z"), kRubber);
        b.c.fill(starShape({-29, -23.5}, 5, 8, 3.4), 0xf6eed6);
        drawSharkMouth(b);
    });
    // The bands stand out 1.5 above and below the tube, which shows them as rings around it.
    for (const double band : {-82, -8}) b.tube({band, -37.5, 6, 27}, kBlued);
    b.part("M42-37L52-41V-7L42-11Z", kSteel);
    // The rim's half height of 17 matches the flare's edge, y -41 to -7. The dark bore inside it
    // is 3.5 smaller, which leaves the thickness of the metal.
    b.part(ellipse({52, -24}, 4, 17), kChrome);
    b.c.fill(ellipse({52.5, -24}, 2.4, 13.5), kInk);
}

void drawMachineGun(const Bench& b) {
    b.trigger({10, -3});
    b.grip(-4, kRubber);
    // The middle barrel comes last so that it lies in front of the outer two. The rings that
    // follow bind all three.
    for (const double barrel : {-19.5, -6.5, -13.0}) b.tube({36, barrel, 40, 4.2}, kSteel, 1);
    b.tube({52, -21.5, 4, 21}, kBlued);
    b.tube({66, -22, 6, 22}, kBrass);
    b.wire("M2-21L5-28H22L25-21", 2.6, kBlued);
    b.tube({-24, -18, 12, 14}, kBlued, 4, [&] { b.grooves("M-20-18v14", {3, 0}, 2); });
    b.tube({28, -23, 14, 24}, kBlued, 3, [&] { b.grooves("M32-17h6", {0, 4}, 4, kInk); });
    b.part(box({-15, -22, 45, 20}, 5), kPlum, [&] { b.c.fill(Path("M-15-16H4l4 4H30v3H7l-4-4H-15z"), kBrass); });
    b.screw({-10, -6});
    b.screw({12, -17.5});
    b.c.fill(box({17, -10, 16, 5}, 1.5), kInk);
    // Comes after the feed slot, so that the first round lies across its lower edge.
    drawAmmoBelt(b);
}

}  // namespace art::guns
