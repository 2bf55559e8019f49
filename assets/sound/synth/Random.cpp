#include "synth/Random.h"

#include <random>

namespace sound {
namespace {

thread_local std::mt19937 dice;

}  // namespace

void seedRandom(std::string_view name) {
    std::seed_seq seed(name.begin(), name.end());
    dice.seed(seed);
}

// The standard distributions differ from library to library; the generator's own output does not.
double randomBetween(double low, double high) {
    return low + (high - low) * static_cast<double>(dice()) / std::mt19937::max();
}

}  // namespace sound
