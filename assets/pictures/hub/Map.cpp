// The town at dusk. Streets and landmarks are laid out by hand round the mission places; houses and trees fill the
// rest.

#include <algorithm>

#include "hub/Hub.h"
#include "hub/Town.h"
#include "walkers/Portraits.h"

namespace art {
namespace {

using namespace town;

constexpr Size kMapSize{785, 640};
constexpr double kHorizon = 112;
constexpr Point kMoon{420, 58};
constexpr double kRoadWidth = 19;
constexpr double kRiverWidth = 46;

struct Landmark {
    void (*draw)(Canvas&);
    Point foot;
    Rect plot;  ///< Kept free of houses; measured from the foot.
};

/// Each stands just behind the ring of one of MissionMenu::taskPosition, and the graveyard beside the first.
constexpr Landmark kLandmarks[] = {
    {drawGraveyard, {146, 258}, {-56, -70, 116, 76}},    {drawChurch, {234, 238}, {-36, -62, 92, 64}},
    {drawHospital, {412, 229}, {-44, -56, 104, 58}},     {drawTownHall, {328, 260}, {-36, -66, 80, 68}},
    {drawDiner, {484, 309}, {-42, -46, 92, 48}},         {drawFactory, {596, 333}, {-46, -60, 182, 84}},
    {drawPoliceStation, {192, 365}, {-40, -52, 92, 54}}, {drawFunfair, {476, 447}, {-66, -80, 128, 82}},
    {drawFarm, {614, 446}, {-52, -56, 118, 60}},
};

// Runs to x = 800, past the edge of the map, so the field is cut off by the picture instead of
// ending in it.
constexpr Rect kField{690, 404, 110, 52};
// Nothing is drawn for this square or the next one here; isReserved() keeps houses, trees and
// lamps off them.
constexpr Rect kSlotSquare{62, 520, 130, 120};
constexpr Rect kFreeCoinsSquare{130, 118, 92, 56};

/// A place at which a street crosses the river, and the street's heading there.
struct Bridge {
    Point at;
    double heading;
};
// Each point lies on a street and within a few units of the river's course, so a change to either
// curve means moving the bridge and checking its heading.
constexpr Bridge kBridges[] = {{{58, 316}, -10}, {{246, 476}, 104}, {{578, 588}, 76}};

// The course starts just above the horizon, where drawRiver() makes it hair-thin, and ends beyond
// the right edge.
Path river() {
    return curve({{62, 97},
                  {76, 122},
                  {46, 176},
                  {52, 250},
                  {58, 320},
                  {74, 410},
                  {150, 468},
                  {250, 476},
                  {330, 508},
                  {400, 570},
                  {490, 596},
                  {580, 588},
                  {690, 566},
                  {810, 584}});
}

// Junctions exist only because the curves pass through or near the same place: 332,279 is a point
// of both the first and the third street. Ends meant to leave the map lie outside it, at x = -10
// or 800 or at y = 660.
std::vector<Path> streets() {
    return {
        curve({{-10, 328},
               {58, 316},
               {120, 300},
               {178, 278},
               {232, 257},
               {332, 279},
               {415, 248},
               {520, 222},
               {640, 206},
               {800, 222}}),
        curve({{112, 302},
               {126, 358},
               {188, 386},
               {290, 386},
               {390, 352},
               {486, 329},
               {600, 355},
               {700, 372},
               {800, 366}}),
        curve({{332, 279}, {338, 368}, {378, 440}, {476, 467}, {614, 466}, {800, 484}}),
        curve({{268, 388}, {246, 476}, {218, 560}, {125, 602}, {-10, 590}}),
        curve({{548, 468}, {566, 540}, {578, 588}, {596, 660}}),
        curve({{570, 214}, {530, 172}, {430, 146}, {300, 150}, {175, 150}}),
    };
}

/// Things are smaller towards the horizon.
double scaleAt(double y) { return lerp(0.6, 1.12, (y - kHorizon) / (kMapSize.height - kHorizon)); }

// Measures to the sampled points, not to the curve between them, so the result depends on how
// finely the path was sampled. It is capped at the map's width, which is also the answer for an
// empty list.
double distance(Point from, const std::vector<Point>& points) {
    double nearest = kMapSize.width;
    for (const Point point : points) nearest = std::min(nearest, (point - from).length());
    return nearest;
}

bool contains(Rect area, Point p) { return p.x > area.x && p.x < area.right() && p.y > area.y && p.y < area.bottom(); }

void drawSky(Canvas& c) {
    // Four units past the horizon, so that no gap opens where the land begins.
    c.fill(box({0, 0, kMapSize.width, kHorizon + 4}),
           linear({0, 0}, {0, kHorizon}, {{0, 0x2b1d5e}, {0.4, 0x7a3588}, {0.72, 0xe85c6c}, {1, 0xffb454}}));
    Random random(3);
    for (int i = 0; i < 46; ++i) {
        const Point at = random.in({0, 0, kMapSize.width, 46});
        c.fill(circle(at, random.range(0.5, 1.3)), kWhite.alpha(0.8));
    }
    c.glow(kMoon, 120, Colour(0xffe6a8, 0.7));
    c.fill(circle(kMoon, 39), radial(kMoon - Point{10, 10}, 52, 0xfffbe0, 0xffd98a));
    // Joint serves here as a place with a radius. For the bats further down, its radius is the
    // scale.
    for (const Joint crater : {Joint{-14, -12, 8}, {16, 4, 6}, {-4, 18, 5}, {10, -22, 3.5}}) {
        c.fill(circle(kMoon + crater.at, crater.radius), Colour(0xe8b36c, 0.45));
    }
    for (const Point at : {Point{60, 48}, {320, 66}, {492, 44}, {690, 70}}) {
        c.fill(box(Rect::around(at, 120, 9), 5) + box(Rect::around(at + Point{18, -7}, 62, 10), 5),
               Colour(0xf58a8a, 0.45));
    }
    const Path bat("M0-2Q5-9 14-5Q10-3 10 1Q6-2 4 3Q1 1 0 5Q-1 1-4 3Q-6-2-10 1Q-10-3-14-5Q-5-9 0-2Z");
    for (const Joint at : {Joint{398, 40, 1}, {446, 62, 0.75}, {352, 28, 0.6}}) {
        c.fill(bat.transformed({.at = at.at, .rotate = -12, .scale = at.radius}), kOutline);
    }
}

void drawSkyline(Canvas& c) {
    c.fill(Path("M0 78Q70 56 150 88T330 92T520 90T785 70V130H0Z"), 0x8f447e);
    Random random(9);
    for (double x = 250; x < kMapSize.width; x += random.range(13, 24)) {
        // Braces evaluate their values from left to right, so the random numbers are taken in a
        // fixed order. The foot ends between y = 120 and 146, below the horizon, where the land
        // painted next covers it.
        const Rect tower{x, kHorizon - random.range(10, 36), random.range(12, 20), 44};
        c.fill(box(tower), 0x563472);
        for (int i = 0; i < 4; ++i) c.fill(box(Rect::around(random.in(tower.inset(3, 4)), 1.8, 2.4)), kLamplight);
    }
}

void drawLand(Canvas& c) {
    const Path land("M0 104Q110 94 240 110T500 112T785 108V640H0Z");
    c.fill(land, linear({0, 100}, {0, 640}, {{0, 0x77588c}, {0.16, 0x4d6584}, {0.5, 0x3a6c70}, {1, 0x2b5760}}));
    Random random(2);
    const Rect meadow{0, kHorizon + 24, kMapSize.width, 520};
    // Light and dark patches take turns, faint enough to overlap without showing an edge.
    for (int i = 0; i < 70; ++i) {
        const Point at = random.in(meadow);
        const double reach = random.range(18, 52);
        c.fill(ellipse(at, reach, reach * 0.36), i % 2 == 0 ? Colour(0x7fc08a, 0.09) : kOutline.alpha(0.08));
    }
    for (int i = 0; i < 260; ++i)
        c.stroke(Path("M-3-3L-1 0L0-4L1 0L3-3").moved(random.in(meadow)), 0.9, Colour(0x8fd09a, 0.28));
}

void drawPumpkinField(Canvas& c) {
    part(c, box(kField, 6), 0x5c4258);
    for (int row = 0; row < 4; ++row) {
        const double y = kField.y + 8 + row * 12;
        c.stroke(line({kField.x + 5, y + 2}, {kField.right(), y + 2}), 3, 0x46324c);
        // Odd rows start 9 further along, about half the spacing of 19, so the pumpkins are
        // staggered.
        for (double x = kField.x + 10 + row % 2 * 9; x < kField.right(); x += 19) {
            c.cel(ellipse({x, y}, 4.6, 3.6), kit::kOrange, {.ink = 1, .shade = 1.5, .light = 0});
            c.stroke(line({x, y - 3}, {x + 1, y - 5.5}), 1.5, kit::kGreen);
        }
    }
}

void drawRiver(Canvas& c) {
    const std::vector<Point> course = river().sample(8);
    // Builds the river at a given extra half-width: 6 for the banks, 0 for the water, -9 for the
    // paler middle. The extra shrinks with distance too, so the banks also narrow towards the
    // horizon.
    const auto water = [&](double extra) {
        std::vector<Joint> joints;
        for (const Point at : course) {
            // Reaches 0.5 at y = 204, a half-width of 11.5, and the full 23 from y = 314 on. The
            // lower limit keeps the radius above zero.
            const double nearness = std::clamp((at.y - 94) / 220, 0.01, 1.0);
            joints.emplace_back(at, nearness * (kRiverWidth / 2 + extra));
        }
        return limb(joints);
    };
    c.fill(water(6), 0x6d7388);
    part(c, water(0), linear({0, 100}, {0, 600}, {{0, 0xffb070}, {0.2, 0xb068b0}, {0.5, 0x4a6cc8}, {1, 0x2f62b8}}));
    c.fill(water(-9), Colour(0x8fd0ff, 0.18));
    Random random(6);
    for (const Point along : course) {
        // No ripples where the river is still narrow; further down, about a third of the places
        // are left out.
        if (along.y < 200 || random.chance(0.35)) continue;
        const Point at = along + Point{random.spread(10), random.spread(13)};
        c.brush({at - Point{6, 0}, at - Point{0, 1.5}, at + Point{6, 0}}, 1.8, Colour(0xd8ecff, 0.6));
    }
    c.with({.at = {440, 586}, .rotate = 12}, [&] {
        part(c, Path("M-18-4H18Q14 6 8 6H-12Z"), 0xb5714a);
        part(c, polygon({{0, -6}, {0, -30}, {15, -7}}), 0xf0dcc0);
    });
}

void drawStreets(Canvas& c) {
    const std::vector<Path> all = streets();
    // Each layer is finished for all the streets before the next begins. Drawing street by street
    // would lay outlines across the junctions. The widths of 28, 25 and 19 leave 1.5 of outline
    // and 3 of kerb on each side.
    for (const Path& street : all) c.stroke(street, kRoadWidth + 9, kOutline);
    for (const Path& street : all) c.stroke(street, kRoadWidth + 6, 0x9a90b4);
    for (const Path& street : all) c.stroke(street, kRoadWidth, 0x4b4468);
    for (const Path& street : all) {
        const std::vector<Point> points = street.sample(12);
        // Adding 2 to the index, rather than taking it from the unsigned size, keeps a very short
        // street from wrapping round. Every other segment is painted, and both ends stay bare.
        for (std::size_t i = 2; i + 2 < points.size(); i += 2)
            c.stroke(line(points[i], points[i + 1]), 1.5, Colour(0xf3d27a, 0.75));
    }
}

void drawBridge(Canvas& c) {
    // Lies along the x axis about the origin; the caller turns it to the street's heading. At 26
    // it is wider than the street's outermost stroke is visible inside its rails, so the planks
    // replace the tarmac.
    const Rect deck = Rect::around({}, 70, 26);
    c.fill(box(deck.inset(8, -9)), kOutline.alpha(0.4));
    part(c, box(deck), 0xa5795e);
    for (double x = deck.x + 5; x < deck.right(); x += 6)
        c.stroke(line({x, deck.y}, {x, deck.bottom()}), 0.9, 0x6a4650);
    for (const int side : {-1, 1}) {
        part(c, brushStroke({{-36, side * 13}, {0, side * 16}, {36, side * 13}}, 4, 1, 1), 0xd9524a);
        for (const int x : {-36, 36}) hub::bulb(c, {x, side * 13}, 3);
    }
}

/// Everything that stands up from the ground, to be drawn from the back to the front.
class Scenery {
public:
    // The order counts. Lamps and scattered things measure their distance from the tarmac and the
    // water, so both are sampled first. Houses are scattered before trees, because the first to
    // claim a spot keeps it and the trees should only fill what remains.
    Scenery() : m_water(river().sample(10)) {
        for (const Path& street : streets()) {
            for (const Point point : street.sample(12)) m_tarmac.push_back(point);
        }
        for (const Landmark& landmark : kLandmarks) m_things.push_back({landmark.foot, 1, landmark.draw});
        addTraffic();
        addLamps();
        scatter(2600, 22, 52, [this](Point at) { return house(at); });
        scatter(2600, 10, 400, [this](Point at) { return tree(at); });
    }

