/*
 * Draws weapon pieces on the canvas, from plain outlined shapes up to whole triggers and grips.
 * Line widths are mostly shares of `ink`, so one number sets how heavy a weapon's outlines look.
 * The larger pieces are built from the smaller ones.
 */
#include "guns/Bench.h"

namespace art::guns {

void Bench::part(const Path& shape, Colour colour, const Block& details) const {
    c.cel(shape, colour, {.ink = ink}, details);
}

void Bench::fitting(const Path& shape, Colour colour) const { c.cel(shape, colour, {.ink = ink * 0.55}); }

void Bench::tube(Rect area, Colour colour, double radius, const Block& details) const {
    // The usual shade and light are set to 0, as the tube lays its own shadow and gleam after the
    // details and so tints them too.
    c.cel(box(area, radius), colour, {.ink = ink, .shade = 0, .light = 0}, [&] {
        if (details) details();
        c.fill(box({area.x, area.at(0, 0.68).y, area.width, area.height}), Colour(0x2a1650, 0.3));
        const double gleam = area.height * 0.16;
        c.fill(box({area.x + 1.5, area.y + gleam, area.width - 3, gleam}, gleam / 2), kWhite.alpha(0.5));
    });
}

void Bench::wire(const Path& path, double width, Colour colour) const {
    // At an `ink` of 2.3 this leaves a rim of about 1.5 on either side of the core.
    c.stroke(path, width + ink * 1.3);
    c.stroke(path, width, colour);
}

void Bench::groove(const Path& path, Colour colour) const { c.stroke(path, ink * 0.5, colour); }

void Bench::grooves(const Path& first, Point pitch, int count, Colour colour) const {
    for (int i = 0; i < count; ++i) groove(first.moved(pitch * i), colour);
}

void Bench::screw(Point at) const { c.flat(circle(at, 1.1), kChrome, ink * 0.3); }

void Bench::trigger(Point at) const {
    wire(Path("M-6 8H3Q7 8 7 3V0").moved(at), 1.2, kBlued);
    c.stroke(Path("M0 0Q-1 3 1.5 5").moved(at), 1.9);
}

void Bench::grip(double top, Colour colour) const {
    part(polygon({{-3, top}, {8, top}, {3, 12}, {-9, 11}}, 2.5), colour, [&] {
        grooves("M-4-2l7 1", {-0.7, 3.2}, 4, colour.darker(0.55));
    });
}

}  // namespace art::guns
