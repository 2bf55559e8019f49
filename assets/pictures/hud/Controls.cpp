/*
 * Draws the battle's round buttons and their icons, and offers the finished button, the bent arrow
 * and the key cap to other drawing code. One table, indexed by `Control`, ties each button to its
 * file stem, colour, radius and icon function. Both the catalogue's pictures and `drawControl` go
 * through `drawLook`, so a button looks the same in the fight and wherever else it is shown. The
 * pause button has no place in the table and is drawn on its own.
 */
#include "hud/Hud.h"
#include "shared/Buttons.h"

namespace art::hud {
namespace {

using namespace kit;

// Buttons are centred in the picture, so the largest radius in `kLooks`, 44, already takes up the
// whole height of 88.
constexpr Size kButton{89, 88};
constexpr Size kPauseButton{60, 60};
// The two upper buttons float over the fight, so they are smaller than their touch area.
constexpr double kUpperRadius = 37;
constexpr Cel kIconCel{.ink = 4.5, .shade = 5, .light = 0, .shadeColour = 0xc9c3e0};

// The icons are drawn within 50 of the origin.

Path pistolShape() {
    const Path slide = box({-46, -30, 90, 27}, 5) + box({32, -36, 8, 10}, 2) + box({-42, -36, 10, 10}, 2);
    const Path grip = polygon({{-36, -6}, {-8, -6}, {-17, 42}, {-47, 42}}, 6);
    // The small box is cut from the large one before the union, which opens the trigger guard
    // without biting into the slide or the grip.
    return slide + grip + (box({-14, -10, 34, 28}, 10) - box({-7, -3, 20, 14}, 5));
}

void drawGunIcon(Canvas& c) {
    // The flash goes down first so that the muzzle overlaps it.
    c.flat(starShape({38, -17}, 7, 25, 13, 1), kGold.lighter(0.2), 3.5);
    c.with({.at = {-8, 4}, .rotate = -8, .scale = 0.88}, [&] {
        c.cel(pistolShape(), kWhite, kIconCel, [&] {
            for (const int x : {-34, -26, -18}) c.stroke(line({x, -23}, {x - 2, -12}), 3.5);
        });
    });
}

void drawShiftIcon(Canvas& c) {
    // The arrows run from 195 to 313 and from 15 to 133 degrees, half a turn apart, which leaves
    // room for each head before the other's tail.
    for (const int from : {195, 15}) c.flat(bentArrow({}, 46, from, from + 118, 5.5), kGold.lighter(0.2), 4);
    c.cel(pistolShape().scaled(0.62).moved({1, -1}), kWhite, kIconCel);
}

void drawStickIcon(Canvas& c) {
    c.flat(brushStroke({{-44, 2}, {-30, -30}, {4, -46}}, 11), kWhite, 3);
    c.with({.at = {4, 4}, .rotate = -45}, [&] {
        const Path bat = limb({{-50, 0, 6}, {-16, 0, 7}, {14, 0, 13}, {42, 0, 16}}) + ellipse({-52, 0}, 6, 10);
        c.cel(bat, 0xffe2ac, {.ink = 4.5, .shade = 7, .light = 3}, [&] { c.fill(box({-46, -10, 26, 20}), kRed); });
    });
}

void drawDodgeIcon(Canvas& c) {
    for (const Point end : {Point{-40, -14}, {-46, 6}, {-38, 26}})
        c.flat(capsule(end - Point{10, 0}, end + Point{14, 0}, 2.5, 4), kWhite, 3.5);
    // The end is given as 375 rather than 15 so that the arc runs clockwise through 270 degrees:
    // the order of the angles sets the direction.
    c.cel(bentArrow({12, 2}, 31, 105, 375, 9.5), kWhite, kIconCel);
}

void drawLeftIcon(Canvas& c) { arrow(c, {-2, 0}, 52, 180, kWhite); }
void drawRightIcon(Canvas& c) { arrow(c, {2, 0}, 52, 0, kWhite); }

struct Look {
    const char* stem;
    Colour colour;
    double radius;
    void (*drawIcon)(Canvas&);
};

// In the order of `Control`.
constexpr Look kLooks[] = {
    {"fightlayerbuttonshift", kPurple, kUpperRadius, drawShiftIcon},
    {"fightlayerbuttonleft", kBlue, 42, drawLeftIcon},
    {"fightlayerbuttonright", kBlue, 42, drawRightIcon},
    {"fightlayerbuttondodge", kGreen, kUpperRadius, drawDodgeIcon},
    {"fightlayerbuttonstick", kOrange, 40, drawStickIcon},
    {"fightlayerbuttongun", kRed, 44, drawGunIcon},
};

void drawLook(Canvas& c, const Look& look, Point centre, double radius, Press press) {
    // Icons are at full size on a face 98 wide, so a face of 49 halves them. They are placed from
    // the face handed back, not from `centre`, so they stay on it wherever the button puts it for
    // this press.
    roundButton(c, centre, radius, look.colour, press,
                [&](Rect face) { c.with({.at = face.centre(), .scale = face.width / 98}, [&] { look.drawIcon(c); }); });
}

void drawPause(Canvas& c, Press press) {
    roundButton(c, c.bounds().centre(), 27, kBlue, press, [&](Rect face) {
        for (const double x : {-5.5, 5.5})
            c.flat(box(Rect::around(face.centre() + Point{x, 0}, 6, 17), 2), kWhite, 1.8);
    });
}

void addControls(Catalogue& catalogue) {
    for (const Look& look : kLooks) {
        const std::string stem = look.stem;
        shared::addButton(
            catalogue, kControlsAtlas, stem + ".png", stem + "_on.png", kButton,
            [look](Canvas& c, Press press) { drawLook(c, look, c.bounds().centre(), look.radius, press); });
    }
    shared::addButton(catalogue, kControlsAtlas, "fightlayerbuttonpause.png", "fightlayerbuttonpause_on.png",
                      kPauseButton, drawPause);
    // A disc of the dodge button's own radius in a picture of the same size, so the two line up
    // when laid at the same place.
    catalogue.file("fightlayerbuttondodge_cd.png", kButton,
                   [](Canvas& c) { c.fill(circle(c.bounds().centre(), kUpperRadius), kInk.alpha(0.92)); });
}

const Subject kControls("controls", addControls);

}  // namespace

// The enum's value is the index, so `Control` and `kLooks` must change together. The caller's
// radius replaces the table's.
void drawControl(Canvas& c, Control control, Point centre, double radius, Press press) {
    drawLook(c, kLooks[static_cast<int>(control)], centre, radius, press);
}

Path bentArrow(Point centre, double radius, double fromDegrees, double toDegrees, double halfWidth) {
    const double outer = radius + halfWidth;
    const double inner = radius - halfWidth;
    const Point neck = centre + polar(radius, toDegrees);
    const Point barb = polar(halfWidth * 2.3, toDegrees);
    Path shape;
    shape.arcTo(centre, {outer, outer}, fromDegrees, toDegrees);
    // The tip points 98 degrees on from the radius, not 90, so the head leans inwards with the
    // curve. With a radius of 46 and a half width of 5.5, the band runs from 40.5 to 51.5, the
    // barbs stand 12.65 to either side and the tip is 16.5 ahead, past `toDegrees`.
    shape.lineTo(neck + barb).lineTo(neck + polar(halfWidth * 3, toDegrees + 98)).lineTo(neck - barb);
    return shape.arcTo(centre, {inner, inner}, toDegrees, fromDegrees).close();
}

void drawKeyCap(Canvas& c, Point centre, std::string_view key) {
    const TextStyle style = print(15);
    // Text 30 wide gives a cap of 41, while text under 10 wide gets the least width, 21.
    const Rect cap = Rect::around(centre, std::max(textWidth(key, style) + 11, 21.0), 19);
    c.flat(box({cap.x, cap.y, cap.width, cap.height + 3}, 5), kGrey, 1.5);
    c.fill(box(cap, 5), kWhite);
    c.text(key, centre, style);
}

}  // namespace art::hud
