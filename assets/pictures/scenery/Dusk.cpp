/*
 * Works pixel by pixel on premultiplied colours, which are unpacked into doubles, changed and
 * packed again. `weather` fetches each pixel from a slightly displaced place and darkens it by a
 * stain, both taken from noise that depends only on the position in the panorama. `relight`
 * multiplies by the light map, adds what blurred copies of the lamps give off, and tints upper
 * edges. Both ask `lampness` which pixels shine, so that lamps are neither stained nor dimmed.
 */
#include "scenery/Dusk.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "scenery/Place.h"

namespace art::scenery {
namespace {

// A light channel of 0xa0, or 160, leaves a colour alone; 80 halves it.
constexpr double kPlainLight = 0xa0;
constexpr double kPalest = 0xd8;
constexpr double kDimmestLamp = 0xf2;

// A lamp lights the walls round it, and blooms in the air close to it.
constexpr double kSpillReach = 100;
// Spill is added to the light map in the map's own units, so a blurred lamp value of 40 counts as
// 80 more light, half of plain daylight.
constexpr double kSpill = 2.0;
constexpr double kBloomReach = 22;
constexpr double kBloom = 0.5;

constexpr int kRimWidth = 3;
constexpr double kRimStrength = 0.42;
// The stain runs from -1 to 1 and has 1 added to it, so a colour loses between 0 and 26 percent
// and is never brightened.
constexpr double kMottle = 0.13;

/// Blue, green, red and alpha from 0 to 255, premultiplied.
using Channels = std::array<double, 4>;
// Alpha comes last: loops up to and including it treat all four channels, loops that stop before
// it only the colours.
constexpr int kAlpha = 3;

Channels unpack(std::uint32_t pixel) {
    const auto byte = [&](int shift) { return static_cast<double>(pixel >> shift & 0xff); };
    return {byte(0), byte(8), byte(16), byte(24)};
}

std::uint32_t pack(const Channels& channels) {
    std::uint32_t pixel = 0;
    for (int i = 0; i <= kAlpha; ++i) {
        // Premultiplied colours may not exceed their alpha. This is also where colours that
        // relighting made too bright are cut off.
        pixel |= static_cast<std::uint32_t>(std::lround(std::min(channels[i], channels[kAlpha]))) << 8 * i;
    }
    return pixel;
}

Channels mix(Channels from, const Channels& to, double t) {
    for (int i = 0; i <= kAlpha; ++i) from[i] = lerp(from[i], to[i], t);
    return from;
}

/// Smooth noise from -1 to 1 that comes round with the panorama, whose width the cell's must divide.
double noise(int x, int y, Size cell) {
    const auto corner = [&](int right, int down) {
        // Adding the panorama's width before the remainder keeps a slightly negative x valid, and
        // makes the last column's right neighbour column 0. Rows do not wrap.
        const int column = (x + kPanorama + right * cell.width) % kPanorama / cell.width;
        const int row = y / cell.height + down;
        // Width, row and column together make the seed, so a corner has the same value for every
        // pixel and tile that asks, without a stored table.
        return Random((cell.width * kTileHeight + row) * std::uint64_t{kPanorama} + column).spread(1);
    };
    const auto eased = [](int at, int period) {
        const double t = 1.0 * (at % period) / period;
        // Flat at both ends of a cell, so no creases show where cells meet: 0.25 becomes about
        // 0.16, and 0.5 stays 0.5.
        return t * t * (3 - 2 * t);
    };
    const double across = eased(x + kPanorama, cell.width);
    return lerp(lerp(corner(0, 0), corner(1, 0), across), lerp(corner(0, 1), corner(1, 1), across),
                eased(y, cell.height));
}

Channels sample(const Image& image, Point at) {
    // Stops one short of the last column so that `column + 1` exists. The image must be at least
    // two pixels wide and high.
    const double x = std::clamp(at.x, 0.0, image.width() - 2.0);
    const double y = std::clamp(at.y, 0.0, image.height() - 2.0);
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    const auto along = [&](int r) {
        return mix(unpack(image.at(column, r)), unpack(image.at(column + 1, r)), x - column);
    };
    return mix(along(row), along(row + 1), y - row);
}

/// Things lean and sag more the higher they stand.
Point sagAt(int x, int y) {
    // 0 at the wall's foot and below it, 1 at 250 above. There a point moves up to 14.1 sideways
    // and 6.7 up or down; on the ground at most 1.1 and 1.7.
    const double height = std::max(0.0, kWallFoot - y) / 250;
    return {noise(x, y, {256, 330}) * 13 * height + noise(x, y, {64, 50}) * 1.1,
            noise(x, y, {128, 400}) * (1 + 5 * height) + noise(x, y, {32, 70}) * 0.7};
}

/// Streaks run down the walls and along the ground.
double stainAt(int x, int y) {
    // The cell's shape gives the direction: 8 by 46 stretches the noise downwards, 64 by 5
    // sideways.
    const double streak = y < kWallFoot ? noise(x, y, {8, 46}) : noise(x, y, {64, 5});
    return 0.5 * noise(x, y, {64, 36}) + 0.3 * streak + 0.2 * noise(x, y, {4, 3});
}

/// From 0 for a surface to 1 for a lamp.
double lampness(const Channels& pixel) {
    // The brightest channel decides: 216 or less gives 0, 229 gives 0.5, 242 or more gives 1.
    return std::clamp((std::max({pixel[0], pixel[1], pixel[2]}) - kPalest) / (kDimmestLamp - kPalest), 0.0, 1.0);
}

Image blurredLamps(Image image, double reach) {
    // Surfaces fade to clear here, so only lamps are left to spread. The image is a copy, and the
    // caller's stays sharp.
    for (std::uint32_t& pixel : image.pixels()) pixel = pack(mix({}, unpack(pixel), lampness(unpack(pixel))));
    image.blur(reach);
    return image;
}

double openToSky(const Image& image, int x, int y) {
    // Looks 3 rows up and 1 column left, and is 1 if that place is clear. In the top rows the
    // lookup stops at row 0, so the image's own edge does not count as sky.
    return 1 - image.alphaAt(std::max(0, x - kRimWidth / 2), std::max(0, y - kRimWidth)) / 255.0;
}

}  // namespace

Image weather(const Image& drawing, int left) {
    Image weathered(drawing.size());
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x) {
            // `left + x` is the column in the panorama, so neighbouring tiles bend and stain alike
            // where they meet.
            Channels pixel = sample(drawing, Point{x, y} + sagAt(left + x, y));
            if (pixel[kAlpha] == 0) continue;
            const double stain = kMottle * (1 + stainAt(left + x, y)) * (1 - lampness(pixel));
            // Alpha is left out, so a stain darkens without making anything see-through.
            for (int i = 0; i < kAlpha; ++i) pixel[i] *= 1 - stain;
            weathered.at(x, y) = pack(pixel);
        }
    }
    return weathered;
}