    void draw(Canvas& c) {
        // A smaller y is further away and gets drawn first. The stable sort leaves things on the
        // same line in the order they were added, so landmarks go behind the rest.
        std::ranges::stable_sort(m_things, {}, [](const Thing& thing) { return thing.foot.y; });
        for (const Thing& thing : m_things) c.with({.at = thing.foot, .scale = thing.scale}, [&] { thing.draw(c); });
    }

private:
    struct Thing {
        Point foot;
        double scale;
        Drawing draw;
    };

    void addTraffic() {
        struct Car {
            Point at;
            double heading;
            Colour paint;
        };
        for (const Car car : {Car{{286, 390}, -5, 0xf0f0ff},
                              {{690, 212}, 4, kit::kRed},
                              {{720, 480}, 6, kit::kGold},
                              {{402, 352}, -18, kit::kCyan}}) {
            m_things.push_back(
                {car.at, 1, [car](Canvas& c) { c.with({.rotate = car.heading}, [&] { drawCar(c, car.paint); }); }});
        }
        int type = 0;
        for (const Point at : {Point{150, 296},
                               {128, 302},
                               {346, 400},
                               {366, 428},
                               {540, 222},
                               {560, 524},
                               {226, 548},
                               {744, 376},
                               {764, 370}}) {
            // The lambda copies `type`, which changes on the next line, so each figure keeps its
            // own kind.
            m_things.push_back(
                {at, 0.16, [type](Canvas& c) { walkers::drawFigure(c, type % walkers::kTypeCount, false, type % 7); }});
            ++type;
        }
    }

