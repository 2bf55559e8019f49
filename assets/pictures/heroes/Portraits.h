#pragma once

// The heroes, for pictures of other subjects. They face right: place, scale and mirror them with `Canvas::with`.

#include "draw/Draw.h"

namespace art::heroes {

enum Who { kMan, kVuzoda };
enum class Mood { kNormal, kHurt, kRaging, kOut };

/// Centred on the origin, about 85 wide and 90 high. Vuzoda's ponytail reaches 85 to the left and 60 down.
void drawHead(Canvas& c, int hero, Mood mood = Mood::kNormal);

/// Standing on the origin and aiming the gun of `slot` (0 to 4). He is about 160 high and she 150; a gun reaches up
/// to 115 to the right, and her hair 92 to the left.
void drawFigure(Canvas& c, int hero, int slot, Mood mood = Mood::kNormal);

}  // namespace art::heroes
