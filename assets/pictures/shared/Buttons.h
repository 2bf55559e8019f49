#pragma once

#include "builder/Catalogue.h"
#include "kit/Kit.h"

namespace art::shared {

/// Adds a button's two frames, "STEM.png" and the pressed "STEM" + `pressedEnding`.
void addButton(Catalogue& catalogue, const std::string& atlas, const std::string& stem,
               const std::string& pressedEnding, Size size, const std::function<void(Canvas&, kit::Press)>& draw);

/// A button that fills the picture, with an icon to the left of its words.
void iconButton(Canvas& c, std::string_view words, Colour colour, kit::Press press,
                const std::function<void(Point centre, double radius)>& drawIcon);

}  // namespace art::shared
