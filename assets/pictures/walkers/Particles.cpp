// What flies off a wounded enemy: splashes, droplets, lumps and shards of ice.

#include "builder/Catalogue.h"
#include "walkers/Elements.h"
#include "walkers/Gore.h"

namespace art::walkers {
namespace {

constexpr int kVariants = 3;

/// The game pins its lower left corner to the wound, and stretches it about half as tall again.
void drawHitSplash(Canvas& c, int frame) {
    c.with({.at = {12, 40}, .stretch = {1, 0.72}}, [&] {
        drawSpray(c, {0, 0}, -20, 60, 0.42 * frame, 2);
        if (frame == 0) drawSplat(c, {4, -2}, 14, 1);
    });
}

/// In flight the game turns a droplet so that its bottom trails as it falls.
void drawDroplet(Canvas& c, int kind) {
    drawBlood(
        c, kind == 0 ? capsule({0, -3}, {0, 6}, 3.6, 1) : capsule({0, -4}, {0, 1}, 2.6, 1.4) + circle({0.5, 7}, 1.2));
}

void drawMeatyBone(Canvas& c) {
    drawBone(c, {-14, 3}, {14, -3}, 2.8);
    c.cel(blob({{-7, -6}, {1, -9}, {6, -6, 0.3}, {4, 0, 0.3}, {8, 5, 0.3}, {0, 8}, {-8, 6}}), kBlood, {.ink = 1.8});
}

void drawTornEye(Canvas& c) {
    c.flat(limb({{0, 0, 3}, {10, 5, 2}, {15, 2, 1.6}, {19, 5, 1}}), kBrain, 1.5);
    drawEyeball(c, {-4, 0}, 8.5, {-0.3, -0.2});
}

void drawLump(Canvas& c, int kind) {
    switch (kind) {
        case 0: drawMeatyBone(c); break;
        case 1: drawBrain(c, {0, 0}, 14); break;
        default: drawTornEye(c); break;
    }
}

void drawShard(Canvas& c, int kind) {
    constexpr const char* kShapes[kVariants] = {"M-13 6L-4-11L12-6L8 9Z", "M-15 4L14-9L5 8Z",
                                                "M-8-7L4-9L10 2L0 9L-9 4Z"};
    drawIce(c, kShapes[kind], [&] { c.fill("M0 0L-20 7L-4-20L20-12Z", kWhite.alpha(0.7)); });
}

void addParticles(Catalogue& catalogue) {
    const auto centred = [&](const std::string& atlas, const std::string& name, Size size, const Drawing& draw) {
        catalogue.frame(atlas, name, size, [=](Canvas& c) { c.at(c.bounds().centre(), [&] { draw(c); }); });
    };
    for (int kind = 0; kind < kVariants; ++kind) {
        catalogue.frame("blood", numbered("w_blood", kind), {84, 60}, [=](Canvas& c) { drawHitSplash(c, kind); });
        centred("blood", numbered("w_blood0", kind, "0.png"), {48, 34}, [=](Canvas& c) { drawLump(c, kind); });
        centred("blood", numbered("w_blood0", kind, "1.png"), {72, 44}, [=](Canvas& c) {
            drawPuddle(c, {0, 1}, 30, kind);
            c.at({0, -7}, [&] { drawLump(c, kind); });
        });
        centred("walkerdie", numbered("w_ice_die0", kind), {38, 32}, [=](Canvas& c) { drawShard(c, kind); });
    }
    for (int kind = 0; kind < 2; ++kind) {
        centred("blood", numbered("w_bloodt", kind, "0.png"), {14, 24}, [=](Canvas& c) { drawDroplet(c, kind); });
        centred("blood", numbered("w_bloodt", kind, "1.png"), {30, 12}, [=](Canvas& c) {
            drawPuddle(c, {0, 0}, 11 - 4 * kind, kind);
        });
    }
}

const Subject kParticles("walker-particles", addParticles);

}  // namespace
}  // namespace art::walkers
