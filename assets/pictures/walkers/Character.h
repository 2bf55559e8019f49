#pragma once

// What tells one walker from another. All face left. "Figure space" has its origin at the lower left corner of the
// legs' box, so heights above the ground are negative.

#include "walkers/Face.h"

namespace art::walkers {

/// An arm, measured from the joint on which the game hangs it.
struct Arm {
    Joint shoulder;
    Joint elbow;
    Joint wrist;
    /// Clear for a bare arm.
    Colour sleeve;
    /// How far down the arm the sleeve reaches: 1 is the elbow, 2 the wrist.
    double sleeveLength = 1;
    /// Drawn from the middle of the fist. Without one the hand is an open claw.
    void (*held)(Canvas&) = nullptr;
    /// Drawn over the arm.
    void (*trimming)(Canvas&, const Arm&) = nullptr;
};

struct Legs {
    /// In figure space.
    Point hip;
    double hipWidth = 0;
    double stride = 0;
    double thigh = 0;
    double shin = 0;
    Colour trousers;
    /// As an arm's sleeve.
    double trouserLength = 2;
    /// Drawn from the ankle, with its sole `kAnkleHeight` below.
    void (*shoe)(Canvas&) = nullptr;
};

constexpr double kAnkleHeight = 9;

enum class Fall { kBackwards, kOnRump, kToKnees, kOnFace };

struct Character {
    Colour skin;
    /// These two are in figure space.
    Point headCentre;
    Point neck;
    /// The box that the whole figure fills, hands and all.
    Rect extent;
    /// Half the trunk's thickness: the hip's height once it lies.
    double girth = 0;
    Fall fall = Fall::kBackwards;

    void (*head)(Canvas&, const Face&) = nullptr;
    /// What stays on the skull when the head bursts. A head without one comes off whole.
    void (*headgear)(Canvas&) = nullptr;
    /// In figure space.
    void (*trunk)(Canvas&) = nullptr;
    Arm frontArm;
    Arm backArm;
    Legs legs;
};

Character butcher();
Character clerk();
Character builder();
Character granny();
Character punk();

}  // namespace art::walkers
