/*
 * Draws the features of a head from a Face, whose mood and elite flag override much of what the
 * caller asks for. The mood sets gape(), which deepens the mouth here and, through jaw(), moves
 * the chin in the caller's skull, so the two open together. Eyes are the most varied: each is
 * first adjusted for the face, then drawn as crossed, squeezed shut, burning or plain, with lid
 * and brow on top. The functions paint straight over what is there, so a skull has to be drawn
 * before them.
 */
#include "walkers/Face.h"

#include "walkers/Gore.h"

namespace art::walkers {
namespace {

constexpr Colour kMaw = 0x43102a;
constexpr Colour kTongue = 0xe0587a;
constexpr Colour kTooth = 0xfbefb4;
constexpr Colour kEliteEye = 0xffe83a;

/// `inwards` is +1 where the nose lies to the eye's right, -1 where it lies to its left.
void drawLid(Canvas& c, const Face& face, const Eye& eye, double inwards) {
    const double r = eye.radius;
    // The lower edge falls at centre - r + 2 * r * lid, so a lid of 0 just touches the top of the
    // eye and 1 reaches its bottom. For a radius of 8.5 and a lid of 0.42 it ends about 1.4 above
    // the centre. The width of 4 * r keeps the eye covered when the lid tilts.
    const Rect cover{eye.centre.x - 2 * r, eye.centre.y - 3 * r, 4 * r, 2 * r * (1 + eye.lid)};
    c.clip(circle(eye.centre, r + 0.3),
           [&] { c.flat(box(cover).rotated(eye.frown * inwards, eye.centre), face.skin.darker(0.22), 1.9); });
}

void drawBrow(Canvas& c, const Eye& eye, double inwards, Colour colour) {
    const double r = eye.radius;
    // A frowning brow comes down over the eye, any other floats clear of it. With a radius of
    // 12.5, an elite's lid of 0.28 gives 9.25, inside the eye, against 17.5 for a brow that does
    // not frown.
    const double height = eye.frown > 0 ? r * (1.02 - eye.lid) : r + 5;
    const Point middle = eye.centre + Point{0, -height - 1.5};
    const Path brow = brushStroke({middle + Point{-r - 1, 2}, middle, middle + Point{r + 1, 2}}, 5, 0.5, 0.5);
    // Multiplying by inwards mirrors the slope, so that on both eyes a positive frown lowers the
    // end by the nose.
    c.flat(brow.rotated(eye.frown * inwards, middle), colour, 0.9);
}

void drawBurningEye(Canvas& c, const Eye& eye) {
    c.glow(eye.centre, eye.radius * 1.9, kEliteEye.alpha(0.8));
    c.flat(circle(eye.centre, eye.radius), radial(eye.centre, eye.radius, 0xffffe0, kEliteEye), 2.1);
    c.fill(ellipse(eye.centre + Point{-eye.radius * 0.25, eye.radius * 0.15}, 1.9, eye.radius * 0.55), 0x7a0a14);
}

void drawCrossedEye(Canvas& c, const Eye& eye) {
    c.flat(circle(eye.centre, eye.radius), kEyeWhite, 2.1);
    for (const double angle : {45, 135}) {
        const Point arm = polar(eye.radius * 0.6, angle);
        c.stroke(line(eye.centre - arm, eye.centre + arm), 3);
    }
}

void drawEye(Canvas& c, const Face& face, Eye eye, double inwards, Colour brows) {
    // The eye is a copy, so replacing it leaves the caller's alone. Fields not named go back to
    // their defaults. The hurt test comes second and so wins over the elite one: a hurt elite has
    // no lid and pleading brows, yet its open eye still burns.
    if (face.elite) eye = {.centre = eye.centre, .radius = eye.radius, .lid = 0.28, .frown = 24};
    if (face.mood == Mood::kHurt)
        eye = {.centre = eye.centre, .radius = eye.radius + 1.5, .gaze = {0.1, -0.2}, .frown = -20};
    const double r = eye.radius;
    // Only the far eye shuts in pain; the near one stays open and widened.
    const bool isSqueezedShut = face.mood == Mood::kHurt && inwards > 0;
    if (!isSqueezedShut) c.fill(ellipse(eye.centre + Point{0.5, 2.5}, r + 3, r + 4), face.skin.darker(0.42));

    // Returns early, so a dead eye has its socket shadow and cross but neither lid nor brow.
    if (face.mood == Mood::kDead) {
        drawCrossedEye(c, eye);
        return;
    }
    if (isSqueezedShut) {
        // Both strokes run left from the corner, 20 degrees or so to either side of level, and
        // make a wedge that points at the nose.
        const Point corner = eye.centre + Point{r * 0.6, 1};
        c.stroke(polyline({corner + polar(r * 1.3, 205), corner, corner + polar(r * 1.3, 165)}), 3.4);
    } else if (face.elite) {
        drawBurningEye(c, eye);
    } else {
        drawEyeball(c, eye.centre, r, eye.gaze);
    }
    if (eye.lid > 0) drawLid(c, face, eye, inwards);
    drawBrow(c, eye, inwards, face.elite ? kInk : brows);
}

/// A tooth that grows from `root`, down for a `way` of 1 and up for -1.
void drawTooth(Canvas& c, const Face& face, Point root, double way, Random& random) {
    const double length = random.range(5, 8) + (face.elite ? 4 : 0);
    // Both shapes extend behind the root, the box by its full length, being centred there. The
    // clip in drawMouth cuts that part off at the lip.
    const Path tooth =
        face.elite ? polygon({root + Point{-4.5, -4 * way}, root + Point{4.5, -4 * way}, root + Point{0, length * way}})
                   : box(Rect::around(root, 6.4, 2 * length), 2);
    c.flat(tooth.rotated(random.spread(12), root), face.elite ? kWhite : kTooth, 1.2);
}

}  // namespace

double Face::gape() const {
    switch (mood) {
        case Mood::kChomp: return 0.58;
        case Mood::kHurt: return 1.2;
        default: return 1;
    }
}

void drawEyes(Canvas& c, const Face& face, const Eye& farEye, const Eye& nearEye, Colour brows) {
    // The far eye has the nose on its right and the near one on its left, hence the opposite
    // signs.
    drawEye(c, face, farEye, 1, brows);
    drawEye(c, face, nearEye, -1, brows);
}

void drawMouth(Canvas& c, const Face& face, const Mouth& mouth) {
    // The upper lip stays on the line between the corners and only the lower one moves. A depth of
    // 19 gives a drop of 19 in a groan, about 11 in a chomp and 22.8 when hurt.
    const Point drop{0, mouth.depth * face.gape()};
    const auto lip = [&](double along) { return lerp(mouth.left, mouth.right, along); };
    const Path maw = blob({{lip(0), 0.6},
                           lip(0.4) + Point{0, -2},
                           {lip(1), 0.7},
                           lip(0.9) + drop * 0.75,
                           lip(0.5) + drop,
                           lip(0.1) + drop * 0.9});
    // Painted before the maw, which then covers the inner half of this band and leaves a rim of
    // darker skin.
    c.stroke(maw.moved({0, 1}), 7, face.skin.darker(0.3));
    c.fill(maw, kMaw);
    c.clip(maw, [&] {
        // Centred on the lower lip, so the clip hides the lower part and a hump of tongue remains.
        c.cel(ellipse(lip(0.62) + drop, (mouth.right.x - mouth.left.x) * 0.3, drop.y * 0.4), kTongue,
              {.ink = 0, .shade = 0});
        // The seed depends on the number of upper teeth and not on the mood, so a mouth keeps the
        // same teeth from one expression to the next. Lower teeth draw their numbers first;
        // swapping the loops would reshape both rows.
        Random random(mouth.upperTeeth.size());
        for (const double along : mouth.lowerTeeth) drawTooth(c, face, lip(along) + drop * 0.98, -1, random);
        for (const double along : mouth.upperTeeth) drawTooth(c, face, lip(along), 1, random);
    });
    // Comes after the clipped contents, which would otherwise cover the inner half of the outline.
    c.stroke(maw, 2.4);
}

void drawEar(Canvas& c, const Face& face, Point centre, double radius) {
    // Offsets are in radii. At a radius of 8 a plain tip lies 5.6 right of the centre and 7.2
    // above, an elite's pointed one 13.6 and 12.
    const auto at = [&](double x, double y) { return centre + Point{x, y} * radius; };
    const Knot tip = face.elite ? Knot{at(1.7, -1.5), kSharp} : Knot{at(0.7, -0.9)};
    c.cel(blob({at(-0.5, -0.6), tip, at(0.8, 0.3), at(0, 1.1), at(-0.6, 0.6)}), face.skin, {.ink = 2.4});
    c.brush({at(0.4, -0.5), at(-0.05, -0.15), at(0.1, 0.55)}, 2.4, face.skin.darker(0.6));
}

void drawNose(Canvas& c, const Path& shape, Colour colour) {
    // An ink copy shifted left and down, then covered by the nose without an outline, leaves a
    // dark edge on that side alone.
    c.flat(shape.moved({-0.7, 1.1}), kInk, 1.4);
    c.cel(shape, colour, {.ink = 0});
}

void drawBlotches(Canvas& c, Colour skin, Point centre) {
    c.fill(ellipse(centre, 4, 3, -20) + circle(centre + Point{7, -4}, 2) + circle(centre + Point{4, 6}, 1.6),
           skin.darker(0.3));
}

void drawHorn(Canvas& c, const Face& face, Point root, Point bend, Point tip, double radius) {
    if (!face.elite) return;
    c.cel(limb({{root, radius}, {bend, radius * 0.72}, {tip, 0.8}}), kBone, {}, [&] {
        // Root and bend must differ, since the rings take their direction from the line between
        // them. They stop at 0.95 of that stretch; beyond it, the horn is darkened round its tip.
        const Point across = (bend - root).unit().rotated(90) * radius;
        for (const double along : {0.25, 0.6, 0.95}) {
            const Point ring = lerp(root, bend, along);
            c.brush({ring - across, ring + (bend - root).unit() * 2, ring + across}, 1.8, 0xb08d5c);
        }
        c.fill(circle(tip, (tip - bend).length() * 0.55), 0x54304a);
    });
}

}  // namespace art::walkers
