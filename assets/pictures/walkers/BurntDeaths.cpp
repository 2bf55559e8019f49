// Death by fire and by laser. Every walker and the dog end in these same frames, so none of them shows a body of its
// own: a blaze or a flash hides who it was, and what is left is a shapeless lump that sinks into a heap. By the middle
// of the death nothing stands higher than the dog's back. They are drawn from the middle of the ground.

#include "builder/Catalogue.h"
#include "walkers/Elements.h"
#include "walkers/Gore.h"

namespace art::walkers {
namespace {

constexpr Size kBox{160, 250};
constexpr Point kGround{80, 229};
constexpr int kFrames = 8;

constexpr Colour kChar = 0x3b2a33;
constexpr Colour kAsh = 0x6a6072;
constexpr Colour kEmber = 0xff8a1e;
constexpr Colour kSmoke = 0x9a93a6;
constexpr Colour kLight = 0xc8f8ff;
constexpr Colour kCharge = 0x2f6fd8;
constexpr Colour kLightInk = 0x1f4fb0;
constexpr Colour kCoolAsh = 0x85879a;

/// What is left of a body: a blob on a spreading foot, `width` across at the ground. As `crumble` runs from 0 to 1 it
/// loses its waist, its top turns lumpy and cinders gather round its foot, and it becomes a heap.
Path lump(double width, double height, double crumble) {
    constexpr int kCrest = 6;
    Random random(11);
    const double foot = width / 2;
    const double flare = foot * lerp(0.7, 0.94, crumble);
    const double body = foot * lerp(0.52, 0.62, crumble);
    std::vector<Knot> rim{{-foot, 3, kSharp},
                          {-flare, -height * 0.08},
                          {-body, -height * 0.3},
                          {-body * 1.06, -height * 0.58},
                          {-body * 0.84, -height * 0.84}};
    for (int knot = 0; knot < kCrest; ++knot) {
        const double across = -0.56 + 1.12 * knot / (kCrest - 1);
        const double rise = (1 - (0.3 + 0.4 * crumble) * across * across) * random.range(0.96, 1.03) -
                            crumble * random.range(0.02, 0.12) * (knot % 2 == 0 ? 1 : 0.3);
        rim.emplace_back(Point{across * body + 0.04 * height, -height * rise}, 1 - 0.3 * crumble);
    }
    rim.insert(rim.end(), {{body * 0.86, -height * 0.82},
                           {body * 1.04, -height * 0.56},
                           {body * 0.98, -height * 0.28},
                           {flare, -height * 0.07},
                           {foot, 3, kSharp}});
    Path mound = blob(rim);
    if (crumble > 0.4) {
        mound += circle({-body * 0.62, -height * 0.62}, height * 0.2 * crumble);
        mound += circle({body * 0.7, -height * 0.5}, height * 0.17 * crumble);
    }
    if (crumble > 0) {
        for (const double side : {-1, 1}) {
            for (int cinder = 0; cinder < 3; ++cinder) {
                const double size = (3 + 5 * crumble) * random.range(0.7, 1.2);
                mound += circle({side * (foot - 2 - 11 * cinder), -size * 0.5 - 4 * cinder * crumble}, size);
            }
        }
    }
    return mound;
}

/// Glowing seams across a lump, brighter while it still burns.
void drawCracks(Canvas& c, double width, double height, Colour glow, int count) {
    Random random(6);
    for (int crack = 0; crack < count; ++crack) {
        const Point at = random.in({-width * 0.28, -height * 0.86, width * 0.5, height * 0.7});
        const double tilt = random.spread(30);
        c.brush({at, at + polar(6, tilt), at + polar(6, tilt) + polar(6, tilt + 50), at + polar(14, tilt + 20)}, 2.6,
                crack % 3 == 2 ? glow.darker(0.45) : glow);
    }
}

/// Three wisps that rise from `bottom` and thin out as `age` runs from 0 to 1. They are see-through.
void drawSmoke(Canvas& c, double bottom, double age, Colour colour) {
    constexpr int kBends = 5;
    for (const double across : {-22, 2, 24}) {
        std::vector<Knot> wisp;
        wisp.reserve(kBends);
        const double rise = 17 - std::abs(across) * 0.2;
        for (int bend = 0; bend < kBends; ++bend) {
            wisp.emplace_back(across + (3 + 1.5 * bend) * std::sin(1.9 * bend + across + 4 * age),
                              bottom - 22 * age - rise * bend);
        }
        c.brush(wisp, 9 - 3 * age, colour.alpha(0.7 - 0.35 * age));
    }
}

/// Two eyes peering out of the soot, shut as `open` falls to 0.
void drawSootyEyes(Canvas& c, Point between, double open, Point gaze) {
    const Point eyes[] = {between + Point{-11, 0}, between + Point{11, -1}};
    const double sizes[] = {8, 10};
    for (int eye = 0; eye < 2; ++eye) {
        const double size = sizes[eye];
        if (open <= 0) {
            c.brush({eyes[eye] + Point{-size, -1}, eyes[eye] + Point{0, 2}, eyes[eye] + Point{size, -1}}, 2.6);
            continue;
        }
        drawEyeball(c, eyes[eye], size, gaze);
        if (open < 1) {
            const Path lid =
                box({eyes[eye].x - size - 2, eyes[eye].y - size - 2, 2 * size + 4, 2 * size * (1 - open) + 2});
            c.clip(circle(eyes[eye], size + 0.5), [&] { c.fill(lid, kChar); });
            c.brush({eyes[eye] + Point{-size, size * (1 - 2 * open)}, eyes[eye] + Point{size, size * (1 - 2 * open)}},
                    2.4);
        }
    }
}

struct FireStep {
    double flames;
    double width;
    double height;
    /// How far the lump has crumbled and turned to ash, 0 to 1.
    double ash;
    /// Below 0: no smoke yet.
    double smoke;
    /// Below 0: the eyes are buried.
    double eyes;
};

// clang-format off
constexpr FireStep kFireSteps[kFrames] = {
    {.flames = 200, .width = 128, .height = 100, .ash = 0, .smoke = -1, .eyes = 1},
    {.flames = 176, .width = 128, .height = 88, .ash = 0.1, .smoke = -1, .eyes = 1},
    {.flames = 140, .width = 126, .height = 76, .ash = 0.3, .smoke = 0, .eyes = 1},
    {.flames = 100, .width = 124, .height = 64, .ash = 0.5, .smoke = 0.15, .eyes = 0.75},
    {.flames = 56, .width = 120, .height = 54, .ash = 0.7, .smoke = 0.35, .eyes = 0.35},
    {.flames = 28, .width = 118, .height = 48, .ash = 0.85, .smoke = 0.55, .eyes = 0},
    {.flames = 0, .width = 118, .height = 44, .ash = 1, .smoke = 0.75, .eyes = -1},
    {.flames = 0, .width = 118, .height = 42, .ash = 1, .smoke = 0.95, .eyes = -1}};
// clang-format on

void drawFireDeath(Canvas& c, int frame) {
    const FireStep& step = kFireSteps[frame];
    const double top = -step.height;
    const Colour embers = kEmber.mix(0xa8302a, step.ash * 0.8);

    if (step.smoke >= 0) drawSmoke(c, top - 8, step.smoke, kSmoke);
    if (step.flames > 0) {
        const double width = std::min(step.width + 46, 136.0);
        c.group({.glow = 6, .glowColour = Colour(0xff8a1e, 0.7)}, [&] {
            drawFlames(c, {-width / 2, -step.flames, width, step.flames + 3}, 30 + frame);
        });
    }

    c.cel(lump(step.width, step.height, step.ash), kChar.mix(kAsh, step.ash * 0.6),
          {.shade = 6, .shadeColour = kChar.darker(0.5)}, [&] {
              // A crust of pale ash settles on the top as the fire dies down.
              if (step.ash > 0.4) {
                  c.fill(ellipse({4, top + 3}, step.width * 0.3, step.height * 0.2),
                         kAsh.lighter(0.25).alpha(step.ash * 0.8));
              }
              drawCracks(c, step.width, step.height, embers, 6 + frame);
          });
    if (step.eyes >= 0) {
        const Point gaze = frame == 4 ? Point{0, 0.5} : Point{-0.1 + 0.1 * frame, -0.1};
        drawSootyEyes(c, {0, top + std::min(26.0, step.height * 0.36)}, step.eyes, gaze);
    }

    // Small fires still lick at its foot.
    if (step.flames > 0) {
        const double lick = std::min(step.flames * 0.3, 54.0);
        for (const double side : {-1, 1}) {
            const double across = side * step.width * 0.26;
            drawFlames(c, {across - step.width * 0.2, -lick, step.width * 0.4, lick + 2}, 20 + frame + side);
        }
    }
    // Sparks fly over the fire; once it is out, a few still glint on the heap.
    const Rect sparks = step.flames > 60
                            ? Rect{-step.width / 2, -step.height - 26, step.width, 20}
                            : Rect{-step.width * 0.4, -step.height * 0.8, step.width * 0.8, step.height * 0.6};
    drawEmbers(c, sparks, 5, embers.lighter(0.3), frame);
}

struct LaserStep {
    double flash;
    /// What is still whole, from the ground up.
    double height;
    double width;
    /// How far it has gone from light to ash, 0 to 1.
    double ash;
    /// How far the motes that broke off have drifted, 0 to 1; below 0 none have yet.
    double drift;
};

// clang-format off
constexpr LaserStep kLaserSteps[kFrames] = {
    {.flash = 1, .height = 104, .width = 120, .ash = 0, .drift = -1},
    {.flash = 0.55, .height = 92, .width = 120, .ash = 0.1, .drift = 0.1},
    {.flash = 0, .height = 78, .width = 118, .ash = 0.3, .drift = 0.3},
    {.flash = 0, .height = 60, .width = 116, .ash = 0.5, .drift = 0.5},
    {.flash = 0, .height = 46, .width = 112, .ash = 0.7, .drift = 0.7},
    {.flash = 0, .height = 40, .width = 114, .ash = 0.85, .drift = 0.85},
    {.flash = 0, .height = 38, .width = 114, .ash = 1, .drift = 1},
    {.flash = 0, .height = 36, .width = 114, .ash = 1, .drift = -1}};
// clang-format on

constexpr double kWholeHeight = 104;

void drawFlash(Canvas& c, double size, int seed) {
    // Tall enough to hide the tallest walker at the moment it goes.
    const Point heart{0, -88};
    const Path burst = starShape({0, 0}, 11, 62, 40)
                           .rotated(17 * seed)
                           .transformed({.at = heart, .scale = size, .stretch = {1, 1.45}});
    c.group({.glow = 8, .glowColour = kShock}, [&] { c.flat(burst, kShock, 2, 0x2a55c4); });
    c.fill(burst.scaled(0.76, heart), kWhite);
}

/// The specks of light that break off the top of the shape. They rise, spread and fade; once most of them have gone,
/// the rest are faint enough to count as glow.
void drawMotes(Canvas& c, const LaserStep& step) {
    constexpr int kMotes = 22;
    Random random(8);
    const double fade = 1 - step.drift;
    c.group({.opacity = std::min(1.0, 1.3 * fade), .glow = 5, .glowColour = kShock}, [&] {
        for (int mote = 0; mote < kMotes; ++mote) {
            const double across = random.spread(0.42);
            const double from = -random.range(step.height, kWholeHeight) - 4;
            const Point at{across * (step.width + 50 * step.drift), from - random.range(30, 70) * step.drift};
            const double size = random.range(1.8, 3.8) * (1 - 0.4 * step.drift);
            c.fill(circle(at, size), mote % 3 == 0 ? kWhite : kLight);
        }
    });
}

void drawLaserDeath(Canvas& c, int frame) {
    const LaserStep& step = kLaserSteps[frame];
    const double glow = 1 - step.ash;

    if (step.flash > 0) drawFlash(c, step.flash, frame);
    if (frame >= 5) drawSmoke(c, -step.height - 8, (frame - 5) / 2.5, 0xa9d4e6);

    // Charged blue and lit at the rim, as the lasered body was, going grey as it cools.
    const Path shape = lump(step.width, step.height, std::min(1.0, step.ash + (frame > 0 ? 0.35 : 0)));
    c.group({.glow = 3 + 6 * glow, .glowColour = kShock}, [&] {
        c.cel(shape, (frame == 0 ? kLight : kCharge).mix(kCoolAsh, step.ash),
              {.ink = 3,
               .shade = 6,
               .inkColour = kWhite.mix(kInk, step.ash),
               .shadeColour = kLightInk.mix(kCoolAsh.darker(0.4), step.ash)});
    });
    // The last of the light lingers in seams.
    c.clip(shape, [&] { drawCracks(c, step.width, step.height, kWhite.mix(kShock, 0.3 + 0.5 * step.ash), 6 + frame); });
    if (step.drift >= 0) drawMotes(c, step);

    if (frame < 4) {
        for (int bolt = 0; bolt < 3 - frame / 2; ++bolt) {
            const Point from{0, -step.height * 0.6};
            const double angle = -160 + 70 * ((bolt + frame) % 3);
            drawBolt(c, from + polar(step.width * 0.3, angle), from + polar(step.width * 0.3 + 24, angle + 12),
                     5 * frame + bolt);
        }
    } else {
        Random random(frame);
        for (int spark = 0; spark < 3; ++spark) {
            const Point at = random.in({-step.width * 0.4, -step.height - 8, step.width * 0.8, step.height * 0.5});
            c.fill(twinkleShape(at, 5 + 2 * glow), kShock.mix(kWhite, 0.5));
        }
    }
}

void addBurntDeaths(Catalogue& catalogue) {
    for (int frame = 0; frame < kFrames; ++frame) {
        catalogue.frame("walkerfire", numbered("w_diefire00", frame), kBox,
                        [=](Canvas& c) { c.at(kGround, [&] { drawFireDeath(c, frame); }); });
        catalogue.frame("walkerfire", numbered("w_dielaser00", frame), kBox,
                        [=](Canvas& c) { c.at(kGround, [&] { drawLaserDeath(c, frame); }); });
    }
}

const Subject kBurntDeaths("burnt-deaths", addBurntDeaths);

}  // namespace
}  // namespace art::walkers
