#pragma once

#include <string_view>

#include "engine/NameMap.h"
#include "engine/graphics/SpriteFrame.h"

namespace engine {

class Assets;
class TextureCache;

/// The frames of the loaded atlases, by name. An atlas is a ".plist" beside a ".png" of the same name.
class SpriteFrameCache {
public:
    SpriteFrameCache(Assets& assets, TextureCache& textures) : assets_(assets), textures_(textures) {}

    /// Adds those frames of the atlas that the cache does not hold, and changes no other.
    void addAtlas(std::string_view plist);
    void removeAtlas(std::string_view plist);
    /// Removes the frames that nothing else holds.
    void removeUnused();

    /// Null, and reported as missing, when no loaded atlas holds the frame.
    FramePtr find(std::string_view name) const;
    bool contains(std::string_view name) const { return frames_.contains(name); }
    /// Whether any frame of the atlas is in the cache.
    bool containsAtlas(std::string_view plist) const;

private:
    Assets& assets_;
    TextureCache& textures_;
    NameMap<FramePtr> frames_;
};

}  // namespace engine
