// What lies under the actors: their shadows, and the level-up glow that takes the place of the hero's.

#include "builder/Catalogue.h"

namespace art {
namespace {

constexpr const char* kAtlas = "fight_hero_common";

constexpr Colour kShadow = 0x0c0618;
constexpr Colour kGold = 0xffd23f;
constexpr Colour kPale = 0xfffbe0;

constexpr int kGlowFrames = 5;
constexpr Size kGlow{260, 420};
// The game lifts the glow's centre this far above the ground.
constexpr double kGlowLift = 75;

/// Draws on the ground: the circle of radius 100 about the origin becomes the ellipse that fills the picture.
void onGround(Canvas& canvas, const Block& block) {
    const Rect area = canvas.bounds();
    canvas.with({.at = area.centre(), .stretch = {area.width / 200, area.height / 200}}, block);
}

void drawShadow(Canvas& canvas) {
    onGround(canvas, [&] {
        canvas.paint(radial({}, 100, {{0, kShadow.alpha(0.58)}, {0.72, kShadow.alpha(0.46)}, {1, kShadow.alpha(0)}}));
    });
}

/// Warns where the leaping boss will come down.
void drawLandingMark(Canvas& canvas) {
    constexpr Colour kDanger = 0xff3b30;
    onGround(canvas, [&] {
        canvas.paint(radial(
            {}, 100, {{0, kShadow}, {0.5, kShadow.alpha(0.85)}, {0.86, kDanger.alpha(0.7)}, {1, kDanger.alpha(0)}}));
        canvas.stroke(circle({}, 86), 6, kDanger.lighter(0.15));
        for (int angle = 0; angle < 360; angle += 45) {
            canvas.fill(polygon({polar(84, angle - 8), polar(54, angle), polar(84, angle + 8)}), kDanger);
        }
    });
}

void drawLightColumn(Canvas& canvas, double halfWidth, double height) {
    canvas.group({.blur = 4}, [&] {
        for (const auto& [share, colour] : {std::pair{1.0, kGold.alpha(0.6)}, {0.72, kGold}, {0.42, kPale}}) {
            const double half = halfWidth * share;
            canvas.fill(box({-half, -height, 2 * half, height}) + ellipse({}, half, half * 0.22),
                        linear({}, {0, -height}, {{0, colour}, {0.5, colour.alpha(0.5)}, {1, colour.alpha(0)}}));
        }
    });
}

void drawRisingSparks(Canvas& canvas, double progress) {
    Random random(8);
    for (int i = 0; i < 14; ++i) {
        const Point at{(i % 2 == 0 ? 1 : -1) * random.range(46, 108), -random.range(10, 120) - 145 * progress};
        const double size = random.range(7, 14);
        canvas.fill(capsule(at, at + Point{0, 3.5 * size}, 1.6, 0.2), kGold.alpha(0.7));
        canvas.glow(at, size * 1.3, kGold.alpha(0.7));
        canvas.fill(twinkleShape(at, size), kPale);
    }
}

void drawLevelUp(Canvas& canvas, int frame) {
    const double progress = frame / (kGlowFrames - 1.0);
    const double swell = std::sin(lerp(0.6, 2.7, progress));
    canvas.at(canvas.bounds().centre() + Point{0, kGlowLift}, [&] {
        canvas.with({.stretch = {1, 0.24}}, [&] { canvas.glow({}, 128, kGold.alpha(swell)); });
        canvas.group({.opacity = 0.45 + 0.55 * swell}, [&] {
            drawLightColumn(canvas, 92 * swell, std::min(280.0, 170 + 260 * progress));
            const double ripple = lerp(64, 120, progress);
            canvas.stroke(ellipse({}, ripple, ripple * 0.2), lerp(7, 3, progress), kPale);
            canvas.stroke(ellipse({0, -30 - 190 * progress}, 86, 16), 4, kPale.alpha(0.85));
        });
        drawRisingSparks(canvas, progress);
    });
}

void addGroundMarks(Catalogue& catalogue) {
    catalogue.frame(kAtlas, "shadow.png", {260, 60}, drawShadow);
    // Its ring is as wide as the ground that the landing hurts.
    catalogue.frame(kAtlas, "boss2shadow.png", {440, 84}, drawLandingMark);
    for (int frame = 0; frame < kGlowFrames; ++frame) {
        catalogue.frame(kAtlas, numbered("levelup0", frame), kGlow,
                        [frame](Canvas& canvas) { drawLevelUp(canvas, frame); });
    }
}

const Subject kGroundMarks("ground-marks", addGroundMarks);

}  // namespace
}  // namespace art
