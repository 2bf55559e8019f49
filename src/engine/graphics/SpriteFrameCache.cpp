/*
 * Keeps the frames of all added atlases in one map by frame name. Adding an atlas loads its
 * picture first, since its frames share that texture, and then reads the plist. No frame records
 * its atlas, so belonging is decided by comparing the texture's name with that of the atlas
 * picture.
 */
#include "engine/graphics/SpriteFrameCache.h"

#include <algorithm>

#include "engine/graphics/Atlas.h"
#include "engine/graphics/TextureCache.h"
#include "engine/storage/Assets.h"

namespace engine {
namespace {

std::string pictureOf(std::string_view plist) { return Assets::textureOfAtlas(plist); }

auto isFrameOf(std::string_view plist) {
    return [picture = pictureOf(plist)](const auto& entry) { return entry.second->texture->name == picture; };
}

}  // namespace

void SpriteFrameCache::addAtlas(std::string_view plist) {
    const TexturePtr texture = textures_.load(pictureOf(plist));
    if (!texture) return;
    auto frames = readAtlas(assets_.pathOf(plist), texture);
    if (!frames) {
        assets_.reportUnusable(plist);
        return;
    }
    for (SpriteFrame& frame : *frames) {
        // The first atlas to bring a name keeps it; a later frame of that name is dropped.
        FramePtr& held = frames_[frame.name];
        if (!held) held = std::make_shared<SpriteFrame>(std::move(frame));
    }
}

void SpriteFrameCache::removeAtlas(std::string_view plist) { std::erase_if(frames_, isFrameOf(plist)); }

void SpriteFrameCache::removeUnused() {
    // A count of 1 is the map's own reference.
    std::erase_if(frames_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

FramePtr SpriteFrameCache::find(std::string_view name) const {
    if (const auto entry = frames_.find(name); entry != frames_.end()) return entry->second;
    assets_.reportUnusable(name);
    return nullptr;
}

bool SpriteFrameCache::containsAtlas(std::string_view plist) const {
    return std::any_of(frames_.begin(), frames_.end(), isFrameOf(plist));
}

}  // namespace engine
