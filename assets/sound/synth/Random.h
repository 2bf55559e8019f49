#pragma once

#include <string_view>

namespace sound {

/// Restarts this thread's dice from a sound's name, so that the sound is the same whichever thread makes it, and when.
void seedRandom(std::string_view name);

double randomBetween(double low, double high);

}  // namespace sound
