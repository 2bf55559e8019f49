#pragma once

#include <cstdint>
#include <vector>

#include "draw/Geometry.h"

namespace art {

/// Red, green, blue and opacity, each from 0 to 1. Written as 0xRRGGBB wherever a colour is asked for.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 0;

    /// Fully clear, which in a style means "none".
    constexpr Colour() = default;
    constexpr Colour(std::uint32_t hex, double opacity = 1)
        : r((hex >> 16 & 0xff) / 255.0), g((hex >> 8 & 0xff) / 255.0), b((hex & 0xff) / 255.0), a(opacity) {}

    /// The same colour at another opacity.
    constexpr Colour alpha(double opacity) const {
        Colour faded = *this;
        faded.a = opacity;
        return faded;
    }

    constexpr Colour mix(Colour other, double t) const {
        Colour mixed;
        mixed.r = lerp(r, other.r, t);
        mixed.g = lerp(g, other.g, t);
        mixed.b = lerp(b, other.b, t);
        mixed.a = lerp(a, other.a, t);
        return mixed;
    }

    /// In shadow: darker, richer and turned towards violet. `amount` runs from 0 to 1.
    Colour darker(double amount = 0.25) const;
    /// In the light: brighter, paler and turned towards yellow.
    Colour lighter(double amount = 0.3) const;
    /// Drained of its hue, wholly at 1.
    Colour greyer(double amount = 1) const;
};

constexpr Colour kInk = 0x1d1226;
constexpr Colour kWhite = 0xffffff;
constexpr Colour kBlack = 0x000000;
constexpr Colour kClear;

struct Stop {
    double at;
    Colour colour;
};

/// What fills a shape: a colour, or a gradient made by `linear` or `radial`.
struct Paint {
    enum class Kind { kSolid, kLinear, kRadial };

    Kind kind = Kind::kSolid;
    std::vector<Stop> stops;
    Point from;
    Point to;
    double radius = 0;

    Paint(Colour colour) : stops{{0, colour}} {}
    Paint(std::uint32_t hex) : Paint(Colour(hex)) {}
};

Paint linear(Point from, Point to, std::vector<Stop> stops);
Paint linear(Point from, Point to, Colour first, Colour last);
/// From the top of `area` to its bottom.
Paint vertical(Rect area, Colour top, Colour bottom);
Paint radial(Point centre, double radius, std::vector<Stop> stops);
Paint radial(Point centre, double radius, Colour inner, Colour outer);

}  // namespace art
