#pragma once

#include "shared/Buttons.h"

namespace art::armory {

constexpr const char* kCommonAtlas = "gunmenu_common";
constexpr const char* kButtonAtlas = "gunmenu_button_zh";

/// A frame that the game shows at `place` on the 960 x 640 screen, y down. It is drawn in the screen's own
/// coordinates, so that it can be built round the labels and buttons that stand on it.
inline void addPlaced(Catalogue& catalogue, const char* atlas, const std::string& name, Rect place,
                      const Drawing& draw) {
    const Size size{static_cast<int>(place.width), static_cast<int>(place.height)};
    catalogue.frame(atlas, name, size, [=](Canvas& c) { c.at(-place.at(0, 0), [&] { draw(c); }); });
}

}  // namespace art::armory
