#pragma once

#include "draw/Draw.h"

namespace art::cover {

/// The game's title, centred on the origin, about 640 wide and 260 high.
void drawLogo(Canvas& canvas);

}  // namespace art::cover
