#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/SpriteFrame.h"

namespace engine {

/// The frames that a ".plist" describes on `texture`. Nothing if the file is missing or any of it is malformed.
std::optional<std::vector<SpriteFrame>> readAtlas(const std::string& path, const TexturePtr& texture);

}  // namespace engine
