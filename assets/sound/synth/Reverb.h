#pragma once

#include "synth/Signal.h"

namespace sound {

/// The left and right reverberation of `dry`, without `dry` itself. It takes `time` to fall by 60 dB.
Channels reverberate(const Signal& dry, double time);

/// Adds `wet` parts of reverberation to a mono signal.
Stage reverb(double time, double wet);

}  // namespace sound
