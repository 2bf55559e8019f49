// The spitter's acid: the glob, its puddle, and all of it at once when he bursts.
#include "bosses/Goo.h"

#include "bosses/Anatomy.h"
#include "bosses/Puppet.h"

namespace art::bosses {
namespace {

/// The game hurts a hero anywhere within this box's width, so the puddle fills it.
constexpr Size kGlobBox{200, 170};
/// The glob stops this far above the ground.
constexpr Point kPuddle{0, 50};

// Centred on {0, -156}, the box covers x from -300 to 300 and y from -416 to 104, most of it above
// the figure for what is thrown up.
constexpr Size kBurstBox{600, 520};
constexpr Point kBurstBoxCentre{0, -156};
constexpr Point kBelly{-4, -70};
constexpr int kBurstFrames = 6;

void drawGlob(Canvas& c) {
    // The glob flies to the left: its round end is there, and the loose drops head left with their
    // tails trailing to the right.
    c.glow({}, 52, kGoo.alpha(0.6));
    drawGoo(
        c,
        blob({{-27, 0}, {-16, -20}, {8, -20}, {30, -11}, {52, -12}, {38, -2}, {62, 5}, {34, 11}, {10, 20}, {-16, 20}}),
        3);
    for (const auto& [x, y, radius] : {std::array{70, -12, 5}, {80, 8, 4}, {48, 22, 3}})
        drawGoo(c, droplet({x, y}, radius, {-1, 0}), 2);
    drawBubble(c, {-4, 4}, 7);
    drawBubble(c, {14, -5}, 4);
}

// The splat is built with radius 80 and then stretched, so 56 by 76 gives a narrow, tall splash
// (0.7 and 0.95) and 86 by 56 a wide, low one (1.075 and 0.7).
void drawSplash(Canvas& c, double spread, double height) {
    const Path sky = box({-100, -90, 200, 90 + kPuddle.y});
    // The splat is a full burst round a point on the ground, so the clip removes what lies below y
    // = 50. The pool is drawn over the straight cut to hide it.
    c.clip(sky, [&] {
        c.with({.at = kPuddle, .stretch = {spread / 80, height / 80}}, [&] { drawGoo(c, splat({}, 80, 14, 3)); });
    });
    drawGoo(c, pool(kPuddle, spread, 13, 1));
    for (int i = 0; i < 6; ++i) {
        // Headings run from 208 to 333 degrees, which is upward as y grows downward, fanned evenly
        // about the vertical.
        const Point heading = polar(1, 208 + 25 * i);
        drawGoo(c, droplet(kPuddle + Point{heading.x * spread, heading.y * (spread + 14)}, 4 + i % 2, heading), 2);
    }
}

void drawFumes(Canvas& c, Point ground, double halfWidth) {
    c.with({.at = ground, .stretch = {1, 0.55}}, [&] { c.glow({0, -14}, halfWidth, kGoo.alpha(0.6)); });
    for (const double across : {-0.55, -0.1, 0.45}) {
        // The wisps stand at shares of the half width, so they spread with the puddle, while their
        // height stays the same.
        const Point foot = ground + Point{across * halfWidth, -10};
        c.brush({foot, foot + Point{-7, -18}, foot + Point{5, -38}, foot + Point{-3, -60}}, 8,
                linear(foot, foot + Point{0, -66}, kGoo.lighter().alpha(0.8), kGoo.alpha(0.1)));
    }
}

void drawPuddle(Canvas& c, Point at, double halfWidth) {
    drawFumes(c, at, halfWidth);
    drawGoo(c, pool(at, halfWidth, 22, 1), 3);
    c.fill(pool(at + Point{-4, -1}, halfWidth * 0.66, 10, 4), kGoo.lighter(0.6));
    for (const auto& [place, radius] :
         {std::pair<Point, double>{{-0.6, 5}, 6}, {{-0.3, -7}, 15}, {{0.1, 10}, 5}, {{0.46, -2}, 10}}) {
        // `place.x` is a share of the half width but `place.y` is in plain units, since the pool's
        // depth is fixed at 22. A bubble at -0.6 sits 57 left of the middle when the half width is
        // 95, and 114 when it is 190.
        const Point foot = at + Point{place.x * halfWidth, place.y};
        c.stroke(ellipse(foot, radius * 1.6, radius * 0.4), 1.6, kGoo.darker(0.4));
        // The arc from 175 to 365 degrees is the upper half and a little more, closed by a chord:
        // a dome rising out of its ripple.
        drawGoo(c, arc(foot, radius, 175, 365).close(), 1.6);
    }
}

/// Where a thing thrown from `from` is at time `t`, until it lies on the ground.
Point thrown(Point from, Point velocity, double t, double floor) {
    // Multiplies t * t without a half, so it is half the acceleration. The head in drawBurst,
    // thrown at -560 from y = -170, would come back to y = 30 at t = 1. The floor holds y alone; x
    // goes on with t.
    constexpr double kFall = 760;
    const Point at = from + velocity * t + Point{0, kFall * t * t};
    return {at.x, std::min(at.y, floor)};
}

void drawAboutToBurst(Canvas& c) {
    Puppet puppet = spitter();
    puppet.head = [](Canvas& canvas) { drawSpitterHead(canvas, {.cheeks = 1, .gape = 0}); };
    // Swells about the ground point, so the feet stay where they stand.
    c.with({.stretch = {1.2, 1.1}, .pivot = puppet.ground}, [&] {
        c.group({.tint = kGoo.alpha(0.2), .glow = 16, .glowColour = kGoo}, [&] {
            puppet.draw(c, {.handFront = {0, 0, -40}, .handBack = {0, 14, 30}, .head = {0, 4, 10}});
        });
        for (int i = 0; i < 8; ++i) {
            const double angle = 45 * i + 12;
            // The turns of 16, -8 and 6 degrees make the crack zigzag outward from the belly.
            // Cracks 0 and 4, on opposite sides, reach 116 and the others 80.
            const Knots crack{kBelly,
                              {kBelly + polar(34, angle + 16), kSharp},
                              {kBelly + polar(58, angle - 8), kSharp},
                              kBelly + polar(i % 4 == 0 ? 116 : 80, angle + 6)};
            c.flat(brushStroke(crack, 8, 1, 0.1), 0xf4ff9a, 1.8, kGooInk);
        }
        c.glow(kBelly, 80, kWhite.alpha(0.9));
    });
}

void drawScraps(Canvas& c, double t, double floor) {
    // The fixed seed makes each frame draw the same numbers, so a scrap keeps its path and size
    // while `t` moves it. This holds because the random calls come before the branches; a call
    // made in just one branch would shift the scraps after it.
    Random random(11);
    for (int i = 0; i < 26; ++i) {
        const Point heading = polar(1, 185 + 170 * random.next());
        const Point velocity{heading.x * random.range(120, 220), heading.y * random.range(300, 580)};
        const Point at = thrown(kBelly + heading * 60, velocity, t, floor);
        const double size = random.range(5, 12);
        // Bones are tested first, so they stay bones on the ground, where they stop spinning and
        // lie nearly flat. Other scraps, skin included, turn into flat spots of goo when they
        // land.
        if (i % 7 == 0) {
            const Point half = polar(16, at.y < floor ? 40 * i + 500 * t : 8 - i);
            drawBone(c, at - half, at + half);
        } else if (at.y >= floor) {
            drawGoo(c, ellipse(at + Point{0, size - 4}, size * 1.7, size * 0.45), 2);
        } else if (i % 4 == 0) {
            c.with({.at = at, .rotate = 40 * i + 400 * t}, [&] {
                c.cel(tornCloth({{-16, 4}, {0, -12}, {16, 2}}, 3, 11, i), kSpitterSkin);
            });
        } else {
            // The drop points along its flight, found from where it will be 0.01 later. The floor
            // of 1000 is out of reach, so landing cannot bend that direction.
            drawGoo(c, droplet(at, size, thrown(kBelly + heading * 60, velocity, t + 0.01, 1000) - at));
        }
    }
}

/// `t` runs from just after 0 to 1, when everything has come down.
void drawBurst(Canvas& c, double t) {
    const Puppet puppet = spitter();
    const Point ground = puppet.ground + Point{0, -4};
    drawPuddle(c, ground, lerp(90, 190, t));
    // The legs and the burst show at t = 0.2 and 0.4, the first two of the five frames; the later
    // ones keep the puddle, carcass, scraps and head.
    if (t < 0.5) puppet.legs(c);
    // The carcass drops from y = -30 and lies still once t passes two thirds, where the min holds
    // the share at 1.
    c.with({.at = {30, lerp(-30, ground.y - 2, std::min(1.0, t * 1.5))}, .scale = 1.25}, [&] { drawCarcass(c); });
    if (t < 0.5) {
        // The group keeps the two erases to the burst itself, so the puddle, legs and carcass
        // behind it stay whole. One opens a hole in the middle at t = 0.4, the other cuts the
        // burst off just below the ground.
        c.group({}, [&] {
            const double radius = 165 + 260 * t;
            c.with({.at = kBelly, .stretch = {1, 0.8}}, [&] {
                drawGoo(c, splat({}, radius, 15, 8), 3.6);
                c.fill(splat({}, radius * 0.62, 11, 2), 0xf4ff9a);
                if (t > 0.3) c.erase(splat({0, 20}, radius * 0.55, 9, 6));
            });
            c.erase(box({-300, ground.y + 8, 600, 200}));
        });
    }
    drawScraps(c, t, ground.y);
    c.with({.at = thrown({-30, -170}, {-70, -560}, t, ground.y - 44),
            .rotate = -24 * t - 40 * std::sin(kPi * t),
            .scale = 0.92},
           [&] { drawSpitterHead(c, {.gape = 1 - 0.8 * t, .isDead = true}); });
}

void addGoo(Catalogue& catalogue) {
    const auto add = [&](const char* kind, int number, Size size, Point centre, const Drawing& drawing) {
        spitter().addCentred(catalogue, "fight_boss_1", kind, number, size, centre, drawing);
    };
    add("attack", 0, kGlobBox, {}, drawGlob);
    add("attack", 1, kGlobBox, {}, [](Canvas& c) { drawSplash(c, 56, 76); });
    add("attack", 2, kGlobBox, {}, [](Canvas& c) { drawSplash(c, 86, 56); });
    // Half the box less 5 gives 95, which leaves room for the ink at both ends.
    add("attack", 3, kGlobBox, {}, [](Canvas& c) { drawPuddle(c, kPuddle, kGlobBox.width / 2.0 - 5); });
    add("die", 0, kBurstBox, kBurstBoxCentre, drawAboutToBurst);
    for (int i = 1; i < kBurstFrames; ++i) {
        // Dividing by 5 gives t = 0.2, 0.4 and so on up to exactly 1 for the last frame.
        add("die", i, kBurstBox, kBurstBoxCentre, [=](Canvas& c) { drawBurst(c, i / (kBurstFrames - 1.0)); });
    }
}

const Subject kSubject("boss-goo", addGoo);

}  // namespace

void drawGoo(Canvas& c, const Path& shape, double ink) {
    c.cel(shape, kGoo, {.ink = ink, .inkColour = kGooInk, .shadeColour = 0x45b524, .lightColour = 0xf4ff9a});
}

void drawBubble(Canvas& c, Point at, double radius) {
    c.flat(circle(at, radius), kGoo.lighter(0.5), 1.2, kGoo.darker(0.5));
    c.fill(circle(at - Point{radius, radius} * 0.3, radius * 0.3), kWhite);
}

}  // namespace art::bosses
