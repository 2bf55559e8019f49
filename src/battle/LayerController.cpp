/*
 * Draws the battle's buttons and turns touches into input flags that the rest of the battle reads.
 * A touch goes to the first button under it, which remembers the touch's id; the tutorial check
 * then decides whether press() sets the flag, and the end of the same touch leads to release().
 * Fading, pausing and resuming all write one shared switch that decides whether new touches count.
 * The timer runs the dodge cooldown and draws what is left of it over the dodge button.
 */
#include "battle/LayerController.h"

#include <cmath>

#include "core/FightControl.h"
#include "core/ScreenChanger.h"
#include "core/Text.h"
#include "core/TutorialHint.h"
#include "core/Widgets.h"

namespace ghast {
namespace {

// Ties a button to its picture name, its place, the flag it writes and the tutorial step at which
// it may be pressed.
struct ButtonRow {
    const char* name;
    Vec2 points;
    bool* flag;
    int tutorialStep;
};

// The rows are looked up by Button, so they must stay in the order of that enum. Both arrows write
// isWalk; the direction is kept apart in isRight.
constexpr std::array<ButtonRow, LayerController::kButtonCount> kButtons{{
    {"shift", {35, 110}, &FightControl::isShift, kTutorialShiftGun},
    {"left", {35, 35}, &FightControl::isWalk, kTutorialWalkLeft},
    {"right", {115, 35}, &FightControl::isWalk, kTutorialWalkRight},
    {"dodge", {445, 105}, &FightControl::isDodge, kTutorialDodge},
    {"stick", {325, 33}, &FightControl::isStick, kTutorialStick},
    {"gun", {405, 43}, &FightControl::isGun, kTutorialFire},
    {"pause", {454, 297}, &FightControl::isPause, kNoTutorial},
}};

constexpr float kButtonScale = 1.4F;
constexpr float kHitReach = 0.6F;  // From a button's centre, in button sizes: a little more than its picture.
constexpr int kTouchableOpacity = 200;
constexpr int kHintZOrder = 35;

constexpr float kCooldownSeconds = 2;
// Slightly under the full two seconds: the overlay is down to about two rows by then and vanishes
// at once.
constexpr float kCooldownEndsAfter = 1.95F;
constexpr float kCooldownIdle = -1;
constexpr Size kOverlaySize{89, 88};
constexpr float kOverlayRowsPerSecond = 44.5F;

void screanChange(Node& control) {
    control.setScale(kButtonScale);
    correctAspect(control);
    ScreenChanger::spriteChanger(control, true);
}

}  // namespace

LayerController::LayerController() {
    addButtons();
    if (FightControl::isTutorial) addTutorialHint();
    schedule(&LayerController::update);
    cdTime = kCooldownIdle;
}

void LayerController::addButtons() {
    for (int which = 0; which < kButtonCount; ++which) {
        const auto [x, y] = kButtons[which].points;
        buttons[which] = addChild(Sprite::create());
        // The sprite is created empty, and this gives it its first picture.
        showPressed(Button(which), false);
        // The pause button is placed with scp() instead of scpInScene() and gets no aspect
        // correction, unlike the others.
        if (which == kPauseButton) {
            buttons[which]->setPosition(ScreenChanger::scp(x, y));
            buttons[which]->setScale(kButtonScale);
            ScreenChanger::spriteChanger(*buttons[which]);
        } else {
            buttons[which]->setPosition(scpInScene(x, y));
            screanChange(*buttons[which]);
        }
        if (which == kDodgeButton) addCooldownOverlay();
    }
}

void LayerController::addCooldownOverlay() {
    cooldownOverlay = addChild(Sprite::createFromFile("fightlayerbuttondodge_cd.png"));
    // The anchor is at the top middle, so the top edge stays put while the overlay loses rows from
    // below.
    cooldownOverlay->setAnchor({0.5F, 1});
    cooldownOverlay->setPosition(scpInScene(445, 136));
    cooldownOverlay->setOpacity(200);
    cooldownOverlay->setVisible(false);
    screanChange(*cooldownOverlay);
}

void LayerController::addTutorialHint() {
    // From this step on there is nothing left to teach by button. The hint stays null, which
    // passesTutorial() never touches once isTutorial is off.
    if (FightControl::tutorailStep >= kTutorialBloodBag) {
        FightControl::isTutorial = false;
        return;
    }
    hintSprite = addChild(TutorialHint::create(kBattleScene), kHintZOrder);
    ScreenChanger::spriteChanger(*hintSprite, true);
}

void LayerController::onEnter() {
    Layer::onEnter();
    listenToAllTouches(0);
}

void LayerController::onExit() {
    // The flags outlive this layer. One left set, such as a shift not yet made, would act in the
    // next battle.
    for (const ButtonRow& row : kButtons) *row.flag = false;
    FightControl::isRight = true;
    Layer::onExit();
}

// Only new touches and slides are refused; a finger that lifts still releases its button.
void LayerController::pause() { FightControl::layerControllerTouchesAvailable = false; }

void LayerController::resume() { FightControl::layerControllerTouchesAvailable = true; }

void LayerController::setOpacity(int opacity) {
    for (Sprite* sprite : buttons) sprite->setOpacity(opacity);
    // This overwrites what pause() or resume() set, so the latest of the three calls decides.
    FightControl::layerControllerTouchesAvailable = opacity >= kTouchableOpacity;
}

bool LayerController::spriteContainsTouchLocation(Button which, Vec2 location) const {
    const Sprite& sprite = *buttons[which];
    const Vec2 offset = toLocal(location) - sprite.position();
    // A button 50 wide at scale 1.4 shows 35 to each side of its centre and takes touches up to
    // 42.
    const float reach = kHitReach * sprite.scaleX();
    return std::abs(offset.x) <= reach * sprite.contentSize().width &&
           std::abs(offset.y) <= reach * sprite.contentSize().height;
}

bool LayerController::onTouchBegan(const Touch& touch) {
    if (!FightControl::layerControllerTouchesAvailable) return false;
    for (int index = 0; index < kButtonCount; ++index) {
        const auto which = Button(index);
        if (!spriteContainsTouchLocation(which, touch.location)) continue;
        // The id is kept even if the press is refused, so the touch stays claimed. A second finger
        // on the same button takes over, and lifting the first then does nothing.
        buttonTouches[which] = touch.id;
        if (passesTutorial(which)) press(which);
        return true;
    }
    return false;
}

// A walking finger may slide from one arrow to the other, or off both.
void LayerController::onTouchMoved(const Touch& touch) {
    if (FightControl::isTutorial || !FightControl::layerControllerTouchesAvailable) return;
    if (buttonTouches[kLeftButton] != touch.id && buttonTouches[kRightButton] != touch.id) return;

    // Releasing one arrow clears the walk flag and both arrow pictures, so the finger's place
    // alone decides what is pressed next. The id stays with the arrow first touched, which lets
    // the finger slide off and back on.
    release(kLeftButton);
    if (spriteContainsTouchLocation(kLeftButton, touch.location)) {
        press(kLeftButton);
    } else if (spriteContainsTouchLocation(kRightButton, touch.location)) {
        press(kRightButton);
    }
}

// Also while the controls are off, or the hero would go on walking or firing by himself afterwards.
void LayerController::onTouchEnded(const Touch& touch) {
    for (int which = 0; which < kButtonCount; ++which) {
        if (buttonTouches[which] != touch.id) continue;
        buttonTouches[which].reset();
        release(Button(which));
    }
}

bool LayerController::passesTutorial(Button which) {
    if (!FightControl::isTutorial) return true;
    if (which == kPauseButton || FightControl::tutorailStep != kButtons[which].tutorialStep) return false;
    // The step advances as the finger goes down, so holding or repeating the press does not count
    // twice.
    ++FightControl::tutorailStep;
    hintSprite->setTutoria();
    return true;
}

void LayerController::press(Button which) {
    // A refused dodge leaves both flag and picture alone, so it is not carried out later when the
    // cooldown ends.
    if (which == kDodgeButton && (cdTime >= 0 || FightControl::isHeroRobbed)) return;
    // release() does not change the direction, so the hero keeps facing the way he last walked.
    if (which == kLeftButton || which == kRightButton) FightControl::isRight = which == kRightButton;
    *kButtons[which].flag = true;
    showPressed(which, true);
}

void LayerController::release(Button which) {
    // However short its tap, a shift stands until the combat layer has made it.
    if (which != kShiftButton) *kButtons[which].flag = false;
    showPressed(which, false);
    // The finger may have slid to the other arrow, so both pictures go back to normal.
    if (which == kLeftButton) showPressed(kRightButton, false);
    if (which == kRightButton) showPressed(kLeftButton, false);
}

void LayerController::showPressed(Button which, bool isPressed) {
    showFrame(*buttons[which], formatText("fightlayerbutton%s%s.png", kButtons[which].name, isPressed ? "_on" : ""));
}

void LayerController::update(float elapsed) {
    if (hintSprite) hintSprite->setVisible(FightControl::tutorailStep < kTutorialFinished);

    // There is no rolling with the medicine bag, and the cooldown waits meanwhile.
    if (FightControl::isHeroRobbed) {
        coverDodgeButton(kOverlaySize.height);
        return;
    }
    if (cdTime >= 0) cdTime += elapsed;
    if (cdTime > kCooldownEndsAfter) cdTime = kCooldownIdle;
    // The cover shrinks evenly: one second in, (2 - 1) * 44.5 leaves 44.5 rows, about half of it.
    coverDodgeButton(cdTime < 0 ? 0 : (kCooldownSeconds - cdTime) * kOverlayRowsPerSecond);
}

void LayerController::coverDodgeButton(float height) {
    cooldownOverlay->setVisible(height > 0);
    cooldownOverlay->setTextureRect({0, 0, kOverlaySize.width, height});
}

}  // namespace ghast
