#pragma once

// The heroes' weapons. They point right: turn and mirror them with `Canvas::with`.

#include "draw/Draw.h"

namespace art::guns {

/// The man's six in the order of his slots, then Vuzoda's. They share the laser.
enum class Gun {
    kHandGun,
    kShotGun,
    kAK47,
    kIceGun,
    kLaser,
    kBat,
    kRevolver,
    kCannon,
    kMachineGun,
    kFlameGun,
    kWrench
};

/// A weapon's landmarks at its size in battle, measured from the middle of the hand on its grip.
struct Layout {
    Rect extent;
    /// Where the other hand holds it.
    Point foregrip;
};

/// What a hero (0 or 1) carries in a slot (0 to 5).
Gun carriedBy(int hero, int slot);
Layout layoutOf(Gun gun);

/// At its size in battle, with its grip on the origin.
void draw(Canvas& c, Gun gun);
/// As large as fits `area`, outline included, and turned `tilt` degrees clockwise.
void drawIn(Canvas& c, Gun gun, Rect area, double tilt = 0);

}  // namespace art::guns
