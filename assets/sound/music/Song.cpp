/*
 * Renders a song into two channels that loop. `perform` walks the sections with a running start
 * time, and drums, backings and melodies all land on one shared Desk. `loop` has to come last,
 * since it adds the hall and folds back the tail of everything gathered so far. The number of
 * chords alone sets a section's length, so a longer melody would spill into the next section.
 * Drums go in at fixed levels, while the other parts are measured and brought to their player's
 * loudness.
 */
#include "music/Song.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "music/Notation.h"
#include "synth/Loudness.h"
#include "synth/Synth.h"

namespace sound {
namespace {

constexpr int kSixteenthsPerBar = 16;
constexpr double kHallTime = 1.5;
constexpr int kLowestChordKey = 55;  // Whole chords are voiced in the octave from here, so that they move smoothly.
constexpr double kStrumDelay = 0.005;
constexpr double kSoftHit = 0.55;
constexpr double kBandDecibels = -20;  // About what the drum kit comes to at the levels below.

/// Gathers everything played into two channels and a shared hall.
class Desk {
public:
    void add(const Signal& signal, double at, double level, double pan, double reverb) {
        // Equal-power panning: the squares of the two gains add up to 2 at any pan. The centre
        // gives 1 and 1, hard left about 1.41 and 0. The hall takes the sound unpanned.
        const double angle = (pan + 1) * std::numbers::pi / 4;
        addTo(dry_[0], signal, level * std::numbers::sqrt2 * std::cos(angle), at);
        addTo(dry_[1], signal, level * std::numbers::sqrt2 * std::sin(angle), at);
        addTo(hall_, signal, level * reverb, at);
    }

    /// Adds a player's whole part at the player's loudness, however loud the instrument came out.
    void add(const Signal& part, double at, const Player& player) {
        // A part measured at -30 dB for a player at +2 gets -20 + 2 + 30 = 12 dB of gain, about
        // fourfold. `perform` hands over one part per section, so the balance is set anew in each.
        const double loudness = loudnessOf({part}, toSeconds(part.size()) / 4);
        add(part, at, fromDecibels(kBandDecibels + player.decibels - loudness), player.pan, player.reverb);
    }

    Channels loop(double length) const {
        Channels whole = reverberate(hall_, kHallTime);
        Channels wrapped(2, Signal(toSamples(length)));
        for (size_t side = 0; side < whole.size(); ++side) {
            addTo(whole[side], dry_[side]);
            // The modulo folds the tail onto the start: in a loop of 51.2 s, what sounds at 52 s
            // lands at 0.8 s.
            for (size_t i = 0; i < whole[side].size(); ++i) wrapped[side][i % wrapped[side].size()] += whole[side][i];
        }
        return wrapped;
    }

private:
    Channels dry_{2};
    Signal hall_;
};

class Drummer {
public:
    Drummer(Desk& desk, double sixteenth, double level) : desk_(desk), sixteenth_(sixteenth), level_(level) {}

    void playSection(const Section& section, size_t bars, double start) {
        desk_.add(crash_, start, 0.3 * level_, -0.4, 0.2);
        for (size_t bar = 0; bar < bars; ++bar) {
            // A section of one bar plays only its fill.
            playBar(bar + 1 == bars ? section.fill : section.beat,
                    start + static_cast<double>(bar * kSixteenthsPerBar) * sixteenth_);
        }
    }

private:
    void playBar(const Beat& beat, double start) {
        eachHit(beat.kick, start, [&](char, double at, double force) { desk_.add(kick_, at, 0.55 * force, 0, 0); });
        eachHit(beat.snare, start,
                [&](char, double at, double force) { desk_.add(snareDrum(), at, 0.5 * force, 0.05, 0.22); });
        eachHit(beat.hat, start, [&](char hit, double at, double force) {
            desk_.add(hit == 'o' ? openHat_ : closedHat_, at, 0.17 * force, 0.4, 0.08);
        });
        eachHit(beat.toms, start, [&](char hit, double at, double force) {
            // `1` to `3` become 0 to 2, panned to 0.4, 0 and -0.4. Any other symbol makes `at`
            // throw.
            const int tom = hit - '1';
            desk_.add(toms_.at(tom), at, 0.42 * force, 0.4 * (1 - tom), 0.2);
        });
    }

