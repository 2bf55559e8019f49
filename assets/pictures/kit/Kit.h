#pragma once

// The interface kit: every screen is built from these, so that they all look like one game.
// Whatever takes a rectangle or a radius stays inside it, outline included.

#include "kit/Icons.h"
#include "kit/Palette.h"
#include "kit/Panels.h"
#include "kit/Treasure.h"
