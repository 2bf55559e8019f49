#pragma once

#include <vector>

#include "synth/Signal.h"

namespace sound {

struct Effect {
    const char* fileName;
    Signal (*recipe)();
    /// Against the common loudness: down for what piles up or is a mere click, up for what shakes the screen.
    double trimDecibels = 0;
};

std::vector<Effect> gunEffects();
std::vector<Effect> heroEffects();
std::vector<Effect> walkerEffects();
std::vector<Effect> bossEffects();
std::vector<Effect> interfaceEffects();

}  // namespace sound
