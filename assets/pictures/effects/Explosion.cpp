// The blast of a bomb or a cannon shell: a flash, a fireball that climbs into a mushroom, and smoke that breaks up.

#include "builder/Catalogue.h"

namespace art {
namespace {

// Ground zero leaves 110 to either side, 242 above and 22 below, and the phases have to fit within
// that.
constexpr Size kFrame{220, 264};
// The game stands the frame a little below the ground line.
constexpr Point kGroundZero{110, 242};

/// A cloud's colours, from its rim to its core.
struct Heat {
    Colour rim;
    Colour body;
    Colour glow;
    Colour core;
};

constexpr Heat kWhiteHot{0xc4301a, 0xff8f1f, 0xffdb3d, 0xfffde8};
constexpr Heat kBurning{0x7a1a1c, 0xee4a1e, 0xff9d24, 0xffee7a};
constexpr Heat kCooling{0x2a1826, 0x5c3440, 0xe0491f, 0xffb02e};
constexpr Heat kSmouldering{0x241a2c, 0x4f4258, 0x6c5060, 0x9c5448};
constexpr Heat kSmoke{0x352c44, 0x645a74, 0x7f768e, 0x968ea4};

// One frame's measurements, taken from ground zero. A `stalk` or `flash` of 0 leaves that part
// out.
struct Phase {
    /// How high the fireball's centre is, and how far its puffs lie from that.
    double rise;
    double reach;
    double puff;
    /// The half widths of the stalk under it and of the dust along the ground.
    double stalk;
    double skirt;
    double flash;
    double opacity;
    Heat heat;
};

// In order of time, one per frame; the frame count follows from the length. Glow and spark size
// fall with the frame number, so a seventh phase would need new formulas: the ground glow would
// come to 0.9 - 0.17 * 6 = -0.12.
constexpr Phase kPhases[] = {
    {.rise = 28, .reach = 16, .puff = 15, .stalk = 0, .skirt = 26, .flash = 80, .opacity = 1, .heat = kWhiteHot},
    {.rise = 58, .reach = 42, .puff = 27, .stalk = 26, .skirt = 58, .flash = 106, .opacity = 1, .heat = kWhiteHot},
    {.rise = 100, .reach = 54, .puff = 33, .stalk = 25, .skirt = 76, .flash = 0, .opacity = 1, .heat = kBurning},
    {.rise = 126, .reach = 60, .puff = 31, .stalk = 17, .skirt = 84, .flash = 0, .opacity = 1, .heat = kCooling},
    {.rise = 144, .reach = 64, .puff = 27, .stalk = 0, .skirt = 90, .flash = 0, .opacity = 0.9, .heat = kSmouldering},
    {.rise = 160, .reach = 70, .puff = 22, .stalk = 0, .skirt = 92, .flash = 0, .opacity = 0.4, .heat = kSmoke},
};

/// Overlapping balls, each lit from the fire at `heart`, under one outline.
void drawPuffs(Canvas& canvas, const std::vector<Joint>& puffs, Point heart, const Heat& heat) {
    // Each layer is laid for the whole set before the next begins. Drawn ball by ball, the rims
    // would cut across their neighbours instead of joining into one outline.
    for (const auto& [at, radius] : puffs) canvas.fill(circle(at, radius + 2.5), heat.rim);
    for (const auto& [at, radius] : puffs) canvas.fill(circle(at, radius), heat.body);
    for (const auto& [at, radius] : puffs) {
        const Point inward = (heart - at).unit() * radius;
        // Shift and radius add up to 0.98 of the ball, and to 0.95 for the core, so both lean
        // towards the fire without crossing the rim.
        canvas.fill(circle(at + inward * 0.24, radius * 0.74), heat.glow);
    }
    for (const auto& [at, radius] : puffs) {
        const Point inward = (heart - at).unit() * radius;
        canvas.fill(circle(at + inward * 0.5, radius * 0.45), heat.core);
        const double outward = (at - heart).angle();
        canvas.brush({at + polar(radius * 0.5, outward - 60), at + polar(radius * 0.52, outward),
                      at + polar(radius * 0.5, outward + 60)},
                     radius * 0.13, heat.body.alpha(0.7));
    }
}

void drawFlash(Canvas& canvas, double reach, Random& random) {
    constexpr int kRays = 9;
    std::vector<Point> corners;
    // Nineteen corners, 10 degrees apart from 180 to 360, fan out above the ground. Even ones are
    // tips, so the fan begins and ends on a tip and its closing side runs along the ground.
    for (int i = 0; i <= 2 * kRays; ++i) {
        const double length = i % 2 == 0 ? random.range(0.8, 1) : 0.45;
        const Point ray = polar(reach * length, 180 + i * 90.0 / kRays);
        corners.emplace_back(ray.x, ray.y * 1.5);
    }
    canvas.flat(polygon(corners), 0xffc62e, 2, 0xf06a1c);
    canvas.fill(polygon(corners).scaled(0.74), 0xfffbd8);
}

void drawStalkAndSkirt(Canvas& canvas, const Phase& phase, Random& random) {
    std::vector<Joint> puffs;
    // Balls every 17 from 14 up, stopping 20 short of the fireball's centre: a rise of 58 gives
    // two, at 14 and 31.
    for (double height = 14; phase.stalk > 0 && height < phase.rise - 20; height += 17) {
        const double sway = random.spread(7);
        puffs.emplace_back(sway, -height, phase.stalk * random.range(0.75, 1));
    }
    // From the edges inwards, so that the balls nearer the middle, whose size factor rises from
    // 0.32 to 0.6, overlap the outer ones.
    for (const double across : {-1.0, 1.0, -0.86, 0.86, -0.7, 0.7, -0.52, 0.52, -0.3, 0.3}) {
        const double radius = phase.puff * (0.72 - 0.4 * std::abs(across)) * random.range(0.8, 1.15);
        puffs.emplace_back(across * phase.skirt, 4 - radius * 0.6, radius);
    }
    drawPuffs(canvas, puffs, {0, -12}, phase.heat);
}

void drawFireball(Canvas& canvas, const Phase& phase) {
    constexpr int kPuffs = 10;
    Random random(11);  // The same lumps in every frame, so that they roll outwards.
    const Point heart{0, -phase.rise};
    std::vector<Joint> outer;
    std::vector<Joint> inner;
    for (int i = 0; i < kPuffs; ++i) {
        // The number of draws must not depend on the phase, or the lumps would change between
        // frames. The ring also turns as it climbs: 2.8 degrees at a rise of 28, 16 at 160.
        const Point arm = polar(phase.reach * random.range(0.85, 1.1), i * 360.0 / kPuffs + phase.rise * 0.1);
        const Point offset{arm.x, arm.y * 0.62};
        outer.emplace_back(heart + offset, phase.puff * random.range(0.7, 1.1));
        if (i % 2 == 0) inner.emplace_back(heart + offset * 0.42, phase.puff * random.range(0.7, 0.9));
    }
    const Heat& heat = phase.heat;
    drawPuffs(canvas, outer, heart, heat);
    // Colours move up towards the core, so the inner balls are rimmed in the outer body colour and
    // show no dark edge.
    drawPuffs(canvas, inner, heart, {heat.body, heat.glow, heat.glow.mix(heat.core, 0.6), heat.core});
}

void drawSparks(Canvas& canvas, int frame) {
    Random random(5);
    for (int i = 0; i < 16; ++i) {
        const Point throwOut = polar(random.range(0.7, 1), 195 + i * 10);
        const auto place = [&](double time) {
            // The throw slows with time while the squared term pulls the spark down. The fixed
            // seed repeats the same throws in each frame, so a spark follows one path.
            const double flown = 1 - std::exp(-0.9 * time);
            return Point{throwOut.x * 108 * flown, throwOut.y * 230 * flown + 2.2 * time * time};
        };
        const Path spark = capsule(place(frame + 0.7), place(frame + 1), 0.6, 3.4 - 0.4 * frame);
        canvas.flat(spark, 0xffee8a, 1, 0xf0661c);
    }
}

void drawExplosion(Canvas& canvas, int frame) {
    const Phase& phase = kPhases[frame];
    Random random(frame + 1);
    // Back to front: glows, flash, sparks, then the cloud. Flash and stalk draw from the same
    // `random`, so swapping them would also change their shapes.
    canvas.at(kGroundZero, [&] {
        canvas.with({.stretch = {1, 0.2}}, [&] { canvas.glow({}, 108, Colour(0xffa030, 0.9 - 0.17 * frame)); });
        canvas.glow({0, -100}, 108, Colour(0xff9a30, std::max(0.0, 0.75 - 0.2 * frame)));
        if (phase.flash > 0) drawFlash(canvas, phase.flash, random);
        if (frame + 1 < std::ssize(kPhases)) drawSparks(canvas, frame);
        // Fading the cloud as a group keeps overlapping balls from showing through one another.
        // Blur grows as opacity falls: 0.4 gives 3.6.
        canvas.group({.opacity = phase.opacity, .blur = 6 * (1 - phase.opacity)}, [&] {
            drawStalkAndSkirt(canvas, phase, random);
            drawFireball(canvas, phase);
        });
    });
}

void addExplosion(Catalogue& catalogue) {
    for (int frame = 0; frame < std::ssize(kPhases); ++frame) {
        // `frame` is captured by value, so that each drawing keeps its own number after the loop
        // has moved on.
        catalogue.frame("fight_stateheromode_ctrlbutton", numbered("fire11", frame), kFrame,
                        [frame](Canvas& canvas) { drawExplosion(canvas, frame); });
    }
}

const Subject kExplosion("explosion", addExplosion);

}  // namespace
}  // namespace art
