#pragma once

// The factory yard's buildings and plant. Each stands with its lower left corner on the origin.

#include "draw/Draw.h"

namespace art::scenery {

void drawWorkshop(Canvas& canvas);
/// A tank with a sight glass, which has sprung a leak.
void drawVat(Canvas& canvas);
void drawBoilerHouse(Canvas& canvas);
void drawContainers(Canvas& canvas);
void drawTankWagon(Canvas& canvas);
void drawGantry(Canvas& canvas);

/// Yellow and black stripes.
void drawHazardBand(Canvas& canvas, Rect area);
void drawWarningSign(Canvas& canvas, Point centre, double size);
/// A pipe with round bends, and a flange on each long run.
void drawPipe(Canvas& canvas, const std::vector<Point>& route, double bore, Colour colour);

}  // namespace art::scenery
