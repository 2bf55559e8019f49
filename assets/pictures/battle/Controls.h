#pragma once

#include "kit/Kit.h"

namespace art::controls {

enum Button { kShift, kLeft, kRight, kDodge, kStick, kGun };

/// One of the battle's round buttons, for the pictures that explain it.
void drawButton(Canvas& c, Button button, Point centre, double radius, kit::Press press = kit::Press::kUp);

/// A cartridge that stands upright within 50 of the origin.
void drawCartridge(Canvas& c);

}  // namespace art::controls
