#pragma once

#include "kit/Palette.h"

namespace art::kit {

// Each icon fills the circle or square of `radius` about `centre`.

void star(Canvas& c, Point centre, double radius, Colour colour = kGold);
void heart(Canvas& c, Point centre, double radius, Colour colour = kRed);
void lock(Canvas& c, Point centre, double radius);
void tick(Canvas& c, Point centre, double radius, Colour colour = kGreen);
void cross(Canvas& c, Point centre, double radius, Colour colour = kRed);
void plus(Canvas& c, Point centre, double radius, Colour colour = kGreen);
void skull(Canvas& c, Point centre, double radius, Colour colour = kBone);
void bolt(Canvas& c, Point centre, double radius, Colour colour = kGold);
void shield(Canvas& c, Point centre, double radius, Colour colour = kBlue);
void stopwatch(Canvas& c, Point centre, double radius);
void crosshair(Canvas& c, Point centre, double radius, Colour colour = kWhite);
/// `heading` is in degrees clockwise from pointing right.
void arrow(Canvas& c, Point centre, double radius, double heading = 0, Colour colour = kGold);
/// An arrowhead alone, as on a "play" button.
void triangle(Canvas& c, Point centre, double radius, double heading = 0, Colour colour = kWhite);
/// A gloved hand, `length` from cuff to fingertip, that touches `tip` and points along `heading`.
void pointingHand(Canvas& c, Point tip, double length, double heading = -90);

/// The outline's width that suits an icon of this size.
double iconInk(double radius);
/// Shades and outlines, like the icons above, a shape drawn within 50 of the origin.
void icon(Canvas& c, Point centre, double radius, const Path& shape, Colour colour, const Block& details = {});

/// The game's emblem, within 50 of the origin, and the eyes and nose in it.
Path skullShape();
Path skullHollows();

}  // namespace art::kit
