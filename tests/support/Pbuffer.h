#pragma once

#include <string>

#include "engine/graphics/Image.h"

namespace ghast::test {

/// A GLES2 context with a surface that needs no display, current from construction to destruction.
class Pbuffer {
public:
    Pbuffer(int width, int height);
    Pbuffer(const Pbuffer&) = delete;
    Pbuffer& operator=(const Pbuffer&) = delete;
    ~Pbuffer();

    engine::Image read() const;

    /// Waits until everything sent to GL has been drawn.
    static void finish();

private:
    int width_;
    int height_;
    void* surface_;
    void* context_;
};

void savePng(const engine::Image& image, const std::string& path);

}  // namespace ghast::test
