/*
 * Draws the buildings, trees, street lamps and cars of a town, each standing on the origin with
 * its height going towards negative y. Shapes are painted from back to front, so the order of
 * calls decides what hides what. A building goes from its shadow through side wall, front and roof
 * to the windows, and its side and roof share one depth offset so that their edges meet. Its seed
 * fixes which windows are lit, so the same building looks alike whenever it is drawn.
 */
#include "hub/Town.h"

namespace art::town {
namespace {

/// How the side of every building runs back.
constexpr Point kDepth{11, -11};
constexpr Colour kTrunk = 0x4d3550;
constexpr Colour kDarkPane = 0x2b2a52;

void drawWindows(Canvas& c, const Building& building, Rect front) {
    Random random(building.seed);
    for (int floor = 0; floor < building.floors; ++floor) {
        for (int column = 0; column < building.columns; ++column) {
            // The margins keep the columns symmetrical: three of them fall at about 0.21, 0.5 and
            // 0.79 of the width. The rows leave slightly more space below than above.
            const Point at =
                front.at((column + 0.7) / (building.columns + 0.4), (floor + 0.6) / (building.floors + 0.3));
            // The door replaces one window of the lowest floor. The division rounds down, so three
            // columns give the middle one and four the one right of the middle. Skipping the
            // random draw here affects only the windows that follow on this floor.
            if (building.hasDoor && floor == building.floors - 1 && column == building.columns / 2) {
                c.glow({at.x, 2}, 12, kLamplight.alpha(0.45));
                // Uses only the column's x, as the door has to stand on the ground at 0 whatever
                // the height of the floor.
                c.flat(box({at.x - 3.5, -12, 7, 12}, 1.5), 0xf0913c, 1, kOutline);
                continue;
            }
            const bool isLit = random.chance(0.72);
            if (isLit) c.glow(at, 10, kLamplight.alpha(0.5));
            c.flat(box(Rect::around(at, 5.5, 7), 0.8), isLit ? kLamplight : kDarkPane, 0.9, kOutline);
        }
    }
}

/// A slope of roof between an eave and a ridge, with its courses of tiles.
void drawSlope(Canvas& c, Point eaveFrom, Point eaveTo, Point ridgeTo, Point ridgeFrom, Colour tiles) {
    // The corners go round in order: along the eave, then back along the ridge. The two ridge
    // points may coincide, which gives a triangle whose courses shorten towards the tip.
    part(c, polygon({eaveFrom, eaveTo, ridgeTo, ridgeFrom}), linear(ridgeFrom, eaveFrom, tiles.lighter(0.18), tiles));
    for (const double up : {0.3, 0.62}) {
        c.stroke(line(lerp(eaveFrom, ridgeFrom, up), lerp(eaveTo, ridgeTo, up)), 0.8, tiles.darker(0.35));
    }
}

void drawRoof(Canvas& c, const Building& building, Rect front) {
    const Point left = front.at(0, 0);
    const Point right = front.at(1, 0);
    const Point overhang{2.5, 0};
    switch (building.roof) {
        case Roof::kFlat: {
            const Path top = polygon({left, right, right + kDepth, left + kDepth});
            part(c, top, building.wall.lighter(0.25));
            // The smaller copy leaves a rim in the wall's colour around the flat roof.
            c.fill(top.scaled(0.72, top.bounds().centre()), building.tiles);
            break;
        }
        case Roof::kPitched: {
            // The ridge lies over the middle of the depth: half of kDepth and 11 more upwards give
            // (5.5, -16.5).
            const Point rise = kDepth * 0.5 - Point{0, 11};
            part(c, polygon({right, right + rise, right + kDepth}), building.wall.darker(0.42));
            // The chimney goes before the slope, which then hides its foot; only the part above
            // the ridge shows.
            part(c, box({left.x + 9, left.y - 22, 5, 10}), 0x7d4a55);
            drawSlope(c, left - overhang, right + overhang * 0.4, right + rise, left + rise - overhang, building.tiles);
            break;
        }
        case Roof::kGabled: {
            const Point apex = front.at(0.5, 0) - Point{0, building.width * 0.42};
            drawSlope(c, left - overhang, left - overhang + kDepth, apex + kDepth, apex, building.tiles.lighter(0.15));
            drawSlope(c, right + overhang, right + overhang + kDepth, apex + kDepth, apex, building.tiles.darker(0.12));
            // Without an outline, and reaching 2 below the eaves, the gable paints over the line
            // along the top of the front, so the two read as one wall.
            c.fill(polygon({left + Point{0, 2}, left, apex, right, right + Point{0, 2}}), building.wall.lighter(0.1));
            c.stroke(polyline({left - overhang, apex, right + overhang}), 2.2, kOutline);
            c.flat(circle(lerp(apex, front.at(0.5, 0), 0.66), 2), kLamplight, 0.9, kOutline);
            break;
        }
        case Roof::kSpire: {
            // The tip stands over the centre of the block, not of the front. At a width of 30 it
            // is 36 + 5.5 = 41.5 above the eaves.
            const Point apex = front.at(0.5, 0) + kDepth * 0.5 - Point{0, building.width * 1.2};
            part(c, polygon({right, right + kDepth + overhang, apex}), building.tiles.darker(0.3));
            drawSlope(c, left - overhang, right + overhang, apex, apex, building.tiles);
            break;
        }
    }
}

void drawGroundShadow(Canvas& c, double radius) {
    c.fill(ellipse({3, 0}, radius, radius * 0.34), kOutline.alpha(0.35));
}

}  // namespace

// Gives its shapes one line weight and colour; the trees' cel() calls pass the same pair to match.
void part(Canvas& c, const Path& shape, const Paint& paint) { c.flat(shape, paint, kLine, kOutline); }

void drawBuilding(Canvas& c, const Building& building) {
    const Rect front{-building.width / 2, -building.height, building.width, building.height};
    const Point corner = front.at(1, 1);
    c.fill(polygon({front.at(0, 1) + Point{-2, -2}, front.at(0, 1) + Point{2, 6}, corner + Point{9, 6},
                    corner + kDepth + Point{11, 2}},
                   3),
           kOutline.alpha(0.35));
    part(c, polygon({front.at(1, 0), front.at(1, 0) + kDepth, corner + kDepth, corner}), building.wall.darker(0.42));
    part(c, box(front), vertical(front, building.wall.lighter(0.1), building.wall.darker(0.18)));
    drawRoof(c, building, front);
    drawWindows(c, building, front);
}

void drawTree(Canvas& c, Colour leaves) {
    drawGroundShadow(c, 13);
    part(c, capsule({0, -1}, {0, -12}, 2.4, 1.8), kTrunk);
    // The crown comes after the trunk and hides its upper end: the lowest circle reaches down to
    // -7.
    c.cel(circle({-7, -15}, 7.5) + circle({7, -15}, 7.5) + circle({0, -23}, 9.5) + circle({0, -14}, 7), leaves,
          {.ink = kLine, .shade = 4, .light = 2, .inkColour = kOutline});
}

void drawPine(Canvas& c) {
    drawGroundShadow(c, 11);
    part(c, box({-1.5, -6, 3, 6}), kTrunk);
    // From the bottom up, each tier is 16 high but only 8 above the last, so it covers the upper
    // half of the one below. The reach shrinks from 11 to 6.
    for (int tier = 0; tier < 3; ++tier) {
        const double foot = -5 - 8 * tier;
        const double reach = 11 - 2.5 * tier;
        c.cel(polygon({{-reach, foot}, {0, foot - 16}, {reach, foot}, {0, foot + 2}}, 1), 0x2c6f70,
              {.ink = kLine, .shade = 3.5, .light = 1, .inkColour = kOutline});
    }
}

void drawDeadTree(Canvas& c) {
    drawGroundShadow(c, 10);
    // Both branches start within the trunk, and all three limbs form one path that is outlined
    // together.
    part(c,
         limb({{0, -1, 3}, {-1, -14, 2}, {3, -24, 1.3}, {0, -34, 0.4}}) +
             limb({{-1, -13, 1.5}, {-9, -19, 1}, {-11, -29, 0.3}}) +
             limb({{1, -18, 1.4}, {10, -21, 0.9}, {14, -29, 0.3}}),
         kTrunk);
}

void drawStreetLamp(Canvas& c) {
    // The stretch also halves the offset, so this glow lies on the ground around y 5, 30 wide to
    // each side and 15 deep.
    c.with({.stretch = {1, 0.5}}, [&] { c.glow({0, 10}, 30, kLamplight.alpha(0.5)); });
    c.stroke(line({0, 0}, {0, -19}), 2, kOutline);
    c.glow({0, -21}, 14, kLamplight.alpha(0.85));
    c.flat(circle({0, -21}, 2.6), 0xfff7d0, 0.9, kOutline);
}

void drawCar(Canvas& c, Colour paint) {
    // The headlight's beam fades out to the right, the way the car faces. It is drawn first so
    // that the body covers its start.
    c.fill(polygon({{12, -6}, {40, -10}, {40, 5}}),
           linear({12, 0}, {40, 0}, kLamplight.alpha(0.7), kLamplight.alpha(0)));
    part(c, box({-13, -8, 26, 7}, 2.5) + polygon({{-9, -7}, {-6, -14}, {4, -14}, {8, -7}}, 1.5), paint);
    c.fill(polygon({{-6.5, -8}, {-5, -12.4}, {3.2, -12.4}, {5.6, -8}}), 0xbfe3f5);
    // The outline is thicker than the disc's radius, so it serves as the tyre around a small hub.
    for (const int x : {-7, 7}) c.flat(circle({x, -1}, 1.3), 0xc5c8dc, 2, kOutline);
}

}  // namespace art::town
