/*
 * Builds a score as plain data: players, drum bars and written lines are combined into four
 * sections, which `perform` renders in the order listed. Each section has eight chords, so it
 * lasts eight bars, and its written lines add up to eight bars of eighths to match. At 150 beats a
 * minute a sixteenth is 60 / 150 / 4 = 0.1 s, a section 12.8 s and the loop 51.2 s. Chords and
 * patterns are views of string literals, so the returned song may outlive the call.
 */
#include "music/Tracks.h"

// Graveyard surf in E minor: the tune, the tune again an octave up, a ghost's bridge and a dance of bones.
namespace sound {
namespace {

constexpr Player kLead{.instrument = twangGuitar, .decibels = 2, .pan = -0.1, .reverb = 0.4};
constexpr Player kFastLead{.instrument = tremoloGuitar, .decibels = 2, .pan = -0.1, .reverb = 0.4};
constexpr Player kGhost{.instrument = theremin, .decibels = 1, .pan = 0.1, .reverb = 0.5};
constexpr Player kBones{.instrument = xylophone, .decibels = 1, .pan = 0.25, .reverb = 0.3};
constexpr Player kLowGuitar{.instrument = twangGuitar, .decibels = -5, .pan = -0.5, .reverb = 0.4};
constexpr Player kRhythm{.instrument = rhythmGuitar, .decibels = -7, .pan = -0.65};
constexpr Player kOrgan{.instrument = organ, .decibels = -7, .pan = 0.6};
constexpr Player kBass{.instrument = bassGuitar, .decibels = -4.5, .reverb = 0};

constexpr Beat kSurfBeat{
    .kick = "X.......X.x.....",
    .snare = "....X.X.....X...",
    .hat = "X.x.X.x.X.x.X.x.",
};
constexpr Beat kOpenBeat{
    .kick = "X.....X.X.......",
    .snare = "....X.......X..x",
    .hat = "x.o.x.o.x.o.x.o.",
};
constexpr Beat kJungleBeat{
    .kick = "X...X...X...X...",
    .snare = "............X...",
    .hat = "....x.......x...",
    .toms = "3..3..2.3.32..1.",
};
// The snare stops after step 9 and the toms take over at step 10, two hits each from high to low.
constexpr Beat kTomFill{
    .kick = "X.......X.......",
    .snare = "....X.X.Xx......",
    .hat = "X.x.X.x.........",
    .toms = "..........112233",
};
// Hat and toms are left out: an empty pattern strikes nothing.
constexpr Beat kSnareFill{
    .kick = "X...X...X...X...",
    .snare = "X..xX..xxxxxXXXX",
};

constexpr Backing kWalkingBass{kBass, "1--.1-3-5-5-8-<-"};
constexpr Backing kOffBeats{kRhythm, "..X-..X-..X-.XX-"};

// Six bars, completed by either two-bar ending. It is a `std::string` because two character
// pointers cannot be joined with `+`.
const std::string kTune =
    "E3:2 G3:1 B3:2 Bb3:1 B3:2 | E4:1 D4:1 B3:1 G3:1 Bb3:1 A3:1 G3:2 | "
    "A3:2 C4:1 E4:2 D#4:1 E4:2 | G4:1 F#4:1 E4:1 B3:5 | "
    "C4:1 E4:1 G4:1 F#4:1 G4:1 E4:1 C4:2 | B3:1 D#4:1 F#4:1 A4:2 G4:1 F#4:2 |";
// The leading space matters: without it the tune's closing bar line would fuse with the first note
// into `|E4:2`, which cannot be read as a note.
constexpr const char* kOpenEnding = " E4:2 B3:1 G3:1 Bb3:1 A3:1 G3:1 E3:1 | F#3:3 B3:3 -:2 |";
constexpr const char* kClosedEnding = " G4:2 E4:1 B3:1 F#4:1 G4:1 F#4:1 D#4:1 | E4:6 -:2 |";

constexpr const char* kBridge =
    "E5:6 A5:2 | C6:3 B5:3 A5:2 | B5:4 G5:2 E5:2 | G5:6 -:2 | "
    "F5:4 A5:2 C6:2 | E6:3 D6:3 C6:2 | B5:4 A5:2 F#5:2 | D#5:2 F#5:2 B5:4 |";

constexpr const char* kBoneDance =
    "E5:1 G5:1 B5:1 G5:1 Bb5:1 B5:1 E6:2 | F6:1 C6:1 A5:1 C6:1 F5:2 -:2 | "
    "E5:1 G5:1 B5:1 G5:1 Bb5:1 B5:1 G6:2 | F6:1 E6:1 C6:1 A5:1 C6:2 -:2 | "
    "A5:1 A5:1 C6:1 E6:1 D#6:1 E6:1 C6:1 A5:1 | G5:1 G5:1 C6:1 E6:1 G6:1 F#6:1 G6:1 E6:1 | "
    "F#6:1 D#6:1 B5:1 A5:1 F#5:1 A5:1 B5:1 D#6:1 | B5:2 -:6 |";
// Fits round the bones: in the last bar they play two eighths and rest six, while the guitar rests
// two and plays six.
constexpr const char* kGuitarAnswers =
    "E3:8 | -:5 A3:1 G3:1 F3:1 | E3:8 | -:5 F3:1 G3:1 G#3:1 | A3:8 | C4:8 | B3:8 | "
    "-:2 B3:1 Bb3:1 A3:1 G3:1 F#3:1 D#3:1 |";

}  // namespace

Song battleSong() {
    const Section verse{
        .chords = "Em Em Am Em C B7 Em B7",
        .beat = kSurfBeat,
        .fill = kTomFill,
        .backing = {kWalkingBass, kOffBeats, {kOrgan, "....X-X.....X-.."}},
        .melodies = {{kLead, kTune + kOpenEnding}},
    };
    // The verse's tune 12 semitones up. An eighth lasts 0.2 s here, which tremoloGuitar splits
    // into two strokes.
    const Section highVerse{
        .chords = "Em Em Am Em C B7 Em Em",
        .beat = kSurfBeat,
        .fill = kSnareFill,
        .backing = {kWalkingBass, kOffBeats, {kOrgan, "X-----X---------"}},
        .melodies = {{kFastLead, kTune + kClosedEnding, 12}},
    };
    const Section bridge{
        .chords = "Am Am Em Em F F B7 B7",
        .beat = kOpenBeat,
        .fill = kTomFill,
        .backing = {{kBass, "1-----5-8---5-3-"}, {kLowGuitar, "1-5-8-5-3-5-8-5-", 1}, {kOrgan, "X---------------"}},
        .melodies = {{kGhost, kBridge}},
    };
    const Section boneDance{
        .chords = "Em F Em F Am C B7 B7",
        .beat = kJungleBeat,
        .fill = kSnareFill,
        .backing = {{kBass, "1--.5--.8--.5--."}, {kOrgan, "..X...X...X...X."}},
        .melodies = {{kBones, kBoneDance}, {kLowGuitar, kGuitarAnswers}},
    };
    return {.beatsPerMinute = 150, .drumDecibels = -1, .sections = {verse, highVerse, bridge, boneDance}};
}

}  // namespace sound
