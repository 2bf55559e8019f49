// The battle's buttons.

#include "battle/Controls.h"

#include <array>

#include "hub/Hub.h"

namespace art::controls {
namespace {

using namespace kit;

const std::string kAtlas = "fight_stateheromode_ctrlbutton";
constexpr Size kButtonSize{89, 88};
constexpr Point kButtonCentre{44.5, 44};
// With the centre at (44.5, 44), this leaves 2.5 at the sides and 2 above and below within the
// button's frame.
constexpr double kButtonRadius = 42;
constexpr Cel kEmblem{.ink = 6, .shade = 6, .light = 0};

// The emblems fit within 50 of the origin.

/// An arrow bent clockwise round the origin.
Path bentArrow(double radius, double fromDegrees, double toDegrees, double halfWidth) {
    std::vector<Joint> shaft;
    // Seven joints, evenly spread over the turn. The divisor must stay 6.0: with whole numbers
    // every step before the last would be 0.
    for (int i = 0; i <= 6; ++i) shaft.emplace_back(polar(radius, lerp(fromDegrees, toDegrees, i / 6.0)), halfWidth);
    const Path head = polygon({{-2, -2.5 * halfWidth}, {3.4 * halfWidth, 0}, {-2, 2.5 * halfWidth}}, 2);
    // A quarter turn past the end's angle points the head along the circle, and 12 degrees more
    // lean it into the bend. Joined to the shaft, it shares one outline with it.
    return limb(shaft) + head.transformed({.at = polar(radius, toDegrees), .rotate = toDegrees + 102});
}

void drawSwap(Canvas& c) {
    // Two arrows of 110 degrees, half a turn apart, chase each other round the pistol with gaps of
    // 70 between them.
    for (const double half : {0, 180}) c.cel(bentArrow(41, half + 200, half + 310, 5.5), kWhite, kEmblem);
    const Path pistol = polygon(
        {{-24, -16}, {27, -16}, {27, -2}, {4, -2}, {2, 6}, {-7, 6}, {-10, 22}, {-25, 22}, {-19, -2}, {-24, -3}}, 2);
    c.cel(pistol, kGold, kEmblem);
}

void drawRoll(Canvas& c) {
    c.cel(bentArrow(30, 110, 375, 8).moved({8, -4}), kWhite, kEmblem);
    for (const double y : {-16, 2, 20}) c.flat(capsule({-52, y}, {-38, y}, 2, 3), kWhite, 4);
}

void drawBat(Canvas& c) {
    // The burst comes first, to lie behind the bat's thick end, which the turn of 42 degrees
    // carries from (0, -40) to about (27, -30).
    c.cel(starShape({22, -22}, 8, 32, 18), kGold, kEmblem);
    c.with({.rotate = 42}, [&] {
        const Path bat = limb({{0, 46, 5}, {0, 16, 6}, {0, -16, 12}, {0, -40, 13}}) + ellipse({0, 50}, 10, 5);
        c.cel(bat, 0xf0c184, kEmblem, [&] { c.fill(box({-12, 20, 24, 26}), kWhite); });
    });
}

void drawAim(Canvas& c) {
    crosshair(c, {0, 0}, 56);
    c.with({.rotate = 40, .scale = 0.74}, [&] { drawCartridge(c); });
}

// The emblem is a plain function pointer, so a lambda in the table may not capture anything.
struct Look {
    const char* name;
    Colour colour;
    void (*drawEmblem)(Canvas&);
};

// In the order of Button.
constexpr std::array<Look, 6> kLooks{{
    {"shift", kPurple, drawSwap},
    {"left", kBlue,
     [](Canvas& c) {
         triangle(c, {-2, 0}, 46, 180);
     }},
    {"right", kBlue,
     [](Canvas& c) {
         triangle(c, {2, 0}, 46);
     }},
    {"dodge", kGreen, drawRoll},
    {"stick", kOrange, drawBat},
    {"gun", kRed, drawAim},
}};

void drawPause(Canvas& c, Press press) {
    roundButton(c, {30, 30}, 26, kSteel, press, [&](Rect face) {
        for (const double side : {-6, 6})
            c.flat(box(Rect::around(face.centre() + Point{side, 0}, 6, 19), 2), kWhite, 2);
    });
}

void drawBuyBullets(Canvas& c, Press press) {
    button(c, {2, 2, 84, 76}, kOrange, press, [&](Rect face) {
        // Cartridges fill the left half of the face, and the plus above the coin fills the right.
        for (const double x : {-20, -4})
            c.with({.at = face.centre() + Point{x, 0}, .scale = 0.46}, [&] { drawCartridge(c); });
        coin(c, face.centre() + Point{19, 11}, 12);
        plus(c, face.centre() + Point{19, -12}, 12);
    });
}

void addControls(Catalogue& catalogue) {
    // Keeps the naming in one place: every stem gives a picture for the button at rest and one
    // with "_on" for the pressed button.
    const auto add = [&](const std::string& stem, Size size, const std::function<void(Canvas&, Press)>& draw) {
        hub::addButton(catalogue, kAtlas, stem + ".png", stem + "_on.png", size, draw);
    };
    // Each value also indexes kLooks, whose name completes the stem: kShift gives
    // "fightlayerbuttonshift".
    for (const Button which : {kShift, kLeft, kRight, kDodge, kStick, kGun}) {
        add(std::string("fightlayerbutton") + kLooks[which].name, kButtonSize, [which](Canvas& c, Press press) {
            // The fight goes on behind the buttons, and must show through.
            c.group({.opacity = 0.92}, [&] { drawButton(c, which, kButtonCentre, kButtonRadius, press); });
        });
    }
    add("fightlayerbuttonpause", {60, 60}, drawPause);
    add("herostatebuybullet", {88, 80}, drawBuyBullets);
    // A plain disc with the same centre and radius as the dodge button, so that it covers the
    // button exactly. It goes in as a file of its own and not into the atlas.
    catalogue.file("fightlayerbuttondodge_cd.png", kButtonSize,
                   [](Canvas& c) { c.fill(circle(kButtonCentre, kButtonRadius), kInk); });
}

const Subject kControls("controls", addControls);

}  // namespace

void drawButton(Canvas& c, Button button, Point centre, double radius, Press press) {
    // The emblem hangs on the face's centre, not on `centre`, so it goes wherever roundButton puts
    // the face. Dividing by 88 fits it to any radius: at 42, an emblem reaching 50 shrinks to
    // about 24.
    roundButton(c, centre, radius, kLooks[button].colour, press, [&](Rect face) {
        c.with({.at = face.centre(), .scale = radius / 88}, [&] { kLooks[button].drawEmblem(c); });
    });
}

void drawCartridge(Canvas& c) {
    // The bullet comes first and reaches 2 below the top of the case, which then covers the joint.
    c.cel(Path("M-12-10C-12-28-6-40 0-46 6-40 12-28 12-10z"), 0xe8793a, {.ink = 5});
    c.cel(box({-14, -12, 28, 50}, 3) + box({-16, 36, 32, 9}, 3), kGold, {.ink = 5});
    c.stroke(line({-13, 34}, {13, 34}), 3, kGold.darker(0.5));
}

}  // namespace art::controls
