#pragma once

#include <cstdint>

namespace engine {

/// A tint that a picture's colours are multiplied by. White leaves them as they are.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

/// A colour whose channels are already multiplied by its alpha. With alpha 0 it adds light to what lies beneath.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend constexpr bool operator==(Rgba, Rgba) = default;
};

constexpr Rgba premultiplied(Color color, std::uint8_t alpha) {
    const auto scaled = [alpha](int channel) { return static_cast<std::uint8_t>((channel * alpha + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), alpha};
}

}  // namespace engine
