// What leaves the heroes' weapons. Fire is drawn about the point where the battle centres it, ahead of the muzzle.

#include "heroes/Rig.h"

namespace art::heroes {
namespace {

constexpr Point kFlashMuzzle{-50, 0};
// The pictures are centred on the origin, so a spray box reaches x 180. Frost starts at -100, and
// its farthest billow ends at most 225 + 33.6 beyond that, at 158.6. A longer jet needs a wider
// box or a nozzle further back.
constexpr Point kFrostNozzle{-100, 0};
constexpr Point kFlameNozzle{-128, 18};
constexpr Size kSprayBox{360, 190};

/// The battle stretches the beam 2.2 times in length, and its middle is level with both heroes' lasers at this height.
constexpr Size kBeamBox{420, 102};
/// Late enough to stay inside the shorter laser, and early enough to stay inside the flare of the longer.
constexpr double kBeamStart = 16;

constexpr Colour kFlameRed = 0xf0431f;
constexpr Colour kFlameOrange = 0xff9324;
constexpr Colour kFlameYellow = 0xffe14d;
constexpr Colour kWhiteHot = 0xfffbe0;
constexpr Colour kPlasma = 0xff5ce1;
constexpr Colour kViolet = 0x9a4cf0;
constexpr Colour kBrass = 0xffc23a;

void drawFlash(Canvas& c) {
    const Path burst =
        "M0-4L10-13L13-30L24-15L47-27L43-11L66-12L60-5L98 0L60 6L68 14L42 11L45 27L24 15L12 29L10 13L0 4Z";
    c.glow({-16, 0}, 48, kFlameYellow.alpha(0.55));
    // Inside this block the origin is the muzzle. The glow above is placed from the picture's
    // centre instead, 34 ahead of the muzzle.
    c.at(kFlashMuzzle, [&] {
        c.flat(burst, kFlameOrange, 1.6, kFlameRed);
        // The inner layers shrink about a point just ahead of the muzzle, so they keep to the root
        // of the flash instead of floating in its middle.
        c.fill(burst.scaled(0.76, {3, 0}), kFlameYellow);
        c.fill(burst.scaled(0.48, {3, 0}), kWhiteHot);
    });
}

/// By now the handgun has moved, so nothing here touches the muzzle.
void drawGunSmoke(Canvas& c) {
    const Path puff = circle({-34, 2}, 7) + circle({-22, -2}, 11) + circle({-8, 1}, 8);
    c.group({.opacity = 0.6}, [&] { c.cel(puff + circle({6, -6}, 4), 0xf1e9e0, {.ink = 0}); });
    for (const double angle : {-26, -9, 4, 21}) {
        // Sparks near the line of fire have flown further: the one at 4 degrees reaches 88, the
        // one at -26 only 66.
        const double reach = 92 - std::abs(angle);
        c.fill(capsule(kFlashMuzzle + polar(reach - 20, angle), kFlashMuzzle + polar(reach, angle), 0.5, 2),
               kFlameYellow);
    }
}

/// A jet from the origin that widens into billows. `girth` 1 is its outer layer.
Path billows(int seed, double length, double girth) {
    constexpr int kPuffs = 13;
    // The seed fixes the shape, so a frame looks the same each time it is drawn, and two layers
    // with the same seed have matching billows.
    Random random(seed);
    // A solid core over the first half joins the puffs to the nozzle, as the first of them is
    // centred 0.28 of the way along.
    Path jet = capsule({4, 0}, {length * 0.5, 0}, 5 * girth, 17 * girth);
    for (int puff = 0; puff < kPuffs; ++puff) {
        const double along = lerp(0.28, 0.9, puff / (kPuffs - 1.0));
        // Puffs alternate between the two sides. Both the swing and the radius grow with `along`,
        // which gives the jet its cone.
        const double swing = (puff % 2 ? 1 : -1) * random.range(8, 24) * along * girth;
        jet += circle({along * length, swing}, random.range(22, 32) * (0.15 + along) * girth);
    }
    return jet;
}

void drawFrost(Canvas& c, int frame) {
    constexpr double kLength = 250;
    c.at(kFrostNozzle, [&] {
        // The layers are grouped so that the opacity applies to them as one picture and their
        // overlaps do not show through.
        c.group({.opacity = 0.93, .glow = 8, .glowColour = 0x7fdcff}, [&] {
            c.cel(billows(frame + 1, kLength, 1), 0x7fd4ff, {.ink = 1.6, .inkColour = 0x3c93e8});
            // Seeds 10 apart keep the layers different from each other and from those of the other
            // frame.
            c.fill(billows(frame + 11, kLength * 0.88, 0.66), 0xc9f4ff);
            c.fill(billows(frame + 21, kLength * 0.62, 0.34), kWhite);
        });
        Random random(frame + 31);
        for (int shard = 0; shard < 12; ++shard) {
            const double angle = random.spread(14);
            const Point at = polar(60 + 16 * shard, angle);
            // Odd shards are twinkles. Even ones are splinters, turned to point away from the
            // nozzle before they are moved into place.
            const Path shape = shard % 2 ? twinkleShape({}, 8) : Path("M-12 0L3-4L11 0L3 4Z").rotated(angle);
            c.flat(shape.moved(at), kWhite, 1.2, 0x3c93e8);
        }
    });
}

/// Billows with tongues that lick forwards and up from them.
Path flames(int seed, double length, double girth) {
    Path fire = billows(seed, length, girth);
    Random random(seed + 100);
    for (int tongue = 0; tongue < 8; ++tongue) {
        const double along = 0.3 + 0.08 * tongue;
        // Tongues 1, 4 and 7 go below the jet and the other five above it, so the fire seems to
        // rise.
        const double side = tongue % 3 == 1 ? 1 : -1;
        const Transform place{.at = {along * length, side * 24 * along * girth},
                              .rotate = 90 + side * random.range(18, 48),
                              .scale = (0.35 + along) * girth};
        fire += Path("M-14 0C-16-18-2-24-5-46C10-34 17-16 14 0Z").transformed(place);
    }
    return fire;
}

void drawFlame(Canvas& c, int frame) {
    // The last frame is the flame running out.
    const double length = frame == 3 ? 200 : 250 + 6 * frame;
    const double girth = frame == 3 ? 0.7 : 0.92;
    c.at(kFlameNozzle, [&] {
        c.group({.glow = 9, .glowColour = kFlameOrange}, [&] {
            c.flat(flames(frame + 1, length, girth), kFlameRed, 1.6, 0xa81f2a);
            // Shares its seed with the red layer, so its billows and tongues follow the same
            // outline and leave a red rim. The hotter layers use other seeds.
            c.fill(flames(frame + 1, length * 0.95, girth * 0.76), kFlameOrange);
            c.fill(flames(frame + 11, length * 0.8, girth * 0.5), kFlameYellow);
            c.fill(flames(frame + 21, length * 0.52, girth * 0.26), kWhiteHot);
        });
        // Painted after the group, so the blue root lies over the fire and takes no part in its
        // glow.
        c.fill(brushStroke({{0, 0}, {12, 0}, {34, 0}}, 8, 0.8, 0.1), 0x8fe4ff);
        Random random(frame + 41);
        for (int ember = 0; ember < 7; ++ember) {
            const Point at = polar(110 + 26 * ember, ember % 2 ? 13 : -17);
            c.fill(circle(at + Point{random.spread(10), random.spread(6)}, 2.2), kFlameYellow);
        }
    });
}

/// Three frames of gathering light, then three of the flare at the root of the beam.
void drawLaserFlare(Canvas& c, int frame) {
    // One radius for each frame, so the number of frames in `addGunfire` must not exceed the
    // entries here. The largest glow, in frame 3, is 52.2 and stays within half the picture's
    // width of 55.
    constexpr double kRadii[] = {5, 9, 13, 19, 16, 18};
    const double radius = kRadii[frame];
    c.glow({}, 18 + radius * 1.8, kPlasma.alpha(0.8));
    if (frame < 3) {
        // The ring and the rays close in, from 46 to 37 to 28, while the bead in the middle grows.
        const double reach = 46 - 9 * frame;
        c.stroke(circle({}, reach - 8), 1.6, kPlasma.lighter(0.5).alpha(0.8));
        for (int ray = 0; ray < 8; ++ray) {
            const double angle = 45 * ray + 15 * frame;
            c.fill(capsule(polar(reach, angle), polar(reach - 13, angle), 0.4, 1.9), kWhite);
        }
    } else {
        // An eight-pointed star repeats every 45 degrees, so steps of 15 give three different
        // positions and the next would match the first.
        c.flat(starShape({}, 8, radius * 2.1, radius * 0.9).rotated(15 * frame), kPlasma.lighter(0.55), 1.5, kPlasma);
    }
    c.flat(circle({}, radius * 0.85), kWhite, 2, kPlasma.lighter(0.6));
}

void drawBeam(Canvas& c, int frame) {
    constexpr double kHalfWidths[] = {15, 19, 16, 6};
    const double half = kHalfWidths[frame];
    const double end = kBeamBox.width - 4;
    // The beam starts as a point at `kBeamStart` and has its full width 22 further on. The layers
    // share both ends and differ only in width.
    const auto ray = [&](double width) {
        return polygon(
            {{kBeamStart, 0}, {kBeamStart + 22, -width}, {end, -width}, {end, width}, {kBeamStart + 22, width}});
    };
    c.at({0, kBeamBox.height / 2}, [&] {
        c.group({.blur = 4}, [&] { c.fill(ray(half + 8), kViolet.alpha(0.7)); });
        c.fill(ray(half), kPlasma);
        c.fill(ray(half * 0.68), kPlasma.lighter(0.6));
        c.fill(ray(half * 0.36), kWhite);
        Random random(frame + 1);
        std::vector<Point> spark{{kBeamStart + 14, 0}};
        // The bolt wanders up to 13 beyond the beam's own half width, so parts of it leap clear of
        // the edge.
        for (double x = kBeamStart + 26; x < end; x += 9) spark.emplace_back(x, random.spread(half + 13));
        c.stroke(polyline(spark), 1.2, 0xc9f4ff);
    });
    // Must come last, as it fades what has been drawn so far. Beam, halo and bolt thin out
    // together over the final 70 units, so no blunt end shows.
    c.fade(linear({end - 70, 0}, {end, 0}, kWhite, kWhite.alpha(0)));
}

/// The smear that the stick leaves on its way down.
void drawSwish(Canvas& c) {
    // Faint where the swing began and strongest near its end, where the stick is now.
    const Paint trail = linear({10, 0}, {70, 130}, kWhite.alpha(0.1), kWhiteHot.alpha(0.85));
    c.fill("M4 6C70 8 122 70 104 146L58 132C76 84 56 32 4 6Z", trail);
    c.brush({{30, 9}, {80, 43}, {106, 96}, {104, 148}}, 5, kWhite);
    c.brush({{36, 44}, {54, 80}, {50, 122}}, 2.4, kWhite.alpha(0.7));
}

void drawShell(Canvas& c) {
    // The brass fills the left end because the shell points right. It is taller than the shell, so
    // it covers the full height there.
    c.cel(box({-8, -3.5, 16, 7}, 1.5), 0xe8392f, {.ink = 1.5}, [&] { c.fill(box({-8, -4, 5, 8}), kBrass); });
}

void drawCartridgeCase(Canvas& c) { c.cel("M-6-2.6H3L6-1.8V1.8L3 2.6H-6Z", kBrass, {.ink = 1.4}); }

void addGunfire(Catalogue& catalogue) {
    catalogue.frame(kCommonAtlas, "fire100.png", {134, 100}, centred(drawFlash));
    catalogue.frame(kCommonAtlas, "fire101.png", {134, 100}, centred(drawGunSmoke));
    catalogue.frame(kCommonAtlas, "bullet00.png", {22, 14}, centred(drawShell));
    catalogue.frame(kCommonAtlas, "bullet01.png", {18, 12}, centred(drawCartridgeCase));
    for (int i = 0; i < 2; ++i) {
        catalogue.frame(atlasOf(kMan), numbered("fire03", i), kSprayBox, centred([i](Canvas& c) { drawFrost(c, i); }));
    }
    for (int i = 0; i < 4; ++i) {
        catalogue.frame(atlasOf(kVuzoda), numbered("fire13", i), kSprayBox,
                        centred([i](Canvas& c) { drawFlame(c, i); }));
        // Passed without `centred`, as `drawBeam` measures from the picture's left edge and finds
        // the middle height itself. The swish below is also drawn from the corner.
        catalogue.frame(kCommonAtlas, numbered("laser0", i), kBeamBox, [i](Canvas& c) { drawBeam(c, i); });
    }
    for (int i = 0; i < 6; ++i) {
        // The lambda copies `i`, so each picture keeps its own frame number after the loop moves
        // on.
        catalogue.frame(kCommonAtlas, numbered("fire04", i), {110, 110},
                        centred([i](Canvas& c) { drawLaserFlare(c, i); }));
    }
    catalogue.frame(kCommonAtlas, "sticklight0.png", {120, 160}, drawSwish);
}

const Subject kGunfire("gunfire", addGunfire);

}  // namespace
}  // namespace art::heroes
