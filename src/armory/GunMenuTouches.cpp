// Entering the armory, touches outside its buttons, the tutorial's steps, and the ways out.
#include <algorithm>
#include <utility>

#include "armory/GunMenu.h"
#include "armory/GunShelf.h"
#include "core/DataManager.h"
#include "core/FreeCoins.h"
#include "core/HostCalls.h"
#include "core/Text.h"
#include "core/TutorialHint.h"
#include "core/Widgets.h"

namespace ghast {
namespace {

/// After the menus.
constexpr int kTouchPriority = 0;
constexpr int kLevelToAskForRating = 4;
constexpr float kPressedCellScale = 0.6F;

struct TouchArea {
    Vec2 corner;
    Vec2 size;

    /// The edges are outside.
    constexpr bool holds(Vec2 place) const {
        const Vec2 inside = place - corner;
        return inside.x > 0 && inside.x < size.x && inside.y > 0 && inside.y < size.y;
    }
};

constexpr PerHero<TouchArea> kHeadAreas{{
    {scpInScene(20, 237.5F), scpInScene(60, 45)},
    {scpInScene(173.5F, 238), scpInScene(60, 45)},
}};
constexpr TouchArea kTotalsArea{scpInScene(98, 199), scpInScene(112, 25.5F)};

constexpr TouchArea cellArea(int gun) { return {kGunShelf[gun].cell, scpInScene(65.5F, 63)}; }

void askForRatingOnce() {
    if (FightControl::isRated || std::ranges::max(FightControl::heroLevel) < kLevelToAskForRating) return;
    showRate();
    FightControl::isRated = true;
    DataManager::saveData();
}

}  // namespace

void GunMenu::onEnter() {
    MenuScreen::onEnter();
    askForRatingOnce();
    listenToSingleTouches(kTouchPriority, Swallow::yes);
    resetMenu();
}

bool GunMenu::onTouchBegan(const Touch& touch) {
    if (!isDialogShown) checkIsTouchInGunRect(toLocal(touch.location));
    return true;
}

void GunMenu::checkIsTouchInGunRect(Vec2 place) {
    if (FightControl::isTutorial && !(cellArea(kHandGun).holds(place) && passTutorialStep(kTutorialSelectGun))) return;

    for (int gun = 0; gun < kGunCount; ++gun) {
        if (!cellArea(gun).holds(place)) continue;
        selectGun(gun);
        return;
    }
    if (kHeadAreas[kVuzoda - FightControl::heroType].holds(place)) {
        tapOtherHead();
    } else if (kTotalsArea.holds(place)) {
        leaveForBank("GunMenuTotalMoney");
    }
}

/// Only one cell is down at a time, however many fingers there are.
void GunMenu::pressCell(int gun) {
    checkIsTouchEndedGunRect();
    pressedCell = grid.cells[gun];
    pressedCell->setScale(kPressedCellScale);
}

// Another finger may meanwhile have moved the selection or opened the dialog.
void GunMenu::checkIsTouchEndedGunRect() {
    if (pressedCell) std::exchange(pressedCell, nullptr)->setScale(1);
}

/// Whether the control that this step asks for may act: always outside the tutorial, and within it only at that step,
/// which is then over.
bool GunMenu::passTutorialStep(int step) {
    if (!FightControl::isTutorial) return true;
    if (FightControl::tutorailStep != step) return false;
    ++FightControl::tutorailStep;
    // The step after Done is the hub's to show.
    if (step != kTutorialLeaveArmory) hint->setTutoria();
    return true;
}

void GunMenu::leaveForBank(const char* origin) {
    flurryLog(formatText("ClickBuyCoins%s", origin));
    apsalarLog0("checkout", "click_from", origin);
    apsalarLog0("ShowBank", "page", origin);
    leaveFor(kBankScene);
}

void GunMenu::menuDoneCallback() {
    if (!passTutorialStep(kTutorialLeaveArmory)) return;
    playButtonSound();
    DataManager::saveData();
    leaveFor(kHubScene);
}

void GunMenu::buyCoinsCallBack() {
    playButtonSound();
    leaveForBank("GunMenuDialog");
}

void GunMenu::menuFreeCoinsCallback() {
    flurryLog("ClickFreeGunMenuScene");
    apsalarLog0("tapjoy", "click_from", "GunMenuScene");
    apsalarLog0("ShowChooseOffferWall", "page", "GunMenuScene");
    freeCoins->showFreeCoins(FreeCoins::kOfArmory);
}

}  // namespace ghast
