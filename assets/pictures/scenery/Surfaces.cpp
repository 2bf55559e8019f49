/*
 * Paints the shaded shapes, wall textures, lettering and ground cover from which larger scenery is
 * put together. solid and rod turn one base colour into outline, shade and highlight. Textures
 * such as corrugation and shade are translucent kGloom and kSheen, so they have to follow the
 * colour they lie on. The irregular pieces make a Random from their own position or area and keep
 * nothing between calls, so moving a piece changes its seed.
 */
#include "scenery/Surfaces.h"

#include <algorithm>

namespace art::scenery {
namespace {

constexpr double kLineWidth = 1.6;
constexpr Colour kSheen = 0xd0d0d0;

Colour lineFor(Colour colour) { return kLine.mix(colour, 0.14); }

}  // namespace

void solid(Canvas& canvas, const Path& shape, Colour colour, const Block& details) {
    const Rect extent = shape.bounds();
    // The shorter side sets the depth of shade and light, so a long thin post is not swamped. A
    // 100 by 30 shape has a girth of 30: its shade is 6, and its light would be 3 but stops at
    // 2.5.
    const double girth = std::min(extent.width, extent.height);
    const Cel style{.ink = kLineWidth,
                    .shade = std::min(girth * 0.2, 9.0),
                    .light = std::min(girth * 0.1, 2.5),
                    .inkColour = lineFor(colour),
                    .shadeColour = colour.darker(0.28),
                    .lightColour = colour.mix(kSheen, 0.4)};
    canvas.cel(shape, colour, style, details);
}

void rod(Canvas& canvas, const Path& axis, double width, Colour colour) {
    canvas.stroke(axis, width + 2 * kLineWidth, lineFor(colour));
    canvas.stroke(axis, width, colour.darker(0.28));
    canvas.stroke(axis.moved(Point{-0.13, -0.13} * width), width * 0.68, colour);
    canvas.stroke(axis.moved(Point{-0.24, -0.24} * width), width * 0.16, colour.mix(kSheen, 0.45));
}

void drawRoundness(Canvas& canvas, Rect area) {
    // The sheen peaks at 0.24 and is gone by 0.4, so the body colour shows bare there before the
    // gloom deepens to the right. Being translucent, it darkens whatever was painted earlier, so
    // call it after the textures and markings.
    canvas.fill(box(area), linear(area.at(0, 0), area.at(1, 0),
                                  {{0, kGloom.alpha(0.25)},
                                   {0.14, kSheen.alpha(0.1)},
                                   {0.24, kSheen.alpha(0.35)},
                                   {0.4, kSheen.alpha(0)},
                                   {0.62, kGloom.alpha(0.12)},
                                   {1, kGloom.alpha(0.55)}}));
}

void drawShade(Canvas& canvas, Rect area) {
    canvas.fill(box(area), vertical(area, kGloom.alpha(0.55), kGloom.alpha(0)));
}

void drawLedge(Canvas& canvas, Rect area, Colour colour) {
    // The shadow starts at the ledge's lower edge and is 7 shorter at either end, so `area` must
    // be wider than 14. A ledge 10 high casts 15 rows.
    drawShade(canvas, {area.x + 7, area.bottom(), area.width - 14, area.height * 1.5});
    solid(canvas, box(area, 2), colour);
}

void drawBricks(Canvas& canvas, Rect area, Colour colour, Point brick) {
    Random random = randomAt(area.centre());
    // This coat is the mortar; it shows through the gaps of 1.5 and 1.4 left between the bricks.
    canvas.fill(box(area), colour.darker(0.17));
    for (int course = 0; course * brick.y < area.height; ++course) {
        // Odd courses start half a brick to the left to break the joints. Bricks at the edges
        // overrun `area`, since nothing here clips them.
        for (double x = area.x - (course % 2) * brick.x / 2; x < area.right(); x += brick.x) {
            // Cubing keeps the sign but pulls middling values towards zero, so strongly tinted
            // bricks are rare: 0.5 becomes 0.125, a tint of about 0.03 against the full 0.26.
            const double tone = std::pow(random.spread(1), 3);
            const Colour face = tone > 0 ? colour.mix(kSheen, 0.26 * tone) : colour.darker(-0.26 * tone);
            canvas.fill(box({x, area.y + course * brick.y, brick.x - 1.5, brick.y - 1.4}, 1.5), face);
        }
    }
}

void drawClapboards(Canvas& canvas, Rect area) {
    Random random = randomAt(area.centre());
    for (double y = area.y; y < area.bottom(); y += 12) {
        const double joint = random.range(area.x, area.right());
        // The tint runs a whole `area.width` from the joint, so it overruns the right edge
        // wherever the joint falls.
        canvas.fill(box({joint, y, area.width, 12}), kGloom.alpha(random.range(0, 0.14)));
        canvas.fill(box({area.x, y, area.width, 2}) + box({joint, y, 1.2, 12}), kGloom.alpha(0.35));
    }
}

void drawCorrugation(Canvas& canvas, Rect area, double pitch) {
    for (double x = area.x + pitch / 2; x < area.right(); x += pitch) {
        canvas.fill(box({x, area.y, pitch * 0.36, area.height}), kGloom.alpha(0.24));
        canvas.fill(box({x + pitch * 0.36, area.y, 1.2, area.height}), kSheen.alpha(0.2));
    }
}

void drawStripes(Canvas& canvas, Rect area, double width, Colour colour) {
    // Stripes lean right at 45 degrees, so the first foot lies `area.height` left of the area and
    // its top meets the upper left corner. Starting at `area.x` would leave that corner bare. The
    // step of twice the width makes gaps as wide as stripes.
    for (double x = area.x - area.height; x < area.right(); x += 2 * width) {
        const double top = x + area.height;
        canvas.fill(polygon({{x, area.bottom()}, {top, area.y}, {top + width, area.y}, {x + width, area.bottom()}}),
                    colour);
    }
}

void drawDrips(Canvas& canvas, Rect area, Colour colour) {
    Random random = randomAt(area.centre());
    // The gap is measured between left edges, so a drip up to 11 wide can overlap the next, which
    // may start only 5 further on. The lower bound must stay above zero or the loop would not
    // advance.
    for (double x = area.x + 4; x < area.right(); x += random.range(5, 24)) {
        const Rect drip{x, area.y, random.range(3, 11), area.height * random.range(0.2, 1)};
        canvas.fill(box(drip, 2), vertical(drip, colour, colour.alpha(0)));
    }
}

void drawCrack(Canvas& canvas, Point from, Point to) {
    constexpr int kBends = 6;
    Random random = randomAt(from + to);
    const Point step = (to - from) / kBends;
    Point last = from;
    for (int i = 1; i <= kBends; ++i) {
        // Each bend is set off from the straight line and not from the previous bend, so the
        // wandering does not build up. The last one is set off too, so the crack ends near `to`,
        // not exactly on it.
        const Point next = from + step * i + step.rotated(90) * random.spread(0.4);
        // Tapers from 2.27 to 0.62 over six bends. With eight the last width would fall below
        // zero, so change the slope along with kBends.
        const double width = 2.6 - 0.33 * i;
        canvas.stroke(line(last, next).moved({0.6, 1.2}), width, kSheen.alpha(0.2));
        canvas.stroke(line(last, next), width, kLine.alpha(0.7));
        if (i % 2 == 0) canvas.stroke(line(last, last + step.rotated(random.pick({-35, 35}))), 1, kLine.alpha(0.6));
        last = next;
    }
}

void drawBoards(Canvas& canvas, Rect opening, int count) {
    Random random = randomAt(opening.centre());
    for (int i = 0; i < count; ++i) {
        const double half = opening.width / 2 + random.range(4, 9);
        // Dividing by the width keeps the rise at a board's ends much the same for narrow and wide
        // openings. An opening 58 wide gets 2.6 to 10.3 degrees, and the sign alternates so that
        // neighbours cross at an angle.
        const double tilt = (i % 2 == 0 ? 1 : -1) * random.range(150, 600) / opening.width;
        canvas.with({.at = opening.at(0.5, (i + 0.6) / (count + 0.2)), .rotate = tilt}, [&] {
            canvas.fill(box({-half + 2, 0, 2 * half, 11}), kGloom.alpha(0.35));
            solid(canvas, polygon({{-half, -6}, {half, -6}, {half - 3, 0}, {half + 1, 6}, {-half + 1, 6}}),
                  kTimber.mix(kChalk, random.range(0, 0.35)));
            canvas.brush({{-half * 0.6, -1}, {0, 1}, {half * 0.4, -1}}, 1.1, kLine.alpha(0.4));
            canvas.fill(circle({5 - half, 0}, 1.3) + circle({half - 7, 0}, 1.3), kLine);
        });
    }
}

void drawDarkGlass(Canvas& canvas, Rect pane) {
    canvas.flat(box(pane), vertical(pane, 0x232846, 0x46587e), kLineWidth, kLine);
    // The streaks slant left by half the pane's height, which can carry them out of a narrow pane;
    // hence the clip.
    canvas.clip(box(pane), [&] {
        for (const auto& [across, width] : {std::pair{0.55, 9}, {0.85, 3}}) {
            const Point top = pane.at(across, 0);
            canvas.stroke(line(top, top + Point{-0.5, 1} * pane.height), width, kSheen.alpha(0.13));
        }
    });
}

void drawLitGlass(Canvas& canvas, Rect pane, Colour light) {
    canvas.flat(box(pane), vertical(pane, light.mix(0xff7a3c, 0.4), light), kLineWidth, kLine);
}

void drawGrid(Canvas& canvas, Rect area, int columns, int rows, double width, Colour colour) {
    Path bars = box(area);
    // The counter is a double so that `i / columns` is a fraction. One column adds no inner bar
    // and leaves just the frame.
    for (double i = 1; i < columns; ++i) bars += line(area.at(i / columns, 0), area.at(i / columns, 1));
    for (double i = 1; i < rows; ++i) bars += line(area.at(0, i / rows), area.at(1, i / rows));
    canvas.stroke(bars, width, colour);
}

void drawLetters(Canvas& canvas, std::string_view words, Rect area, Colour colour) {
    const Path letters = textPath(words, {.size = 40, .tracking = 0.08});
    const Rect extent = letters.bounds();
    // The tighter side decides. Letters measuring 200 by 30 in an area of 80 by 18 could take 0.4
    // or 0.6, and get 0.4.
    const double fit = std::min(area.width / extent.width, area.height / extent.height);
    // Moving comes first, because the scaling then holds the shared centre still.
    const Path placed = letters.moved(area.centre() - extent.centre()).scaled(fit, area.centre());
    canvas.flat(placed, colour, 0.6 * fit, colour);
}

void drawSignboard(Canvas& canvas, std::string_view words, Rect area, Colour board, Colour letters) {
    solid(canvas, box(area, 3), board, [&] {
        canvas.stroke(box(area.inset(3.5), 2), 1.1, letters.alpha(0.5));
        drawLetters(canvas, words, area.inset(9, area.height * 0.25), letters);
    });
}

Path tuftShape(Point foot, double height) {
    Random random = randomAt(foot);
    Path blades;
    for (double side = -1; side <= 1; side += 0.4) {
        const double length = height * random.range(0.55, 1) * (1 - 0.3 * std::abs(side));
        const Point root = foot + Point{side * height * 0.22, 0};
        const Point tip = root + Point{(side * 0.6 + random.spread(0.2)) * length, -length};
        // The middle point has 0.55 of the height but 0.3 of the lean, so a blade rises steeply
        // and bends over near its tip.
        blades +=
            brushStroke({root, {lerp(root.x, tip.x, 0.3), root.y - length * 0.55}, tip}, height * 0.11, 1.3, 0.05);
    }
    return blades;
}

Path stoneShape(Point foot, double width) {
    Random random = randomAt(foot);
    std::vector<Point> corners;
    // Neighbouring angles are at least 45 degrees apart and shift by up to 12, so the corners keep
    // their order round the stone.
    for (const double angle : {170, 215, 260, 315, 370}) {
        const Point arm = polar(width * random.range(0.4, 0.6), angle + random.spread(12));
        corners.push_back(foot + Point{arm.x, arm.y * 0.9});
    }
    return polygon(corners, width * 0.1);
}

Path patchShape(Point centre, double width) {
    Random random = randomAt(centre);
    std::vector<Knot> rim;
    for (int angle = 0; angle < 360; angle += 36) {
        const Point arm = polar(width * random.range(0.32, 0.56), angle);
        rim.emplace_back(centre + Point{arm.x, arm.y * 0.2});
    }
    return blob(rim);
}

void drawPatches(Canvas& canvas, Rect area, int count, Colour colour) {
    // The seed is the top row and the count, so altering `count` reseeds the whole scatter rather
    // than just adding to it.
    Random random = randomAt({area.y, count});
    for (int i = 0; i < count; ++i) {
        const Point at = random.in(area);
        canvas.fill(patchShape(at, random.range(40, 170)), colour);
    }
}

void drawGrit(Canvas& canvas, Rect area, int count, Colour colour) {
    Random random = randomAt({area.y, count});
    for (int i = 0; i < count; ++i) {
        const Point at = random.in(area);
        // The fifth power makes pebbles common and big stones rare: 0.5 gives a width of 3.4, and
        // 1 would give 16.
        const double width = 3 + 13 * std::pow(random.next(), 5);
        canvas.fill(ellipse(at + Point{1.5, 1}, width * 0.65, width * 0.2), kGloom.alpha(0.45));
        canvas.fill(stoneShape(at, width), colour.darker(0.22));
        // The same foot and width are passed again so that this face matches the dark stone under
        // it. Shrinking towards a point up and to the left leaves a dark rim at the right and
        // below.
        canvas.fill(stoneShape(at, width).scaled(0.72, at - Point{0.5, 0.8} * width), colour);
    }
}

void drawGroundCracks(Canvas& canvas, Rect area, int count) {
    Random random = randomAt({area.y, count});
    for (int i = 0; i < count; ++i) {
        canvas.with({.at = random.in(area), .stretch = {1, 0.42}}, [&] {
            // With a spread of 30 the three arms still stay at least 20 degrees apart. The stretch
            // above flattens them onto the ground.
            for (const double heading : {0, 150, 230}) {
                const double length = random.range(30, 90);
                drawCrack(canvas, {}, polar(length, heading + random.spread(30)));
            }
        });
    }
}

void drawTufts(Canvas& canvas, Rect area, int count, double height, Colour colour) {
    Random random = randomAt({area.y, count});
    for (int i = 0; i < count; ++i) {
        const Point foot = random.in(area);
        const Path tuft = tuftShape(foot, height * random.range(0.55, 1));
        canvas.fill(tuft, vertical(tuft.bounds(), colour.mix(kSheen, random.range(0, 0.25)), colour.darker(0.35)));
    }
}

void drawPuddle(Canvas& canvas, Point centre, double width, Colour water) {
    const Path pool = patchShape(centre, width) + patchShape(centre + Point{0.45, 0.06} * width, width * 0.45);
    // Painted from the outside in: a damp rim, a dark copy 2 rows higher that stays visible as the
    // far bank, then the water over both.
    canvas.stroke(pool, 7, kGloom.alpha(0.22));
    canvas.fill(pool.moved({0, -2}), kLine.alpha(0.7));
    canvas.fill(pool, vertical(pool.bounds(), water.darker(0.25), water));
    for (const Point glint : {Point{-0.14, -0.015}, Point{0.08, 0.03}}) {
        canvas.fill(ellipse(centre + glint * width, width * 0.14, 1), water.mix(kSheen, 0.6));
    }
}

}  // namespace art::scenery
