#pragma once

// The dog: a mangy hound that is mostly jaws. It faces left and stands on the origin, about 150 long and 105 high.

#include "walkers/Face.h"

namespace art::dog {

/// A pair of paws, measured from the ground below their shoulder or hip.
struct Paws {
    Point nearPaw;
    Point farPaw{-9, -3};
};

struct Pose {
    /// Moves and turns the whole dog, paws and all. A positive pitch lifts the nose.
    Point shift;
    double pitch = 0;
    /// Lowers the body towards the paws.
    double crouch = 0;
    double headPitch = 0;
    /// In degrees.
    double jaw = 18;
    double tail = 0;
    Paws front;
    Paws hind;
    walkers::Mood mood = walkers::Mood::kGroan;
};

void drawHound(Canvas& c, const Pose& pose = {});
void drawHoundSkeleton(Canvas& c, const Pose& pose);
void drawHoundEyes(Canvas& c, const Pose& pose);

}  // namespace art::dog
