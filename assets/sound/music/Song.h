#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "music/Instruments.h"

namespace sound {

/// An instrument with its place in the mix.
struct Player {
    Instrument instrument;
    double decibels;  ///< Against the rest of the band.
    double pan = 0;   ///< -1 is left, 1 right.
    double reverb = 0.2;
};

/// One bar of drums in sixteenths: "X" is a hit, "x" a soft one. "o" opens the hi-hat; toms are "1" (high) to "3".
struct Beat {
    std::string_view kick;
    std::string_view snare;
    std::string_view hat;
    std::string_view toms;
};

/// A player who follows the chords, with one bar in sixteenths for every chord: "1", "3", "5" and "8" are notes of
/// the chord, "<" leads up to the next chord's root, "X" is the whole chord, "-" holds on and "." rests.
struct Backing {
    Player player;
    std::string_view pattern;
    int octave = 0;  ///< Above the bass.
};

/// A player with a written line (see `play`), in eighths.
struct Melody {
    Player player;
    std::string line;
    int transpose = 0;
};

/// Opens with a cymbal; its last bar has `fill` in place of `beat`.
struct Section {
    std::string_view chords;  ///< One to a bar.
    Beat beat;
    Beat fill;
    std::vector<Backing> backing;
    std::vector<Melody> melodies;
};

struct Song {
    double beatsPerMinute;
    double drumDecibels;  ///< A busier drummer needs turning down further.
    std::vector<Section> sections;
};

/// The song as a stereo loop: whatever rings on past its end is heard under its start.
Channels perform(const Song& song);

}  // namespace sound
