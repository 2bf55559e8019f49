#pragma once

#include <vector>

#include "draw/Draw.h"

/// What monsters are made of, and what is left of them.
namespace art::bosses {

using Knots = std::vector<Knot>;

constexpr Colour kBone = 0xf3e6c4;
constexpr Colour kGullet = 0x3a0c22;
constexpr Colour kRawFlesh = 0x9c1f38;
constexpr Colour kBlood = 0xc4182c;
constexpr Colour kIron = 0x7d8798;

/// A main mass of the figure, and a small thing on it.
constexpr Cel kBulk{.ink = 3.6};
constexpr Cel kDetail{.ink = 2.2};

/// A tusk, a claw or a spike. `bend` bows it to the right of its direction.
Path horn(Point base, Point tip, double halfWidth, double bend = 0);
/// Cloth whose `edge` is whole and whose hem, from the edge's last point back to its first, is torn.
Path tornCloth(Knots edge, int tatters, double depth, int seed);
Path drip(Point from, double length, double radius);
/// A falling drop, with its tail pointing away from `heading`.
Path droplet(Point at, double radius, Point heading);
/// A burst of liquid: fingers with round ends.
Path splat(Point centre, double radius, int fingers, int seed);
/// Liquid lying on the ground, seen from the side.
Path pool(Point centre, double halfWidth, double halfDepth, int seed);

/// The crease under a muscle, with the soft shadow that the muscle throws.
void drawCrease(Canvas& c, const Knots& line, Colour skin, double width = 3);
void drawStitches(Canvas& c, const Knots& seam, int count, double reach = 5);
/// Uneven teeth along a gum that runs from left to right; they point up if `length` is negative.
void drawTeeth(Canvas& c, const Knots& gum, int count, double length, Colour colour = kBone);
void drawBlotches(Canvas& c, Rect area, int count, Colour colour);
void drawGlowingEye(Canvas& c, const Path& eye, Point pupil, Colour colour);
void drawRivet(Canvas& c, Point at);
/// An iron cuff across a limb that hangs straight down, with `links` of broken chain.
void drawShackle(Canvas& c, Point at, double tilt, double halfWidth, int links);
void drawBone(Canvas& c, Point from, Point to);
/// A picked rib cage that lies on its spine at the origin.
void drawCarcass(Canvas& c);

}  // namespace art::bosses
