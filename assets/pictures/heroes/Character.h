#pragma once

// What tells one hero from the other. Places are in the figure's space: the origin is the lower left corner of the
// legs' box, so the ground is at y 0 and everything above it is negative.

#include "heroes/Portraits.h"

namespace art::heroes {

struct Arms {
    Colour skin;
    /// Covers the upper arm; clear for none.
    Colour sleeve;
    Colour glove;
    /// Half the width at the shoulder.
    double girth;
    double fistScale;
};

struct Legs {
    /// Midway between the hips.
    Point hips;
    double hipWidth;
    /// Of the thigh, and of the shin.
    double boneLength;
    double girth;
    /// How far a foot goes ahead of its hip in the walk.
    double stride;
    Colour trousers;
    /// Draws a boot about its ankle, which is `kAnkleHeight` above the sole's outline.
    void (*boot)(Canvas&, double shadow);
};

constexpr double kAnkleHeight = 13;

struct Character {
    Who who;
    /// About its centre.
    void (*head)(Canvas&, Mood);
    /// What streams behind the head, below and to the left of the point that it hangs from.
    void (*hair)(Canvas&);
    /// Where that is tied, in its own space.
    Point hairRoot;
    /// In the figure's space.
    void (*trunk)(Canvas&);
    Arms arms;
    Legs legs;
    /// The height of the hips when the hero is down.
    double lyingHeight;
};

const Character& man();
const Character& vuzoda();

inline const Character& characterOf(int hero) { return hero == kMan ? man() : vuzoda(); }

}  // namespace art::heroes
