/*
 * Builds a button that pulses on every frame and opens the offer wall when tapped. The tap is
 * reported to the analytics hooks even during the tutorial, when the wall stays shut.
 */
#include "core/FreeButton.h"

#include "core/FightControl.h"
#include "core/Widgets.h"

namespace ghast {
namespace {

constexpr float kBreath = 0.005F;
constexpr double kWidest = 1.05;
constexpr double kNarrowest = 0.95;

}  // namespace

FreeButton::FreeButton(int buttonType)
    : type(buttonType),
      breath(kBreath),
      menu(addMenu(*this)),
      item(addButton(*menu, "freebuttonitem.png", {}, [this] { freeButtonItemCallBack(); })),
      freeCoins(addChild(FreeCoins::create(FreeCoins::kOfFreeButton))) {
    schedule(&FreeButton::breathe);
}

void FreeButton::freeButtonItemCallBack() {
    apsalarLog0("tapjoy", "click_from", "FreeButton");
    apsalarLog0("ShowChooseOffferWall", "page", "FreeButton");
    apsalarLog1("ClickFreeButton", "page", type);
    if (!FightControl::isTutorial) freeCoins->showFreeCoins(FreeCoins::kOfFreeButton);
}

// The direction turns only once the width has passed a limit, and flips the sign of the step. The
// height moves half as far the opposite way, so the button looks squeezed rather than resized.
void FreeButton::breathe(float) {
    if (item->scaleX() > kWidest) breath = -kBreath;
    if (item->scaleX() < kNarrowest) breath = kBreath;
    item->setScaleX(item->scaleX() + breath);
    item->setScaleY(item->scaleY() - breath / 2);
}

}  // namespace ghast
