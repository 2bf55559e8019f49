/*
 * Turns the host's calls into launch, steps, drawing and shutdown. Steps and input pass only while
 * the engine has launched, is not in the background and has not ended. end() marks the end and
 * stops the audio, and the next drawFrame() takes down the scene and application.
 */
#include "engine/Engine.h"

#include <utility>

namespace engine {

Engine::Engine(Config config) : config_(std::move(config)) { current_ = this; }

Engine::~Engine() {
    shutDown();
    // Cleared last, so that the scene and application can still reach current() while they are
    // destroyed.
    current_ = nullptr;
}

void Engine::surfaceCreated(int width, int height) {
    view_.setFrameSize(width, height);
    // Done ahead of the launch check, because a later surface needs its GL objects made anew too.
    renderer_.forgetGl();
    textures_.forgetGl();
    if (hasEnded_ || std::exchange(hasLaunched_, true)) return;

    application_ = config_.createApplication();
    if (!application_->didFinishLaunching()) end();
}

bool Engine::drawFrame(std::int64_t frameTimeNanos) {
    if (isActive()) {
        // If a step ends the engine, the remaining ones do nothing, as step() checks isActive()
        // again.
        for (int steps = clock_.advanceTo(frameTimeNanos); steps > 0; --steps) step();
    }
    if (hasEnded_) {
        shutDown();
        return false;
    }
    draw();
    return true;
}

void Engine::touch(TouchPhase phase, int id, Vec2 pixel) {
    if (isActive()) input_.postTouch(phase, {id, view_.toDesign(pixel)});
}

void Engine::backKey() {
    if (isActive()) input_.postBackKey();
}

void Engine::pause() {
    if (std::exchange(isInBackground_, true)) return;
    input_.cancelAllTouches();
    if (application_ && !hasEnded_) application_->didEnterBackground();
    settings_.flush();  // A phone may kill a program in the background without another word.
}

void Engine::resume() {
    if (!std::exchange(isInBackground_, false)) return;
    clock_.restart();
    if (application_ && !hasEnded_) application_->willEnterForeground();
}

void Engine::end() {
    hasEnded_ = true;
    audio_.end();
    settings_.flush();
}

void Engine::step() {
    if (isActive()) director_.step();
}

const DrawList& Engine::buildDrawList() {
    director_.draw(drawList_, view_.designSize());
    return drawList_;
}

void Engine::draw() {
    if (view_.isEmpty() || !hasLaunched_) return;
    textures_.syncWithGl();
    renderer_.draw(buildDrawList(), view_);
}

void Engine::shutDown() {
    // Runs a second time from the destructor after an ended frame, so each call here must bear
    // repeating.
    director_.clear();
    application_.reset();
    settings_.flush();
}

}  // namespace engine
