/*
 * Paints what hangs or stands behind the buildings: sky, stars, moon, clouds, smoke, bats, hills
 * and a skyline, all in panorama coordinates. Nothing is kept between calls. Scatter comes from a
 * generator seeded by a constant, a position or the skyline's own seed, so a thing drawn again for
 * another tile or lap comes out the same. Adding or removing a random draw changes everything
 * drawn later from that generator.
 */
#include "scenery/Sky.h"

#include <utility>

namespace art::scenery {
namespace {

// In fractions of the moon's radius.
constexpr Joint kCraters[] = {{-0.38, -0.3, 0.2}, {0.3, -0.5, 0.11},   {0.42, 0.14, 0.24}, {-0.16, 0.46, 0.15},
                              {-0.66, 0.2, 0.09}, {0.02, -0.06, 0.07}, {0.28, 0.66, 0.08}, {-0.1, -0.72, 0.07}};

// Adds a roof to the plain block and returns both as one path, so that a single fill covers them.
// The parts overlap the block slightly, which avoids a seam. Draws above 4 get the flat roof.
Path towerShape(Rect tower, Random& random) {
    const double step = random.range(8, 18);
    const Point top = tower.at(0.5, 0);
    const Path block = box(tower);
    switch (random.integer(0, 6)) {
        case 0:  // Set back, with a spire.
            // The negative inset makes each box narrower but taller. A tower 100 wide gets one 60
            // wide and a step higher, then one 28 wide and two steps higher.
            return block + box(tower.inset(tower.width * 0.2, -step)) +
                   box(tower.inset(tower.width * 0.36, -2 * step)) + capsule(top, top - Point{0, 4 * step}, 2.4, 0.5);
        case 1: return block + polygon({tower.at(0, 0.01), top - Point{0, 2 * step}, tower.at(1, 0.01)});
        case 2:  // Bitten off.
            return block + polygon({tower.at(0, 0.01), tower.at(0, -0.14), tower.at(0.25, -0.12), tower.at(0.35, -0.04),
                                    tower.at(0.55, -0.08), tower.at(0.8, 0.01)});
        case 3: return block + Path("M-8 1V-6H-10V-18L0-25L10-18V-6H8V1H6V-6H-6V1Z").moved(top);
        case 4: return block + box({top.x - 2, top.y - 2 * step, 1.5, 3 * step}) + box({top.x, top.y - 7, 12, 8});
        default: return block + box({tower.x - 2, tower.y, tower.width + 4, 4}) + box({tower.x + 5, top.y - 6, 14, 8});
    }
}

void drawTowerWindows(Canvas& canvas, Rect tower, Colour colour, Random& random) {
    const double pitch = tower.width / random.integer(4, 6);
    for (double y = tower.y + 12; y < kWallFoot; y += 13) {
        // With a width of 60 and a pitch of 12, panes start at 6.6, 18.6, 30.6 and 42.6. The bound
        // keeps the last one clear of the tower's right edge.
        for (double x = tower.x + pitch * 0.55; x < tower.right() - pitch * 0.9; x += pitch) {
            // Unlit panes take their opacity from the lit colour, so a fainter colour fades both
            // kinds.
            const Colour pane = random.chance(0.13) ? colour : Colour(0x140f38, 0.13 * colour.a);
            canvas.fill(box({x, y, pitch * 0.46, 6.5}), pane);
        }
    }
}

}  // namespace

void drawSky(Canvas& canvas, std::vector<Stop> stops) {
    // The stops spread over rows 64 to 468, so a stop at 0.5 lies on row 266.
    canvas.fill(box(band(0, kTileHeight)), linear({0, kScreenTop}, {0, kWallFoot}, std::move(stops)));
}

// `lowestRow` must be below row 40, that is, a larger number. A higher count keeps the earlier
// stars where they are and adds new ones.
void drawStars(Canvas& canvas, int count, double lowestRow) {
    Random random(21);
    for (int i = 0; i < count; ++i) {
        const Point at = random.in(band(40, lowestRow));
        // Stars fade over the last 110 rows: one 55 rows above `lowestRow` has at most half its
        // light.
        const Colour light = Colour(0xfff6e0, std::min(1.0, (lowestRow - at.y) / 110) * random.range(0.4, 1));
        canvas.fill(i % 12 == 0 ? twinkleShape(at, 5.5) : circle(at, random.range(0.6, 1.4)), light);
    }
}

void drawMoon(Canvas& canvas, Point centre, double radius, Colour face, Colour halo) {
    canvas.glow(centre, radius * 4.4, halo.alpha(0.5));
    // The discs lie on top of one another, so the halo grows denser in three steps towards the
    // moon.
    for (const double ring : {1.75, 1.42, 1.17}) canvas.fill(circle(centre, radius * ring), halo.alpha(0.09));
    canvas.glow(centre, radius * 1.9, face.alpha(0.6));
    const Colour sea = face.mix(halo, 0.55).darker(0.07);
    // Inside this scale the radius is 1, which is why the craters can be given as fractions.
    canvas.with({.at = centre, .scale = radius}, [&] {
        canvas.fill(circle({}, 1), radial({-0.3, -0.35}, 1.5, {{0.3, face}, {0.7, face.mix(sea, 0.4)}, {1, sea}}));
        for (const auto& [at, size] : kCraters) {
            // The pale ellipse is a little wider and lower than the dark one, so a bright rim is
            // left at the crater's lower right.
            canvas.fill(ellipse(at + Point{0.012, 0.02}, size * 1.08, size), face.lighter(0.6));
            canvas.fill(ellipse(at, size, size * 0.92),
                        linear(at - Point{size, size}, at + Point{size, size}, sea, face.mix(sea, 0.4)));
        }
    });
}

void drawCloud(Canvas& canvas, Rect area, Colour body, Colour lit) {
    Random random = randomAt(area.centre());
    Path bank = ellipse(area.at(0.5, 0.9), area.width * 0.56, area.height * 0.1);
    std::vector<Path> billows;
    for (double across = 0.08; across < 0.94; across += random.range(0.04, 0.09)) {
        // The sine is 0 at the ends and 1 in the middle, so the cloud is high at its centre. Radii
        // lie between 0.1 and 0.52 of the area's height.
        const double swell = std::pow(std::sin(across * kPi), 1.6) * random.range(0.55, 1);
        const double radius = area.height * (0.1 + 0.42 * swell);
        billows.push_back(
            ellipse({area.at(across, 0).x, area.bottom() - radius - random.range(0, 5)}, radius * 1.6, radius));
        bank += billows.back();
    }
    for (int i = 0; i < 3; ++i) {
        bank += ellipse(area.at(0.25 + 0.25 * i, random.range(0.95, 1.12)), area.width * 0.24, area.height * 0.06);
    }
    canvas.fill(bank, lit);
    canvas.clip(bank, [&] {
        // Moving the body up and left leaves the `lit` colour showing along the lower right edge.
        canvas.fill(bank.moved({-3, -4}), vertical(area, body, body.mix(lit, 0.5)));
        // Every second billow is used again, lower down, to give the inside some relief.
        for (std::size_t i = 1; i < billows.size(); i += 2) {
            const Path billow = billows[i].moved({8, area.height * 0.3});
            canvas.fill(billow, vertical(billow.bounds(), body.mix(lit, 0.42).alpha(0.6), lit.alpha(0)));
        }
    });
}

// The seed depends on the two rows alone, so two calls with the same rows lay their wisps in the
// same places, whatever the colour.
void drawWisps(Canvas& canvas, double top, double bottom, Colour colour) {
    Random random = randomAt({top, bottom});
    for (int i = 0; i < 34; ++i) {
        const Point at = random.in(band(top, bottom));
        // Values in braces are evaluated from left to right, which fixes the order of the random
        // draws; function arguments have no such order.
        const Point reach{random.range(60, 190), random.range(-7, 1)};
        canvas.brush({at - reach, at - Point{0, 3}, at + reach}, random.range(3, 13), colour);
    }
}

void drawPlume(Canvas& canvas, Point mouth, double height, Colour body, Colour lit) {
    Random random = randomAt(mouth);
    Path smoke;
    for (double t = 0; t < 1; t += 0.035) {
        const double radius = lerp(6, height * 0.2, t) * random.range(0.7, 1.15);
        // The drift grows with the square of the height: about 0.24 of `height` halfway up and
        // almost 0.95 at the top, so the smoke bends over.
        smoke += circle(mouth + Point{t * t * height * 0.95 + random.spread(radius * 0.6), -t * height}, radius);
    }
    const auto thinning = [&](Colour colour) {
        return linear(mouth, mouth + Point{height * 0.5, -height * 1.3},
                      {{0, colour}, {0.5, colour.alpha(0.8)}, {1, colour.alpha(0)}});
    };
    canvas.fill(smoke, thinning(lit));
    canvas.clip(smoke, [&] { canvas.fill(smoke.moved({-5, -5}), thinning(body)); });
}

void drawBats(Canvas& canvas, Point centre, int count, Colour colour) {
    const Path half = "M0-2L2-6L3-2Q9-10 20-7Q15-4 15 1Q11-2 8 3Q4 1 0 7Z";
    Random random = randomAt(centre);
    const int middle = count / 2;
    for (int i = 0; i < count; ++i) {
        // Bats are 34 apart around the centre before the jitter. Five of them start at -68, -34,
        // 0, 34 and 68; an even count has one more on the left.
        const Transform flight{.at = centre + Point{(i - middle) * 34 + random.spread(10), random.spread(34)},
                               .rotate = random.spread(25),
                               .scale = random.range(0.4, 0.9)};
        canvas.fill((half + half.mirrored()).transformed(flight), colour);
    }
}

double Ridge::crestAt(double x) const {
    const double turn = 2 * kPi * x / kPanorama;
    // Whole numbers of waves fit into the panorama, so the crest has the same height at 0 and at
    // 2048 and the ends join. The weights add up to 1, which keeps it within `swing` of `row`.
    return row + swing * (0.6 * std::sin(3 * turn + phase) + 0.3 * std::sin(5 * turn + 2 * phase) +
                          0.1 * std::sin(13 * turn));
}

Path Ridge::shape() const {
    // The outline goes along the bottom from right to left and then back over the crest, so it
    // closes down the right side.
    std::vector<Point> outline{{kPanorama, kTileHeight}, {0, kTileHeight}};
    for (int x = 0; x <= kPanorama; x += 8) outline.emplace_back(x, crestAt(x));
    return polygon(outline);
}

Paint hazy(double top, Colour colour, Colour haze) { return linear({0, top}, {0, kWallFoot}, colour, haze); }

void drawSkyline(Canvas& canvas, const Skyline& skyline) {
    Random random(skyline.seed);
    const Paint paint = hazy(skyline.highest + 30, skyline.colour, skyline.haze);
    // This band fills the gaps between the towers below the lowest roofs.
    canvas.fill(box(band(skyline.lowest + 20, kTileHeight)), paint);
    // `skyline.width` must be positive, or `x` never advances and the loop doesn't end. The last
    // tower may stand out past the panorama's end.
    for (double x = 0; x < kPanorama;) {
        // The power favours low roofs: a draw of 0.5 goes only 0.35 of the way to `highest`.
        const double roof = lerp(skyline.lowest, skyline.highest, std::pow(random.next(), 1.5));
        const Rect tower{x, roof, skyline.width * random.range(0.7, 1.3), kWallFoot + 20 - roof};
        canvas.with({.rotate = random.spread(2.2), .pivot = tower.at(0.5, 1)}, [&] {
            const Path shape = towerShape(tower, random);
            // The pale copy, slightly up and to the left, leaves a light edge on the tower.
            canvas.fill(shape.moved({-1.5, -1}), skyline.haze.lighter(0.15).alpha(0.7));
            canvas.fill(shape, paint);
            drawTowerWindows(canvas, tower, skyline.windows, random);
        });
        x += tower.width * random.range(0.85, 1.3);
    }
}

}  // namespace art::scenery
