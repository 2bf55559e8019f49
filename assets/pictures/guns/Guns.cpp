/*
 * Ties each gun to the function that draws it and to its landmarks, then draws it at battle size
 * or fitted to a rectangle. The enum's value is the index into `kModels`, so the rows must keep
 * the order of `Gun`. A gun's extent decides how large `drawIn` makes it, so it has to follow
 * changes to the drawing.
 */
#include "guns/Guns.h"

#include <algorithm>
#include <array>

#include "builder/Catalogue.h"
#include "guns/Bench.h"

namespace art::guns {
namespace {

constexpr double kOutline = 2.3;

struct Model {
    void (*draw)(const Bench&);
    Layout layout;
};

constexpr std::array<Model, 11> kModels{{
    {drawHandGun, {{-14, -21, 55, 34}, {}}},
    {drawShotGun, {{-52, -27, 138, 39}, {48, -9}}},
    {drawAK47, {{-47, -25, 144, 51}, {53, -6}}},
    {drawIceGun, {{-38, -33, 131, 45}, {46, -9}}},
    {drawLaser, {{-43, -49, 147, 61}, {54, -14}}},
    {drawBat, {{-16, -19, 107, 36}, {}}},
    {drawRevolver, {{-12, -21, 54, 35}, {}}},
    {drawCannon, {{-97, -48, 153, 60}, {}}},
    {drawMachineGun, {{-24, -30, 100, 56}, {45, 1}}},
    {drawFlameGun, {{-21, -27, 120, 47}, {58, -6}}},
    {drawWrench, {{-16, -16, 108, 34}, {}}},
}};

constexpr Gun kSlots[2][6] = {
    {Gun::kHandGun, Gun::kShotGun, Gun::kAK47, Gun::kIceGun, Gun::kLaser, Gun::kBat},
    {Gun::kRevolver, Gun::kCannon, Gun::kMachineGun, Gun::kFlameGun, Gun::kLaser, Gun::kWrench},
};

const Model& modelOf(Gun gun) { return kModels.at(static_cast<std::size_t>(gun)); }

void addRack(Catalogue& catalogue) {
    catalogue.review("gun-rack", {600, 400}, [](Canvas& c) {
        for (int i = 0; i < std::ssize(kModels); ++i) {
            // Three to a row: gun 10 lands in column 1 of row 3, at (220, 310). The sheet has room
            // for twelve.
            drawIn(c, static_cast<Gun>(i), {20 + i % 3 * 200, 10 + i / 3 * 100, 160, 80});
        }
    });
}

const Subject kGuns("guns", addRack);

}  // namespace

Gun carriedBy(int hero, int slot) { return kSlots[hero][slot]; }

Layout layoutOf(Gun gun) { return modelOf(gun).layout; }

void draw(Canvas& c, Gun gun) { modelOf(gun).draw({c, kOutline}); }

void drawIn(Canvas& c, Gun gun, Rect area, double tilt) {
    const Rect extent = layoutOf(gun).extent;
    // Rounding the corners before the turn trims empty space, so a tilted gun can be drawn larger.
    const Rect turned = box(extent, extent.height / 3).rotated(tilt).bounds();
    const Rect room = area.inset(kOutline * 1.5);
    const double scale = std::min(room.width / turned.width, room.height / turned.height);
    c.with({.at = area.centre() - extent.centre(), .rotate = tilt, .scale = scale, .pivot = extent.centre()}, [&] {
        // The canvas scales the line too, so dividing by the root lets it grow more slowly than
        // the gun: at scale 4 it shows as 4.6, not 9.2.
        modelOf(gun).draw({c, kOutline / std::sqrt(scale)});
    });
}

}  // namespace art::guns
