/*
 * Draws the cover's title as layered vector shapes. A word is assembled from letter outlines into
 * one path, which is scaled, moved into place and then given thickness, a bevelled rim and a worn
 * gradient face. Drips are joined to their word before that, so they get the same treatment. The
 * layers are painted back to front, inside groups that outline the logo as a whole.
 */
#include "cover/Logo.h"

#include <map>

namespace art::cover {
namespace {

// Chopped letters, 100 high. Their counters are wound the other way.
const std::map<char, const char*> kLetters{
    {'G', "M14 4L72 0L69 28L32 28L31 74L49 74L49 63L40 63L40 41L77 39L74 96L14 100L0 84L2 18Z"},
    {'H', "M0 2L30 0L29 38L45 37L44 2L75 0L72 100L44 98L45 64L29 65L30 100L2 98Z"},
    {'A', "M22 2L60 0L84 98L54 100L50 82L33 83L29 100L0 98ZM41 30L35 60L47 60Z"},
    {'S', "M14 3L69 0L66 27L30 28L30 37L58 39L71 52L69 86L54 100L1 98L3 72L41 72L41 63L12 61L0 48L1 17Z"},
    {'T', "M0 2L76 0L73 30L53 29L51 100L23 98L22 30L2 31Z"},
    {'R', "M0 2L56 0L72 15L71 48L58 58L78 102L46 100L33 66L30 66L30 100L2 98ZM29 24L29 44L44 43L44 24Z"},
    {'E', "M0 2L65 0L62 27L30 27L30 38L56 37L55 62L30 62L30 73L65 72L63 100L2 98Z"},
    {'P', "M0 2L56 0L72 15L71 54L55 68L30 68L30 100L2 98ZM29 24L29 46L44 45L44 24Z"},
    {'2', "M2 18L18 2L60 0L76 16L75 48L38 72L79 71L76 100L0 99L1 66L46 38L46 26L31 26L30 38L2 38Z"},
};

// The face shades from top to bottom, the bevel shows as a rim at the upper left, and the side
// colours the thickness and, thinned, the scratches and specks.
struct Finish {
    Colour top;
    Colour bottom;
    Colour bevel;
    Colour side;
};

constexpr Finish kSlime{0xeaff6a, 0x3cc434, 0xfcffd8, 0x1c6a3c};
constexpr Finish kBone{0xffffff, 0xe8c890, 0xffffff, 0x84506a};
constexpr Finish kBlood{0xff8a3c, 0xe0142e, 0xffd8a0, 0x70102c};

constexpr Point kDepth{4, 10};

/// Sets a word from the origin rightwards, its letters jostling each other.
Path setWord(std::string_view word, double height) {
    Path shape;
    double x = 0;
    double sway = 1;
    for (const char letter : word) {
        // at() throws std::out_of_range for a character without an outline, so a new word may need
        // letters added to the map first.
        const Path glyph = kLetters.at(letter);
        // The pivot is near the middle of a letter. The first letter sits 2.5 lower and turns 2.5
        // degrees anticlockwise; the next does the reverse.
        shape += glyph.transformed({.at = {x, 2.5 * sway}, .rotate = -2.5 * sway, .pivot = {36, 50}});
        x += glyph.bounds().width + 6;
        sway = -sway;
    }
    return shape.scaled(height / 100);
}

Path dripShape(Point from, double length) {
    return limb({{from, 8}, {from + Point{0, length * 0.55}, 3}, {from + Point{0, length}, 5.2}});
}

void drawRaised(Canvas& canvas, const Path& shape, const Finish& finish) {
    const Rect extent = shape.bounds();
    // Copies from the full depth back to the shape itself merge into one solid, which the group
    // outlines once instead of round each copy.
    canvas.group({.ink = 4}, [&] {
        for (double depth = 1; depth > 0; depth -= 0.1) canvas.fill(shape.moved(kDepth * depth), finish.side);
    });
    canvas.flat(shape, finish.bevel, 3);
    canvas.clip(shape, [&] {
        // The face is shifted down and right, so the bevel colour stays visible at the upper left;
        // the clip cuts off what would stick out opposite.
        canvas.fill(shape.moved({2.2, 3.2}), linear(extent.at(0, 0.1), extent.at(0, 0.8), finish.top, finish.bottom));
        Random random(static_cast<int>(extent.width));
        for (int i = 0; i < 46; ++i) {
            const Point at = random.in(extent);
            const double size = random.range(1.5, 4.5);
            if (i % 3 == 0) {
                canvas.brush({at, at + Point{2, 1} * size, at + Point{2.6, 3.4} * size}, 2, finish.side.alpha(0.55));
            } else {
                canvas.fill(ellipse(at, size, size * 0.8), finish.side.alpha(0.2));
            }
        }
    });
}

void drawScythe(Canvas& canvas) {
    canvas.cel(limb({{-292, -112, 9}, {-284, 0, 8}, {-250, 124, 7}}), 0x9a5c38);
    const Path blade = "M-300-108C-200-168-20-160 96-104C-20-126-150-114-276-58Z";
    // The stroke retraces the blade's lower edge, and clipping to the blade keeps only its inner
    // half, 11 of the 22.
    canvas.cel(blade, 0x9aa8cc, {.ink = 3.5, .shade = 0},
               [&] { canvas.stroke("M96-104C-20-126-150-114-276-58", 22, 0xf0f6ff); });
    canvas.cel(box({-308, -116, 34, 50}, 6).rotated(-6, {-290, -90}), 0x5a5478);
    for (const double y : {-102, -82}) canvas.flat(circle({-291, y}, 3.4), 0xffd23f, 1.5);
}

}  // namespace

void drawLogo(Canvas& canvas) {
    Path ghast = setWord("GHAST", 112).moved({-272, -92});
    // The word reaches from y -92 to about 20, so drips rooted at 12 start inside the letters and
    // leave no seam.
    for (const auto& [x, length] : {std::pair{-250, 26}, {-164, 16}, {-118, 28}, {-18, 18}, {44, 24}, {142, 20}}) {
        ghast += dripShape({x, 12}, length);
    }
    canvas.group(
        {.ink = 3, .inkColour = 0xffe9c0, .shadow = {4, 12}, .shadowBlur = 16, .shadowColour = kInk.alpha(0.8)}, [&] {
            canvas.group({.ink = 4}, [&] {
                canvas.fill(polygon({{-286, -110}, {-20, -124}, {150, -70}, {250, -60}, {236, 90}, {-250, 112}}), kInk);
                drawScythe(canvas);
                drawRaised(canvas, setWord("REAPER", 86).moved({-236, 38}), kBone);
                drawRaised(canvas, ghast, kSlime);
                drawRaised(canvas, setWord("2", 196).rotated(9).moved({200, -92}), kBlood);
            });
        });
}

}  // namespace art::cover
