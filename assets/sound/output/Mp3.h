#pragma once

#include <vector>

#include "synth/Signal.h"

namespace sound {

using Bytes = std::vector<unsigned char>;

/// An MP3 whose gapless header lets a decoder give back exactly as many samples as went in.
Bytes encodeOneShot(const Channels& channels);

/// The same, for a sound whose end must join its start.
Bytes encodeLoop(const Channels& channels);

}  // namespace sound
