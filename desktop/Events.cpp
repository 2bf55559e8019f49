/*
 * Drains SDL's event queue once a frame and passes it to the engine as touches, surface changes,
 * pauses and back keys. The mouse, real fingers and battle keys share one space of finger ids: the
 * mouse has -1, the keys count down from -2 and real fingers are never negative. Key events only
 * change the state of the battle keys, which become touches after the queue is empty.
 */
#include "Events.h"

namespace desktop {
namespace {

using engine::Engine;
using engine::TouchPhase;

// A touch screen's fingers count up from 0, and the keys' count down from below the mouse.
constexpr int kMouseFinger = BattleKeys::kFirstFinger + 1;

}  // namespace

void Events::poll(Engine& engine) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        switch (event.type) {
            case SDL_QUIT: engine.end(); break;
            case SDL_WINDOWEVENT: onWindow(engine, event.window); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: onKey(engine, event.key); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: onMouseButton(engine, event.button); break;
            case SDL_MOUSEMOTION:
                // A finger cannot hover, so motion counts only while the left button is down.
                if ((event.motion.state & SDL_BUTTON_LMASK) == 0) break;
                engine.touch(TouchPhase::moved, kMouseFinger, window_.pixelAtMouse(event.motion.x, event.motion.y));
                break;
            case SDL_FINGERDOWN: onFinger(engine, event.tfinger, TouchPhase::began); break;
            case SDL_FINGERMOTION: onFinger(engine, event.tfinger, TouchPhase::moved); break;
            case SDL_FINGERUP: onFinger(engine, event.tfinger, TouchPhase::ended); break;
            default: break;
        }
    }
    // Runs even in a frame without events. A key pressed and released within one frame still acts,
    // as its stroke was noted on the way down.
    battleKeys_.update(engine);
}

void Events::onWindow(Engine& engine, const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Asks for the size in pixels, since the event gives it in window units.
            engine.surfaceChanged(window_.surfaceSize().x, window_.surfaceSize().y);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            isMinimised_ = true;
            engine.pause();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            isMinimised_ = false;
            engine.resume();
            break;
        default: break;
    }
}

void Events::onKey(Engine& engine, const SDL_KeyboardEvent& event) {
    // The system repeats a held key. Each repeat would count as a new stroke, and could set off
    // another bomb.
    if (event.repeat != 0) return;
    const SDL_Scancode key = event.keysym.scancode;
    if (event.state == SDL_RELEASED) return battleKeys_.keyUp(key);

    battleKeys_.keyDown(key);
    if (key == SDL_SCANCODE_F11) window_.toggleFullScreen();
    // Escape does two jobs: it is a battle key for pause and resume, and the phone's back key.
    if (key == SDL_SCANCODE_ESCAPE) engine.backKey();
}

void Events::onMouseButton(Engine& engine, const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const TouchPhase phase = event.state == SDL_PRESSED ? TouchPhase::began : TouchPhase::ended;
    engine.touch(phase, kMouseFinger, window_.pixelAtMouse(event.x, event.y));
}

void Events::onFinger(Engine& engine, const SDL_TouchFingerEvent& event, TouchPhase phase) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad is a mouse.
    // SDL's id has 64 bits. The mask keeps the low 31, so the result is never negative and cannot
    // meet the mouse's or a key's id: 4294967299 becomes 3.
    engine.touch(phase, static_cast<int>(event.fingerId & SDL_MAX_SINT32), window_.pixelAtFraction(event.x, event.y));
}

}  // namespace desktop
