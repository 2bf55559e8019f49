#pragma once

// What the weapons are made of, and the parts that several of them have.

#include "draw/Draw.h"

namespace art::guns {

constexpr Colour kBlued = 0x555b78;
constexpr Colour kSteel = 0x98a3bd;
constexpr Colour kChrome = 0xdbe4f2;
constexpr Colour kRubber = 0x3b3450;
constexpr Colour kWood = 0xc8742e;
constexpr Colour kBrass = 0xffc23a;
constexpr Colour kSignalRed = 0xe8392f;

/// Draws a weapon's parts with one weight of line, so that an enlarged weapon does not drown in its outline.
struct Bench {
    Canvas& c;
    double ink;

    void part(const Path& shape, Colour colour, const Block& details = {}) const;
    /// A small part, with a finer outline.
    void fitting(const Path& shape, Colour colour) const;
    /// Something round that lies level, with a gleam along it.
    void tube(Rect area, Colour colour, double radius = 1.5, const Block& details = {}) const;
    void wire(const Path& path, double width, Colour colour) const;
    void groove(const Path& path, Colour colour = kInk.alpha(0.65)) const;
    /// `count` copies of a groove, `pitch` apart.
    void grooves(const Path& first, Point pitch, int count, Colour colour = kInk.alpha(0.65)) const;
    void screw(Point at) const;
    /// A trigger in its guard, hanging from `at`.
    void trigger(Point at) const;
    /// A pistol grip through the origin, hanging from the height `top`.
    void grip(double top, Colour colour) const;
};

void drawHandGun(const Bench& b);
void drawShotGun(const Bench& b);
void drawAK47(const Bench& b);
void drawRevolver(const Bench& b);
void drawCannon(const Bench& b);
void drawMachineGun(const Bench& b);

void drawIceGun(const Bench& b);
void drawLaser(const Bench& b);
void drawFlameGun(const Bench& b);

void drawBat(const Bench& b);
void drawWrench(const Bench& b);

}  // namespace art::guns
