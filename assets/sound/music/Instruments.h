#pragma once

#include "synth/Signal.h"

namespace sound {

/// Plays one note, held for `length`. Struck instruments ring on for as long as they like.
using Instrument = Signal (*)(double pitch, double length);

Signal twangGuitar(double pitch, double length);
Signal tremoloGuitar(double pitch, double length);
Signal rhythmGuitar(double pitch, double length);
Signal fuzzGuitar(double pitch, double length);
/// Root, fifth and octave through one overdriven amplifier; muted with the palm when short.
Signal powerChord(double pitch, double length);
Signal bassGuitar(double pitch, double length);
Signal organ(double pitch, double length);
Signal theremin(double pitch, double length);
Signal choir(double pitch, double length);
Signal brass(double pitch, double length);
Signal xylophone(double pitch, double length);
Signal chime(double pitch, double length);
Signal churchBell(double pitch, double length);

Signal kickDrum();
Signal snareDrum();
Signal tomDrum(double pitch);
Signal hiHat(double ring);
Signal crashCymbal();

}  // namespace sound
