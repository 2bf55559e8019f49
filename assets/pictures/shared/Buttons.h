#pragma once

#include "builder/Catalogue.h"
#include "kit/Kit.h"

namespace art::shared {

/// A button's two frames from one drawing.
void addButton(Catalogue& catalogue, const std::string& atlas, const std::string& normal, const std::string& pressed,
               Size size, const std::function<void(Canvas&, kit::Press)>& draw);

/// A button that fills the picture, with an icon to the left of its words.
void iconButton(Canvas& c, std::string_view words, Colour colour, kit::Press press,
                const std::function<void(Point centre, double radius)>& drawIcon);

}  // namespace art::shared
