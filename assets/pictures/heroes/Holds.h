#pragma once

// The heroes' arms, and how they hold each weapon.

#include "heroes/Character.h"

namespace art::heroes {

/// A long gun is carried across the chest; any other is held out by the far arm, behind the body.
bool isLongGun(int hero, int slot);

/// The gun at the moment of its shot and the arms that share its picture, in the figure's space.
void drawGunArm(Canvas& c, int hero, int slot);

/// The near arm, about its pivot: with a gun in the other hand, or at the grip of a long gun.
void drawNearArm(Canvas& c, int hero, bool isArmed);

/// The far arm with the stick, raised or at the end of its blow, about the point that the swing turns on.
void drawStickArm(Canvas& c, int hero, bool hasStruck);

}  // namespace art::heroes
