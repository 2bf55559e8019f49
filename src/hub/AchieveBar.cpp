/*
 * Plays the achievement banner as a run of numbered steps, one a tick. `showBar` starts at step 0;
 * `update` eases the banner in, lets it rest, eases it out, then hides it and unschedules itself.
 */
#include "hub/AchieveBar.h"

#include "core/ScreenChanger.h"
#include "core/Text.h"
#include "core/Widgets.h"

namespace ghast {
namespace {

constexpr float kTick = 0.025F;
constexpr float kHiddenY = 340;
constexpr float kShownY = kHiddenY - 34;

constexpr int kLastDroppingStep = 19;
// Steps 0 to 19 drop the banner in half a second, 20 to 100 hold it for about two, and 101 to 121
// take it out.
constexpr int kLastHoldingStep = 100;
constexpr int kLastStep = 121;

}  // namespace

AchieveBar::AchieveBar() : container(addChild(Node::create())) {
    container->setPosition(scpInScene(240, kHiddenY));
    container->setVisible(false);
    addSprite(*container, "achievebar.png");
    title = addSprite(*container, "achievetitle0.png", scpInScene(-155, 0), kLeftMiddle);
    addSprite(*container, "achievetrue.png", scpInScene(150, 0))->setScale(0.6F);
}

void AchieveBar::showBar(int index) {
    showFrame(*title, formatText("achievetitle%d.png", index));
    schedule(&AchieveBar::update, kTick);
    barStep = 0;
    container->setVisible(true);
    isBusy = true;
}

void AchieveBar::update(float) {
    if (barStep < 0) {
        isBusy = false;
        container->setVisible(false);
        unschedule(&AchieveBar::update);
        return;
    }
    if (barStep <= kLastDroppingStep) easeToward(scpYInScene(kShownY));
    if (barStep > kLastHoldingStep) easeToward(scpYInScene(kHiddenY));
    // After the last step comes -1, which makes the next tick clean up.
    barStep = barStep == kLastStep ? -1 : barStep + 1;
}

// Each call covers a fifth of the distance left, so 20 steps bring 34 units down to about 0.4.
void AchieveBar::easeToward(float y) { container->setY(container->y() + (y - container->y()) / 5); }

}  // namespace ghast
