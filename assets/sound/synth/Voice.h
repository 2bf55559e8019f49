#pragma once

#include <array>
#include <vector>

#include "synth/Curve.h"
#include "synth/Signal.h"

namespace sound {

/// The three lowest resonances of a man's mouth.
using Vowel = std::array<double, 3>;

constexpr Vowel kAh{760, 1180, 2550};
constexpr Vowel kAw{580, 880, 2480};
constexpr Vowel kEh{560, 1800, 2500};
constexpr Vowel kEe{310, 2200, 2950};
constexpr Vowel kEr{470, 1300, 1680};
constexpr Vowel kOo{330, 800, 2300};
constexpr Vowel kUh{630, 1200, 2400};
constexpr Vowel kMm{250, 1000, 2200};

struct Utterance {
    double length;
    Curve pitch;
    std::vector<Vowel> vowels;  ///< Passed through at even steps.
    Curve level;
    double size = 1;       ///< Of the throat: a man 1, a woman 0.85, a monster more.
    double jitter = 0.02;  ///< How much one pulse of the vocal folds differs from the next.
    double growl = 0;      ///< 0 to 1: how much weaker every second pulse is.
    double breath = 0.1;
};

/// Pulses of the vocal folds and breath, shaped by a moving mouth.
Signal voice(const Utterance& utterance);

}  // namespace sound
