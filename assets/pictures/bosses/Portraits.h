#pragma once

#include "draw/Draw.h"

/// The bosses for other pictures: icons, tips, the cover. They face left; place, scale and flip them with
/// `Canvas::with`.
namespace art::bosses {

constexpr int kBrute = 0;
constexpr int kSpitter = 1;
constexpr int kLeaper = 2;

/// The head alone, centred on the origin and within about 150 x 150.
void drawHead(Canvas& c, int type);

/// The whole figure, about 380 wide and 300 high, with the origin on the ground between its feet. `isWindingUp` shows
/// it about to strike, which takes the brute's club up to 450.
void drawFigure(Canvas& c, int type, bool isWindingUp = false);

}  // namespace art::bosses