Image relight(const Image& daylit, const Image& light, Colour rim) {
    const Image spill = blurredLamps(daylit, kSpillReach);
    const Image bloom = blurredLamps(daylit, kBloomReach);
    // In the order of `Channels`, blue first. The last entry is only a filler, since the loop
    // below stops before alpha.
    const Channels rimLight{rim.b, rim.g, rim.r, 1};
    Image lit(daylit.size());
    for (int y = 0; y < lit.height(); ++y) {
        for (int x = 0; x < lit.width(); ++x) {
            Channels pixel = unpack(daylit.at(x, y));
            const Channels fallen = unpack(light.at(x, y));
            const Channels spilt = unpack(spill.at(x, y));
            const Channels bloomed = unpack(bloom.at(x, y));
            // Taken before the loop changes `pixel`, so all three channels are judged by the
            // daylight colour.
            const double lamp = lampness(pixel);
            const double edge = kRimStrength * openToSky(daylit, x, y) * (1 - lamp);
            for (int i = 0; i < kAlpha; ++i) {
                // A surface channel of 100 under light 80 with spill 20 becomes 100 * (80 + 40) /
                // 160 = 75. For a full lamp the factor is 1.
                pixel[i] *= lerp((fallen[i] + kSpill * spilt[i]) / kPlainLight, 1, lamp);
                // Bloom fills part of the room left below alpha: 155 of 255 with a bloom of 51
                // gains 10. The step above may already have passed alpha, hence the lower limit of
                // 0.
                pixel[i] += kBloom * bloomed[i] / 255 * std::max(0.0, pixel[kAlpha] - pixel[i]);
                pixel[i] = lerp(pixel[i], rimLight[i] * pixel[kAlpha], edge);
            }
            lit.at(x, y) = pack(pixel);
        }
    }
    return lit;
}

}  // namespace art::scenery
