#pragma once

#include "synth/Curve.h"
#include "synth/Signal.h"

namespace sound {

Stage gain(Curve level);

/// Dies away, to a third in each `time`, and to nothing at the signal's end.
Stage decay(double time);

/// Rises from silence over `attack` and falls back to it over the last `release`.
Stage fade(double attack, double release);

/// Two-pole filters. The higher `resonance`, the more they ring at their frequency.
Stage lowPass(Curve frequency, double resonance = 0.7);
Stage highPass(Curve frequency, double resonance = 0.7);
Stage bandPass(Curve frequency, double resonance = 1);

/// Saturates, whatever the level that comes in: 1 warms, 4 crunches, 20 is fuzz.
Stage drive(double amount);

/// Adds three repeats `delay` apart, each `feedback` times the one before and duller.
Stage echo(double delay, double feedback);

}  // namespace sound
