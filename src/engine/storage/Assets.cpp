/*
 * Turns asset names into paths under one folder and remembers which assets proved unusable, so
 * that each name is warned about only once.
 */
#include "engine/storage/Assets.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

std::string Assets::pathOf(std::string_view name) const { return (directory_ + '/').append(name); }

std::string Assets::textureOfAtlas(std::string_view plist) {
    // "hero.plist" gives "hero.png"; a name without a dot is kept whole, since npos then takes
    // everything.
    return std::string(plist.substr(0, plist.rfind('.'))) + ".png";
}

void Assets::reportUnusable(std::string_view name) {
    if (std::find(unusable_.begin(), unusable_.end(), name) != unusable_.end()) return;
    unusable_.emplace_back(name);
    warn("missing or damaged asset", name);
}

}  // namespace engine
