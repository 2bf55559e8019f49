/*
 * Gives tests an OpenGL ES 2 context through Mesa's surfaceless EGL platform, so drawing needs no
 * window system. One display is opened for the process and shared, while each Pbuffer owns a
 * context and an off-screen surface and makes them current on the thread that constructs it.
 * Pixels are read back into an Image, which can be written out as a PNG.
 */
#include "support/Pbuffer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <array>
#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace ghast::test {
namespace {

EGLDisplay display() {
    // Opened once, on first use. If the initialiser throws, the static stays unset and the next
    // call tries again.
    static EGLDisplay opened = [] {
        EGLDisplay surfaceless = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (eglInitialize(surfaceless, nullptr, nullptr) == EGL_FALSE) throw std::runtime_error("no surfaceless EGL");
        return surfaceless;
    }();
    return opened;
}

EGLConfig chooseConfig() {
    // Pairs of attribute and value, closed by EGL_NONE. The sizes are minimums, and alpha is asked
    // for so that read gets a stored alpha channel.
    constexpr std::array<EGLint, 11> kWanted{EGL_SURFACE_TYPE,
                                             EGL_PBUFFER_BIT,  //
                                             EGL_RENDERABLE_TYPE,
                                             EGL_OPENGL_ES2_BIT,  //
                                             EGL_RED_SIZE,
                                             8,  //
                                             EGL_ALPHA_SIZE,
                                             8,  //
                                             EGL_BUFFER_SIZE,
                                             32,  //
                                             EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    eglChooseConfig(display(), kWanted.data(), &config, 1, &count);
    return config;
}

}  // namespace

Pbuffer::Pbuffer(int width, int height) : width_(width), height_(height) {
    const std::array<EGLint, 5> size{EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    // Without this attribute EGL would create a context for OpenGL ES 1.
    const std::array<EGLint, 3> version{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLConfig config = chooseConfig();
    surface_ = eglCreatePbufferSurface(display(), config, size.data());
    context_ = eglCreateContext(display(), config, EGL_NO_CONTEXT, version.data());
    if (eglMakeCurrent(display(), surface_, surface_, context_) == EGL_FALSE) throw std::runtime_error("no GLES2");
}

Pbuffer::~Pbuffer() {
    // EGL puts off destroying a context or surface that is still current, so both are released
    // first.
    eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display(), context_);
    eglDestroySurface(display(), surface_);
}

engine::Image Pbuffer::read() const {
    engine::Image image{width_, height_, std::vector<engine::Rgba>(static_cast<std::size_t>(width_) * height_)};
    for (int row = 0; row < height_; ++row) {
        // GL counts rows from the bottom, and the image starts at the top: with a height of 640,
        // row 0 reads y = 639 and row 639 reads y = 0. Four-byte pixels satisfy GL's default row
        // alignment, so no padding is written between rows.
        glReadPixels(0, height_ - 1 - row, width_, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &image.pixels[static_cast<std::size_t>(row) * width_]);
    }
    return image;
}

void Pbuffer::finish() { glFinish(); }

void savePng(const engine::Image& image, const std::string& path) {
    const int rowBytes = image.width * 4;
    // An image without width is reported as a failure before the encoder is called.
    if (rowBytes == 0 ||
        stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), rowBytes) == 0) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace ghast::test
