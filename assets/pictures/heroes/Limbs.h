#pragma once

#include "heroes/Character.h"

namespace art::heroes {

/// The limbs on the far side of the body are a shade darker.
enum class Side { kNear, kFar };

/// Shoulder, elbow and the middle of the fist; or hip, knee and ankle.
struct Bones {
    Point root;
    Point joint;
    Point end;
};

/// Without its fist, so that a grip can go between the two.
void drawBareArm(Canvas& c, const Arms& arms, const Bones& bones, Side side);
/// Its knuckles point `angle` degrees clockwise from the right.
void drawFist(Canvas& c, const Arms& arms, Point at, double angle, Side side);
void drawArm(Canvas& c, const Arms& arms, const Bones& bones, Side side);

/// `pitch` tips the toe down.
void drawLeg(Canvas& c, const Legs& legs, const Bones& bones, double pitch, Side side);

/// A foot's place, in strides ahead of its hip and pixels off the ground.
struct Foot {
    double ahead = 0;
    double lift = 0;
    double pitch = 0;
};

struct Stance {
    Foot near;
    Foot far;
    /// How far the hips have moved.
    Point shift;
    /// 1 with the hips turned to the viewer, 0 in profile.
    double openness = 1;
};

constexpr Stance kStanding{.near = {-0.35}, .far = {0.3}};

/// Both legs and the seat of the trousers, in the figure's space.
void drawLegs(Canvas& c, const Legs& legs, const Stance& stance);
void drawSeat(Canvas& c, const Legs& legs, Point hips);

}  // namespace art::heroes
