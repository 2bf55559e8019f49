#pragma once

#include "BattleKeys.h"
#include "Window.h"
#include "engine/Engine.h"

namespace desktop {

/// Turns what happens to the window into what a phone would report.
class Events {
public:
    explicit Events(Window& window) : window_(window) {}

    /// Handles everything that has happened since the last frame.
    void poll(engine::Engine& engine);

    bool isMinimised() const { return isMinimised_; }

private:
    void onWindow(engine::Engine& engine, const SDL_WindowEvent& event);
    void onKey(engine::Engine& engine, const SDL_KeyboardEvent& event);
    void onMouseButton(engine::Engine& engine, const SDL_MouseButtonEvent& event);
    void onFinger(engine::Engine& engine, const SDL_TouchFingerEvent& event, engine::TouchPhase phase);

    Window& window_;
    BattleKeys battleKeys_;
    bool isMinimised_ = false;
};

}  // namespace desktop
