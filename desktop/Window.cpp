/*
 * Opens an SDL window with an OpenGL ES 2.0 context and converts mouse and finger positions to
 * pixels of its surface. The video member comes first in the class, so SDL starts before the
 * window is made and quits after the context and the window are gone.
 */
#include "Window.h"

#include <stdexcept>
#include <string>

namespace desktop {
namespace {

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

}  // namespace

Window::Video::Video() {
    // Left to itself, SDL falls back to a driver that opens windows which nobody can see.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    // Otherwise SDL would also report each touch as a mouse event, and one finger would arrive as
    // two.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("no display");
}

Window::Window(int width, int height) {
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    window_.reset(SDL_CreateWindow("Ghast Reaper 2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    // Covers both failures, as without a window no context is tried.
    if (!context_) fail("no OpenGL ES 2.0");
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();  // Or an input method would keep the letter keys for itself.
}

SDL_Point Window::surfaceSize() const {
    SDL_Point size{};
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

engine::Vec2 Window::pixelAtFraction(float x, float y) const {
    const SDL_Point size = surfaceSize();
    return {x * static_cast<float>(size.x), y * static_cast<float>(size.y)};
}

engine::Vec2 Window::pixelAtMouse(int x, int y) const {
    SDL_Point size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    // Goes through a fraction because mouse positions are in window units. In a 960x640 window
    // with a 1920x1280 surface, the mouse at (240, 160) is 0.25 of each side, which gives pixel
    // (480, 320).
    return pixelAtFraction(static_cast<float>(x) / static_cast<float>(size.x),
                           static_cast<float>(y) / static_cast<float>(size.y));
}

void Window::toggleFullScreen() {
    // The desktop kind of full screen contains this bit too, so the test recognises the mode set
    // below.
    const bool isFullScreen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_.get(), isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace desktop
