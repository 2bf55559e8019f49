/*
 * Builds the hub out of menus, sprites and popups stacked by z, then keeps it running from a
 * per-frame update and from touches. The popups and the mission dialog clear the shared flag
 * menuEnable, which updateTask passes on to the menus, so a popup can hand control back without a
 * pointer to the hub. Button callbacks either open such a popup or end in another screen. Besides
 * its buttons, the hub follows touches on the bank button itself to time a long press, which opens
 * the gift dialog.
 */
#include "hub/MissionMenu.h"

#include "core/FightControl.h"
#include "core/FreeButton.h"
#include "core/ScreenChanger.h"
#include "core/TutorialHint.h"
#include "core/Widgets.h"
#include "hub/AchieveMenu.h"
#include "hub/OptionMenu.h"
#include "hub/Slot.h"

namespace ghast {
namespace {

constexpr int kMainMenuZ = 1;
constexpr int kPromotionZ = 2;
constexpr int kTaskMenuZ = 18;
// The mission icons take 20 to 22 and the slot icon 23, so whatever lies above them starts at 24.
constexpr int kFirstIconZ = 20;
constexpr int kFreeCoinsZ = 24;
constexpr int kDialogZ = 25;
constexpr int kFreeSpinBadgeZ = 30;
constexpr int kAchievementsZ = 30;
constexpr int kOptionsZ = 31;
constexpr int kHintZ = 35;
constexpr int kSlotZ = 36;

constexpr int kFreeButtonType = 2;
constexpr int kFreeButtonOpacity = 230;
constexpr float kGiftPressSeconds = 5;

// The slot icon eases towards a size beyond the one at which it turns round.
constexpr double kPulseEase = 15;
constexpr double kGrowsTowards = 1.05;
constexpr double kGrowsUntil = 1;
constexpr double kShrinksTowards = 0.85;
constexpr double kShrinksUntil = 0.88;

/// Whether the slot icon is growing. It carries over from one visit to the next.
bool zoomIn = false;

/// Clicks, and answers whether a button that the tutorial has no use for may act.
bool clickOutsideTutorial() {
    playButtonSound();
    return !FightControl::isTutorial;
}

}  // namespace

// menuEnable outlives the screen, and a mission dialog that led into battle has left it false, so
// it is set again here. The order matters further down: setTask places the items and icons that
// addTaskMenu makes, and initMissionDialog works on dialog.root.
MissionMenu::MissionMenu() : MenuScreen(kHubScene) {
    isShowGiftDialog = false;
    menuEnable = true;
    FightControl::isFighting = false;
    setPosition(ScreenChanger::scp(0, 0));
    schedule(&MissionMenu::updateTask);

    addSprite(*this, "menu_map.png", scpInScene(87.5F, 0), kLowerLeft);
    addMainMenu();
    addFreeCoins();
    addTaskMenu();
    setTask();
    dialog.root = addChild(Node::create(), kDialogZ);
    initMissionDialog();
    options = addChild(OptionMenu::create(), kOptionsZ);
    screanChange();
    if (FightControl::isTutorial) hint = addChild(TutorialHint::create(kHubScene), kHintZ);
    slot = addChild(Slot::createSlot(), kSlotZ);
    if (FightControl::isPromotion()) addSprite(*this, "promotion.png", scpInScene(58, 150), kCenter, kPromotionZ);

    FightControl::initTask();
}

void MissionMenu::addMainMenu() {
    mainMenu = addMenu(*this, kMainMenuZ);
    addButton(*mainMenu, "more.png", "more_press.png", {}, menuMoreCallback, kLowerLeft);
    addButton(
        *mainMenu, "heroes.png", "heroes_press.png", scpInScene(0, 205), [this] { menuHerosCallback(); }, kLowerLeft);
    // Kept, because the touch handlers ask this item whether a finger is on it.
    bankButton = addButton(
        *mainMenu, "exchange.png", "exchange_press.png", scpInScene(0, 98), [this] { menuExChangeCallback(); },
        kLowerLeft);
    correctAspect(*addButton(
        *mainMenu, "achievementbutton.png", scpInScene(350, 255), [this] { achieveCallBack(); }, kLowerLeft));
    correctAspect(*addButton(
        *mainMenu, "settingbutton.png", scpInScene(425, 255), [this] { setCallBack(); }, kLowerLeft));
}

// The icons are sprites of their own that lie over the menu items, so the two are shown, hidden
// and placed in pairs. In the tutorial only the first mission is offered.
void MissionMenu::addTaskMenu() {
    taskMenu = addMenu(*this, kTaskMenuZ);
    const auto addItem = [this](void (MissionMenu::*onTap)()) {
        MenuItem* item = addButton(
            *taskMenu, "modeback.png", {}, [this, onTap] { (this->*onTap)(); }, kLowerLeft);
        correctAspect(*item);
        return item;
    };

    const std::array callbacks{&MissionMenu::taskCallBack0, &MissionMenu::taskCallBack1, &MissionMenu::taskCallBack2};
    for (int index = 0; index < kTaskCount; ++index) {
        Task& task = tasks[index];
        task.item = addItem(callbacks[index]);
        task.icon = addChild(Sprite::create(), kFirstIconZ + index);
        task.icon->setAnchor(kLowerLeft);
        correctAspect(*task.icon);

        const bool isOffered = index == 0 || !FightControl::isTutorial;
        task.item->setVisible(isOffered);
        task.icon->setVisible(isOffered);
    }

    // The slot machine's button shares the menu with the missions, and is therefore enabled and
    // disabled with them.
    addItem(&MissionMenu::taskCallBack3)->setPosition(scpInScene(125, 10));
    slotIcon = addSprite(*this, "slotbutton.png", scpInScene(160, 36), kCenter, kFirstIconZ + kTaskCount);
    freeSpinBadge = addSprite(*this, "slotbutton freespin.png", slotIcon->position(), kCenter, kFreeSpinBadgeZ);
    freeSpinBadge->setVisible(FightControl::isToFreeSpin());
}

void MissionMenu::addFreeCoins() {
    correctAspect(*addSprite(*this, "modeback.png", scpInScene(175, 270), kCenter, kFreeCoinsZ));
    freeButton = addChild(FreeButton::create(kFreeButtonType), kFreeCoinsZ);
    freeButton->setFreeButtonPosition(scpInScene(180, 280));
    freeButton->setOpacity(kFreeButtonOpacity);
}

void MissionMenu::screanChange() { ScreenChanger::spriteChanger(*this); }

// The hint is null outside the tutorial, so callers must test isTutorial first, as chooseTask
// does.
void MissionMenu::setTutoria() { hint->setTutoria(); }

void MissionMenu::removeAll() {
    options->removeAll();
    MenuScreen::removeAll();
}

void MissionMenu::onEnter() {
    MenuScreen::onEnter();
    showUserEnableDialog();
    showGameShowDialog();
    // After the menus and at their priority, so that the hub sees a press on the bank button before they swallow it.
    listenToSingleTouches(Menu::kTouchPriority, Swallow::no);
    listenToBackKey();
}

void MissionMenu::updateTask(float) {
    pulseSlotIcon();
    taskMenu->setEnabled(menuEnable);
    mainMenu->setEnabled(menuEnable);
    freeButton->setMenuEnable(menuEnable);
}

// Growing goes on until the scale is above 1, shrinking until it is below 0.88. The badge copies
// the scale to stay in step with the icon beneath it.
void MissionMenu::pulseSlotIcon() {
    const float scale = easeScale(*slotIcon, zoomIn ? kGrowsTowards : kShrinksTowards, kPulseEase);
    zoomIn = zoomIn ? double{scale} <= kGrowsUntil : double{scale} < kShrinksUntil;
    freeSpinBadge->setScale(scale);
}

// Accepts a touch wherever it lands, so that its moves and its end come here too and can stop the
// timer. The time restarts from 0 at each press on the bank button.
bool MissionMenu::onTouchBegan(const Touch& touch) {
    if (bankButton->covers(touch.location)) {
        giftPressTime = 0;
        schedule(&MissionMenu::updateGiftTouch);
    }
    return true;
}

// Sliding off the button ends the count for good: only a new press starts it again.
void MissionMenu::onTouchMoved(const Touch& touch) {
    if (!bankButton->covers(touch.location)) stopGiftTimer();
}

void MissionMenu::stopGiftTimer() { unschedule(&MissionMenu::updateGiftTouch); }

// The hold must last longer than 5 seconds; at exactly 5 the count goes on. The timer is stopped
// before the dialog opens, so one press opens it once.
void MissionMenu::updateGiftTouch(float elapsed) {
    giftPressTime += elapsed;
    if (giftPressTime <= kGiftPressSeconds) return;
    stopGiftTimer();
    // Set first: a host may report the dialog closed from inside the call.
    isShowGiftDialog = true;
    showGiftDialog();
}

void MissionMenu::menuHerosCallback() {
    playButtonSound();
    // In the tutorial the button works at one step only, and moves the tutorial on before the
    // screen changes.
    if (FightControl::isTutorial) {
        if (FightControl::tutorailStep != kTutorialOpenArmory) return;
        FightControl::tutorailStep = kTutorialSelectGun;
    }
    leaveFor(kArmoryScene);
}

void MissionMenu::menuExChangeCallback() {
    // The release of the long press arrives here as a tap.
    if (isShowGiftDialog || !clickOutsideTutorial()) return;
    flurryLog("ClickBuyCoinsMissionMenu");
    apsalarLog0("checkout", "click_from", "MissionMenu");
    apsalarLog0("ShowBank", "page", "MissionMenu");
    leaveFor(kBankScene);
}

void MissionMenu::menuMoreCallback() {
    // Asks isTutorial directly instead of clickOutsideTutorial, so a refused tap makes no sound
    // here.
    if (FightControl::isTutorial) return;
    toMore();
    flurryLog("clickmore");
    apsalarLog("click_more");
}

void MissionMenu::achieveCallBack() {
    if (!clickOutsideTutorial()) return;
    // A new AchieveMenu is made for each tap, while the options are built once with the hub and
    // merely shown.
    addChild(AchieveMenu::create(), kAchievementsZ)->showAchieve();
    menuEnable = false;
}

void MissionMenu::setCallBack() {
    if (!clickOutsideTutorial()) return;
    options->showOption();
    menuEnable = false;
}

void MissionMenu::taskCallBack3() {
    if (!clickOutsideTutorial()) return;
    // The machine deals the free spins only while they are still due, so it opens before they are marked as granted.
    slot->show();
    if (FightControl::isToFreeSpin()) {
        FightControl::maxDate = FightControl::currentDate;
        freeSpinBadge->setVisible(false);
    }
    menuEnable = false;
}

}  // namespace ghast
