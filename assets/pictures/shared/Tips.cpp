// The ten tips, one of which shows while a battle loads.

#include <array>

#include "battle/Controls.h"
#include "hub/Hub.h"
#include "props/Supplies.h"
#include "walkers/Portraits.h"

namespace art {
namespace {

using namespace kit;

struct Tip {
    const char* words;
    /// Fits within 50 of the origin.
    void (*illustrate)(Canvas&);
};

// The figures in the words are plain text that nothing here ties to the game's own values, so they
// must be changed by hand. Every entry needs a drawing, because drawTip calls it without a test
// for null.
constexpr std::array<Tip, 10> kTips{{
    {"Out of bullets? The *stick* never runs dry.",
     [](Canvas& c) { controls::drawButton(c, controls::kStick, {}, 44); }},
    {"A *dodge* needs two seconds to recharge, so pick your moment.",
     [](Canvas& c) { controls::drawButton(c, controls::kDodge, {}, 44); }},
    {"A *blood bag* restores all your health. Save it until you are low.", supplies::drawBloodBag},
    {"Surrounded? Set off a *bomb* to clear the street.", supplies::drawBomb},
    {"You get a *new gun* at hero levels 5, 10, 15 and 20.", [](Canvas& c) { lock(c, {}, 42); }},
    {"Every *level-up* heals you fully and pays *1000* coins.", [](Canvas& c) { star(c, {}, 44); }},
    {"Red *elite* zombies are tougher, but they pay more coins.",
     [](Canvas& c) {
         // The head is shrunk and lowered to keep to the limit that Tip sets for its drawings.
         c.with({.at = {0, 12}, .scale = 0.66}, [&] { walkers::drawHead(c, walkers::kButcher, true); });
     }},
    {"You cannot dodge while you carry the *medicine bag*.", supplies::drawMedicineBag},
    {"A *power-up* doubles your damage for ten seconds.", [](Canvas& c) { bolt(c, {}, 44); }},
    {"Keep *5 gems* in your pocket: they buy a revive.", [](Canvas& c) { gem(c, {}, 42); }},
}};

void drawTip(Canvas& c, const Tip& tip) {
    panel(c, {0, 34, 640, 246}, {.radius = 26, .rim = 11});
    ribbon(c, {170, 0, 300, 68}, "TIP", kOrange);
    const Point spot{124, 162};
    rays(c, spot, 100);
    // At this scale the limit of 50 becomes 75, so a drawing spans x 49 to 199: inside the rays'
    // 100 and clear of the words, which begin at 230.
    c.with({.at = spot, .scale = 1.5}, [&] { tip.illustrate(c); });
    c.textIn(tip.words, {230, 76, 380, 176}, body(32).aligned(Align::kLeft));
}

void addTips(Catalogue& catalogue) {
    int number = 0;
    for (const Tip& tip : kTips) {
        // The number counts from 0 in the order of kTips, so moving a tip changes the name it is
        // filed under.
        catalogue.frame("game_tips_zh", numbered("tip0", number++), {640, 280}, [tip](Canvas& c) { drawTip(c, tip); });
    }
}

const Subject kTipsSubject("tips", addTips);

}  // namespace
}  // namespace art
