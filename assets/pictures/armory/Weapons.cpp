// The weapons on the armory's rack, the frame round the chosen one, and the locked ones on display.

#include <array>

#include "armory/Armory.h"
#include "guns/Guns.h"

namespace art::armory {
namespace {

using namespace kit;
using guns::Gun;

// Shared by the cells and the selection ring, which takes its size from here, so a change moves
// both. The selection's own frame of 139 by 137 is written out in addWeapons and has to be changed
// along with it.
constexpr Size kCell{131, 126};

struct Weapon {
    Gun gun;
    const char* name;
    Colour backdrop;
    const char* cell;
    const char* onDisplay = nullptr;  ///< For those that can be locked.
};

// HANDGUN and STICK each stand twice as names, so only the gun and the file names tell such rows
// apart. The count must match the rows: a shorter list would still compile and leave null names at
// the end.
constexpr std::array<Weapon, 11> kWeapons{{
    {Gun::kHandGun, "HANDGUN", 0x4f8fd6, "gun_menu_handgun.png"},
    {Gun::kShotGun, "SHOTGUN", 0xe0703a, "gun_menu_rifle.png", "g_shot.png"},
    {Gun::kAK47, "AK47", 0x6fae3c, "gun_menu_ak47.png", "g_ak47.png"},
    {Gun::kIceGun, "ICE GUN", 0x3a6fd8, "gun_menu_icegun.png", "g_icegungun.png"},
    {Gun::kLaser, "LASER", 0x9a55e0, "gun_menu_laser.png", "g_laser.png"},
    {Gun::kBat, "STICK", 0xc9484a, "gun_menu_stick.png"},
    {Gun::kRevolver, "HANDGUN", 0x4f8fd6, "gun_menu_handgun1.png"},
    {Gun::kCannon, "CANNON", 0xe0703a, "gun_menu_pao.png", "g_shot2.png"},
    {Gun::kMachineGun, "MACHINE GUN", 0x6fae3c, "gun_menu_jiqiang.png", "g_ak472.png"},
    {Gun::kFlameGun, "FLAME GUN", 0xd9a02b, "gun_menu_penhuoqiang.png", "g_firegun.png"},
    {Gun::kWrench, "STICK", 0xc9484a, "gun_menu_stick1.png"},
}};

void drawCell(Canvas& c, const Weapon& weapon) {
    plate(c, c.bounds().inset(1), kSteel, 14);
    const Rect window{9, 9, 113, 84};
    c.flat(box(window, 9), radial(window.centre(), 78, weapon.backdrop.lighter(0.6), weapon.backdrop.darker(0.3)), 2);
    c.group({.shadow = {2, 4}, .shadowBlur = 3}, [&] { guns::drawIn(c, weapon.gun, window.inset(1, 4), -22); });
    // The window ends at 93 and the name starts at 94, so a long name has to shrink to the width
    // of 115 and not spill over.
    fitted(c, weapon.name, {8, 94, 115, 27}, label(19));
}

void drawOnDisplay(Canvas& c, const Weapon& weapon) {
    c.group({.glow = 10, .glowColour = weapon.backdrop.lighter(0.5)}, [&] {
        guns::drawIn(c, weapon.gun, {52, 0, 320, 126}, -6);
    });
    c.text(weapon.name, {212, 150}, heading(28));
}

/// It stands 4 to the left of its cell and 6 below.
void drawSelection(Canvas& c) {
    // Put 4 to the left and 6 below, the frame holds its cell at (4, 5), as 137 - 126 - 6 = 5. The
    // ring at (6, 7) so runs 2 inside the cell's edge on all sides.
    const Path ring = box({6, 7, kCell.width - 4, kCell.height - 4}, 13);
    // The wide dark stroke goes first, and leaves 2 showing on both sides of the golden one.
    c.stroke(ring, 10);
    c.stroke(ring, 6, vertical(c.bounds(), 0xfff6b0, 0xffa51f));
}

void addWeapons(Catalogue& catalogue) {
    for (const Weapon& weapon : kWeapons) {
        catalogue.frame(kCommonAtlas, weapon.cell, kCell, [weapon](Canvas& c) { drawCell(c, weapon); });
        // Without a second file name, as with the two sticks, there is no display picture to add.
        if (!weapon.onDisplay) continue;
        catalogue.frame(kCommonAtlas, weapon.onDisplay, {424, 196}, [weapon](Canvas& c) { drawOnDisplay(c, weapon); });
    }
    // The game asks for a frame by the cell, but all our cells have one shape.
    for (int shape = 0; shape < 3; ++shape) {
        catalogue.frame(kCommonAtlas, numbered("kuang", shape), {139, 137}, drawSelection);
    }
    catalogue.frame(kCommonAtlas, "star.png", {40, 40}, [](Canvas& c) { sparkle(c, {20, 20}, 17); });
    catalogue.frame(kCommonAtlas, "gunlevelupstar.png", {300, 300}, [](Canvas& c) {
        rays(c, {150, 150}, 148, 0xffe27a);
        // Eight stars 45 degrees apart, alternately 122 and 98 from the centre, which makes a
        // zigzag ring within the rays.
        for (int i = 0; i < 8; ++i) star(c, Point{150, 150} + polar(i % 2 == 0 ? 122 : 98, 45 * i), 17);
    });
}

const Subject kWeaponsSubject("armory-weapons", addWeapons);

}  // namespace
}  // namespace art::armory
