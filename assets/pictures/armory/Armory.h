#pragma once

#include <string>

#include "shared/Buttons.h"

namespace art::armory {

inline const std::string kCommonAtlas = "gunmenu_common";
inline const std::string kButtonAtlas = "gunmenu_button_zh";

/// Draws in the screen's own pixels, from its top left, on a picture whose top left corner the game puts at `corner`.
/// The panels are built around labels that stand at fixed places on the screen.
inline Drawing placedAt(Point corner, void (*draw)(Canvas&)) {
    return [=](Canvas& c) { c.at(-corner, [&] { draw(c); }); };
}

}  // namespace art::armory
