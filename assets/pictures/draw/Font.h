#pragma once

#include <string_view>

#include "draw/Path.h"

namespace art {

/// A line set in the game's font at size 1, starting at the origin on its baseline.
struct Lettering {
    Path outline;
    double advance = 0;
};

/// The height of a capital at size 1.
constexpr double kCapHeight = 0.73;

/// Throws if the font is missing or lacks a character.
Lettering setLine(std::string_view words, double tracking);

}  // namespace art
