#pragma once

// The materials of the near rows, in daylight colours. Their lines are thinner and softer than the actors'.

#include <string_view>

#include "scenery/Place.h"

namespace art::scenery {

constexpr Colour kLine = 0x2a2440;
constexpr Colour kIron = 0x4a4c66;
constexpr Colour kTimber = 0x9a7a5c;
constexpr Colour kConcrete = 0xa09ca4;
constexpr Colour kChalk = 0xcac4b8;
constexpr Colour kRust = 0x9a5636;
constexpr Colour kGloom = 0x1e1c34;
// These shine.
constexpr Colour kLamplight = 0xffd27a;
constexpr Colour kSlime = 0x9cff5a;

/// An outlined, shaded shape.
void solid(Canvas& canvas, const Path& shape, Colour colour, const Block& details = {});
/// An outlined bar along a line: a rail, a pipe, a pole.
void rod(Canvas& canvas, const Path& axis, double width, Colour colour);
/// Shades an upright cylinder that fills `area`.
void drawRoundness(Canvas& canvas, Rect area);
/// The shadow that something casts down the wall under it.
void drawShade(Canvas& canvas, Rect area);
/// A moulding, with its shadow.
void drawLedge(Canvas& canvas, Rect area, Colour colour);

// Textures fill `area` and are meant for the details of a solid.
void drawBricks(Canvas& canvas, Rect area, Colour colour, Point brick = {20, 9});
void drawClapboards(Canvas& canvas, Rect area);
void drawCorrugation(Canvas& canvas, Rect area, double pitch = 10);
void drawStripes(Canvas& canvas, Rect area, double width, Colour colour);
/// Stains that run down from the top of `area`.
void drawDrips(Canvas& canvas, Rect area, Colour colour);

void drawCrack(Canvas& canvas, Point from, Point to);
/// Planks nailed across an opening.
void drawBoards(Canvas& canvas, Rect opening, int count);
/// Unlit glass.
void drawDarkGlass(Canvas& canvas, Rect pane);
void drawLitGlass(Canvas& canvas, Rect pane, Colour light = kLamplight);
/// Glazing bars.
void drawGrid(Canvas& canvas, Rect area, int columns, int rows, double width, Colour colour);
/// Painted words, as large as fits `area`.
void drawLetters(Canvas& canvas, std::string_view words, Rect area, Colour colour);
void drawSignboard(Canvas& canvas, std::string_view words, Rect area, Colour board, Colour letters);

/// A clump of grass blades that stands on `foot`.
Path tuftShape(Point foot, double height);
/// A jagged stone that lies on `foot`.
Path stoneShape(Point foot, double width);
/// A flat irregular patch of ground.
Path patchShape(Point centre, double width);

// The ground, across the whole panorama.
void drawPatches(Canvas& canvas, Rect area, int count, Colour colour);
void drawGrit(Canvas& canvas, Rect area, int count, Colour colour);
void drawGroundCracks(Canvas& canvas, Rect area, int count);
void drawTufts(Canvas& canvas, Rect area, int count, double height, Colour colour);
void drawPuddle(Canvas& canvas, Point centre, double width, Colour water);

}  // namespace art::scenery
