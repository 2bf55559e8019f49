/*
 * Builds the slot panel and runs its dialogs, while each reel takes its own bet and pays its own
 * prize. show() deals free spins if they are due and lets the panel grow with the buttons off; a
 * bet then goes to the reel of the tapped column. Bets and prizes change FightControl's totals
 * directly, and the two labels catch up by polling them. Closing and going to the bank wait until
 * no reel rolls.
 */
#include "hub/Slot.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/FightControl.h"
#include "core/HostCalls.h"
#include "core/Random.h"
#include "core/Scenes.h"
#include "core/ScreenChanger.h"
#include "core/Text.h"
#include "core/Widgets.h"
#include "hub/MissionMenu.h"
#include "hub/SlotRoll.h"

namespace ghast {
namespace {

struct Column {
    Vec2 reel;
    Vec2 button;
    int lastFreeRoll;  ///< The free spins go to the first column whose number is not below a roll of 0 to 99.
};

// With these limits a roll of 0 to 84 picks the first column, 85 to 89 the second and 90 to 99 the
// third. The last limit must stay at 99, or the search in dealFreeSpins could run off the end.
constexpr std::array<Column, kReelCount> kColumns{{
    {scpInScene(-96, 14), scpInScene(-96, -75), 84},
    {scpInScene(2, 14), scpInScene(4, -75), 89},
    {scpInScene(100, 14), scpInScene(104, -75), 99},
}};

constexpr int kFreeSpinsPerDay = 2;
constexpr int kFreeRollSpread = 1000;
constexpr int kFreeRollCount = 100;

constexpr float kValueInterval = 0.2F;
constexpr float kLabelCellHeight = 27;
constexpr int kLackMoneyZ = 10;
constexpr float kDialogBackScale = 0.7F;
constexpr double kGrowsTowards = 1.1;
constexpr double kGrowEase = 3;

}  // namespace

void Slot::initSlote() {
    setPosition(scpInScene(240, 160));
    setVisible(false);

    for (int type = 0; type < kReelCount; ++type) {
        reels[type] = addChild(SlotRoll::createSlotRoll(type));
        reels[type]->setPosition(kColumns[type].reel);
    }
    // The cabinet has three windows, and hides the rest of the reels.
    addSprite(*this, "slot_back.png");
    addButtons();
    coinLabel = addDigitLabel(*this, kLabelCellHeight, scpInScene(-130, 90));
    gemLabel = addDigitLabel(*this, kLabelCellHeight, scpInScene(16, 90));
    addLackMoneyDialog();
    freeBadge = addSprite(*this, "slot_button_free .png");
    freeCount = addChild(Sprite::create());

    // Fills the labels now rather than at the first scheduled call.
    updateValue(0);
    schedule(&Slot::updateValue, kValueInterval);
}

void Slot::addButtons() {
    menu = addMenu(*this);
    const std::array callbacks{&Slot::betCoins0CallBack, &Slot::betCoins1CallBack, &Slot::betGemCallBack};
    for (int type = 0; type < kReelCount; ++type) {
        addButton(*menu, formatText("slot_button%d0.png", type), formatText("slot_button%d1.png", type),
                  kColumns[type].button, [this, onTap = callbacks[type]] { (this->*onTap)(); });
    }
    addButton(*menu, "slot_close.png", scpInScene(157, 110), [this] { slotCloseCallBack(); });
    addButton(*menu, "totalmoneyback.png", scpInScene(-100, 100), [this] { coinsBackCallBack(); });
    addButton(*menu, "gem.png", scpInScene(0, 100), gemBackCallBack);
}

// The dialog has a menu of its own, so its answers still work while bet() keeps the main menu off.
void Slot::addLackMoneyDialog() {
    lackMoneyDialog = addChild(Node::create(), kLackMoneyZ);
    lackMoneyDialog->setVisible(false);
    addSprite(*lackMoneyDialog, "missionbackground.png")->setScale(kDialogBackScale);
    addSprite(*lackMoneyDialog, "lackmoney.png");
    Menu& answers = *addMenu(*lackMoneyDialog);
    addButton(answers, "reset_yes.png", "reset_yes_on.png", scpInScene(50, -68), [this] { lackMoneyYesCallBack(); });
    addButton(answers, "reset_no.png", "reset_no_on.png", scpInScene(-50, -68), [this] { lackMoneyNoCallBack(); });
}

void Slot::show() {
    menu->setEnabled(false);
    setScale(0);
    setVisible(true);
    flurryLog("OpenSlot");
    apsalarLog("slot");
    if (FightControl::isToFreeSpin()) dealFreeSpins();
    showFreeSpins();
    schedule(&Slot::updateShow);
}

void Slot::dealFreeSpins() {
    const int roll = randomRoll(kFreeRollSpread, kFreeRollCount);
    int lucky = 0;
    while (roll > kColumns[lucky].lastFreeRoll) ++lucky;

    // Every reel is set, so at most one holds free spins and the badge can mark its column.
    for (int type = 0; type < kReelCount; ++type) reels[type]->setFreeTimes(type == lucky ? kFreeSpinsPerDay : 0);
    freeBadge->setPosition(kColumns[lucky].button);
    freeCount->setPosition(freeBadge->position() + scpInScene(10, 0));
}

void Slot::showFreeSpins() {
    int left = 0;
    for (const SlotRoll* reel : reels) left += reel->getFreeTimes();
    freeBadge->setVisible(left > 0);
    freeCount->setVisible(left > 0);
    if (left > 0) showFrame(*freeCount, formatText("freeX%d.png", left));
}

void Slot::updateShow(float) {
    if (scaleX() < 1) {
        // The target of 1.1 lies past full size, so the scale gets to 1 instead of only nearing
        // it; the overshoot is then cut off.
        easeScale(*this, kGrowsTowards, kGrowEase);
        return;
    }
    setScale(1);
    menu->setEnabled(true);
    unschedule(&Slot::updateShow);
}

void Slot::updateValue(float) {
    showNumber(*coinLabel, FightControl::totalMoney);
    showNumber(*gemLabel, FightControl::totalGem);
}

bool Slot::isSlotRolling() const { return std::ranges::any_of(reels, &SlotRoll::isRolling); }

void Slot::bet(int type) {
    playButtonSound();
    if (!reels[type]->isAffordable()) {
        lackMoneyDialog->setVisible(true);
        menu->setEnabled(false);
    }
    // Without the money this does nothing, since the reel checks again. The badge is refreshed
    // afterwards because the reel may have used up a free spin.
    reels[type]->startToRoll();
    showFreeSpins();
}

// Closing spends the day's free spins, used or not.
void Slot::slotCloseCallBack() {
    // A rolling reel has taken its bet but not yet paid its prize or saved either.
    if (isSlotRolling()) return;
    for (SlotRoll* reel : reels) reel->setFreeTimes(0);
    // Set before the save, so that the date is kept with it.
    FightControl::lastFreeDate = FightControl::currentDate;
    DataManager::saveData();
    setVisible(false);
    MissionMenu::menuEnable = true;
}

void Slot::coinsBackCallBack() const {
    if (!isSlotRolling()) routeToScene(kHubScene, kBankScene);
}

void Slot::lackMoneyYesCallBack() const {
    // Checked here too, so that a refused tap makes no sound.
    if (isSlotRolling()) return;
    playButtonSound();
    coinsBackCallBack();
}

void Slot::lackMoneyNoCallBack() {
    apsalarLog0("ShowBank", "page", "SlotLackOfMoney");
    playButtonSound();
    menu->setEnabled(true);
    lackMoneyDialog->setVisible(false);
}

}  // namespace ghast