    void addLamps() {
        for (std::size_t i = 5; i < m_tarmac.size(); i += 13) {
            // Half the road plus 4 puts the lamp 13.5 above the middle of the street. The test
            // against all the tarmac then drops it where that spot is too close to another stretch
            // of road.
            const Point at = m_tarmac[i] - Point{0, kRoadWidth / 2 + 4};
            if (distance(at, m_tarmac) > 11 && distance(at, m_water) > 30 && !isReserved(at, 0)) {
                m_things.push_back({at, scaleAt(at.y), drawStreetLamp});
            }
        }
    }

    // The margin widens each area on all sides. Plots are measured from the foot, so they are
    // moved first: the church's covers x from 198 to 290 and y from 176 to 240.
    static bool isReserved(Point at, double margin) {
        const auto covers = [&](Rect plot) { return contains(plot.inset(-margin), at); };
        return std::ranges::any_of(kLandmarks,
                                   [&](const Landmark& mark) { return covers(mark.plot.moved(mark.foot)); }) ||
               covers(kField) || covers(kSlotSquare) || covers(kFreeCoinsSquare);
    }

    /// Tries random spots for things of `radius`, which stay within `reach` of a street.
    void scatter(int tries, double radius, double reach, const std::function<Drawing(Point)>& make) {
        for (int i = 0; i < tries; ++i) {
            // The area reaches past the sides and the lower edge, so that some things are cut off
            // there and the town seems to go on.
            const Point foot = m_random.in({-10, kHorizon + 10, kMapSize.width + 20, 550});
            const double scale = scaleAt(foot.y);
            const double room = radius * scale;
            // The circle that must stay free sits up and to the right of the foot, round the body
            // of the thing instead of its base.
            const Point middle = foot - Point{-room * 0.2, room * 0.7};
            const double toStreet = distance(middle, m_tarmac);
            const auto isTooNear = [&](const Joint& other) {
                return (other.at - middle).length() < other.radius + room + 3;
            };
            // For a house at scale 0.86 the room is 18.9, so its middle must lie between about 30
            // and 71 from the nearest point of a street. The search through the taken spots comes
            // last, as it grows with each thing placed.
            if (toStreet < room + kRoadWidth / 2 + 2 || toStreet > reach + room || isReserved(middle, room * 0.6) ||
                distance(middle, m_water) < room + kRiverWidth / 2 + 3 || std::ranges::any_of(m_taken, isTooNear)) {
                continue;
            }
            // The spot is claimed even if make() returns nothing. Otherwise a later try could fill
            // the clearing.
            m_taken.emplace_back(middle, room);
            if (Drawing thing = make(foot)) m_things.push_back({foot, scale, std::move(thing)});
        }
    }

