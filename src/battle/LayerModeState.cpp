/*
 * Shows how far the mission has got and runs down its clock. dealMode builds the widgets for the
 * current mode, and showProgress switches on the same mode and uses their pointers without
 * checking them. The two switches must therefore agree, and fightMode must not change while this
 * layer lives. One timer lowers missionTime and redraws, and a second one, started only with the
 * rob arrow, swings that arrow.
 */
#include "battle/LayerModeState.h"

#include <algorithm>

#include "battle/actors/Boss.h"
#include "battle/actors/HPBar.h"
#include "core/FightControl.h"
#include "core/ScreenChanger.h"
#include "core/Text.h"
#include "core/Widgets.h"

namespace ghast {
namespace {

constexpr float kRefreshSeconds = 0.1F;
constexpr float kDigitHeight = 28;

constexpr Vec2 kIconPlace{251, 200};
constexpr float kTrackStartX = 260;
constexpr float kTrackLength = 85;

constexpr int kArrowSwingFrames = 20;

// The arrow swings leftwards from rightmostX, to the cabinet from 229 down to 210 and to the car
// from 210 down to 191. The anchors mirror each other because the picture is flipped.
struct ArrowPose {
    float anchorX;
    bool isFlipped;
    int rightmostX;
};

constexpr ArrowPose kToCabinet{.anchorX = 0.25F, .isFlipped = false, .rightmostX = 229};
constexpr ArrowPose kToCar{.anchorX = 0.75F, .isFlipped = true, .rightmostX = 210};

}  // namespace

LayerModeState::LayerModeState() {
    setAnchor(kLowerLeft);
    setPosition(scpInScene(0, 80));
    // The arrow is for beginners: a won rob mission sets isPlayedRob, and later ones go without
    // it.
    if (FightControl::fightMode == kRobMode && !FightControl::isPlayedRob) addRobArrow();
    // Has to come before showProgress, which uses the label, marker or bar created here.
    dealMode();
    showProgress();
    schedule(&LayerModeState::update, kRefreshSeconds);
}

void LayerModeState::dealMode() {
    switch (FightControl::fightMode) {
        case kBattleMode:
            addLabel({295, 207.5F});
            addPicture("f_modetime.png", kIconPlace);
            break;
        case kDistanceMode:
            addPicture("f_modedis.png", {kTrackStartX, 210});
            modeMarker = addPicture("f_modedis2.png", {kTrackStartX, 214}, kBottomCenter);
            break;
        case kKillMode:
            addLabel({295, 207.5F});
            addPicture("f_modekill.png", kIconPlace);
            break;
        case kTimeMode:
            addLabel({295, 212.5F});
            addPicture("f_modetime.png", kIconPlace);
            break;
        case kBossMode:
            bossBar = addChild(HPBar::create(Boss::bossHP));
            addPicture(formatText("f_bosshead%d.png", FightControl::bossType), {410, 222}, {1, 0.5F});
            break;
        case kRobMode:
            addLabel({300, 206});
            addPicture("f_modebob.png", {271, 203}, kLowerLeft, 0.7F);
            break;
        default: break;
    }
}

Sprite* LayerModeState::addPicture(std::string_view frame, Vec2 points, Vec2 anchor, float scale) {
    Sprite* picture = addSprite(*this, frame, scpInScene(points), anchor);
    picture->setScale(scale);
    ScreenChanger::spriteChanger(*picture);
    return picture;
}

void LayerModeState::addLabel(Vec2 points) {
    modeLabel = addDigitLabel(*this, kDigitHeight, scpInScene(points));
    ScreenChanger::spriteChanger(*modeLabel);
}

void LayerModeState::addRobArrow() {
    robArrow = addSprite(*this, "rob_direction.png", scpInScene(210, 160), {kToCabinet.anchorX, 0.5F});
    addSprite(*this, "rob_go.png", scpInScene(240, 160));
    schedule(&LayerModeState::updateRobDirection);
}

void LayerModeState::update(float elapsed) {
    // Runs down in every mode, also in those that show no clock, and stops at zero.
    FightControl::missionTime = std::max(FightControl::missionTime - elapsed, 0.0F);
    showProgress();
}

void LayerModeState::showProgress() {
    switch (FightControl::fightMode) {
        case kBattleMode: showClock(1); break;
        case kTimeMode: showClock(2); break;
        case kKillMode: showCount(FightControl::missionKillWalker, FightControl::targetKill); break;
        case kRobMode: showCount(FightControl::missionRob, FightControl::targetRob); break;
        case kDistanceMode:
            // Moves the marker along the track in proportion: half of the target distance puts it
            // at 260 + 42.5 = 302.5. The target must not be zero.
            modeMarker->setX(scpXInScene(kTrackStartX + kTrackLength * FightControl::missionDistance /
                                                            static_cast<float>(FightControl::targetDistance)));
            break;
        case kBossMode:
            bossBar->currentHP = FightControl::bossHP;
            bossBar->updateBar();
            break;
        default: break;
    }
}

void LayerModeState::showClock(int minuteDigits) {
    const float time = FightControl::missionTime;
    const int seconds = static_cast<int>(time);
    // Blinks once a second, with the colon shown while the fraction lies between about 0.35 and
    // 0.85. A time of 83.4 gives 167.1, cut to the odd 167, so the clock reads 1:23, while 83.0
    // gives 166 and a blank. With two minuteDigits the minutes become 01.
    const bool showsColon = static_cast<int>(2 * time + 0.3) % 2 == 1;
    modeLabel->setText(formatText("%0*d%c%02d", minuteDigits, seconds / 60, showsColon ? ':' : ' ', seconds % 60));
}

void LayerModeState::showCount(int count, int target) { modeLabel->setText(formatText("%d/%d", count, target)); }

void LayerModeState::updateRobDirection(float) {
    // Chosen anew on each call, so the arrow turns round as soon as isHeroRobbed changes.
    const ArrowPose& pose = FightControl::isHeroRobbed ? kToCar : kToCabinet;
    // Counts up and then back down: counter 19 gives 19, 20 gives 18 and 30 gives 8. One swing
    // there and back takes 40 calls.
    const int swing = arrowCounter < kArrowSwingFrames ? arrowCounter : 2 * (kArrowSwingFrames - 1) - arrowCounter;
    robArrow->setAnchor({pose.anchorX, 0.5F});
    robArrow->setFlippedX(pose.isFlipped);
    robArrow->setX(scpXInScene(static_cast<float>(pose.rightmostX - swing)));
    arrowCounter = (arrowCounter + 1) % (2 * kArrowSwingFrames);
}

}  // namespace ghast
