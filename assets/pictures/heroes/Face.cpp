/*
 * Draws eyes, brows, mouths and ears whose shapes depend on the mood. Each eye is drawn as if the
 * nose were to its right and mirrored when it is not, with the brow added in the same space. The
 * mouth and the flush work in the caller's coordinates. Moods are told apart by branches, except
 * for the brow, which looks up a table.
 */
#include "heroes/Face.h"

namespace art::heroes {
namespace {

constexpr Colour kEyeWhite = 0xfffdf6;
constexpr Colour kThroat = 0x5a1230;
constexpr Colour kTongue = 0xf2647c;
constexpr Colour kFury = 0xff3b1f;

// The eyes are drawn about their centre, with the nose to the right.

void drawOpenEye(Canvas& c, const Eye& eye, bool isRaging) {
    const double w = eye.radii.x;
    const double h = eye.radii.y;
    // Rage raises the outer corner and lowers the inner one and the crest, so the lid slants down
    // to the nose.
    const Point outer{-w * 1.1, -h * (isRaging ? 0.8 : 0.5)};
    const Point inner{w * 1.05, h * (isRaging ? 0.25 : -0.1)};
    const Point crest{w * 0.1, -h * (isRaging ? 0.4 : 0.8)};
    const Path white = blob({{outer, 0.3}, crest, {inner, 0.3}, {w * 0.55, h * 0.85}, {-w * 0.6, h * 0.8}});
    c.flat(white, isRaging ? Colour(0xfff3b0) : kEyeWhite, 1.3);
    c.clip(white, [&] {
        // The factor `inward` cancels the mirroring in `drawEye`. Without it a pair of eyes would
        // squint or drift apart instead of looking the same way. The highlight below uses it for
        // the same reason.
        const Point gaze{eye.inward * w * 0.3, h * 0.12};
        const double size = isRaging ? 0.62 : 1;
        c.flat(ellipse(gaze, w * 0.6 * size, h * 0.72 * size), isRaging ? kFury : eye.iris, 0.8);
        c.fill(ellipse(gaze, w * 0.34 * size, h * 0.42 * size), kInk);
        // Follows the upper lid. The clip keeps only the inner half of the stroke, as the lid's
        // shadow on the eye.
        c.stroke(curve({outer, crest, inner}), 6, kInk.alpha(0.2));
        if (!isRaging) c.fill(circle(gaze + Point{-eye.inward * w * 0.25, -h * 0.25}, 1.7), kWhite);
    });
    const Point lift{0, -0.8};
    c.fill(brushStroke({outer + lift, crest + lift, inner + lift}, 3.2, 0.9, 0.5), kInk);
    if (eye.lashes > 0) {
        // With `lashes` at 10, the tip lies 10 beyond the outer corner and 8 above it.
        c.fill(polygon({outer + Point{4, -3}, outer + Point{-eye.lashes, -eye.lashes * 0.8}, outer + Point{0, 4}}),
               kInk);
    }
}

void drawBrow(Canvas& c, const Eye& eye, Mood mood) {
    // The heights of its outer end, its middle and its inner end, in eye heights.
    constexpr double kHeights[][3] = {{1.45, 1.5, 0.9}, {0.8, 1.15, 1.7}, {1.7, 1.15, 0.25}, {1.0, 1.45, 1.5}};
    // The mood's number picks the row, so the rows must follow the order of `Mood`, and a new mood
    // needs a row. In the third, an eye height of 10 puts the brow's outer end at 17 and its inner
    // end at 2.5, which makes a scowl.
    const auto& height = kHeights[static_cast<int>(mood)];
    const auto [w, h] = eye.radii;
    const Path brow = brushStroke({{-w * 1.35, -h * height[0]}, {-w * 0.2, -h * height[1]}, {w * 1.25, -h * height[2]}},
                                  eye.browWidth, 0.4, 0.9);
    c.flat(brow, eye.browColour, 0.8);
}

}  // namespace

void drawEye(Canvas& c, const Eye& eye, Mood mood) {
    const double w = eye.radii.x;
    c.with({.at = eye.centre, .flipX = eye.inward < 0}, [&] {
        if (mood == Mood::kHurt) {
            // A wedge that points to the nose, as of an eye squeezed shut.
            c.stroke(polyline({{-w, -4.5}, {w * 0.8, 1}, {-w, 5}}), 3.2);
        } else if (mood == Mood::kOut) {
            const double arm = w * 0.7;
            c.stroke(line({-arm, -arm}, {arm, arm}) + line({-arm, arm}, {arm, -arm}), 3);
        } else {
            drawOpenEye(c, eye, mood == Mood::kRaging);
        }
        drawBrow(c, eye, mood);
    });
}

void drawStrainedMouth(Canvas& c, Rect area, Mood mood, Colour lips) {
    if (mood == Mood::kOut) {
        // The tongue goes first so that the line of the mouth covers its root.
        c.cel(capsule(area.at(0.55, 0.45), area.at(0.58, 0.85), 3.6, 4), kTongue, {.ink = 1.5});
        c.brush({area.at(0.1, 0.5), area.at(0.5, 0.25), area.at(0.9, 0.4)}, 3.4);
        return;
    }
    const bool isRoaring = mood == Mood::kRaging;
    // A roar reaches 1.1 times the height of `area`, so it overruns the bottom slightly.
    const double depth = isRoaring ? 1.1 : 0.8;
    const Path mouth = blob({{area.at(0.08, 0), 0.6},
                             area.at(0.55, 0.1),
                             {area.at(0.97, 0.05), 0.6},
                             {area.at(0.9, depth * 0.9), 0.7},
                             area.at(0.5, depth * 0.92),
                             {area.at(0, depth), 0.7}});
    // The mouth is filled over this stroke, so only its outer half is left as lips.
    c.stroke(mouth, 6, lips);
    c.flat(mouth, isRoaring ? kThroat : kEyeWhite, 1.8);
    c.clip(mouth, [&] {
        if (isRoaring) {
            c.fill(ellipse(area.at(0.4, 1), area.width * 0.34, area.height * 0.38), kTongue);
            // Starts 2 above the area so that the clip cuts off the top outline and only the lower
            // edge of the teeth is drawn.
            c.flat(box({area.x, area.y - 2, area.width, area.height * 0.32 + 2}), kEyeWhite, 0.8);
            return;
        }
        c.stroke(curve({area.at(0, 0.45), area.at(0.5, 0.42), area.at(1, 0.4)}), 1.2);
        for (const double gap : {0.28, 0.52, 0.75}) c.stroke(line(area.at(gap, 0), area.at(gap, 1)), 0.9);
    });
}

void drawEar(Canvas& c, Point centre, double height, Colour skin) {
    // The ear is drawn for a height of 20, and its outline scales with it.
    c.with({.at = centre, .scale = height / 20}, [&] {
        c.cel("M6-6C0-15-9-10-8-1S1 12 7 8Z", skin, {.ink = 2.6, .shade = 2, .shadeColour = skin.darker(0.15)});
        c.brush({{2, -4}, {-3, -5}, {-3, 1}, {2, 4}}, 2.2, skin.darker(0.5));
    });
}

void drawFlush(Canvas& c, Mood mood) {
    // These washes have no shape of their own and are limited only by the clip. Moods other than
    // these two add nothing.
    if (mood == Mood::kRaging) c.paint(linear({0, -22}, {0, 16}, kFury.alpha(0.5), kFury.alpha(0)));
    if (mood == Mood::kOut) c.paint(linear({0, -22}, {0, 22}, Colour(0x7f86d8, 0.45), Colour(0x7f86d8, 0)));
}

}  // namespace art::heroes
