// Small soft pictures that the game stretches or tints.

#include "builder/Catalogue.h"

namespace art {
namespace {

constexpr Colour kNight = 0x120c20;

void drawPopupVeil(Canvas& c) { c.paint(radial(c.bounds().centre(), 105, 0x251b3e, kNight)); }

/// White, because the fire effect gives each particle its colour. Slim, so that the hero's face shows through sixty.
void drawFlameParticle(Canvas& c) {
    c.glow({16, 17}, 15, kWhite.alpha(0.3));
    c.group({.blur = 1}, [&] { c.fill(blob({{19, 1, kSharp}, {22, 20}, {16, 30}, {10, 20}}), kWhite.alpha(0.85)); });
}

void addVeils(Catalogue& catalogue) {
    catalogue.file("front_shadow.png", {176, 112}, [](Canvas& c) { c.paint(kNight.alpha(0.62)); });
    catalogue.file("fire.png", {32, 32}, drawFlameParticle);
    catalogue.frame("game_common", "achieveshadow.png", {180, 128}, drawPopupVeil);
}

const Subject kVeils("veils", addVeils);

}  // namespace
}  // namespace art
