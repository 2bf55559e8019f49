#pragma once

#include "kit/Palette.h"

namespace art::kit {

/// A gold coin stamped with a skull. `turn` spins it: 0 is face on, 90 edge on.
void coin(Canvas& c, Point centre, double radius, double turn = 0);
/// A cut gem, twice `radius` wide.
void gem(Canvas& c, Point centre, double radius, Colour colour = kCyan, double tilt = 0);
/// A pile that stands on the bottom edge of `area`; the more `rows`, the richer it looks.
void coinHeap(Canvas& c, Rect area, int rows = 4);
void gemHeap(Canvas& c, Rect area, int rows = 2);

/// A four-pointed glint.
void sparkle(Canvas& c, Point centre, double radius, Colour colour = kWhite);
/// A sunburst that fades out at `radius`, for behind a prize.
void rays(Canvas& c, Point centre, double radius, Colour colour = Colour(0xffe27a, 0.8), int count = 12);

}  // namespace art::kit
