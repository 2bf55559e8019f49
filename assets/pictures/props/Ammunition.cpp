/*
 * Draws a small picture, set about the origin, for each kind of ammunition. drawAmmunition picks
 * the painter, and each painter stacks its parts from back to front, so the order of calls decides
 * what hides what. Stripes and labels on a part are painted in the callback given to it, and often
 * overshoot its sides so that no gap is left at the edge. Repeated parts such as shells or shards
 * are drawn once in their own coordinates and placed by a loop.
 */
#include "props/Supplies.h"

namespace art::supplies {
namespace {

constexpr Colour kBrass = 0xf7bd38;
constexpr Colour kCopper = 0xe0763a;
// Separate from the constant of the same name in kit, which is darker; changing one leaves the
// other as it is.
constexpr Colour kSteel = 0xaab6cc;
constexpr Colour kGunmetal = 0x4a4f6c;
constexpr Cel kSmallPart{.ink = 2.4};

void drawGleam(Canvas& canvas, double x, double top, double bottom) {
    canvas.stroke(line({x, top}, {x, bottom}), 2.4, kWhite.alpha(0.7));
}

/// A carton of stubby rounds.
void drawHandGunAmmo(Canvas& canvas) {
    // Each round is drawn downwards from its tip. The casings end 41 below it, at 16 for the outer
    // rounds and 9 for the middle one, so the carton painted afterwards from 3 down hides their
    // ends.
    for (const Point tip : {Point{-19, -25}, Point{0, -32}, Point{19, -25}}) {
        canvas.at(tip, [&] {
            canvas.cel("M-6.5 14C-7 4-4 0 0 0S7 4 6.5 14Z", kCopper, kSmallPart);
            canvas.cel(box({-7.5, 13, 15, 28}, 1.5), kBrass, kSmallPart);
            drawGleam(canvas, -3.5, 16, 30);
        });
    }
    canvas.cel(box({-32, 3, 64, 32}, 4), 0xf2a81d, {.shade = 6}, [&] {
        canvas.fill(box({-33, 11, 66, 17}), 0x51301f);
        canvas.text("9mm", {0, 20}, {.size = 17, .colour = 0xffe9b0, .ink = 0});
    });
}

/// A fan of red shells.
void drawShotGunAmmo(Canvas& canvas) {
    // The middle shell comes last so that it overlaps both neighbours.
    for (const double side : {-1, 1, 0}) {
        // The origin is at the shell's foot, so the shells spread like a fan from their bases. The
        // middle one stands at 34 and the outer two at 31.
        canvas.with({.at = {side * 17, 31 + 3 * (1 - std::abs(side))}, .rotate = side * 10}, [&] {
            canvas.cel(box({-10, -60, 20, 50}, 4), 0xe63a30, {.ink = 2.6, .shade = 6}, [&] {
                canvas.fill(box({-11, -61, 22, 8}), 0xa31f2c);
                canvas.fill(box({-11, -38, 22, 6}), 0xffe3c2);
            });
            canvas.cel(box({-10.5, -17, 21, 15}, 1) + box({-12, -4, 24, 5}, 2), kBrass, kSmallPart);
            drawGleam(canvas, -5.5, -49, -22);
        });
    }
}

/// A curved magazine and a long round.
void drawRifleAmmo(Canvas& canvas) {
    canvas.with({.at = {-25, 0}, .rotate = -6}, [&] {
        canvas.cel("M-4-17Q-4-29 0-36Q4-29 4-17Z", kCopper, kSmallPart);
        canvas.cel("M-4.5-18H4.5V-11L7.5-6V35H-7.5V-6L-4.5-11Z", kBrass, kSmallPart);
        drawGleam(canvas, -3.5, -3, 26);
    });
    canvas.cel("M-8-34H8Q16-34 20-31Q16-27 8-27H-8Z", kBrass, {.ink = 2.2, .shade = 2});
    canvas.cel("M-10-27H17C17-6 23 8 36 19L17 37C-2 22-10 0-10-27Z", 0x6f9a3c, {.shade = 6}, [&] {
        canvas.fill(box({-12, -29, 32, 9}), kGunmetal);
        for (const char* rib : {"M-1-14C1 4 7 16 17 26", "M8-14C10 1 15 11 24 20"}) canvas.stroke(rib, 2.8, 0x3c5c2c);
        // The thick line runs along the slanting lower end of the magazine and forms its base
        // plate.
        canvas.stroke(line({37, 16}, {14, 37}), 8, kGunmetal);
    });
}

void drawSnowflake(Canvas& canvas, Point centre, double reach) {
    // One arm, drawn 10 long, is repeated every 60 degrees. A reach of 14 scales it by 1.4, and
    // its line grows from 1.7 to about 2.4 with it.
    for (int angle = 0; angle < 360; angle += 60) {
        // Multiplying by 1.0 makes the angle a double, since braces do not accept the narrowing
        // from int.
        canvas.with({.at = centre, .rotate = 1.0 * angle, .scale = reach / 10},
                    [&] { canvas.stroke("M0 0V-10M-2.8-8.4L0-5.6L2.8-8.4", 1.7, kWhite); });
    }
}

/// A frosted flask with ice growing on it.
void drawIceAmmo(Canvas& canvas) {
    // The shards come first so that the flask and its foot ring cover their lower ends.
    for (const double side : {-1, 1}) {
        canvas.with({.at = {side * 17, 35}, .rotate = side * 22}, [&] {
            canvas.cel("M-7-2L-8-26L0-40L8-26L7-2Z", 0xc9f5ff, {.ink = 2.4, .shade = 6, .shadeColour = 0x7cc8f2});
        });
    }
    canvas.cel(box({-7, -37, 14, 12}, 2), kGunmetal, kSmallPart);
    canvas.cel(box({-19, -24, 38, 56}, 7), 0x2fb4f2, {.shade = 7}, [&] { drawSnowflake(canvas, {0, 6}, 14); });
    canvas.cel(box({-21, 27, 42, 10}, 4), kSteel, kSmallPart);
    // The frost goes on last, as it has to cover the seam between the neck and the body; its lower
    // edge zigzags into icicles.
    canvas.cel("M-15-29H15Q22-29 22-20L19-9L15-17L10-13L5-18L-2-14L-8-18L-13-6L-17-17Q-22-16-22-21Q-22-29-15-29Z",
               0xf0fcff, {.ink = 2.2, .shade = 3, .shadeColour = 0xa9dcf7});
}

/// A charged cell.
void drawLaserAmmo(Canvas& canvas) {
    canvas.with({.rotate = 14}, [&] {
        canvas.cel(box({-7, -37, 14, 10}, 3), kBrass, kSmallPart);
        canvas.cel(box({-18, -24, 36, 52}, 4), 0xc23cf0, {.shade = 6}, [&] {
            // The glow must precede the bolt, or it would wash over it.
            canvas.glow({0, 2}, 26, 0xffb8ff);
            canvas.flat(lightningBolt({0, 2}, 32), kWhite, 1.5, 0x7a1cb0);
        });
        // The bands span -30 to -18 and 22 to 34, so they cap the body's ends at -24 and 28.
        for (const double y : {-30, 22}) canvas.cel(box({-21, y, 42, 12}, 4), kSteel, kSmallPart);
    });
}

/// A pair of fat finned shells.
void drawCannonAmmo(Canvas& canvas) {
    for (const double side : {-1, 1}) {
        canvas.with({.at = {side * 15, 1}, .rotate = side * 8}, [&] {
            // The fins start at 12 while the body reaches down to 23, so painting the body next
            // hides where they join.
            canvas.cel("M-6 12L-14 24V34L-4 30H4L14 34V24L6 12Z", kGunmetal, kSmallPart);
            canvas.cel("M0-37C11-31 15-18 15-6C15 8 9 17 5 23H-5C-9 17-15 8-15-6C-15-18-11-31 0-37Z", 0x7f8fb5,
                       {.ink = 2.8, .shade = 7}, [&] {
                           canvas.fill(box({-16, -38, 32, 17}), 0xb65cf0);
                           canvas.fill(box({-16, -8, 32, 7}), 0xffd23f);
                       });
            // The x values do not depend on side, so both shells are lit from the left although
            // they lean opposite ways.
            canvas.brush({{-4, -29}, {-9, -17}, {-9.5, 2}}, 3.2, kWhite.alpha(0.7));
        });
    }
}

/// A can of fuel.
void drawFlameAmmo(Canvas& canvas) {
    canvas.cel(box({-29, -31, 14, 15}, 2).rotated(-38, {-22, -22}), kSteel, kSmallPart);
    // Subtracting the box cuts a real hole for the handle, through which the background shows.
    const Path can = polygon({{-28, -12}, {-9, -34}, {28, -34}, {28, 36}, {-28, 36}}, 7) - box({-3, -27, 24, 8}, 4);
    canvas.cel(can, 0xff7a1c, {.shade = 6}, [&] {
        canvas.fill(box({-20, -11, 39, 40}, 6), 0x8c2a1c);
        // The large flame goes first; painted second, it would cover the pale core.
        canvas.fill(flameShape({0, 26}, 35), 0xffc72e);
        canvas.fill(flameShape({0, 25}, 17), 0xfff7cf);
    });
}

}  // namespace

void drawAmmunition(Canvas& canvas, Ammo kind) {
    // There is no default, so compilers that check switches over enums can warn when a new kind
    // has no painter. A value outside the listed kinds draws nothing.
    switch (kind) {
        case Ammo::kHandGun: return drawHandGunAmmo(canvas);
        case Ammo::kShotGun: return drawShotGunAmmo(canvas);
        case Ammo::kRifle: return drawRifleAmmo(canvas);
        case Ammo::kIce: return drawIceAmmo(canvas);
        case Ammo::kLaser: return drawLaserAmmo(canvas);
        case Ammo::kCannon: return drawCannonAmmo(canvas);
        case Ammo::kFlame: return drawFlameAmmo(canvas);
    }
}

}  // namespace art::supplies
