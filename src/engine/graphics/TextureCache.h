#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/Texture.h"

namespace engine {

class Assets;

/// Textures by file name. A texture lives while the cache or anything else holds it, and no file is loaded twice
/// while its texture lives.
class TextureCache {
public:
    explicit TextureCache(Assets& assets) : assets_(assets) {}

    /// Null for a file that is missing or damaged.
    TexturePtr load(std::string_view name);

    void remove(std::string_view name);
    void removeAll();
    /// Removes those that nothing else holds.
    void removeUnused();

    bool isAlive(std::string_view name) const;

    /// Frees the GL textures of those that have died and uploads those that are new. Needs the GL context.
    void syncWithGl();
    /// The GL context is a new one, which holds none of the textures.
    void forgetGl();

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        TexturePtr cached;
        unsigned glName = 0;
        bool needsUpload = true;
    };

    void freeDead();
    void uploadNew();

    Assets& assets_;
    std::vector<Entry> entries_;
};

}  // namespace engine
