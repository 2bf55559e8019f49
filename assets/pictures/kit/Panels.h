#pragma once

#include <functional>
#include <string_view>

#include "kit/Palette.h"

namespace art::kit {

struct PanelStyle {
    double radius = 20;
    /// The width of the metal rim.
    double rim = 9;
    Colour face = kPanel;
    Colour metal = kSteel;
    bool rivets = true;
};

/// A dark panel in a riveted metal rim. Returns its face.
Rect panel(Canvas& c, Rect area, const PanelStyle& style = {});
/// A recess, for a number, an icon or a bar.
void well(Canvas& c, Rect area, double radius = 10, Colour floor = kWell);
/// A raised, bevelled slab with no rim: a card, a row, a tab.
void plate(Canvas& c, Rect area, Colour colour = kSteel, double radius = 10);
/// A riveted plate that bears a title.
void titlePlate(Canvas& c, Rect area, std::string_view title, Colour colour = kRed);
/// An arched banner with folded, torn tails. About five times as wide as high suits it.
void ribbon(Canvas& c, Rect area, std::string_view title, Colour colour = kRed);
/// The glossy filling of a gauge, without an outline.
void bar(Canvas& c, Rect area, Colour colour, double radius = 4);
/// Slanting yellow and black warning stripes.
void hazardStripes(Canvas& c, Rect area, Colour colour = kGold);
void rivet(Canvas& c, Point centre, double radius = 4, Colour metal = kSteel);
/// Goo that runs down from the top edge of `area`, at most to its bottom.
void drips(Canvas& c, Rect area, Colour colour = kSlime, int seed = 1);

enum class Press { kUp, kDown };

/// Draws what a button bears, given the room on its face.
using Legend = std::function<void(Rect face)>;

/// A thick glossy button. Pressed, it sinks onto its base and darkens.
void button(Canvas& c, Rect area, Colour colour, Press press, const Legend& legend = {});
/// A button whose words are as large as its face allows.
void textButton(Canvas& c, Rect area, std::string_view words, Colour colour, Press press);
/// A glossy dome in a metal ring. The legend's room is the square within the dome.
void roundButton(Canvas& c, Point centre, double radius, Colour colour, Press press, const Legend& legend = {});

/// One line in `style`, made smaller if that is what it takes to fit.
void fitted(Canvas& c, std::string_view words, Rect area, const TextStyle& style);

}  // namespace art::kit
