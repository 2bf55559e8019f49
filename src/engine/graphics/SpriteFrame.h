#pragma once

#include "engine/graphics/Texture.h"

namespace engine {

/// A named picture on a texture, from which its clear margins may have been trimmed.
struct SpriteFrame {
    std::string name;
    TexturePtr texture;
    /// What is left after trimming, from the texture's top left. The size is the upright one, also when rotated.
    Rect region;
    /// The lower left corner of the region inside the untrimmed picture.
    Vec2 inset;
    Size untrimmedSize;
    /// It lies on the texture turned a quarter clockwise.
    bool isRotated = false;
};

using FramePtr = std::shared_ptr<const SpriteFrame>;

}  // namespace engine
