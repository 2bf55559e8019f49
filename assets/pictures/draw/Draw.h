#pragma once

// Everything that a drawing needs.

#include "draw/Canvas.h"
#include "draw/Colour.h"
#include "draw/Geometry.h"
#include "draw/Path.h"
#include "draw/Random.h"
#include "draw/Shapes.h"
#include "draw/Text.h"
