#pragma once

#include <SDL.h>

#include <memory>

#include "engine/Geometry.h"

namespace desktop {

/// A resizable window whose GLES2 context is current. Throws when there is no display, or no GLES2 on it.
class Window {
public:
    Window(int width, int height);

    /// In pixels, which on a dense display are more than the window's units.
    SDL_Point surfaceSize() const;
    engine::Vec2 pixelAtFraction(float x, float y) const;
    engine::Vec2 pixelAtMouse(int x, int y) const;

    void toggleFullScreen();
    void present() { SDL_GL_SwapWindow(window_.get()); }

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    Video video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

}  // namespace desktop
