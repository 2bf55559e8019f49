/*
 * Paints the props, wires, girders, light and mist that the places set out. Props are drawn with y
 * growing downward, so heights are negative, and a Stand's transform moves them into the picture.
 * Some functions return a Path and leave the paint to the caller, and some paint at once. Others
 * return a Drawing or Pass that runs later, and so keep their own copy of what they need.
 */
#include "scenery/Fixtures.h"

#include "scenery/Sky.h"

namespace art::scenery {
namespace {

constexpr Colour kBark = 0x6a5a6c;
// The lamp pool and the beam share this row, so the cone of light ends in the middle of the pool.
constexpr double kPoolRow = 522;

void growBough(Path& tree, Joint root, double heading, double length, Random& random) {
    const double crook = random.pick({-1, 1}) * random.range(10, 26);
    const Joint elbow{root.at + polar(length * 0.5, heading + crook), root.radius * 0.8};
    const Joint tip{elbow.at + polar(length * 0.5, heading - crook), root.radius * 0.64};
    if (tip.radius < 0.85) {
        // The last bough runs on past its tip for 0.3 of the length and tapers to 0.3, so it ends
        // in a twig and not in a stump.
        tree += limb({root, elbow, {tip.at + polar(length * 0.3, heading + 2 * crook), 0.3}});
        return;
    }
    tree += limb({root, elbow, tip});
    const double side = crook > 0 ? 1 : -1;
    // Pulls the heading 12 percent of the way to straight up: -40 becomes -46. The thicker child
    // then turns to one side and the thinner to the other.
    const double upright = lerp(heading, -90, 0.12);
    growBough(tree, tip, upright + side * random.range(14, 34), length * 0.76, random);
    growBough(tree, {tip.at, tip.radius * 0.72}, upright - side * random.range(35, 62), length * 0.72, random);
}

}  // namespace

Drawing row(std::vector<Stand> stands) {
    return [stands = std::move(stands)](Canvas& canvas) {
        for (const Stand& stand : stands) canvas.with(stand.where, [&] { stand.draw(canvas); });
    };
}

Path deadTreeShape(int seed, double height) {
    Random random(seed);
    const double girth = height * 0.055;
    Path tree;
    for (const double side : {-1, 1}) {
        tree += limb({{0, -girth * 2, girth * 0.8},
                      {side * girth * 1.2, -girth * 0.4, girth * 0.5},
                      {side * girth * 2.8, 0, girth * 0.12}});
    }
    growBough(tree, {0, -girth * 0.8, girth * 1.1}, -90, height * 0.34, random);
    return tree;
}

void drawDeadTree(Canvas& canvas, int seed, double height) {
    const Path tree = deadTreeShape(seed, height);
    canvas.cel(tree, kBark,
               {.ink = 1.1, .shade = 8, .light = 2, .inkColour = kLine, .lightColour = kBark.mix(kChalk, 0.3)}, [&] {
                   Random random(seed);
                   for (int i = 0; i < 46; ++i) {
                       const Point at = random.in({-height * 0.16, -height * 0.5, height * 0.32, height * 0.5});
                       canvas.brush({at, at + Point{random.spread(4), -14}, at + Point{random.spread(5), -32}}, 1.8,
                                    kLine.alpha(0.5));
                   }
               });
}

void drawDrum(Canvas& canvas, Colour colour) {
    constexpr Rect kBody{-20, -54, 40, 54};
    canvas.fill(ellipse({4, 0}, 28, 5), kGloom.alpha(0.4));
    solid(canvas, box(kBody, 4), colour, [&] {
        drawDrips(canvas, kBody, kRust.alpha(0.8));
        drawRoundness(canvas, kBody);
    });
    for (const double y : {-53, -37, -17, -2}) rod(canvas, curve({{-20, y}, {0, y + 2}, {20, y}}), 2.2, colour);
}

void drawBurningDrum(Canvas& canvas) {
    // The flames go from tallest to shortest, or the big one would cover the others. They start at
    // -46, below the drum's top at -54, so the drum painted afterwards hides their base.
    for (const auto& [colour, height] : {std::pair{0xff6a2a, 52}, {0xffb83a, 38}, {0xfff0a8, 20}}) {
        canvas.fill(flameShape({0, -46}, height), Colour(colour));
    }
    canvas.fill(circle({-9, -104}, 1.6) + circle({12, -112}, 1.3) + circle({2, -124}, 1), 0xffb83a);
    drawDrum(canvas, kRust.greyer(0.3));
    canvas.fill(circle({-8, -26}, 2.4) + circle({1, -24}, 2) + circle({10, -27}, 2.4), 0xffa030);
}

void drawCrate(Canvas& canvas) {
    constexpr Rect kSide{-25, -48, 50, 48};
    solid(canvas, box(kSide, 2), kTimber.darker(0.15), [&] { drawCorrugation(canvas, kSide, 9); });
    rod(canvas, line(kSide.at(0.1, 0.9), kSide.at(0.9, 0.1)), 6, kTimber);
    rod(canvas, box(kSide.inset(3)), 6, kTimber);
}

void drawTyres(Canvas& canvas) {
    for (const Point corner : {Point{-26, -15}, Point{-22, -30}, Point{-28, -45}}) {
        const Rect tyre{corner.x, corner.y, 52, 15};
        solid(canvas, box(tyre, 7), 0x4c4a5c, [&] { drawCorrugation(canvas, tyre, 7); });
    }
}

void drawCrow(Canvas& canvas) {
    canvas.stroke("M-1 0V-7M4 0L3-7", 1.3, kGloom);
    canvas.fill("M-17-21L-9-25C-6-31 3-29 3-22C11-20 14-12 23-4L15-6L17-2L8-7C-3-4-9-11-8-19Z", kGloom);
    canvas.fill(circle({-4.5, -24}, 1.3), 0xff5a4a);
}

void drawEyes(Canvas& canvas, Point between) {
    canvas.fill(ellipse(between - Point{5.5, 0}, 3.4, 2, 20) + ellipse(between + Point{5.5, 0}, 3.4, 2, -20), 0xffe85a);
}

void drawSkull(Canvas& canvas, Point centre, double radius, Colour bone) {
    canvas.with({.at = centre, .scale = radius / 10}, [&] {
        canvas.flat(ellipse({0, -1}, 10, 9) + box({-5.5, 4, 11, 8}, 2), bone, 0.9, kLine);
        canvas.fill(circle({-4.2, 0.5}, 2.9) + circle({4.2, 0.5}, 2.9) + polygon({{0, 3}, {1.5, 6.4}, {-1.5, 6.4}}),
                    kLine);
        canvas.stroke("M-2 9V12M2 9V12", 0.9, kLine);
    });
}

Path wireShape(Point from, Point to, double sag) {
    // A quadratic curve gets halfway to its control point, hence the doubled sag: for 16 the
    // control lies 32 below the middle and the wire 16.
    return Path().moveTo(from).quadTo(lerp(from, to, 0.5) + Point{0, 2 * sag}, to);
}

Path latticeShape(Point from, Point to, double fromWidth, double toWidth, int bays) {
    const Point across = (to - from).unit().rotated(90);
    // The bay comes in as a double, so bay / bays is a fraction; the count must be at least 1.
    // Widths 22 and 16 over 6 bays give 19 at bay 3, so 9.5 to either side.
    const auto joint = [&](double bay, double side) {
        return lerp(from, to, bay / bays) + across * (side * lerp(fromWidth, toWidth, bay / bays) / 2);
    };
    Path struts;
    for (const double side : {-1, 1}) {
        struts += line(joint(0, side), joint(bays, side));
        for (int bay = 0; bay < bays; ++bay) struts += line(joint(bay, side), joint(bay + 1, -side));
    }
    return struts;
}

Pass ambience(Colour high, Colour low, Colour ground) {
    std::vector<Stop> rows{{170, high},
                           {kWallFoot - 20, low},
                           {535, ground},
                           {590, ground.mix(low, 0.6)},
                           {kScreenBottom, low.darker(0.55)}};
    // The stops are written as picture rows and must rise; the gradient wants fractions of the
    // tile height.
    for (Stop& stop : rows) stop.at /= kTileHeight;
    return cover(band(0, kTileHeight), linear({}, {0, kTileHeight}, rows));
}

void drawLampPool(Canvas& canvas, Point bulb, Colour colour) {
    canvas.glow(bulb + Point{0, 36}, 150, colour.alpha(0.6));
    // The pool takes just its x from the bulb, and the stretch flattens a radius of 220 to 66.
    canvas.with({.at = {bulb.x, kPoolRow}, .stretch = {1, 0.3}}, [&] { canvas.glow({}, 220, colour.alpha(0.85)); });
}

void drawBeam(Canvas& canvas, Point bulb, Colour colour) {
    const Point foot{bulb.x, kPoolRow};
    for (const double spread : {105, 80, 52}) {
        canvas.fill(polygon({bulb - Point{7, 0}, bulb + Point{7, 0}, foot + Point{spread, 0}, foot - Point{spread, 0}}),
                    linear(bulb, foot, colour.alpha(0.17), colour.alpha(0)));
    }
    canvas.glow(bulb, 50, colour.alpha(0.65));
}

Pass groundMist(Colour colour) {
    const auto draw = [colour](Canvas& canvas) {
        const Rect bank = band(385, 515);
        canvas.fill(box(bank),
                    linear(bank.at(0, 0), bank.at(0, 1), {{0, colour.alpha(0)}, {0.62, colour}, {1, colour.alpha(0)}}));
        drawWisps(canvas, 440, 500, colour.alpha(colour.a * 0.8));
    };
    return {draw, {.blur = 7}};
}

void drawFrontBank(Canvas& canvas, int stones, int tufts) {
    const Ridge bank{.row = -30, .swing = 13, .phase = 1};
    // The number of stones is the seed too, so adding one stone moves the tufts as well.
    Random random(stones);
    const auto scatter = [&](int count, double depth, const std::function<void(Point, double)>& draw) {
        for (int i = 0; i < count; ++i) {
            const double x = random.range(0, kPanorama);
            draw({x, bank.crestAt(x) + depth}, random.range(24, 62));
        }
    };
    // These tufts stand 6 below the crest and come before the bank, which covers their feet. The
    // second lot is painted after the stones, 36 below the crest, so a count of 80 gives 160
    // tufts.
    scatter(tufts, 6, [&](Point foot, double size) { canvas.fill(tuftShape(foot, size), 0x305858); });
    canvas.fill(bank.shape(), linear({0, -44}, {}, kIron, kBlack));
    scatter(stones, 10, [&](Point foot, double size) { solid(canvas, stoneShape(foot, size), 0x6c6888); });
    scatter(tufts, 36, [&](Point foot, double size) { canvas.fill(tuftShape(foot, size), kBlack); });
}

}  // namespace art::scenery
