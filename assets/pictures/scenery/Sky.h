#pragma once

// What the far panoramas are made of.

#include "scenery/Place.h"

namespace art::scenery {

/// The stops run from the top of the screen down to the foot of the walls.
void drawSky(Canvas& canvas, std::vector<Stop> stops);
void drawStars(Canvas& canvas, int count, double lowestRow);
void drawMoon(Canvas& canvas, Point centre, double radius, Colour face, Colour halo);
/// A long bank of cloud whose underside catches the last of the sun.
void drawCloud(Canvas& canvas, Rect area, Colour body, Colour lit);
/// Scatters thin wisps between two rows.
void drawWisps(Canvas& canvas, double top, double bottom, Colour colour);
/// Smoke that leans to the right as it climbs from a chimney.
void drawPlume(Canvas& canvas, Point mouth, double height, Colour body, Colour lit);
void drawBats(Canvas& canvas, Point centre, int count, Colour colour);

/// Rolling ground whose crest wanders `swing` rows either side of `row`.
struct Ridge {
    double row;
    double swing;
    double phase = 0;

    double crestAt(double x) const;
    Path shape() const;
};

/// For a silhouette that stands in haze: `colour` at row `top`, paling to `haze` at the foot of the walls.
Paint hazy(double top, Colour colour, Colour haze);

struct Skyline {
    int seed;
    /// The rows between which the roofs lie.
    double highest;
    double lowest;
    double width;
    Colour colour;
    Colour haze;
    Colour windows;
};

void drawSkyline(Canvas& canvas, const Skyline& skyline);

}  // namespace art::scenery
