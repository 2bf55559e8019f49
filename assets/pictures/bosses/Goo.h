#pragma once

#include "draw/Draw.h"

namespace art::bosses {

constexpr Colour kGoo = 0x8cf01e;
constexpr Colour kGooInk = 0x16401c;
constexpr Colour kSpitterSkin = 0xb9b560;

/// Some of the spitter's acid, in any shape.
void drawGoo(Canvas& c, const Path& shape, double ink = 2.6);
void drawBubble(Canvas& c, Point at, double radius);

/// How the spitter's face works, each from 0 to 1.
struct Grimace {
    double cheeks = 0;
    double gape = 0.22;
    bool isDead = false;
};

void drawSpitterHead(Canvas& c, Grimace grimace);

}  // namespace art::bosses
