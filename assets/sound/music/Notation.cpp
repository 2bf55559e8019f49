/*
 * Turns note and chord names into key numbers, keys into hertz, and written lines into sound. The
 * parsing works on views cut by `split`, so the text must outlive them. Because `split` drops
 * empty pieces, the name readers can take a first letter without checking that there is one. An
 * unknown letter, a missing length or a bar that does not add up throws.
 */
#include "music/Notation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace sound {
namespace {

constexpr int kStepsPerBar = 8;
constexpr int kLowestBassKey = 33;
// A letter's position is its semitone above C, with spaces for the black keys: E is at 4, F at 5.
constexpr std::string_view kLetterBySemitone = "C D EF G A B";

/// Takes the letter, and any sharp or flat, off the front of `name`; gives its semitones above C.
int takeSemitone(std::string_view& name) {
    const size_t natural = kLetterBySemitone.find(name.front());
    if (natural == std::string_view::npos) throw std::runtime_error("no such note: " + std::string(name));
    name.remove_prefix(1);
    const int accidental = name.starts_with('#') ? 1 : name.starts_with('b') ? -1 : 0;
    if (accidental != 0) name.remove_prefix(1);
    return static_cast<int>(natural) + accidental;
}

int parseKey(std::string_view name) {
    const int semitone = takeSemitone(name);
    // Bb3 gives 12 * (3 + 1) + 10 = 58.
    return 12 * (std::stoi(std::string(name)) + 1) + semitone;
}

}  // namespace

double pitchOfKey(int key) { return 440 * std::exp2((key - 69) / 12.0); }

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::vector<Chord> parseChords(std::string_view names) {
    std::vector<Chord> chords;
    for (std::string_view name : split(names, ' ')) {
        // What is left of the name after this tells minor and seventh. The loop then lifts the
        // root into 33 to 44: E goes 4, 16, 28, 40.
        int root = takeSemitone(name);
        while (root < kLowestBassKey) root += 12;
        chords.push_back({.root = root, .third = name.starts_with('m') ? 3 : 4, .hasSeventh = name.ends_with('7')});
    }
    return chords;
}

Signal play(Instrument instrument, std::string_view line, double step, int transpose) {
    Signal out;
    int position = 0;
    for (std::string_view word : split(line, ' ')) {
        if (word == "|") {
            if (position % kStepsPerBar != 0)
                throw std::runtime_error("a bar does not add up in: " + std::string(line));
            continue;
        }
        const auto notesAndLength = split(word, ':');
        // `at` throws for a word without a length, which also ensures that `front` below has
        // something to return.
        const int steps = std::stoi(std::string(notesAndLength.at(1)));
        for (std::string_view name : split(notesAndLength.front(), '+')) {
            if (name != "-")
                addTo(out, instrument(pitchOfKey(parseKey(name) + transpose), steps * step), 1, position * step);
        }
        position += steps;
    }
    return out;
}

}  // namespace sound