    Drawing house(Point at) {
        Building building{.width = m_random.range(26, 33),
                          .height = 19,
                          .wall = m_random.pick<Colour>({0xb99a98, 0x9a94c4, 0x86a8b4, 0xc0a07c, 0xa87c98}),
                          .roof = m_random.pick({Roof::kPitched, Roof::kGabled}),
                          .tiles = m_random.pick<Colour>({0xa8485c, 0x5a56a0, 0x3f7f8c, 0xb06a4c, 0x7a4a8c}),
                          .seed = m_random.integer(1, 999)};
        // The middle of the town, where almost half the houses become flat-roofed blocks of two or
        // three floors, 26 or 39 high instead of 19.
        const bool isDowntown = at.x > 240 && at.y < 380;
        if (isDowntown && m_random.chance(0.45)) {
            building.roof = Roof::kFlat;
            building.tiles = 0x4a4670;
            building.columns = 3;
            building.floors = m_random.integer(2, 3);
            building.height = 13 * building.floors;
        }
        return [building](Canvas& c) { drawBuilding(c, building); };
    }

    /// Nothing, for a clearing.
    Drawing tree(Point at) {
        // Two slow waves add up to broad hollows, so the clearings form patches instead of single
        // gaps. At 235,370 the sum is about -0.91, and no tree grows.
        if (std::sin(at.x / 47) + std::sin(at.y / 37 + at.x / 90) < -0.5) return {};
        if (m_random.chance(0.1)) return drawDeadTree;
        // Pines fill the left and lower edges and make up a fifth of the remaining trees
        // elsewhere.
        if (at.x < 120 || at.y > 590 || m_random.chance(0.2)) return drawPine;
        // The first green is listed twice to make it come up more often.
        const auto leaves = m_random.pick<Colour>({0x3f8f72, 0x3f8f72, 0x58a06a, 0x357c78, 0xb8703f});
        return [leaves](Canvas& c) { drawTree(c, leaves); };
    }

