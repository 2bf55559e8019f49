#pragma once

// Fire, lightning and ice, as they take hold of a walker or the dog.

#include "draw/Draw.h"

namespace art::walkers {

constexpr Colour kShock = 0x55e8ff;
constexpr int kElementFrames = 3;

/// A fire of several tongues that stands on the bottom of `area` and fills it.
void drawFlames(Canvas& c, Rect area, int seed);
void drawEmbers(Canvas& c, Rect area, int count, Colour colour, int seed);
void drawBolt(Canvas& c, Point from, Point to, int seed);

/// `figure`, which fills about `area`, scorched black amid flames.
void drawBurning(Canvas& c, Rect area, int frame, const Block& figure, const Block& eyes);
/// The silhouette of `figure` with its `skeleton` showing through, amid sparks.
void drawShocked(Canvas& c, Rect area, int frame, const Block& figure, const Block& skeleton);
/// `figure` inside a block of ice that fills `area`.
void drawFrozen(Canvas& c, Rect area, const Block& figure);
/// Ice with no one in it.
void drawIce(Canvas& c, const Path& shape, const Block& facets);

}  // namespace art::walkers
