/*
 * Hands out textures as soon as their size is measured, and leaves decoding and uploading to the
 * next sync with GL. Each entry watches its texture weakly and may also hold it strongly; removal
 * only drops the strong hold. The entry has its own copy of the GL name, so that the GL texture
 * can still be deleted once the texture object is gone.
 */
#include "engine/graphics/TextureCache.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <deque>
#include <future>
#include <utility>

#include "engine/graphics/Image.h"
#include "engine/graphics/Renderer.h"
#include "engine/storage/Assets.h"

namespace engine {
namespace {

// Decoding is most of the cost of a change of scene. A few files at a time keep the memory that it takes small.
constexpr std::size_t kFilesDecodedAtOnce = 3;

struct Decoded {
    Image image;
    std::vector<Patch> patches;
};

std::optional<Decoded> decode(const std::string& path) {
    auto image = Image::load(path);
    if (!image) return std::nullopt;
    auto patches = findPatches(*image);
    return Decoded{std::move(*image), std::move(patches)};
}

bool isNamed(const std::weak_ptr<Texture>& texture, std::string_view name) {
    const auto alive = texture.lock();
    return alive && alive->name == name;
}

}  // namespace

TexturePtr TextureCache::load(std::string_view name) {
    for (Entry& entry : entries_) {
        // A texture that was removed but is still held elsewhere comes back into the cache instead
        // of being made twice.
        if (isNamed(entry.texture, name)) return entry.cached = entry.texture.lock();
    }

    const auto size = Image::measure(assets_.pathOf(name));
    if (!size) {
        assets_.reportUnusable(name);
        return nullptr;
    }
    // Dead entries that have a GL name must stay until freeDead deletes it; the others can go
    // without a GL call.
    std::erase_if(entries_, [](const Entry& entry) { return entry.texture.expired() && entry.glName == 0; });
    auto texture = std::make_shared<Texture>(Texture{.name = std::string(name), .size = *size});
    entries_.push_back({.texture = texture, .cached = texture});
    return texture;
}

void TextureCache::remove(std::string_view name) {
    for (Entry& entry : entries_) {
        if (isNamed(entry.texture, name)) entry.cached.reset();
    }
}

void TextureCache::removeAll() {
    for (Entry& entry : entries_) entry.cached.reset();
}

void TextureCache::removeUnused() {
    for (Entry& entry : entries_) {
        if (entry.cached.use_count() == 1) entry.cached.reset();
    }
}

bool TextureCache::isAlive(std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return isNamed(e.texture, name); });
}

void TextureCache::syncWithGl() {
    // Dead entries go first, because uploadNew counts on a living texture in each entry.
    freeDead();
    if (std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.needsUpload; })) uploadNew();
}

void TextureCache::forgetGl() {
    for (Entry& entry : entries_) {
        // The old names mean nothing in the new context. Were they kept, freeDead could delete an
        // unrelated texture that got the same number.
        if (const auto texture = entry.texture.lock()) texture->glName = 0;
        entry.glName = 0;
        entry.needsUpload = true;
    }
}

void TextureCache::freeDead() {
    std::erase_if(entries_, [](const Entry& entry) {
        if (!entry.texture.expired()) return false;
        // GL ignores the name 0, so an entry that was never uploaded needs no test.
        glDeleteTextures(1, &entry.glName);
        return true;
    });
}

void TextureCache::uploadNew() {
    // The queue points into entries_, which must not grow or shrink until it is empty. With five
    // new files, the fourth starts only after the first has been uploaded.
    std::deque<std::pair<Entry*, std::future<std::optional<Decoded>>>> decoding;
    const auto uploadOldest = [&] {
        Entry& entry = *decoding.front().first;
        const auto texture = entry.texture.lock();
        if (auto decoded = decoding.front().second.get()) {
            texture->glName = entry.glName = Renderer::upload(decoded->image);
            texture->patches = std::move(decoded->patches);
        } else {
            assets_.reportUnusable(texture->name);
        }
        decoding.pop_front();
    };

    for (Entry& entry : entries_) {
        // Cleared before decoding, so a damaged file is tried once per context and not at each
        // sync.
        if (!std::exchange(entry.needsUpload, false)) continue;
        if (decoding.size() == kFilesDecodedAtOnce) uploadOldest();
        decoding.emplace_back(&entry, std::async(decode, assets_.pathOf(entry.texture.lock()->name)));
    }
    while (!decoding.empty()) uploadOldest();
}

}  // namespace engine
