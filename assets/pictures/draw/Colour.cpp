/*
 * Shifts colours for light and shade, and builds the gradient paints. Darkening and lightening go
 * through hue, saturation and value, turn the hue a limited way towards a fixed one, and then mix
 * in a fixed shadow or light colour. Greying works on red, green and blue directly.
 */
#include "draw/Colour.h"

#include <algorithm>
#include <utility>

namespace art {
namespace {

constexpr double kShadowHue = 262;
constexpr double kLightHue = 55;
constexpr Colour kShadow = 0x1c1240;
constexpr Colour kLight = 0xfffbe6;

struct Hsv {
    double hue;
    double saturation;
    double value;
};

Hsv toHsv(Colour c) {
    const double high = std::max({c.r, c.g, c.b});
    const double chroma = high - std::min({c.r, c.g, c.b});
    // Greys, black among them, leave here, so neither division below meets a zero. The hue
    // returned has no effect at saturation 0.
    if (chroma <= 0) return {kShadowHue, 0, high};
    // Reds that lean to blue come out negative, down to -60 degrees; fromHsv adds 12 sextants
    // before its fmod to allow for that.
    const double sextant = high == c.r   ? (c.g - c.b) / chroma
                           : high == c.g ? (c.b - c.r) / chroma + 2
                                         : (c.r - c.g) / chroma + 4;
    return {sextant * 60, chroma / high, high};
}

Colour fromHsv(Hsv hsv, double opacity) {
    const auto channel = [&](double phase) {
        const double k = std::fmod(phase + hsv.hue / 60 + 12, 6);
        // Value and saturation are capped here, so callers may push them past 1.
        return std::min(hsv.value, 1.0) *
               (1 - std::min(hsv.saturation, 1.0) * std::clamp(std::min(k, 4 - k), 0.0, 1.0));
    };
    Colour colour;
    colour.r = channel(5);
    colour.g = channel(3);
    colour.b = channel(1);
    return colour.alpha(opacity);
}

double turnTowards(double hue, double target, double atMost) {
    // The remainder lies between -180 and 180, which picks the shorter way round: from 350 towards
    // 55 is +65, and a limit of 6 gives 356.
    return hue + std::clamp(std::remainder(target - hue, 360), -atMost, atMost);
}

}  // namespace

Colour Colour::darker(double amount) const {
    const Hsv hsv = toHsv(*this);
    const Hsv shaded{turnTowards(hsv.hue, kShadowHue, 36 * amount), hsv.saturation * (1 + 0.7 * amount),
                     hsv.value * (1 - 0.5 * amount)};
    // The shadow colour takes this colour's opacity so that mixing leaves opacity alone. At 0.25
    // its share is about a tenth.
    return fromHsv(shaded, a).mix(kShadow.alpha(a), amount * (0.25 + 0.65 * amount));
}

Colour Colour::lighter(double amount) const {
    const Hsv hsv = toHsv(*this);
    const Hsv lit{turnTowards(hsv.hue, kLightHue, 20 * amount), hsv.saturation, hsv.value * (1 + 0.5 * amount)};
    // At an amount of 1 the share is 1, and only the light colour remains.
    return fromHsv(lit, a).mix(kLight.alpha(a), amount * (0.7 + 0.3 * amount));
}

Colour Colour::greyer(double amount) const {
    Colour grey = *this;
    grey.r = grey.g = grey.b = 0.3 * r + 0.59 * g + 0.11 * b;
    return mix(grey, amount);
}

Paint linear(Point from, Point to, std::vector<Stop> stops) {
    Paint paint = kClear;
    paint.kind = Paint::Kind::kLinear;
    paint.stops = std::move(stops);
    paint.from = from;
    paint.to = to;
    return paint;
}

Paint linear(Point from, Point to, Colour first, Colour last) { return linear(from, to, {{0, first}, {1, last}}); }

Paint vertical(Rect area, Colour top, Colour bottom) { return linear(area.at(0, 0), area.at(0, 1), top, bottom); }

Paint radial(Point centre, double radius, std::vector<Stop> stops) {
    Paint paint = linear(centre, centre, std::move(stops));
    paint.kind = Paint::Kind::kRadial;
    paint.radius = radius;
    return paint;
}

Paint radial(Point centre, double radius, Colour inner, Colour outer) {
    return radial(centre, radius, {{0, inner}, {1, outer}});
}

}  // namespace art