    void eachHit(std::string_view pattern, double start,
                 const std::function<void(char, double, double)>& strike) const {
        for (size_t i = 0; i < pattern.size(); ++i) {
            // Only a dot rests here: a dash would count as a hit, unlike in a Backing pattern.
            if (pattern[i] == '.') continue;
            const double force = level_ * (pattern[i] == 'x' ? kSoftHit : 1) * randomBetween(0.88, 1);
            strike(pattern[i], start + static_cast<double>(i) * sixteenth_, force);
        }
    }

    // Held by reference, so the desk must outlive the drummer.
    Desk& desk_;
    double sixteenth_;
    double level_;
    Signal kick_ = kickDrum();
    Signal closedHat_ = hiHat(0.022);
    Signal openHat_ = hiHat(0.09);
    Signal crash_ = crashCymbal();
    std::array<Signal, 3> toms_{tomDrum(196), tomDrum(147), tomDrum(104)};
};

std::vector<int> voicingOf(const Chord& chord) {
    std::vector<int> keys{chord.root, chord.root + chord.third, chord.root + 7};
    if (chord.hasSeventh) keys.push_back(chord.root + 10);
    // Em has the keys 40, 43 and 47, which rise to 64, 55 and 59. Sorting makes that 55, 59, 64,
    // so the chord is strummed from its lowest note up.
    for (int& key : keys) {
        while (key < kLowestChordKey) key += 12;
    }
    std::ranges::sort(keys);
    return keys;
}

std::vector<int> keysFor(char symbol, const Chord& chord, const Chord& next) {
    switch (symbol) {
        case '1': return {chord.root};
        case '3': return {chord.root + chord.third};
        case '5': return {chord.root + 7};
        case '8': return {chord.root + 12};
        // This can fall one key below the bass octave: 32 before an A chord.
        case '<': return {next.root - 1};
        case 'X': return voicingOf(chord);
        default: return {};
    }
}

Signal accompany(const Backing& backing, const std::vector<Chord>& chords, double sixteenth) {
    const std::string_view pattern = backing.pattern;
    Signal out;
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        for (size_t step = 0; step < pattern.size(); ++step) {
            // A note lasts through the dashes after it, until another symbol or the end of the
            // pattern: in `1--.` it is held for 3. It does not carry over into the next bar.
            const size_t held = std::min(pattern.find_first_not_of('-', step + 1), pattern.size()) - step;
            double at = static_cast<double>(bar * kSixteenthsPerBar + step) * sixteenth;
            // The last bar looks ahead to the first chord of the same section. Dashes and dots
            // yield no keys, so they add nothing.
            for (int key : keysFor(pattern[step], chords[bar], chords[(bar + 1) % chords.size()])) {
                const Signal note = backing.player.instrument(pitchOfKey(key + 12 * backing.octave),
                                                              static_cast<double>(held) * sixteenth);
                addTo(out, note, randomBetween(0.85, 1), at);
                at += kStrumDelay;
            }
        }
    }
    return out;
}

}  // namespace

Channels perform(const Song& song) {
    const double sixteenth = 60 / song.beatsPerMinute / 4;
    Desk desk;
    Drummer drummer(desk, sixteenth, fromDecibels(song.drumDecibels));
    double start = 0;
    for (const Section& section : song.sections) {
        const std::vector<Chord> chords = parseChords(section.chords);
        drummer.playSection(section, chords.size(), start);
        for (const Backing& backing : section.backing)
            desk.add(accompany(backing, chords, sixteenth), start, backing.player);
        for (const Melody& melody : section.melodies) {
            // Written lines count in eighths, hence two sixteenths to a step.
            desk.add(play(melody.player.instrument, melody.line, 2 * sixteenth, melody.transpose), start,
                     melody.player);
        }
        start += static_cast<double>(chords.size() * kSixteenthsPerBar) * sixteenth;
    }
    return desk.loop(start);
}

}  // namespace sound
