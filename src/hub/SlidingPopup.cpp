/*
 * Moves a popup between a hidden height and zero, one step for each call of slideIn or slideOut,
 * which answer when the end is reached.
 */
#include "hub/SlidingPopup.h"

#include "core/ScreenChanger.h"
#include "core/Widgets.h"

namespace ghast {
namespace {

constexpr float kHiddenY = scpYInScene(384);
/// A little beyond, or the easing would never get there.
constexpr float kLeavesTowardsY = scpYInScene(386);
constexpr float kEase = 10;
constexpr float kLeastSpeedIn = 10;

constexpr int kVeilOpacity = 230;
constexpr int kTouchPriority = 0;

}  // namespace

SlidingPopup::SlidingPopup() {
    setY(kHiddenY);
    addVeil(*this, kLowerLeft, kVeilOpacity);
}

void SlidingPopup::onEnter() {
    Layer::onEnter();
    listenToSingleTouches(kTouchPriority, Swallow::yes);
}

bool SlidingPopup::slideIn(float snapHeight) {
    const bool hasArrived = y() <= snapHeight;
    // The step is a tenth of the height plus 10, so 200 becomes 170; a snapHeight below about 11
    // would let it overshoot zero.
    setY(hasArrived ? 0 : y() - y() / kEase - kLeastSpeedIn);
    return hasArrived;
}

bool SlidingPopup::slideOut() {
    const bool isGone = y() >= kHiddenY;
    setY(isGone ? kHiddenY : y() + (kLeavesTowardsY - y()) / kEase);
    return isGone;
}

}  // namespace ghast
