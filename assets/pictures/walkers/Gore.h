#pragma once

// Blood and bones, shared by the walkers and the dog.

#include "draw/Draw.h"

namespace art::walkers {

constexpr Colour kBlood = 0xd0182b;
constexpr Colour kBloodInk = 0x5c0a1c;
constexpr Colour kFlesh = 0x8c1c33;
constexpr Colour kBone = 0xf6edd0;
constexpr Colour kBrain = 0xf592ac;
constexpr Colour kEyeWhite = 0xfff8dc;

/// A shape of wet blood.
void drawBlood(Canvas& c, const Path& shape);
/// A burst of blood in all directions.
void drawSplat(Canvas& c, Point centre, double radius, int seed);
/// A fan of drops from `from`. They leave their source behind as `age` runs from 0 to 1.
void drawSpray(Canvas& c, Point from, double direction, double reach, double age, int seed);
void drawPuddle(Canvas& c, Point centre, double halfWidth, int seed);
/// An unoutlined smear with runs, for cloth and blades.
void drawStain(Canvas& c, Point centre, double radius, int seed);

/// A shaft with two knobs at either end.
Path boneShape(Point from, Point to, double radius);
void drawBone(Canvas& c, Point from, Point to, double radius);
/// Faces left, centred on the origin, about 60 across.
void drawSkull(Canvas& c, double jawDrop = 0);
void drawBrain(Canvas& c, Point centre, double radius);
void drawEyeball(Canvas& c, Point centre, double radius, Point gaze);
/// A hole in the flesh with ribs across it.
void drawRibWound(Canvas& c, Point centre, double width, double height, double tilt = 0);
void drawStitches(Canvas& c, Point from, Point to, int count);

}  // namespace art::walkers
