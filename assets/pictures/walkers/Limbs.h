#pragma once

#include "walkers/Character.h"

namespace art::walkers {

/// Where a leg is, in figure space.
struct LegPose {
    Point hip;
    Point knee;
    Point ankle;
    double footTurn = 0;
};

struct Stance {
    LegPose nearLeg;
    LegPose farLeg;
};

/// Frame `step` of the shamble, in which the far foot is dragged.
Stance shamble(const Legs& legs, int step);
/// Both feet planted for a blow.
Stance braced(const Legs& legs);
/// Straight legs swung forwards from the hip by these angles, the shins folded back by `fold`.
Stance sprawled(const Legs& legs, double nearAngle, double farAngle, double fold);

void drawLegs(Canvas& c, const Character& who, const Stance& stance);
void drawArm(Canvas& c, const Arm& arm, Colour skin);

}  // namespace art::walkers
