#pragma once

#include <string_view>
#include <vector>

#include "music/Instruments.h"

namespace sound {

/// Keys count semitones, with middle C at 60.
double pitchOfKey(int key);

/// Splits at `separator`, dropping what is empty.
std::vector<std::string_view> split(std::string_view text, char separator);

struct Chord {
    int root;  ///< A key in the bass guitar's lowest octave.
    int third;
    bool hasSeventh;
};

/// Reads chord names such as "Em Bb B7".
std::vector<Chord> parseChords(std::string_view names);

/// Plays a line such as "E4:2 -:1 G#4+B4:5 | ...": notes or rests ("-"), each with its length in steps.
/// Throws if a bar line does not fall on a multiple of eight steps.
Signal play(Instrument instrument, std::string_view line, double step, int transpose = 0);

}  // namespace sound
