#pragma once

#include "engine/graphics/DrawList.h"

namespace engine {

class GLView;
struct Image;

/// Sends draw lists to OpenGL ES 2.0. Its GL objects are made at the first draw and go with their context.
class Renderer {
public:
    /// Makes a GL texture of the image and answers its name.
    static unsigned upload(const Image& image);

    void draw(const DrawList& list, const GLView& view);

    /// The GL context is a new one, which holds none of the renderer's objects.
    void forgetGl() { *this = {}; }

private:
    void setUp();
    void drawBatch(const DrawList::Batch& batch) const;

    unsigned program_ = 0;
    unsigned whiteTexture_ = 0;
    int screenSizeUniform_ = -1;
};

}  // namespace engine
