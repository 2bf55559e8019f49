#pragma once

// The walkers, for pictures of other subjects. They face left: place, scale and mirror them with `Canvas::with`.

#include "draw/Draw.h"

namespace art::walkers {

enum Type { kButcher, kClerk, kBuilder, kGranny, kPunk, kTypeCount };

/// Centred on the origin, about 90 wide and 100 high. Hats, hair and horns reach up to 85 above the origin.
void drawHead(Canvas& c, int type, bool elite = false);

/// Standing on the origin, 165 to 200 high, with the arms reaching about 80 to the left. `step` is 0 to 6.
void drawFigure(Canvas& c, int type, bool elite = false, int step = 0);

}  // namespace art::walkers
