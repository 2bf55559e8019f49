#pragma once

#include "synth/Signal.h"

namespace sound {

/// Trims an effect's silence and brings it to the loudness of all effects, plus `trimDecibels`.
Channels masterEffect(Signal effect, double trimDecibels);

/// Brings a track to its place under the effects, keeping its length and its seam.
Channels masterMusic(Channels track);

}  // namespace sound
