/*
 * Runs the options panel, whose controls are plain sprites tested by hand against the areas in
 * kControls, and the reset dialog, which has a real menu. The hub calls showOption; from then on a
 * release on a control flips a setting, opens the reset dialog or goes back, which hands the hub
 * its buttons again. Sliding and scaling run as scheduled updates that stop themselves when done.
 * A changed setting is saved at once.
 */
#include "hub/OptionMenu.h"

#include <cmath>

#include "core/DataManager.h"
#include "core/FightControl.h"
#include "core/Scenes.h"
#include "core/ScreenChanger.h"
#include "core/Widgets.h"
#include "hub/MissionMenu.h"

namespace ghast {
namespace {

struct ControlLayout {
    const char* frame;
    Vec2 centre;
    Size touchSize;
};

/// In the order of OptionMenu::Control.
constexpr std::array<ControlLayout, 4> kControls{{
    {"optionon.png", scpInScene(320, 200), {40, 20}},
    {"optionon.png", scpInScene(320, 155), {40, 20}},
    {"optionreset.png", scpInScene(231, 105), {190, 25}},
    {"achieveback.png", scpInScene(365, 40), {70, 20}},
}};

// Only the sprite shrinks; the touch area comes from the table and keeps its size.
constexpr float kPressedScale = 0.7F;
constexpr float kSnapHeight = scpYInScene(20);

// The reset dialog pops open, and swells while it fades away.
constexpr float kDialogBackScale = 0.7F;
constexpr double kGrowsTowards = 1.05;
constexpr double kGrowEase = 3;
constexpr double kSwellsTowards = 1.35;
constexpr double kSwellsUntil = 1.3;
constexpr double kSwellEase = 5;
constexpr double kFadeSpan = 0.35;

const char* switchFrame(bool isOn) { return isOn ? "optionon.png" : "optionoff.png"; }

}  // namespace

OptionMenu::OptionMenu() {
    addSprite(*this, "options.png", scpInScene(255, 255));
    addSprite(*this, "optionsound.png", scpInScene(175, 200));
    addSprite(*this, "optionmusic.png", scpInScene(175, 155));
    for (int control = 0; control < kControlCount; ++control) {
        controls[control] = addSprite(*this, kControls[control].frame, kControls[control].centre);
    }
    addResetDialog();
}

void OptionMenu::addResetDialog() {
    resetDialog = addChild(Node::create());
    resetDialog->setPosition(scpInScene(240, 160));
    resetDialog->setVisible(false);

    resetDialogBack = addSprite(*resetDialog, "missionbackground.png");
    resetDialogBack->setScale(kDialogBackScale);
    resetWord = addSprite(*resetDialog, "resetword.png", {0, 20});
    resetMenu = addMenu(*resetDialog);
    addButton(*resetMenu, "reset_no.png", "reset_no_on.png", scpInScene(-52.5F, -65.5F), [this] { resetNoCallBack(); });
    addButton(*resetMenu, "reset_yes.png", "reset_yes_on.png", scpInScene(52.5F, -65.5F),
              [this] { resetYesCallBack(); });
}

// The updates go first, because they work on the children removed next.
void OptionMenu::removeAll() {
    unscheduleAll();
    removeAllChildren();
}

// The panel may still be sliding out, and the two updates would pull it both ways. The switches
// are drawn anew, since the constructor shows both as on.
void OptionMenu::showOption() {
    unschedule(&OptionMenu::updateHide);
    isShown = true;
    showSwitches();
    schedule(&OptionMenu::updateOption, kTickInterval);
}

void OptionMenu::backCallBack() {
    // The reset dialog may still be fading, and must be left to finish.
    unschedule(&OptionMenu::updateOption);
    isShown = false;
    schedule(&OptionMenu::updateHide, kTickInterval);
    // The hub's buttons come back now, without waiting for the panel to slide out.
    MissionMenu::menuEnable = true;
    DataManager::saveData();
}

void OptionMenu::updateOption(float) {
    if (slideIn(kSnapHeight)) unschedule(&OptionMenu::updateOption);
}

void OptionMenu::updateHide(float) {
    if (slideOut()) unschedule(&OptionMenu::updateHide);
}

// The edge itself is outside: an area 40 wide takes a point less than 20 from its centre.
bool OptionMenu::isPointInRect(Vec2 point, Vec2 centre, Size size) {
    return std::abs(point.x - centre.x) < size.width / 2 && std::abs(point.y - centre.y) < size.height / 2;
}

std::optional<OptionMenu::Control> OptionMenu::checkIsInRect(Vec2 point) {
    for (const Control control : {kSoundSwitch, kMusicSwitch, kResetButton, kBackButton}) {
        if (isPointInRect(point, kControls[control].centre, kControls[control].touchSize)) return control;
    }
    return std::nullopt;
}

// Accepts a touch that starts beside the controls as well, since it may still be released on one.
bool OptionMenu::onTouchBegan(const Touch& touch) {
    onTouchMoved(touch);
    return true;
}

void OptionMenu::onTouchMoved(const Touch& touch) {
    if (!takesTouches()) return;
    if (const auto control = checkIsInRect(toLocal(touch.location))) {
        controls[*control]->setScale(kPressedScale);
    } else {
        releaseControls();
    }
}

// The release decides, wherever the touch began.
void OptionMenu::onTouchEnded(const Touch& touch) {
    if (!takesTouches()) return;
    // Comes before the test, so that no sprite stays small when the finger lifts beside the
    // controls.
    releaseControls();
    const auto control = checkIsInRect(toLocal(touch.location));
    if (!control) return;

    playButtonSound();
    switch (*control) {
        case kSoundSwitch: return toggle(FightControl::isSoundOn);
        case kMusicSwitch: return toggle(FightControl::isMusicOn);
        case kResetButton: return resetCallBack();
        case kBackButton: return backCallBack();
    }
}

void OptionMenu::releaseControls() {
    for (Sprite* control : controls) control->setScale(1);
}

void OptionMenu::showSwitches() {
    showFrame(*controls[kSoundSwitch], switchFrame(FightControl::isSoundOn));
    showFrame(*controls[kMusicSwitch], switchFrame(FightControl::isMusicOn));
}

// Takes a reference to the FightControl flag itself, so both switches share this code.
void OptionMenu::toggle(bool& setting) {
    setting = !setting;
    showSwitches();
    DataManager::saveData();
}

void OptionMenu::resetCallBack() {
    isResetDialogOpen = true;
    resetDialog->setScale(0);
    resetDialog->setVisible(true);
    // It may have been half faded.
    setResetDialogOpacity(kOpaque);
    schedule(&OptionMenu::updateResetDialog, kTickInterval);
}

void OptionMenu::resetNoCallBack() {
    playButtonSound();
    closeResetDialog();
}

void OptionMenu::resetYesCallBack() {
    DataManager::deleDate();
    // Saved after the deletion, so that what is stored is the state it leaves.
    DataManager::saveData();
    closeResetDialog();
    playButtonSound();
    routeToScene(kHubScene, kArmoryScene);
}

// Turns the shared update round from growing to fading. It has to be scheduled again, because
// growing unschedules it once the dialog is open.
void OptionMenu::closeResetDialog() {
    isResetDialogOpen = false;
    schedule(&OptionMenu::updateResetDialog, kTickInterval);
}

void OptionMenu::updateResetDialog(float) {
    if (isResetDialogOpen) {
        growResetDialog();
    } else {
        fadeResetDialog();
    }
}

// The target 1.05 lets the easing pass 1; the next call then sets exactly 1 and stops.
void OptionMenu::growResetDialog() {
    if (resetDialog->scaleX() < 1) {
        easeScale(*resetDialog, kGrowsTowards, kGrowEase);
        return;
    }
    resetDialog->setScale(1);
    unschedule(&OptionMenu::updateResetDialog);
}

// The opacity is full at scale 1, half at 1.175 and a seventh at 1.3, where the dialog vanishes.
// Scale and opacity are then left as they are, because resetCallBack sets both before the next
// opening.
void OptionMenu::fadeResetDialog() {
    if (double{resetDialog->scaleX()} < kSwellsUntil) {
        const double scale = easeScale(*resetDialog, kSwellsTowards, kSwellEase);
        setResetDialogOpacity(static_cast<int>((kSwellsTowards - scale) * kOpaque / kFadeSpan));
        return;
    }
    resetDialog->setVisible(false);
    unschedule(&OptionMenu::updateResetDialog);
}

void OptionMenu::setResetDialogOpacity(int opacity) {
    resetDialogBack->setOpacity(opacity);
    resetWord->setOpacity(opacity);
    resetMenu->setOpacity(opacity);
}

}  // namespace ghast
