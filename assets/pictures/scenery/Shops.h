#pragma once

// The buildings of the main street. Each stands with its lower left corner on the origin.

#include "draw/Draw.h"

namespace art::scenery {

void drawButcher(Canvas& canvas);
void drawDiner(Canvas& canvas);
void drawCinema(Canvas& canvas);
void drawBarber(Canvas& canvas);
void drawPawnShop(Canvas& canvas);

}  // namespace art::scenery
