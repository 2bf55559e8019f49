// The weapons that spray or beam, and the two that are swung.

#include "guns/Bench.h"

namespace art::guns {
namespace {

constexpr Colour kEnamel = 0xeef6ff;
constexpr Colour kCoolant = 0x52dcff;
constexpr Colour kDeepBlue = 0x2f86ee;
constexpr Colour kViolet = 0x8a4ae0;
constexpr Colour kPlasma = 0xff5ce1;
constexpr Colour kEmber = 0xff9324;

void drawSnowflake(const Bench& b, Point centre, Colour colour) {
    for (int arm = 0; arm < 6; ++arm) {
        // The arm is turned while it still starts at the origin and only then moved. The other way
        // round, the arms would swing away from `centre`.
        b.c.stroke(Path("M0 0V-6M-1.8-5.2L0-3.4L1.8-5.2").rotated(60.0 * arm).moved(centre), 1.1, colour);
    }
}

}  // namespace

// Painted from back to front: the trigger, grip and hose go first so that the body and the tank
// cover their upper ends.
void drawIceGun(const Bench& b) {
    b.trigger({11, -11});
    b.grip(-12, kDeepBlue.darker(0.3));
    b.part("M-12-28L-36-25Q-39-14-35-4L-27-5L-22-14H-12Z", kDeepBlue);
    b.wire("M18-10Q30 6 44-12", 2.8, kCoolant);
    b.fitting("M60-12l2.5 9l2.5-9zM67-12l3 14l3-14zM79-10l2 8l2.5-7z", 0xc9f4ff);
    b.tube({56, -25, 22, 8}, kSteel);
    // Each fin starts 1 lower and is 2 shorter than the one before, so all three stay centred on y
    // -21, the axis of the barrel.
    for (int fin = 0; fin < 3; ++fin) b.tube({61 + 6 * fin, -31 + fin, 3, 20 - 2 * fin}, kEnamel);
    b.part("M78-26L90-32V-10L78-16Z", kDeepBlue);
    b.part(ellipse({90, -21}, 2.8, 11), 0xc9f4ff);
    b.tube({24, -32, 32, 21}, kCoolant, 5, [&] {
        // The pale fill ends in a wavy line around y -25. The tank's own colour shows below it as
        // liquid, and the bubbles sit there.
        b.c.fill(Path("M24-32H56V-25Q48-22 41-25T24-25Z"), 0xd9f8ff);
        for (const Point bubble : {Point{34, -19}, {41, -16}, {47, -20}}) b.c.fill(circle(bubble, 1.6), kWhite);
    });
    // This collar spans x 52 to 58 and hides the seam at 56, where the tank meets the barrel.
    b.tube({52, -33, 6, 23}, kDeepBlue, 2);
    b.part("M-16-22Q-16-32-5-32H27V-10H-8Q-16-10-16-22Z", kEnamel, [&] {
        b.c.fill(box({21, -33, 7, 24}), kDeepBlue);
        b.grooves("M-10-24h6", {0, 3.4}, 3, kDeepBlue);
    });
    drawSnowflake(b, {9, -21}, kDeepBlue);
}

void drawLaser(const Bench& b) {
    b.trigger({11, -13});
    b.grip(-14, kRubber);
    b.part("M-12-36L-40-38Q-45-26-39-12L-31-13L-26-22H-12Z", kViolet);
    b.part("M18-40L12-49H26L40-40Z", kViolet);
    // The white core runs from y -30.5 to -27.5. That fits between the gleam, which ends at -30.8,
    // and the shadow, which starts at -27.2, so neither dulls it.
    b.tube({40, -34, 50, 10}, kPlasma, 3, [&] { b.c.fill(box({40, -30.5, 50, 3}), kWhite); });
    for (int coil = 0; coil < 4; ++coil) b.tube({53 + 8 * coil, -37.5, 3, 17}, kBrass);
    b.part("M40-20H70L66-14H40Z", kRubber);
    b.part("M84-38Q96-43 104-34L91-33.5V-24.5L104-24Q96-15 84-20Z", kChrome);
    // The glow goes over the chrome flare but under the lens, which keeps its crisp edge.
    b.c.glow({96, -29}, 11, kPlasma.alpha(0.8));
    b.fitting(circle({95, -29}, 3.2), 0xffe3fa);
    b.part("M-18-30Q-16-41-2-41H36L49-35V-21L40-12H-8Q-18-14-18-30Z", kEnamel, [&] {
        b.c.fill(Path("M-20-21H26L33-28H50V-10H-20Z"), kViolet);
        b.grooves("M34-37l-3 5", {4, 0}, 3);
    });
    b.c.flat(box({-7, -35, 27, 8}, 3), kRubber, b.ink * 0.4);
    // Cells 4.4 wide at a pitch of 5.8 leave gaps of 1.4. The last ends at x 17.3, inside the
    // panel's edge at 20.
    for (int cell = 0; cell < 4; ++cell) b.c.fill(box({-4.5 + 5.8 * cell, -33.2, 4.4, 4.4}, 1), kPlasma);
    b.screw({36, -19});
}

void drawFlameGun(const Bench& b) {
    b.trigger({10, -7});
    b.grip(-8, kRubber);
    // Both ends of the hose lie where the tank and the body are painted later, so it seems to run
    // into them.
    b.wire("M24 4Q4 28-14 12Q-24 2-16-10", 3, kRubber.lighter(0.2));
    b.wire("M56-6H82Q87-6 88-4", 1.6, kBrass);
    b.c.with({.at = {88, -3.5}, .rotate = 65}, [&] { b.c.flat(flameShape({0, 0}, 11), 0x6fd8ff, 0.8); });
    b.tube({30, -18.5, 30, 7}, kSteel);
    b.tube({52, -22, 30, 14}, kSteel, 2, [&] {
        // Even holes sit at y -17 and odd ones at -12, which makes two staggered rows.
        for (int hole = 0; hole < 8; ++hole) b.c.fill(circle({57 + 3 * hole, hole % 2 ? -12 : -17}, 1.6), kInk);
    });
    // The scorching is clear up to x 85 and darkest at the rim.
    b.part("M82-20L94-24V-6L82-10Z", kBrass, [&] { b.c.paint(linear({85, 0}, {95, 0}, kEmber.alpha(0), 0x8a2f2a)); });
    b.tube({20, -7, 32, 18}, kSignalRed, 8, [&] { b.c.fill(box({29, -7, 14, 18}), kBrass); });
    b.c.fill(flameShape({36, 8.5}, 13), kSignalRed);
    b.part(box({-20, -23, 56, 15}, 5), kEmber, [&] {
        b.c.fill(Path("M-8-23h5l-6 15h-5zM2-23h5l-6 15h-5z"), kRubber);
        b.grooves("M12-19v7", {3.2, 0}, 3);
    });
    b.part(circle({29, -22}, 5.2), kEnamel);
    b.groove("M29-22l2.6-2.8", kSignalRed);
}

void drawBat(const Bench& b) {
    // The nails come before the wood, which then hides their roots. Each head is placed at the
    // last point of its nail's path, so changing the path moves the head as well.
    for (const Path nail : {"M58-6l-2-9", "M69-7l1-10", "M80-7l4-8", "M63 6l-1 9", "M76 7l3 9"}) {
        b.wire(nail, 1.6, kChrome);
        b.fitting(circle(nail.contours().front().end(), 1.7), kChrome);
    }
    b.part(limb({{-10, 0, 3.2}, {18, 0, 3.6}, {50, 0, 7.5}, {82, 0, 9}}), 0xe8ae62, [&] {
        b.groove("M30 0Q50-2 66-3M56 3Q70 4 86 2", kWood);
        b.c.fill(box({40, -10, 3, 20}) + box({45.5, -10, 3, 20}), kSignalRed);
        b.c.fill(box({-12, -6, 30, 12}), kEnamel);
        b.grooves("M-6-5l-3 10", {4.5, 0}, 6);
    });
    b.screw({64, 0});
    b.screw({77, -2});
    b.part(ellipse({-13, 0}, 2.8, 5.6), 0xe8ae62);
}

void drawWrench(const Bench& b) {
    b.part("M48-12H86Q92-12 92-5V16Q88 19 82 16l1.5-2.5l-1.5-2.5l1.5-2.5l-1.5-2.5V-4H48Z", kChrome, [&] {
        b.grooves("M51-12v8", {2.6, 0}, 10);
    });
    // The sliding jaw's teeth face those of the fixed jaw across a gap from about x 72.5 to 82. It
    // is painted before the handle, which covers its root.
    b.part("M62-3H71V5l1.5 2.5l-1.5 2.5l1.5 2.5l-1.5 3Q64 16 62 8Z", kSteel);
    b.part("M-12-5Q-18 0-12 5H48Q56 10 66 9V-15H58V-4Z", kSignalRed, [&] {
        b.c.fill(box({20, -1.6, 28, 3.2}, 1.6), kSignalRed.darker(0.4));
        b.c.fill(box({-7, -7, 22, 14}), kRubber);
        b.grooves("M-2-5l-3 10", {4.5, 0}, 4, kSteel);
    });
    b.tube({52, -16, 6, 14}, kBrass);
    b.screw({61, 3});
}

}  // namespace art::guns
