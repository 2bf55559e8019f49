#pragma once

#include <string_view>

#include "draw/Colour.h"
#include "draw/Path.h"

namespace art {

enum class Align { kLeft, kCentre, kRight };

/// How words look. Capitals stand about 0.75 of `size` high.
struct TextStyle {
    double size = 24;
    Colour colour = kWhite;
    /// If given, each line fades from `colour` at its top to this at its baseline.
    Colour bottom;
    /// The colour of words between asterisks: "Tap *FIRE* to shoot".
    Colour accent = 0xffd23f;
    /// The outline's width; a negative one follows the size.
    double ink = -1;
    Colour inkColour = kInk;
    /// How far the outline is drawn out below the letters; a negative depth follows the size.
    double drop = -1;
    Align align = Align::kCentre;
    /// Added to the strokes of the letters, as a fraction of the size.
    double weight = 0.035;
    /// Added between letters, as a fraction of the size.
    double tracking = 0.045;
    /// From one baseline to the next, as a fraction of the size.
    double leading = 1.15;
    /// The lean of the letters: 0.2 is italic.
    double slant = 0;
    /// Whether lines break at spaces to fit a box; they always break at "\n".
    bool wrap = false;

    TextStyle sized(double newSize) const;
    TextStyle aligned(Align newAlign) const;
    TextStyle coloured(Colour top, Colour newBottom = kClear) const;
    TextStyle wrapped() const;

    double inkWidth() const { return ink >= 0 ? ink : 0.9 + size * 0.065; }
    double dropDepth() const { return drop >= 0 ? drop : inkWidth() > 0 ? size * 0.06 : 0; }
    double capHeight() const;
};

/// The width of the longest line, without the outline.
double textWidth(std::string_view words, const TextStyle& style);

/// One line's letters as a shape, from x = 0 and with the baseline at y = 0, for lettering of your own.
Path textPath(std::string_view words, const TextStyle& style);

}  // namespace art
