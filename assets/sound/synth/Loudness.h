#pragma once

#include "synth/Signal.h"

namespace sound {

/// The level of the loudest stretch `window` long, in dB below full scale, weighted as it is heard from a phone.
double loudnessOf(const Channels& channels, double window);

/// Brings the loudest stretch to `decibels`, and limits the peaks that this would push too high.
void matchLoudness(Channels& channels, double decibels, double window);

}  // namespace sound
