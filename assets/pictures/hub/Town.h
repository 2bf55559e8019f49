#pragma once

// The things that stand on the hub's map, seen from the front and a little from above and the right. Each stands on the
// origin.

#include "draw/Draw.h"

namespace art::town {

constexpr Colour kLamplight = 0xffd766;
constexpr Colour kOutline = 0x1f1836;
constexpr double kLine = 1.6;

enum class Roof { kFlat, kPitched, kGabled, kSpire };

struct Building {
    double width;
    double height;
    Colour wall;
    Roof roof = Roof::kFlat;
    Colour tiles = 0x4a4670;
    int columns = 2;
    int floors = 1;
    bool hasDoor = true;
    int seed = 1;  ///< Decides which windows are lit.
};

/// A flat colour in the map's thin outline.
void part(Canvas& c, const Path& shape, const Paint& paint);
void drawBuilding(Canvas& c, const Building& building);
void drawTree(Canvas& c, Colour leaves);
void drawPine(Canvas& c);
void drawDeadTree(Canvas& c);
void drawStreetLamp(Canvas& c);
void drawCar(Canvas& c, Colour paint);

// The landmarks.
void drawChurch(Canvas& c);
void drawGraveyard(Canvas& c);
void drawTownHall(Canvas& c);
void drawHospital(Canvas& c);
void drawDiner(Canvas& c);
void drawFactory(Canvas& c);
void drawPoliceStation(Canvas& c);
void drawFunfair(Canvas& c);
void drawFarm(Canvas& c);

}  // namespace art::town
