#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The folder of pictures and sounds, and the list of those that were asked for in vain.
class Assets {
public:
    explicit Assets(std::string directory) : directory_(std::move(directory)) {}

    std::string pathOf(std::string_view name) const;
    /// The picture of an atlas: the ".png" of the same name as its ".plist".
    static std::string textureOfAtlas(std::string_view plist);

    /// Notes that an asset is missing or damaged, and says so on standard error the first time.
    void reportUnusable(std::string_view name);
    const std::vector<std::string>& unusable() const { return unusable_; }

private:
    std::string directory_;
    std::vector<std::string> unusable_;
};

}  // namespace engine
