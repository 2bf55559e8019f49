#pragma once

#include "synth/Curve.h"
#include "synth/Signal.h"

// The small physical noises that the effects and the drums are layered from. `ring` is the time to fall to a third.
namespace sound {

/// The sharp front of a shot or a blow: noise above `pitch`.
Signal snap(double pitch, double ring);

/// The weight of a shot or a blow: a tone that drops onto `pitch`, with overtones enough for a small speaker.
Signal thump(double pitch, double ring);

/// A burst of gas or dust, dulling from `bright` to `dark`.
Signal blast(double bright, double dark, double ring);

/// Air rushing past, loudest at `peakTime`.
Signal whoosh(double length, double peakTime, double pitch);

Signal metal(double pitch, double ring);
Signal wood(double pitch, double ring);
Signal bell(double pitch, double ring);

/// A catch or a bolt going home.
Signal clack(double pitch);

/// One bubble popping at about `pitch`.
Signal bubble(double pitch);

/// Something wet, landing and dripping.
Signal splat(double length, double pitch);

/// Stones coming down.
Signal rubble(double length, int stones);

/// Splinters of ice, or glints of magic.
Signal tinkle(double length, int splinters);

/// A limp body meeting the ground, and bouncing once.
Signal bodyFall(double pitch);

}  // namespace sound
