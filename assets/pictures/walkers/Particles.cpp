// What flies off a wounded enemy: splashes, droplets, lumps and shards of ice.

#include "builder/Catalogue.h"
#include "walkers/Elements.h"
#include "walkers/Gore.h"

namespace art::walkers {
namespace {

constexpr int kVariants = 3;

/// The game pins its lower left corner to the wound, and stretches it about half as tall again.
void drawHitSplash(Canvas& c, int frame) {
    c.with({.at = {8, 42}, .stretch = {1, 0.72}}, [&] {
        drawSpray(c, {0, 0}, -27, 64, 0.42 * frame, 2);
        if (frame == 0) drawSplat(c, {6, -2}, 12, 1);
    });
}

/// In flight the game turns a droplet so that its bottom trails as it falls.
void drawDroplet(Canvas& c, int kind) {
    drawBlood(c, kind == 0 ? capsule({0, -3}, {0, 6}, 3.6, 1) : ellipse({0, 0}, 2.6, 3.8));
}

void drawBloodyBone(Canvas& c) {
    c.cel(boneShape({-14, 3}, {14, -3}, 3.2), kBone, {.ink = 2}, [&] {
        drawStain(c, {12, -6}, 7, 2);
        drawStain(c, {-5, -1}, 3.5, 4);
    });
}

void drawTornEye(Canvas& c) {
    drawBlood(c, limb({{-2, 0, 6}, {9, 3, 3}, {16, -1, 1.2}}) + limb({{0, 2, 4}, {9, 6, 2}, {14, 9, 1}}));
    drawEyeball(c, {-4, 0}, 8.5, {-0.3, -0.2});
}

void drawLump(Canvas& c, int kind) {
    switch (kind) {
        case 0: drawBloodyBone(c); break;
        case 1: drawBrain(c, {0, 0}, 14); break;
        default: drawTornEye(c); break;
    }
}

/// Jagged, so that nobody takes one for a gem.
void drawShard(Canvas& c, int kind) {
    constexpr const char* kShapes[kVariants] = {"M-19 9L-13-8L-3-7L3-16L18-7L12 2L15 11L-4 14Z",
                                                "M-25 6L-6-7L0-5L24-12L12 7L2 6L-4 11Z",
                                                "M-15-11L-2-9L8-15L10-3L17 5L1 14L-5 8L-14 8Z"};
    drawIce(c, kShapes[kind], [&] {
        c.fill("M-2 0L-30 14L-10-22L24-18Z", kWhite.alpha(0.7));
        c.stroke("M-2 0L4 5L2 12M4 5L14 2", 1.2, kWhite);
    });
}

void addParticles(Catalogue& catalogue) {
    for (int kind = 0; kind < kVariants; ++kind) {
        catalogue.frame("blood", numbered("w_blood", kind), {84, 64}, [=](Canvas& c) { drawHitSplash(c, kind); });
        catalogue.frame("blood", numbered("w_blood0", kind, "0.png"), {48, 34},
                        centred([=](Canvas& c) { drawLump(c, kind); }));
        catalogue.frame("blood", numbered("w_blood0", kind, "1.png"), {72, 44}, centred([=](Canvas& c) {
                            drawPuddle(c, {0, 1}, 30, kind);
                            c.at({0, -7}, [&] { drawLump(c, kind); });
                        }));
        catalogue.frame("walkerdie", numbered("w_ice_die0", kind), {58, 42},
                        centred([=](Canvas& c) { drawShard(c, kind); }));
    }
    for (int kind = 0; kind < 2; ++kind) {
        catalogue.frame("blood", numbered("w_bloodt", kind, "0.png"), {14, 24},
                        centred([=](Canvas& c) { drawDroplet(c, kind); }));
        catalogue.frame("blood", numbered("w_bloodt", kind, "1.png"), {30, 12}, centred([=](Canvas& c) {
                            drawPuddle(c, {0, 0}, 11 - 4 * kind, kind);
                        }));
    }
}

const Subject kParticles("walker-particles", addParticles);

}  // namespace
}  // namespace art::walkers
