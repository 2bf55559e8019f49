#pragma once

// The features that act, for both heroes' heads.

#include "heroes/Portraits.h"

namespace art::heroes {

struct Eye {
    Point centre;
    Point radii;
    /// 1 if the nose is to its right, -1 if to its left.
    double inward;
    Colour iris;
    Colour browColour;
    double browWidth;
    /// How far the lashes flick out at the outer corner.
    double lashes = 0;
};

/// With its brow.
void drawEye(Canvas& c, const Eye& eye, Mood mood);

/// A mouth in any mood but the normal one, which is each hero's own. `lips` rims it.
void drawStrainedMouth(Canvas& c, Rect area, Mood mood, Colour lips = kClear);

void drawEar(Canvas& c, Point centre, double height, Colour skin);

/// The colour that a mood brings to the face. Call it within the skull's clip.
void drawFlush(Canvas& c, Mood mood);

}  // namespace art::heroes
