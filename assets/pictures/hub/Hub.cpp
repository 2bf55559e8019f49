/*
 * Draws the emblems, sticker, bulb and small button that the hub's pictures share, and formats
 * numbers for them. Each drawing paints straight onto the canvas it is given, from back to front,
 * so the order of the calls decides what covers what. The emblems are laid out about the origin
 * and leave place and size to the caller's transform. One bat serves the crossed pair, and one
 * loot helper fills both the bag and the chest. No state is kept here between calls.
 */
#include "hub/Hub.h"

namespace art::hub {
namespace {

using namespace kit;

constexpr Colour kWood = 0xc98a4b;

void drawBat(Canvas& c) {
    // The nails are triangles whose broad ends lie on the axis at x = 0. Drawing them before the
    // wood hides those ends and leaves only the points sticking out.
    for (const Point nail : {Point{-15, -36}, {15, -27}, {-14, -18}}) {
        c.flat(polygon({nail, {0, nail.y - 3}, {0, nail.y + 4}}), 0xdfe4f5, 2);
    }
    c.cel(limb({{0, -42, 10}, {0, -10, 8}, {0, 18, 4.5}, {0, 46, 4}}) + ellipse({0, 49}, 7, 4), kWood, {}, [&] {
        c.fill(box({-9, 20, 18, 25}), kBone);
        for (const int y : {25, 32, 39}) c.stroke(line({-6, y + 2}, {6, y - 1}), 1.4, kBone.darker(0.5));
    });
}

void drawLoot(Canvas& c, Rect area, bool isGems, int richness) {
    if (isGems) {
        gemHeap(c, area, richness);
    } else {
        // Coins get one step more than gems for the same richness.
        coinHeap(c, area, richness + 1);
    }
}

}  // namespace

std::string withCommas(int number) {
    std::string digits = std::to_string(number);
    // Signed arithmetic matters: a one-digit number starts at -2 and skips the loop. Working from
    // the right keeps the positions still to come valid: 1234567 gets its commas at 4 and then 1.
    // With three digits the start is 0, so no comma leads.
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

void burst(Canvas& c, Point centre, double radius, Colour colour) {
    // Three less than the radius asked for, which leaves room for the ink: a burst of 40 has its
    // points at 37 and its hollows at 29.6.
    c.cel(starShape(centre, 12, radius - 3, (radius - 3) * 0.8, 1.5), colour, {.ink = 2.5, .shade = 3, .light = 2});
}

void bulb(Canvas& c, Point centre, double radius, Colour colour) {
    c.glow(centre, radius * 3, colour.alpha(0.6));
    c.flat(circle(centre, radius), radial(centre - Point{radius, radius} * 0.25, radius * 1.2, kWhite, colour),
           radius * 0.22, colour.darker(0.6));
}

void drawTrophy(Canvas& c) {
    const Path handle("M-24-32C-52-38-50 0-18 4");
    for (const Path& side : {handle, handle.mirrored()}) {
        // A wide stroke under a narrow one leaves 3 of outline on each side. The cup comes
        // afterwards and covers the joints.
        c.stroke(side, 12);
        c.stroke(side, 6, kGold.darker(0.12));
    }
    c.cel(Path("M-28-40H28C28-8 20 6 6 12V22L16 30H-16L-6 22V12C-20 6-28-8-28-40Z"), kGold);
    c.cel(box({-32, -45, 64, 9}, 4), kGold.lighter(0.2));
    c.cel(box({-23, 30, 46, 14}, 3), 0x8a4a32);
    // The dark star shows past the lower right of the pale one, which makes it look raised.
    c.fill(starShape({0, -15}, 5, 14, 6.5), kGold.darker(0.35));
    c.fill(starShape({-1, -17}, 5, 14, 6.5), 0xfff6c0);
}

void drawCrown(Canvas& c) {
    c.cel(polygon({{-34, 28}, {-42, -22}, {-18, 0}, {0, -34}, {18, 0}, {42, -22}, {34, 28}}, 2), kGold);
    for (const Point tip : {Point{-42, -24}, {0, -36}, {42, -24}}) c.cel(circle(tip, 6), kGold.lighter(0.3));
    c.cel(box({-37, 22, 74, 13}, 5), kOrange);
    gem(c, {0, 7}, 13, kRed);
}

void drawGravestone(Canvas& c) {
    c.cel(Path("M-30 36V-14C-30-52 30-52 30-14V36Z"), 0xa9adc8);
    c.text("RIP", {0, -6}, print(27));
    c.brush({{16, -38}, {11, -29, kSharp}, {16, -23}}, 3);
    c.cel(blob({{-42, 42, kSharp}, {-26, 27}, {0, 30}, {26, 26}, {42, 42, kSharp}}), 0x5fa83a);
}

void drawFinishFlag(Canvas& c) {
    // Maps the unit square to the waving cloth. The ripple depends on `across` alone, so the rows
    // bend alike.
    const auto wave = [](double across, double down) {
        return Point{-28 + 72 * across, -38 + 50 * down + 6 * std::sin(across * 6) + 6 * across};
    };
    // Goes along the top and back along the bottom, so the outline does not cross itself.
    // Neighbouring patches take their shared edge from the same wave and fit together.
    const auto patch = [&](double left, double top, double wide, double high) {
        constexpr int kSteps = 10;
        std::vector<Point> outline;
        for (int i = 0; i <= kSteps; ++i) outline.push_back(wave(left + wide * i / kSteps, top));
        for (int i = kSteps; i >= 0; --i) outline.push_back(wave(left + wide * i / kSteps, top + high));
        return polygon(outline);
    };
    c.cel(patch(0, 0, 1, 1), kWhite, {.light = 0}, [&] {
        for (int column = 0; column < 4; ++column) {
            // Even columns start at row 0 and odd ones at row 1, which gives 2, 1, 2 and 1 dark
            // squares.
            for (int row = column % 2; row < 3; row += 2)
                c.fill(patch(column / 4.0, row / 3.0, 0.25, 1 / 3.0), 0x2d2740);
        }
    });
    c.cel(capsule({-31, -40}, {-25, 44}, 3.5, 3.5), kWood);
    c.cel(circle({-31, -43}, 6), kGold);
}

void drawCrossedBats(Canvas& c) {
    for (const double lean : {-42, 42}) c.with({.rotate = lean}, [&] { drawBat(c); });
    skull(c, {0, 4}, 27);
}

void drawMoneyBag(Canvas& c, Colour cloth, bool holdsGems) {
    // The far side of the mouth comes first, then the loot, then the near side and the sack, so
    // that the loot sits inside the opening.
    c.cel(Path("M-13-20L-27-38Q0-48 27-38L13-20Z"), cloth.darker(0.12));
    drawLoot(c, {-27, -60, 54, 32}, holdsGems, 2);
    c.cel(Path("M-27-36Q-14-27-6-33Q4-25 12-33Q20-29 27-36L14-18H-14Z"), cloth);
    c.cel(blob({{-13, -20, kSharp}, {13, -20, kSharp}, {36, 8}, {37, 38}, {0, 46}, {-37, 38}, {-36, 8}}), cloth, {},
          [&] {
              c.brush({{-8, -18}, {-16, -8}, {-20, 0}}, 2.5, cloth.darker(0.5));
              c.brush({{7, -18}, {14, -10}, {18, -3}}, 2.5, cloth.darker(0.5));
          });
    c.cel(box({-17, -23, 34, 7}, 3.5), kPaper, {.ink = 2.2});
    if (holdsGems) {
        gem(c, {0, 18}, 19);
    } else {
        coin(c, {0, 17}, 19);
    }
}

void drawChest(Canvas& c, Colour wood, bool holdsGems) {
    const Path lid("M-42 4L-46-28Q-44-44-30-44H30Q44-44 46-28L42 4Z");
    c.cel(lid, kGold, {.ink = 2.5, .shade = 2});
    c.flat(lid.scaled(0.84, {0, -14}), wood.darker(0.5), 1.5);
    c.glow({0, -8}, 46, (holdsGems ? kCyan : kGold).alpha(0.9));
    // Coins are asked for at 4 and reach coinHeap as 5; gems stay at 3. The area runs down to y =
    // 16, and the front, which starts at 8, hides its lower edge.
    drawLoot(c, {-50, -40, 100, 56}, holdsGems, holdsGems ? 3 : 4);
    c.cel(polygon({{-44, 8}, {44, 8}, {40, 46}, {-40, 46}}, 3), wood, {.ink = 2.5}, [&] {
        for (const int y : {24, 35}) c.stroke(line({-44, y}, {44, y}), 1.4, wood.darker(0.5));
    });
    for (const int x : {-34, 25}) c.cel(box({x, 10, 9, 37}, 2), kGold, {.ink = 1.8});
    c.cel(box({-47, 5, 94, 9}, 3), kGold, {.ink = 2.2});
    skull(c, {0, 21}, 14);
}

void drawButtonOver(Canvas& c, Size touch, std::string_view words, Colour colour) {
    // The outline and the base lie outside the face.
    const Rect area = Rect::around(c.bounds().centre() + Point{0, 2}, touch.width + 10, touch.height + 14);
    kit::button(c, area, colour, kit::Press::kUp, [&](Rect face) {
        TextStyle style = kit::label(23);
        style.inkColour = colour.darker(0.85);
        if (!words.empty()) c.text(words, face.centre() - Point{0, 1}, style);
    });
}

}  // namespace art::hub
