#pragma once

// The features that all walkers' heads are made of. A head faces left and is drawn round its own centre.

#include "draw/Draw.h"

namespace art::walkers {

enum class Mood { kChomp, kGroan, kHurt, kDead };

struct Face {
    Mood mood = Mood::kGroan;
    /// An elite is crimson, horned and fanged, with burning eyes.
    bool elite = false;
    Colour skin;

    /// How far the mouth is open, 1 in a groan.
    double gape() const;
    /// How far the chin is from where a groan puts it, downwards.
    double jaw() const { return (gape() - 1) * 7; }
};

struct Eye {
    Point centre;
    double radius = 10;
    /// Where the pupil is, in radii.
    Point gaze{-0.3, 0};
    /// How much of it the lid covers.
    double lid = 0;
    /// The brow's slope in degrees: positive frowns, negative pleads.
    double frown = 0;
};

struct Mouth {
    Point left;
    Point right;
    double depth = 20;
    /// Where teeth are left, from 0 at the left corner to 1 at the right.
    std::vector<double> upperTeeth;
    std::vector<double> lowerTeeth;
};

void drawEyes(Canvas& c, const Face& face, const Eye& farEye, const Eye& nearEye, Colour brows = kInk);
void drawMouth(Canvas& c, const Face& face, const Mouth& mouth);
void drawEar(Canvas& c, const Face& face, Point centre, double radius);
/// `shape` is outlined only along its lower left, so that it grows out of the face.
void drawNose(Canvas& c, const Path& shape, Colour colour);
/// A patch of rot.
void drawBlotches(Canvas& c, Colour skin, Point centre);
/// An elite's horn, through root, bend and tip. A plain face gets none.
void drawHorn(Canvas& c, const Face& face, Point root, Point bend, Point tip, double radius);

}  // namespace art::walkers