    // One fixed sequence feeds both houses and trees, so an extra draw anywhere shifts everything
    // placed after it.
    Random m_random{12};
    std::vector<Point> m_water;
    std::vector<Point> m_tarmac;
    std::vector<Joint> m_taken;
    std::vector<Thing> m_things;
};

/// Haze in the distance and darkness at the edges, so that the missions stand out.
void drawDusk(Canvas& c) {
    // Strongest a fifth of the way down, at y = 116, just below the horizon, and gone by 260.
    c.paint(
        linear({0, 80}, {0, 260}, {{0, Colour(0xff9a6c, 0)}, {0.2, Colour(0xe8708c, 0.34)}, {1, Colour(0x8f5cb0, 0)}}));
    const Colour night = 0x140c30;
    // Clear as far as 280 from the centre, then darker up to 0.6 at 560.
    c.paint(radial({400, 290}, 560, {{0.5, night.alpha(0)}, {1, night.alpha(0.6)}}));
    c.paint(linear({0, 0}, {22, 0}, night.alpha(0.75), night.alpha(0)));
}

// Each layer hides the loose edges of the one before: land covers the feet of the skyline, streets
// cross the river, and bridges cover both. Dusk comes last because it has to tint the scenery as
// well.
void drawMap(Canvas& c) {
    drawSky(c);
    drawSkyline(c);
    drawLand(c);
    drawRiver(c);
    drawPumpkinField(c);
    drawStreets(c);
    for (const Bridge& bridge : kBridges) c.with({.at = bridge.at, .rotate = bridge.heading}, [&] { drawBridge(c); });
    Scenery().draw(c);
    drawDusk(c);
}

void addMap(Catalogue& catalogue) { catalogue.frame(hub::kCommonAtlas, "menu_map.png", kMapSize, drawMap); }

const Subject kMap("map", addMap);

}  // namespace
}  // namespace art
