// Death by fire and by laser. Every walker and the dog end in these same frames, so each begins with a blaze that
// hides who it was. They are drawn from the middle of the ground.

#include "builder/Catalogue.h"
#include "walkers/Elements.h"
#include "walkers/Gore.h"

namespace art::walkers {
namespace {

constexpr Size kBox{160, 250};
constexpr Point kGround{80, 229};
constexpr int kFrames = 8;
constexpr Colour kAsh = 0x4f4558;

/// A crumbly cone of cinders.
Path ashHeap(double height) {
    constexpr int kCinders = 5;
    const double foot = 52 - height * 0.06;
    Random random(3);
    Path heap = polygon({{-foot, 3}, {0, -height + 4}, {foot, 3}}, 4) + ellipse({0, 0}, foot + 6, 5);
    for (const double side : {-1, 1}) {
        for (int cinder = 1; cinder <= kCinders; ++cinder) {
            const double size = (4 + height * 0.09) * random.range(0.75, 1.2);
            heap += circle(lerp({side * foot, 0}, {side * 4, -height + size}, (cinder + 0.3) / (kCinders + 0.3)), size);
        }
    }
    return heap;
}

void drawAsh(Canvas& c, double height, Colour embers) {
    c.cel(ashHeap(height), kAsh, {}, [&] {
        Random random(6);
        for (int crack = 0; crack < 14; ++crack) {
            const Point at = random.in({-44, -height * 0.8, 88, height * 0.8});
            c.brush({at, at + Point{4, 2}, at + Point{5, 6}, at + Point{10, 7}}, 2.4,
                    crack % 2 == 0 ? embers : kAsh.darker(0.5));
        }
    });
}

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

/// All that the first blaze leaves standing.
void drawCharredBones(Canvas& c, double slump) {
    c.group({.tint = Colour(0x2a1620, 0.86)}, [&] {
        c.at({0, slump}, [&] {
            c.flat(capsule({4, -96}, {2, -slump - 20}, 4, 4), kBone, 2);
            for (const double y : {-84, -70, -56})
                c.flat(limb({{-22, y + 8, 2}, {3, y, 3}, {26, y + 8, 2}}), kBone, 1.6);
            drawBone(c, {-22, -88}, {-44, -104 + slump}, 3);
            drawBone(c, {26, -88}, {48, -108 + slump}, 3);
            c.with({.at = {2, -118}, .scale = 1.1}, [&] { drawSkull(c, 7); });
        });
    });
}

void drawFireDeath(Canvas& c, int frame) {
    constexpr double kFlameHeight[kFrames] = {215, 205, 180, 140, 96, 64, 0, 0};
    constexpr double kAshHeight[kFrames] = {0, 0, 26, 40, 58, 46, 36, 33};
    // The eyes hang in the air a moment after the rest has gone.
    constexpr double kEyeHeight[kFrames] = {120, 120, 120, 120, 122, 96, 34, 38};
    const double flames = kFlameHeight[frame];
    const double width = 84 + flames * 0.2;

    if (flames > 0) {
        c.group({.glow = 6, .glowColour = Colour(0xff8a1e, 0.7)}, [&] {
            drawFlames(c, {-width / 2, -flames, width, flames + 3}, 30 + frame);
        });
        drawEmbers(c, {-56, -flames * 0.6 - 70, 112, 70}, 6, 0xffb02e, frame);
    }
    if (frame >= 4) drawSmoke(c, -kAshHeight[frame] - 16, (frame - 4) / 3.0, 0xb5adc0);
    if (frame >= 5) drawBone(c, {16, -14}, {38, -36}, 3);
    if (frame >= 1 && frame <= 3) drawCharredBones(c, frame == 3 ? 26 : frame);
    if (frame >= 2) drawAsh(c, kAshHeight[frame], frame < 7 ? 0xff8a1e : 0xc2402a);
    if (frame == 1) drawFlames(c, {-40, -60, 80, 64}, frame);

    const Point gaze = frame == 4 ? Point{0, 0.5} : frame == 7 ? Point{0.35, -0.1} : Point{-0.1, 0};
    drawEyeball(c, {-15, -kEyeHeight[frame]}, 9.5, gaze);
    drawEyeball(c, {7, -kEyeHeight[frame] + 1}, 12, {-gaze.x, gaze.y});
}

/// A bone's place in the blast and in the pile.
struct Scatter {
    Point blown;
    Point landed;
    double turn;
};

constexpr Scatter kBones[] = {{{-46, -130}, {-36, -7}, 168}, {{46, -140}, {36, -8}, 15}, {{-50, -72}, {-22, -17}, 35},
                              {{52, -80}, {24, -20}, 138},   {{-20, -44}, {-6, -4}, 4},  {{22, -100}, {6, -14}, 160}};

void drawFlash(Canvas& c, double size, int seed) {
    const Point heart{0, -92};
    const Path burst =
        starShape({0, 0}, 11, 62, 40).rotated(17 * seed).transformed({.at = heart, .scale = size, .stretch = {1, 1.5}});
    c.group({.glow = 8, .glowColour = kShock}, [&] { c.flat(burst, kShock, 2, 0x2a55c4); });
    c.fill(burst.scaled(0.76, heart), kWhite);
}

void drawLaserDeath(Canvas& c, int frame) {
    constexpr double kFlash[kFrames] = {1, 0.9, 0.5, 0, 0, 0, 0, 0};
    constexpr double kSpread[kFrames] = {0.2, 0.62, 0.92, 1, 1, 1, 1, 1};
    constexpr double kFallen[kFrames] = {0, 0, 0, 0.18, 0.55, 1, 0.94, 1};
    const auto flight = [&](const Scatter& bone) {
        return lerp(lerp({0, -92}, bone.blown, kSpread[frame]), bone.landed, kFallen[frame]);
    };
    const double spin = 50.0 * std::max(5 - frame, 0);

    if (frame >= 3) drawAsh(c, std::min(6.0 * (frame - 1), 20.0), kShock);
    if (kFlash[frame] > 0) drawFlash(c, kFlash[frame], frame);
    if (frame >= 5) drawSmoke(c, -52, (frame - 5) / 2.0, 0xa9e6f5);
    c.group({.tint = Colour(0x14235e, frame == 0 ? 0.9 : 0), .glow = frame < 7 ? 4.0 : 0.0, .glowColour = kShock}, [&] {
        for (const Scatter& bone : kBones) {
            const Point half = polar(15, bone.turn + spin);
            drawBone(c, flight(bone) - half, flight(bone) + half, 3.2);
        }
        const Point skull = flight({{0, -184}, {-2, -40}, 0}) + Point{0, frame == 0 ? -14 : 0};
        c.with({.at = skull, .rotate = 12 - 9.0 * std::abs(frame - 6), .scale = 0.85},
               [&] { drawSkull(c, frame < 5 ? 8 : 1); });
    });
    const double reach = 1 - frame / 9.0;
    for (int bolt = 0; bolt < 4 - frame / 2; ++bolt) {
        const Point from{0, -92 * (1 - kFallen[frame]) - 26 * kFallen[frame]};
        const double angle = -170 + 53 * ((bolt + frame) % 4);
        drawBolt(c, from + polar(32, angle), from + polar(42 + 28 * reach, angle + 12), 5 * frame + bolt);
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
