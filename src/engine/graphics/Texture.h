#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Patches.h"

namespace engine {

/// A picture file as something to draw from. Its pixels go to GL before the next frame is drawn, and again
/// whenever the context has been lost; the texture cache sees to both.
struct Texture {
    std::string name;
    Size size;
    unsigned glName = 0;         ///< 0 while GL does not have it, and for a file that turned out to be damaged.
    std::vector<Patch> patches;  ///< Known from the first upload on.
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
