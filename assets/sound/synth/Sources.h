#pragma once

#include <span>

#include "synth/Curve.h"
#include "synth/Signal.h"

namespace sound {

Signal sine(double length, const Curve& pitch);
Signal saw(double length, const Curve& pitch);
Signal noise(double length);

/// A tone from the levels of its harmonics, the fundamental first.
Signal harmonics(double length, const Curve& pitch, std::span<const double> levels);

/// A sine bent by another at `ratio` times its pitch; the higher the `index`, the harsher.
Signal fm(double length, const Curve& pitch, double ratio, const Curve& index);

/// Random ticks, `density` of them a second: fire, grit, sparks.
Signal crackle(double length, const Curve& density);

/// One way in which a struck body rings, relative to the body's pitch and ring time.
struct Mode {
    double ratio;
    double level;
    double ring;
};

/// A struck body. A mode falls to a third in its share of `ring`.
Signal modal(std::span<const Mode> modes, double pitch, double ring);

/// A plucked string that falls to a third in `ring`; `brightness` runs from 0 (thumb) to 1 (hard pick).
Signal pluck(double length, double pitch, double ring, double brightness);

/// `count` grains strewn over `length`, thinning and fading towards its end.
Signal scatter(double length, int count, const std::function<Signal()>& grain);

}  // namespace sound
