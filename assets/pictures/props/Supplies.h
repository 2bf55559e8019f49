#pragma once

// The things that the hero picks up and buys. Each is centred on the origin and fits a square of `kSupplySize`,
// outline included: `canvas.with({.at = place, .scale = 1.5}, [&] { supplies::drawBomb(canvas); });`

#include "draw/Draw.h"

namespace art::supplies {

constexpr int kSupplySize = 84;

enum class Ammo { kHandGun, kShotGun, kRifle, kIce, kLaser, kCannon, kFlame };

void drawBloodBag(Canvas& canvas);
/// With its fuse lit.
void drawBomb(Canvas& canvas);
/// The flame that doubles the hero's damage.
void drawPowerUp(Canvas& canvas);
/// The doctor's bag of the medicine runs.
void drawMedicineBag(Canvas& canvas);
/// A supply for one gun. Each kind has a shape and a colour of its own.
void drawAmmunition(Canvas& canvas, Ammo kind);

/// A plus sign with arms `reach` long, the mark of everything medical.
Path medicalCross(Point centre, double reach);
Path heartShape(Point centre, double width);
Path lightningBolt(Point centre, double height);

}  // namespace art::supplies
