// What shows while a screen loads.

#include "builder/Catalogue.h"
#include "kit/Kit.h"

namespace art {
namespace {

using namespace kit;

void drawBanner(Canvas& c) {
    // The glow reaches from x 4 to 84, where the box for the words begins, and just fills the
    // height of 80.
    c.glow({44, 40}, 40, kSlime.alpha(0.45));
    // The pivot is the skull's own centre, so it tilts without leaving the middle of the glow.
    c.with({.rotate = -10, .pivot = {44, 40}}, [&] { skull(c, {44, 40}, 28); });
    c.textIn("LOADING...", {84, 10, 236, 60}, label(42).aligned(Align::kLeft));
}

void addLoading(Catalogue& catalogue) {
    catalogue.frame("game_common", "loadmission.png", {320, 80}, drawBanner);
    catalogue.file("loadingdot.png", {30, 30}, [](Canvas& c) { c.cel(circle({14.5, 14.5}, 10), kSlime, {.ink = 4}); });
}

const Subject kLoading("loading", addLoading);

}  // namespace
}  // namespace art
