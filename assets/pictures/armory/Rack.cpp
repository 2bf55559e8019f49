// The armory's gun rack: six lit niches, the guns that hang in them, and what marks the chosen one.

#include "armory/Armory.h"
#include "guns/Guns.h"

namespace art::armory {
namespace {

using namespace kit;
using guns::Gun;

constexpr Size kCell{131, 126};
constexpr double kNicheInset = 4;
constexpr double kNicheRadius = 16;
constexpr double kNameHeight = 28;

struct Niche {
    Point corner;
    Colour colour;
};

constexpr Niche kNiches[] = {{{19, 282}, 0x3f78c8}, {{161, 282}, 0xd0702e}, {{302, 282}, 0x4f9c3a},
                             {{19, 418}, 0x2a9db0}, {{161, 418}, 0xb04f9e}, {{302, 418}, 0xc8484e}};

constexpr Size kShowcase{420, 176};

struct Exhibit {
    Gun gun;
    const char* name;
    const char* cell;
    /// The large picture shown while it is locked, if it ever is.
    const char* showcase = nullptr;
};

constexpr Exhibit kExhibits[] = {
    {Gun::kHandGun, "HANDGUN", "gun_menu_handgun.png"},
    {Gun::kShotGun, "SHOTGUN", "gun_menu_rifle.png", "g_shot.png"},
    {Gun::kAK47, "AK47", "gun_menu_ak47.png", "g_ak47.png"},
    {Gun::kIceGun, "ICE GUN", "gun_menu_icegun.png", "g_icegungun.png"},
    {Gun::kLaser, "LASER", "gun_menu_laser.png", "g_laser.png"},
    {Gun::kBat, "STICK", "gun_menu_stick.png"},
    {Gun::kRevolver, "REVOLVER", "gun_menu_handgun1.png"},
    {Gun::kCannon, "CANNON", "gun_menu_pao.png", "g_shot2.png"},
    {Gun::kMachineGun, "MACHINE GUN", "gun_menu_jiqiang.png", "g_ak472.png"},
    {Gun::kFlameGun, "FLAME GUN", "gun_menu_penhuoqiang.png", "g_firegun.png"},
    {Gun::kWrench, "WRENCH", "gun_menu_stick1.png"},
};

// The niches belong to the rack: the level-up burst shines between them and the guns, and a locked gun, which the game
// darkens, stands out against the light.
void drawNiche(Canvas& c, const Niche& niche) {
    const Rect area = Rect{niche.corner.x, niche.corner.y, kCell.width, kCell.height}.inset(kNicheInset);
    const Path shape = box(area, kNicheRadius);
    c.flat(shape, radial(area.at(0.5, 0.3), area.width * 0.72, niche.colour.mix(0xfff6dc, 0.72), niche.colour), 2.5);
    c.clip(shape, [&] {
        for (double y = area.y + 13; y < area.bottom(); y += 17) {
            for (double x = area.x + 10.5; x < area.right(); x += 17) c.fill(circle({x, y}, 1.7), kInk.alpha(0.2));
        }
        for (const double width : {16, 8}) c.stroke(shape.moved({1, 3}), width, kInk.alpha(0.16));
        const Rect shelf{area.x, area.bottom() - kNameHeight, area.width, kNameHeight};
        c.flat(box(shelf), vertical(shelf, kBone, kBone.darker(0.16)), 2);
        c.fill(box({shelf.x, shelf.y, shelf.width, 2}), kWhite);
    });
}

void drawNotice(Canvas& c) {
    constexpr Rect kNote{150, 565, 244, 54};
    c.with({.rotate = -1.5, .pivot = kNote.centre()}, [&] {
        c.cel(box(kNote, 3), kPaper, {.ink = 2.5, .shade = 3, .light = 0, .shadeColour = kPaper.darker(0.12)});
        c.textIn("Tap a gun to take it\ninto your *next battle*.", kNote.inset(8, 2), print(20));
        for (const double side : {0, 1}) rivet(c, kNote.inset(10).at(side, 0), 4, kRed);
    });
}

// The round corner leaves the bullets' price in sight, which lies beneath this picture.
void drawRack(Canvas& c) {
    drawNotice(c);
    panel(c, {4, 260, 438, 294}, {.radius = 28, .rim = 5, .rivets = false});
    c.clip(box({30, 272, 386, 8}, 4), [&] { hazardStripes(c, {30, 272, 386, 8}); });
    for (const Niche& niche : kNiches) drawNiche(c, niche);
}

void drawCell(Canvas& c, const Exhibit& exhibit) {
    const bool isSmall = exhibit.gun == Gun::kHandGun || exhibit.gun == Gun::kRevolver;
    const Rect room = isSmall ? Rect{18, 14, 95, 76} : Rect{7, 7, 117, 87};
    c.group({.shadow = {2, 4}, .shadowBlur = 2}, [&] { guns::drawIn(c, exhibit.gun, room, isSmall ? -12 : -30); });
    // Dark on a pale shelf, so that the name can be read when the gun is locked too.
    fitted(c, exhibit.name, {11, 95, 109, 25}, {.size = 19, .colour = kInk, .ink = 0});
}

void drawShowcase(Canvas& c, const Exhibit& exhibit) {
    c.group({.shadow = {3, 6}}, [&] { guns::drawIn(c, exhibit.gun, {50, 26, 320, 116}, -4); });
    c.text(exhibit.name, {210, 156}, heading(26));
}

/// The frame of the right-hand column also points at the details beside it.
void drawSelection(Canvas& c, bool points) {
    const Rect rim{7, 9, 125, 120};
    Path shape = box(rim.inset(-3), kNicheRadius + 4) - box(rim.inset(3), kNicheRadius - 2);
    if (points) shape += polygon({{rim.right(), 42}, {rim.right() + 17, 56}, {rim.right(), 70}}, 2);
    c.clip(box(rim, kNicheRadius), [&] {
        for (const double width : {20, 13}) c.stroke(box(rim, kNicheRadius), width, kGold.alpha(0.16));
    });
    c.flat(shape, vertical(rim, kGold.lighter(0.6), kOrange), 2.5);
    c.stroke(box(rim.inset(-1), kNicheRadius + 2), 1.5, vertical(rim, kWhite, kWhite.alpha(0.1)));
}

void drawGlint(Canvas& c) {
    c.glow(c.bounds().centre(), 18, kWhite.alpha(0.6));
    sparkle(c, c.bounds().centre(), 19);
}

void drawBurst(Canvas& c) {
    const Point middle = c.bounds().centre();
    rays(c, middle, 118, kGold.lighter(0.3), 12);
    c.glow(middle, 84, 0xfffbd0);
    for (int i = 0; i < 8; ++i) star(c, middle + polar(i % 2 == 0 ? 92 : 70, 45 * i), i % 2 == 0 ? 16 : 10);
}

void addRack(Catalogue& catalogue) {
    addPlaced(catalogue, kCommonAtlas, "gun_menu_part3.png", {0, 256, 446, 370}, drawRack);
    for (const Exhibit& exhibit : kExhibits) {
        catalogue.frame(kCommonAtlas, exhibit.cell, kCell, [exhibit](Canvas& c) { drawCell(c, exhibit); });
        if (!exhibit.showcase) continue;
        catalogue.frame(kCommonAtlas, exhibit.showcase, kShowcase, [exhibit](Canvas& c) { drawShowcase(c, exhibit); });
    }
    for (int i = 0; i < 3; ++i) {
        catalogue.frame(kCommonAtlas, numbered("kuang", i), {156, 138}, [i](Canvas& c) { drawSelection(c, i > 0); });
    }
    catalogue.frame(kCommonAtlas, "star.png", {44, 44}, drawGlint);
    catalogue.frame(kCommonAtlas, "gunlevelupstar.png", {240, 240}, drawBurst);
}

const Subject kRack("armory-rack", addRack);

}  // namespace
}  // namespace art::armory
