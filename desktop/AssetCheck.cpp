/*
 * Lists the files that the game's texture and music managers name, and tests a directory for them
 * one by one, keeping the list's order.
 */
#include "AssetCheck.h"

#include <filesystem>

#include "core/MusicManager.h"
#include "core/TextureManager.h"
#include "engine/storage/Assets.h"

namespace desktop {

std::vector<std::string> everyAssetFile() {
    std::vector<std::string> every;
    for (const std::string_view atlas : ghast::TextureManager::everyAtlas()) {
        every.emplace_back(atlas);
        every.push_back(engine::Assets::textureOfAtlas(atlas));
    }
    for (std::string& picture : ghast::TextureManager::everyPicture()) every.push_back(std::move(picture));
    for (const std::string_view sound : ghast::MusicManager::everySound()) every.emplace_back(sound);
    return every;
}

std::vector<std::string> missingAssets(const std::string& directory) {
    std::vector<std::string> missing;
    for (std::string& name : everyAssetFile()) {
        std::error_code error;
        // With an error code the test answers false instead of throwing, so a path that cannot be
        // examined is listed as missing too.
        if (!std::filesystem::is_regular_file(std::filesystem::path(directory) / name, error)) {
            missing.push_back(std::move(name));
        }
    }
    return missing;
}

}  // namespace desktop
