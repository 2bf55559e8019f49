// What a dead walker leaves behind, and the labels that rise when it is picked up.

#include <array>
#include <utility>

#include "builder/Catalogue.h"
#include "guns/Guns.h"
#include "props/Supplies.h"

namespace art::supplies {
namespace {

constexpr const char* kAtlas = "fight_hero_common";
// The blood bag and the bomb are also buttons of the status display.
constexpr const char* kButtonAtlas = "fight_stateheromode_ctrlbutton";

constexpr Size kItem{kSupplySize, kSupplySize};
constexpr Colour kGold = 0xffc933;
constexpr TextStyle kAmount{.size = 30, .colour = 0xfffbd0, .bottom = 0xffc22e, .ink = 3};

// One entry yields two pictures, `stem`.png for the item and the same name with "plus" for its
// label, and `kind` picks the drawing for both.
struct AmmoDrop {
    const char* stem;
    Ammo kind;
};

constexpr AmmoDrop kAmmoDrops[] = {
    {"bullethandgun", Ammo::kHandGun}, {"bulletshotgun", Ammo::kShotGun}, {"bullethandgunak47", Ammo::kRifle},
    {"bulletice", Ammo::kIce},         {"bulletlaser", Ammo::kCannon},    {"bulletfire", Ammo::kFlame},
};

constexpr std::pair<const char*, guns::Gun> kTrials[] = {
    {"gun_try_ak47.png", guns::Gun::kAK47},
    {"gun_try_icegun.png", guns::Gun::kIceGun},
    {"gun_try_laser.png", guns::Gun::kLaser},
};

/// A winged shield: nothing can hurt the hero.
void drawGodMode(Canvas& canvas) {
    const Path wing = "M18-12C28-26 42-28 54-30C54-20 50-14 44-11L50-10C48-2 43 2 37 3L41 6C36 14 26 14 18 10Z";
    // The wings go first, so that the shield, which reaches 26 to either side, covers their inner
    // ends at x = 18.
    for (const Path& side : {wing, wing.mirrored()}) canvas.cel(side, 0xf6faff, {.ink = 2.6, .shadeColour = 0xb4c6ee});
    const Path shield = "M0-32Q12-23 26-24C28 6 20 26 0 37C-20 26-28 6-26-24Q-12-23 0-32Z";
    canvas.cel(shield, kGold, {.shade = 4});
    // The same outline at 0.74 of its size leaves a gold rim round the blue.
    canvas.cel(shield.scaled(0.74, {0, 1}), 0x2f86ee, {.ink = 1.4, .shade = 7});
    canvas.flat(starShape({0, 1}, 5, 14, 6.5, 1), 0xfff6c4, 1.2, 0x1c4aa8);
}

/// A fireball: every hit counts double.
/// Stands behind every item, with its foot on the ground.
void drawItemGlow(Canvas& canvas) {
    const Point foot = canvas.bounds().at(0.5, 0.92);
    // In the frame of 140 by 140 the foot falls at (70, 128.8) and the heart at (70, 72.8), so the
    // longest ray, 68, still ends inside the sides.
    const Point heart = foot - Point{0, 56};
    constexpr Colour kLight = 0xfff0a0;
    canvas.glow(heart, 66, kLight.alpha(0.8));
    for (int angle = 0; angle < 360; angle += 30) {
        // Twelve rays alternate: those at multiples of 60 degrees are long, the six between them
        // short.
        const double reach = angle % 60 == 0 ? 68 : 54;
        // Each ray is a sliver 12 degrees wide, and its gradient is clear at `reach`, so the blunt
        // outer edge does not show.
        canvas.fill(polygon({heart, heart + polar(reach, angle - 6), heart + polar(reach, angle + 6)}),
                    radial(heart, reach, {{0.5, kWhite.alpha(0.9)}, {1, kLight.alpha(0)}}));
    }
    canvas.fill(ellipse(foot, 44, 9), kLight.alpha(0.4));
    canvas.stroke(ellipse(foot, 44, 9), 2.2, kLight.alpha(0.9));
    for (const auto& [x, y, reach] : {std::array{-50, -34, 7}, {52, -16, 6}, {38, -52, 8}}) {
        canvas.fill(twinkleShape(heart + Point{x, y}, reach), kWhite);
    }
}

void drawHealLabel(Canvas& canvas) {
    // The heart spans x from 6 to 42, which is why the left-aligned text starts at 46.
    canvas.cel(heartShape({24, 23}, 36), 0xf0304a);
    canvas.text("+25%", {46, 22}, kAmount.coloured(0xeaffd6, 0x62e043).aligned(Align::kLeft));
}

void drawTrial(Canvas& canvas, guns::Gun gun) {
    canvas.group({.ink = 2, .inkColour = 0xfff6c4, .glow = 7}, [&] {
        // The box leaves 10 units at the sides and the bottom of the frame of 176 by 108, and 26
        // at the top for the words, which are turned by the same -10.
        guns::drawIn(canvas, gun, {10, 26, 156, 72}, -10);
    });
    canvas.with({.at = {54, 20}, .rotate = -10}, [&] { canvas.text("TRY ME!", {}, kAmount.sized(22)); });
}

void addDrops(Catalogue& catalogue) {
    catalogue.frame(kButtonAtlas, "hpbag.png", kItem, centred(drawBloodBag));
    catalogue.frame(kButtonAtlas, "dropbomb.png", kItem, centred(drawBomb));
    // The wings reach 54 to either side before their outline, so this frame has to be wider than
    // `kItem`.
    catalogue.frame(kAtlas, "dropgodmode.png", {118, kSupplySize}, centred(drawGodMode));
    catalogue.frame(kAtlas, "droppower.png", kItem, centred(drawPowerUp));
    catalogue.frame(kAtlas, "bulletback.png", {140, 140}, drawItemGlow);
    catalogue.frame(kAtlas, "hpbagplus.png", {132, 48}, drawHealLabel);

    for (const auto& [stem, kind] : kAmmoDrops) {
        // The kind is copied into the drawing, which therefore holds no reference to the loop's
        // binding and may be run after the loop has ended.
        const Drawing item = [kind = kind](Canvas& canvas) { drawAmmunition(canvas, kind); };
        catalogue.frame(kAtlas, std::string(stem) + ".png", kItem, centred(item));
        // The amount is centred only 45 units to the right of this label, so the icon keeps to the left of its box.
        catalogue.frame(kAtlas, std::string(stem) + "plus.png", {88, 48}, [item](Canvas& canvas) {
            // At 0.56 the 84 units of an item shrink to about 47, which just fits the height of 48
            // and spans x from about 2.5 to 49.5.
            canvas.with({.at = {26, 24}, .scale = 0.56}, [&] { item(canvas); });
        });
    }
    for (const auto& [name, gun] : kTrials) {
        catalogue.frame(kAtlas, name, {176, 108}, [gun = gun](Canvas& canvas) { drawTrial(canvas, gun); });
    }
    // Six labels, from 10 to 60. An amount outside these steps has no picture from here.
    for (int amount = 10; amount <= 60; amount += 10) {
        catalogue.frame(kAtlas, numbered("plus", amount), {68, 40}, [amount](Canvas& canvas) {
            canvas.textIn('+' + std::to_string(amount), canvas.bounds(), kAmount);
        });
    }
}

// Nothing in this file calls `addDrops`; this object hands it over under the subject's name.
const Subject kDrops("drops", addDrops);

}  // namespace
}  // namespace art::supplies
