/*
 * Runs each step and carries out changes of scene. A request only stores the new scene, sets the
 * fade's countdown and suspends input; the steps count down, swap the scenes once the dark half is
 * over, and resume input when the fade has ended.
 */
#include "engine/scene/Director.h"

#include <cmath>

#include "engine/StepClock.h"
#include "engine/graphics/DrawList.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Scheduler.h"

namespace engine {

void Director::replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds) {
    next_ = std::move(scene);
    halfFadeSteps_ = static_cast<int>(std::lround(fadeSeconds * kStepsPerSecond / 2));
    fadeStepsLeft_ = 2 * halfFadeSteps_;
    input_.suspend();
}

void Director::step() {
    const bool wasChanging = isChangingScene();
    const bool isStopped = isDarkening();
    if (fadeStepsLeft_ > 0) --fadeStepsLeft_;

    scheduler_.beginStep();
    input_.deliver();
    if (!isStopped) scheduler_.runTimers();
    retired_.clear();

    const bool isSwapDue = next_ && !isDarkening();
    if (isSwapDue) enterNextScene();
    // A request without a fade can come and be met within this step, when wasChanging is still
    // false.
    if ((wasChanging || isSwapDue) && !isChangingScene()) input_.resume();
}

void Director::draw(DrawList& list, Size screen) const {
    list.begin(screen);
    if (running_ && running_->isVisible()) running_->visit(list, {});
    if (fadeStepsLeft_ == 0) return;

    // With a half of 20 steps, 40 left gives 0, 30 gives 128, 20 gives 255 and 10 gives 128 again.
    const int darkness = 255 - 255 * std::abs(fadeStepsLeft_ - halfFadeSteps_) / halfFadeSteps_;
    list.add({.box = {0, 0, screen.width, screen.height}, .color = {.a = static_cast<std::uint8_t>(darkness)}}, {});
}

void Director::clear() {
    leaveRunningScene();
    next_.reset();
    fadeStepsLeft_ = 0;
}

void Director::leaveRunningScene() {
    if (running_) running_->onExit();
    running_.reset();
    retired_.clear();
}

void Director::enterNextScene() {
    // Empties next_ before the scenes' hooks run, so a replacement that they ask for is kept.
    auto entering = std::move(next_);
    leaveRunningScene();
    running_ = std::move(entering);
    running_->onEnter();
}

}  // namespace engine
