// The picture that shows while the game loads: the heroes' last stand.

#include "bosses/Portraits.h"
#include "builder/Catalogue.h"
#include "cover/Logo.h"
#include "heroes/Portraits.h"
#include "scenery/Fixtures.h"
#include "scenery/Sky.h"
#include "walkers/Portraits.h"

namespace art::cover {
namespace {

// Laid out at the design size and drawn larger, for the screens that have the pixels.
constexpr Rect kScreen{0, 0, 960, 640};
// Takes 960 x 640 to 1440 x 960. Both the canvas size in addCover and the scale in drawCover use
// it, and they must agree for the scene to fill the picture.
constexpr double kDetail = 1.5;

// The rays and the disc share this centre.
constexpr Point kMoon{700, 270};
constexpr Colour kHaze = 0xf0788c;
constexpr Colour kDusk = 0x2c1c54;
constexpr Colour kBacklight = 0xffe0b0;

/// Draws a figure with the moon behind it: its edges shine, and it fades into the dusk by `distance`.
void backlit(Canvas& canvas, const Transform& where, double distance, const Block& figure) {
    // The rim light weakens as the tint grows: at distance 0 it has alpha 0.9, at the horde's 0.86
    // only 0.04. A distance above 0.9 would make it negative.
    canvas.group({.tint = kDusk.alpha(distance), .ink = 1.6, .inkColour = kBacklight.alpha(0.9 - distance)},
                 [&] { canvas.with(where, figure); });
}

void drawBackdrop(Canvas& canvas) {
    canvas.paint(
        linear({}, {0, 500}, {{0, 0x1c1650}, {0.35, 0x54308c}, {0.62, 0xc04c8c}, {0.82, 0xff8870}, {1, 0xffc880}}));
    canvas.at({0, -40}, [&] { scenery::drawStars(canvas, 300, 300); });
    // Eighteen wedges, each 9 degrees wide with 11 degrees between. They reach 900, past the 800
    // at which the gradient has faded out, so their outer ends do not show.
    for (int angle = 0; angle < 360; angle += 20) {
        canvas.fill(polygon({kMoon, kMoon + polar(900, angle), kMoon + polar(900, angle + 9)}),
                    radial(kMoon, 800, kBacklight.alpha(0.2), kBacklight.alpha(0)));
    }
    // Drawn after the rays, so that the disc covers the point where they meet.
    scenery::drawMoon(canvas, kMoon, 205, 0xfff3d0, 0xffa0a8);
    for (const Rect bank : {Rect{-60, 236, 380, 54}, {760, 40, 300, 48}, {240, 300, 300, 36}}) {
        scenery::drawCloud(canvas, bank, 0x64348c, 0xff9c9c);
    }
    scenery::drawBats(canvas, {880, 120}, 3, kDusk);
    canvas.at({0, 70}, [&] {
        scenery::drawSkyline(canvas, {3, 250, 350, 42, 0x9c4c90, 0xffa888, Colour(0xffe0b0, 0.5)});
        scenery::drawSkyline(canvas, {8, 310, 400, 60, 0x583480, 0xc06488, 0xffd890});
    });
}

void drawHaze(Canvas& canvas, double top, double bottom, Colour colour) {
    // Covers whatever has been drawn so far, clear at the top and thickening downwards, so where
    // it is called decides which figures sink into it.
    canvas.paint(linear({0, top}, {0, bottom}, colour.alpha(0), colour));
}

void drawHorde(Canvas& canvas) {
    backlit(canvas, {.at = {752, 580}, .scale = 1.3}, 0.14, [&] { bosses::drawFigure(canvas, bosses::kBrute, true); });
    drawHaze(canvas, 430, 590, kHaze.alpha(0.8));
    for (int i = 0; i < 13; ++i) {
        // Thirteen figures stand from x = 10 to 946, stepping through three heights so that the
        // row looks uneven. The first four are mirrored, and the types repeat once i passes the
        // number of them.
        backlit(canvas, {.at = {10 + 78 * i, 560 + i % 3 * 7}, .scale = 0.56, .flipX = i < 4}, 0.86,
                [&] { walkers::drawFigure(canvas, i % walkers::kTypeCount, false, i % 7); });
    }
    drawHaze(canvas, 520, 600, 0x4c2c70);
}

void drawAttackers(Canvas& canvas) {
    struct Attacker {
        walkers::Type type;
        Transform where;
    };
    // Listed from the highest feet to the lowest, 612 to 636, so that the nearer ones are painted
    // over those further back. The numbers after the point are the rotation and the scale.
    constexpr Attacker kAttackers[] = {{walkers::kGranny, {{778, 612}, -4, 1.05}},
                                       {walkers::kClerk, {{652, 620}, -7, 1.1}},
                                       {walkers::kPunk, {{910, 636}, -8, 1.25}}};
    for (const Attacker& attacker : kAttackers) {
        // The type is passed a second time as the last argument, so the three do not all get the
        // same number there.
        backlit(canvas, attacker.where, 0.04,
                [&] { walkers::drawFigure(canvas, attacker.type, false, attacker.type); });
    }
}

void drawRubble(Canvas& canvas) {
    constexpr Colour kRubble = 0x4c4070;
    canvas.cel("M-20 660V590Q80 560 220 566Q400 560 470 596Q560 616 980 600V660Z", kRubble.darker(0.3));
    // The seed is fixed so that the stones fall the same way in each build; one more call to
    // random in the loop would shift all that follow.
    Random random(5);
    for (int i = 0; i < 64; ++i) {
        // Steps of 157 wrapped at 980 scatter the stones across the width: 0, 157, and so on to
        // 942, then 119. Each foot is half a unit lower than the last, so later stones overlap
        // earlier ones, and they darken from 0.15 to about 0.59 on the way down.
        const Point foot{i * 157 % 980 + random.spread(20), 622 + i * 0.5};
        canvas.cel(scenery::stoneShape(foot, random.range(26, 62)), kRubble.darker(0.15 + i * 0.007), {.ink = 2.4});
    }
}

void drawMuzzleFlash(Canvas& canvas, const Transform& where) {
    // The path starts at the origin and its longest tip points right to x = 76, so the transform's
    // position is where the flash leaves the muzzle.
    const Path flash = "M0 0L12-9L8-27L24-13L44-24L38-8L76 0L38 8L46 25L24 13L9 26L12 9Z";
    canvas.with(where, [&] {
        canvas.glow({26, 0}, 100, Colour(0xffc050, 0.7));
        canvas.flat(flash, 0xffc62e, 1.6, 0xf06a1c);
        canvas.fill(flash.scaled(0.62, {8, 0}), 0xfffbe0);
    });
}

void drawHeroes(Canvas& canvas) {
    // Both shadows go down before either figure, so that neither falls across the other hero.
    for (const Point feet : {Point{152, 584}, Point{330, 590}}) canvas.fill(ellipse(feet, 80, 11), kInk.alpha(0.6));
    backlit(canvas, {.at = {150, 585}, .rotate = 2, .scale = 1.62, .flipX = true}, 0,
            [&] { heroes::drawFigure(canvas, heroes::kVuzoda, 2); });
    backlit(canvas, {.at = {326, 592}, .rotate = -3, .scale = 1.66}, 0,
            [&] { heroes::drawFigure(canvas, heroes::kMan, 2, heroes::Mood::kRaging); });
    // Placed on the canvas by hand and not tied to a figure; it only repeats the second hero's
    // tilt of -3 degrees. Moving or scaling that hero means moving this too.
    drawMuzzleFlash(canvas, {.at = {496, 476}, .rotate = -3, .scale = 0.95});
}

void drawEmbers(Canvas& canvas) {
    Random random(2);
    for (int i = 0; i < 40; ++i) {
        // Keeps the embers between y = 260 and 600, across the full width.
        const Point at = random.in({0, 260, kScreen.width, 340});
        canvas.glow(at, 7, Colour(0xffa040, 0.6));
        canvas.fill(ellipse(at, random.range(1.4, 3), 1.1, -50), 0xffe8a0);
    }
}

// The game shows its three dots just right of the word, from x = 838.
void drawLoadingWord(Canvas& canvas) { canvas.text("LOADING", {830, 592}, {.size = 28, .align = Align::kRight}); }

void drawCover(Canvas& canvas) {
    // Everything inside uses the 960 x 640 layout, painted from back to front. The dark haze comes
    // after the horde and the attackers and before the heroes, so it swallows the feet of the
    // first two and leaves the heroes clear.
    canvas.with({.scale = kDetail}, [&] {
        drawBackdrop(canvas);
        drawHorde(canvas);
        drawAttackers(canvas);
        drawHaze(canvas, 535, 610, kInk.alpha(0.8));
        drawRubble(canvas);
        drawHeroes(canvas);
        drawEmbers(canvas);
        // Darkens the corners. It is clear out to 0.62 * 620 = 384 from the centre and reaches
        // about 0.45 in the corners, which lie 577 away. The logo and the word come later so that
        // they keep their full brightness.
        canvas.paint(radial(kScreen.centre(), 620, {{0.62, kInk.alpha(0)}, {1, kInk.alpha(0.55)}}));
        canvas.with({.at = {306, 150}, .rotate = -4, .scale = 0.8}, [&] { drawLogo(canvas); });
        drawLoadingWord(canvas);
    });
}

void addCover(Catalogue& catalogue) {
    // The ending makes writeImage choose JPEG, which suits a cover that is painted edge to edge
    // and needs no alpha.
    catalogue.file("loading.jpg",
                   {static_cast<int>(kScreen.width * kDetail), static_cast<int>(kScreen.height * kDetail)}, drawCover);
}

// Constructing this enrols the cover; nothing else needs to refer to it.
const Subject kCover("cover", addCover);

}  // namespace
}  // namespace art::cover
