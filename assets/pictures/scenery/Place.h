#pragma once

// A place is three panoramas that wrap round, all drawn in the rows of the 768-high tiles.

#include <vector>

#include "builder/Catalogue.h"

namespace art::scenery {

constexpr int kPanorama = 2048;
constexpr int kTileHeight = 768;
/// The first and the last row that the screen shows.
constexpr double kScreenTop = 64;
constexpr double kScreenBottom = 704;
/// Where the walls of the near row meet the ground. The actors stand some 70 rows lower.
constexpr double kWallFoot = 468;

/// One depth of a panorama. What hangs over one end comes round at the other, before the next pass covers it.
struct Pass {
    Drawing draw;
    Effects effects;
};

using Layer = std::vector<Pass>;

/// A pass that calls `draw(canvas, arguments...)`.
template <class... Arguments>
Pass passOf(auto draw, Arguments... arguments) {
    return {[=](Canvas& canvas) { draw(canvas, arguments...); }};
}

/// A pass that covers `area`.
inline Pass cover(Rect area, const Paint& paint) {
    return {[=](Canvas& canvas) { canvas.fill(box(area), paint); }};
}

struct Place {
    /// The sky and the skyline. It covers everything above the ground.
    Layer far;
    /// The buildings and the ground, in their daylight colours: see `relight`.
    Layer near;
    /// The light that falls on the near row.
    Layer light;
    /// The sky's colour, which catches the near row's upper edges.
    Colour rim;
    /// Mist and beams in front of the near row.
    Layer air;
    /// The silhouettes in front of the actors. They stand on y = 0, and up to 160 high.
    Drawing front;
};

Place mainStreet();
Place graveyard();
Place factoryYard();

/// Draws the stretch of a layer that starts at `left`.
void drawLayer(Canvas& canvas, const Layer& layer, int left);
/// Draws 1024 columns of the near row, lit and with its mist.
void drawNearRow(Canvas& canvas, const Place& place, int left);

/// The panorama's whole width between two rows.
constexpr Rect band(double top, double bottom) { return {0, top, kPanorama, bottom - top}; }

/// Scatter that belongs to a spot, so that a thing looks the same on both tiles that show it.
inline Random randomAt(Point spot) { return Random(static_cast<std::uint64_t>(std::abs(spot.x * 31 + spot.y * 977))); }

}  // namespace art::scenery
