#pragma once

// The graveyard's masonry. Each piece stands on the origin.

#include "draw/Draw.h"

namespace art::scenery {

constexpr Colour kGhostLight = 0x7cffc8;

void drawHeadstone(Canvas& canvas);
void drawSkullStone(Canvas& canvas);
void drawStoneCross(Canvas& canvas);
void drawObelisk(Canvas& canvas);
void drawCrypt(Canvas& canvas);
void drawChapel(Canvas& canvas);
/// A hooded statue with a scythe.
void drawReaper(Canvas& canvas);
void drawPillar(Canvas& canvas);
void drawGate(Canvas& canvas);
void drawCandles(Canvas& canvas);

}  // namespace art::scenery
