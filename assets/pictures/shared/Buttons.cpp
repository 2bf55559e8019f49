/*
 * Files a button's two frames by calling one drawing function with each press state, and lays out
 * a button face with its icon and words centred as a pair.
 */
#include "shared/Buttons.h"

namespace art::shared {

void addButton(Catalogue& catalogue, const std::string& atlas, const std::string& normal, const std::string& pressed,
               Size size, const std::function<void(Canvas&, kit::Press)>& draw) {
    catalogue.frame(atlas, normal, size, [draw](Canvas& c) { draw(c, kit::Press::kUp); });
    catalogue.frame(atlas, pressed, size, [draw](Canvas& c) { draw(c, kit::Press::kDown); });
}

void iconButton(Canvas& c, std::string_view words, Colour colour, kit::Press press,
                const std::function<void(Point, double)>& drawIcon) {
    constexpr double kGap = 5;
    kit::button(c, c.bounds(), colour, press, [&](Rect face) {
        TextStyle style = kit::label(face.height * 0.58);
        style.inkColour = colour.darker(0.85);
        const double icon = face.height * 0.72;
        // The words get their natural width plus ink on both sides, capped at what the icon and
        // gap leave. Long words get a narrower box instead of pushing the pair off the face.
        const double width = std::min(textWidth(words, style) + 2 * style.inkWidth() + 1, face.width - icon - kGap);
        const double left = face.centre().x - (icon + kGap + width) / 2;
        drawIcon({left + icon / 2, face.centre().y}, icon / 2);
        kit::fitted(c, words, {left + icon + kGap, face.y - 1, width, face.height}, style);
    });
}

}  // namespace art::shared
