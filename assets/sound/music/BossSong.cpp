/*
 * Builds a score of four eight-bar sections that share their players and one drum fill. `band`
 * supplies the guitars and bass, with a choir in two of the sections, and each section adds its
 * own written lines. At 180 beats a minute a sixteenth lasts about 0.083 s, which decides how the
 * guitars sound: powerChord mutes notes under 0.2 s, so a hit held for one or two sixteenths is
 * choked and one held for three or more rings. A change of tempo can therefore change their tone
 * too.
 */
#include "music/Tracks.h"

// A chase in D minor, leaning on the semitone above the root: a riff, the theme, an organ run and a rising climax.
namespace sound {
namespace {

constexpr Player kLead{.instrument = fuzzGuitar, .decibels = 2, .reverb = 0.35};
constexpr Player kHorns{.instrument = brass, .decibels = 1, .pan = 0.15, .reverb = 0.3};
constexpr Player kOrgan{.instrument = organ, .decibels = 1.5, .pan = 0.15, .reverb = 0.35};
constexpr Player kGhost{.instrument = theremin, .decibels = -4, .pan = -0.3, .reverb = 0.5};
constexpr Player kBell{.instrument = churchBell, .decibels = -5, .pan = -0.3, .reverb = 0.4};
constexpr Player kChoir{.instrument = choir, .decibels = -6, .pan = 0.4, .reverb = 0.6};
constexpr Player kLeftGuitar{.instrument = powerChord, .decibels = -5, .pan = -0.8, .reverb = 0.06};
constexpr Player kRightGuitar{.instrument = powerChord, .decibels = -5, .pan = 0.8, .reverb = 0.06};
constexpr Player kBass{.instrument = bassGuitar, .decibels = -4.5, .reverb = 0};

constexpr Beat kGallop{
    .kick = "X.xxX.xxX.xxX.xx",
    .snare = "....X.......X...",
    .hat = "o...o...o...o...",
};
constexpr Beat kDrive{
    .kick = "X.X...X.X.X...X.",
    .snare = "....X.......X...",
    .hat = "X.x.X.x.X.x.X.o.",
};
constexpr Beat kWarDrums{
    .kick = "X.....X.....X...",
    .snare = "........X.......",
    .hat = "XxxxXxxxXxxxXxxx",
    .toms = "3.33..2...33.21.",
};
constexpr Beat kDoubleTime{
    .kick = "X...X...X...X..x",
    .snare = "..X...X...X...X.",
    .hat = "o.x.o.x.o.x.o.x.",
};
// The snare has the first half of the bar and the toms the second, falling from high to low.
constexpr Beat kFill{
    .kick = "X...X...X...X...",
    .snare = "XxxxXxXX........",
    .toms = "........11122333",
};

constexpr const char* kRiff =
    "D4:1 D4:1 -:1 F4:1 -:1 D4:1 Ab4:1 G4:1 | D4:1 D4:1 -:1 F4:1 -:1 A4:1 Ab4:1 A4:1 | "
    "Bb4:3 G4:3 Eb4:2 | A4:1 Ab4:1 G4:1 F4:1 D4:4 | "
    "D5:1 D5:1 -:1 F5:1 -:1 D5:1 Ab5:1 G5:1 | D5:1 D5:1 -:1 F5:1 -:1 A5:1 Ab5:1 A5:1 | "
    "Bb5:3 G5:3 Eb5:2 | E5:2 C#5:2 A4:4 |";
// The bar check only asks for a multiple of eight, so a note of 16 steps may span two bars. The
// line still totals 64 eighths, like the riff above it. churchBell ignores the length, so these
// numbers only space the strikes.
constexpr const char* kTolling = "D4:16 | Eb4:8 | D4:8 | D4:16 | Eb4:8 | A3:8 |";

constexpr const char* kTheme =
    "A4:3 D5:3 E5:2 | F5:3 E5:1 D5:2 A4:2 | Bb4:3 D5:3 F5:2 | E5:3 D5:1 C#5:4 | "
    "D5:3 G5:3 A5:2 | Bb5:3 G5:1 Eb5:2 G5:2 | A5:2 G5:1 F5:1 E5:2 C#5:2 | E5:1 F5:1 E5:1 C#5:1 A4:4 |";

constexpr const char* kOrganRun =
    "G5:1 D5:1 Bb4:1 D5:1 G5:1 A5:1 Bb5:1 G5:1 | F5:1 D5:1 A4:1 D5:1 F5:1 G5:1 A5:1 F5:1 | "
    "G5:1 Eb5:1 Bb4:1 Eb5:1 G5:1 A5:1 Bb5:1 G5:1 | A5:1 Ab5:1 A5:1 F5:1 D5:4 | "
    "Bb5:1 G5:1 D5:1 G5:1 Bb5:1 C6:1 D6:1 Bb5:1 | D6:1 Bb5:1 F5:1 Bb5:1 D6:1 C6:1 Bb5:1 D6:1 | "
    "C#6:1 A5:1 E5:1 A5:1 G5:1 E5:1 C#5:1 E5:1 | A4:1 Bb4:1 C#5:1 D5:1 E5:1 F5:1 G5:1 A5:1 |";

// The first four bars climb through the notes of their chords, D F A over Dm, then Eb G Bb over
// Eb, so this line and the chords of the climax must change together.
constexpr const char* kClimax =
    "D5:3 F5:3 A5:2 | Eb5:3 G5:3 Bb5:2 | F5:3 A5:3 C6:2 | G5:3 Bb5:3 D6:2 | "
    "D6:2 C6:1 Bb5:1 F5:2 Bb5:2 | Eb6:2 D6:1 Bb5:1 G5:2 Bb5:2 | A5:3 Bb5:1 A5:2 G5:2 | F5:2 E5:2 Eb5:2 C#5:2 |";

/// The bass and a guitar at either side, under a choir if the section is `haunted`.
std::vector<Backing> band(std::string_view guitars, std::string_view bass, bool haunted) {
    // Both guitars play one pattern at opposite sides, an octave above the bass. Their patterns
    // use `1` and not `X`, because powerChord adds the fifth and octave to a single root itself.
    std::vector<Backing> backing{{kLeftGuitar, guitars, 1}, {kRightGuitar, guitars, 1}, {kBass, bass}};
    if (haunted) backing.push_back({kChoir, "X---------------"});
    return backing;
}

}  // namespace

Song bossSong() {
    constexpr std::string_view kEighths = "1-1-1-1-1-1-8-1-";
    const Section riff{
        .chords = "Dm Dm Eb Dm Dm Dm Eb A",
        .beat = kGallop,
        .fill = kFill,
        .backing = band("1-111-111-111-11", kEighths, false),
        .melodies = {{kHorns, kRiff}, {kBell, kTolling}},
    };
    const Section theme{
        .chords = "Dm Dm Bb A Gm Eb A A7",
        .beat = kDrive,
        .fill = kFill,
        .backing = band("1---1-1---1-1-1-", kEighths, true),
        .melodies = {{kLead, kTheme}},
    };
    const Section organRun{
        .chords = "Gm Dm Eb Dm Gm Bb A7 A7",
        .beat = kWarDrums,
        .fill = kFill,
        .backing = band("1-----1-----1---", "1-----1-----1-<-", false),
        .melodies = {{kOrgan, kOrganRun}},
    };
    // Two players share one line: the ghost as written and the lead an octave lower, so D5 (key
    // 74) becomes D4 (62).
    const Section climax{
        .chords = "Dm Eb F Gm Bb Eb A A7",
        .beat = kDoubleTime,
        .fill = kFill,
        .backing = band("1-1-1-1-1-1-1---", "1-8-1-8-1-8-1-<-", true),
        .melodies = {{kLead, kClimax, -12}, {kGhost, kClimax}},
    };
    return {.beatsPerMinute = 180, .drumDecibels = -3.5, .sections = {riff, theme, organRun, climax}};
}

}  // namespace sound
