#pragma once

// What stands in more than one place. Each thing stands on the origin.

#include "scenery/Surfaces.h"

namespace art::scenery {

/// A thing and where it stands.
struct Stand {
    void (*draw)(Canvas&);
    Transform where;
};

/// Draws the things in order.
Drawing row(std::vector<Stand> stands);

/// A leafless tree, about `height` tall.
Path deadTreeShape(int seed, double height);
void drawDeadTree(Canvas& canvas, int seed, double height);
void drawDrum(Canvas& canvas, Colour colour);
void drawBurningDrum(Canvas& canvas);
void drawCrate(Canvas& canvas);
void drawTyres(Canvas& canvas);
void drawCrow(Canvas& canvas);
/// Eyes that watch from the dark.
void drawEyes(Canvas& canvas, Point between);
void drawSkull(Canvas& canvas, Point centre, double radius, Colour bone);
/// A wire that sags between two points.
Path wireShape(Point from, Point to, double sag);
/// A girder of crossed struts, along the line between two points.
Path latticeShape(Point from, Point to, double fromWidth, double toWidth, int bays);

/// The light of the sky: `high` on the roofs, `low` at the foot of the walls, and `ground` where the actors walk.
Pass ambience(Colour high, Colour low, Colour ground);
/// For the light layer: what a lamp at `bulb` throws on the wall behind it and on the ground.
void drawLampPool(Canvas& canvas, Point bulb, Colour colour);
/// For the air: the cone under a lamp.
void drawBeam(Canvas& canvas, Point bulb, Colour colour);
/// Low mist that parts the actors from the walls behind them.
Pass groundMist(Colour colour);

/// For a front strip: the uneven ground that its things stand in.
void drawFrontBank(Canvas& canvas, int stones, int tufts);

}  // namespace art::scenery
