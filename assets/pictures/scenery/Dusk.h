#pragma once

// Turns a clean drawing in daylight colours into a crooked, stained one at dusk. Both steps keep clear pixels clear and
// opaque ones opaque, which lets the renderer skip the one and not blend the other.

#include "draw/Draw.h"

namespace art::scenery {

/// No pixel affects another further away than this, so tiles drawn with such a margin join.
constexpr int kLightReach = 128;

/// Bends every straight line a little and mottles every flat colour. `left` is the image's column in the panorama.
Image weather(const Image& drawing, int left);

/// Multiplies the colours by `light`, in which 0xa0a0a0 changes nothing. A colour with a channel above 0xf0 is a
/// lamp: it stays as it is and shines on what is near it. So nothing that is merely pale has a channel above 0xd0.
Image relight(const Image& daylit, const Image& light, Colour rim);

}  // namespace art::scenery
