/*
 * Draws a DrawList with OpenGL ES 2. The first draw calls setUp, which leaves the program and both
 * buffers bound, and later draws rely on those bindings. Each draw uploads the quads in one go and
 * then makes a draw call per batch, setting texture, clip, blending and attribute offsets anew. A
 * GL context must be current for draw and upload alike.
 */
#include "engine/graphics/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>

#include "engine/Log.h"
#include "engine/graphics/GLView.h"
#include "engine/graphics/Image.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kTexel, kColor };

// Two triangles that share the diagonal from lower right to upper left, in the corner order of
// DrawList::Quad.
constexpr std::array<GLushort, 6> kQuadIndices{0, 1, 2, 2, 1, 3};

// Design coordinates become the range from -1 to 1: on a screen of 960 by 640, the point (480,
// 160) lands at (0, -0.5).
constexpr const char* kVertexShader = R"(
    uniform vec2 screenSize;
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 color;
    varying vec2 vTexel;
    varying vec4 vColor;
    void main() {
        gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
        vTexel = texel;
        vColor = color;
    })";

// Medium precision cannot address every texel of a 2048-pixel atlas.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 vTexel;
    varying vec4 vColor;
    void main() { gl_FragColor = texture2D(picture, vTexel) * vColor; })";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader, which lives on while it is attached to the program.
    glDeleteShader(shader);
}

GLuint buildProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Bound locations take effect at the next link, so these calls must precede it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        warn("the sprite shader did not link", log.data());
    }
    return program;
}

void bindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    // The name is not kept: the buffer is reached through this binding alone, so another binding
    // to the same target would cut it off.
    glBindBuffer(target, buffer);
}

void fillIndexBuffer() {
    std::vector<GLushort> indices;
    indices.reserve(DrawList::kMostQuadsPerBatch * kQuadIndices.size());
    for (int quad = 0; quad < DrawList::kMostQuadsPerBatch; ++quad) {
        // Quad 2 gets 8, 9, 10, 10, 9, 11. The last quad ends at 16383 * 4 + 3 = 65535, the
        // highest value that a GLushort holds.
        for (const GLushort corner : kQuadIndices) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
}

/// GLES2 cannot add a base to its indices, so the attributes start at each batch's first quad.
void pointAttributesAt(int firstQuad) {
    using Vertex = DrawList::Vertex;
    // With a vertex buffer bound, GL takes the pointer as a byte offset into it.
    const auto at = [start = firstQuad * sizeof(DrawList::Quad)](std::size_t field) {
        return reinterpret_cast<const void*>(start + field);  // NOLINT(performance-no-int-to-ptr): a buffer offset
    };
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, texel)));
    // GL_TRUE scales the bytes to the range from 0 to 1, so 255 reaches the shader as 1.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
}

void applyClip(const std::optional<PixelRect>& clip) {
    if (clip) {
        glEnable(GL_SCISSOR_TEST);
        // A negative size is an error in GL, which would leave the previous scissor in force. A
        // size of 0 lets nothing through.
        glScissor(clip->x, clip->y, std::max(clip->width, 0), std::max(clip->height, 0));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

}  // namespace

unsigned Renderer::upload(const Image& image) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default filter expects mipmaps, and without them the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // GLES2 samples a texture whose sides are not powers of two only if it is clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    return name;
}

void Renderer::draw(const DrawList& list, const GLView& view) {
    if (program_ == 0) setUp();

    glViewport(0, 0, static_cast<GLsizei>(view.frameSize().width), static_cast<GLsizei>(view.frameSize().height));
    glUniform2f(screenSizeUniform_, view.designSize().width, view.designSize().height);
    // Clearing obeys the scissor, so a clip left by the last frame's final batch would keep part
    // of the old picture.
    applyClip(std::nullopt);
    glClear(GL_COLOR_BUFFER_BIT);

    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.quads().size_bytes()), list.quads().data(),
                 GL_STREAM_DRAW);
    for (const DrawList::Batch& batch : list.batches()) drawBatch(batch);
}

void Renderer::setUp() {
    program_ = buildProgram();
    glUseProgram(program_);
    screenSizeUniform_ = glGetUniformLocation(program_, "screenSize");
    // Plain colour goes through the same shader: white times the vertex colour is that colour.
    whiteTexture_ = upload({1, 1, {{255, 255, 255, 255}}});

    bindNewBuffer(GL_ARRAY_BUFFER);
    bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    fillIndexBuffer();
    for (const GLuint attribute : {kPosition, kTexel, kColor}) glEnableVertexAttribArray(attribute);

    glClearColor(0, 0, 0, 1);
    glDisable(GL_DITHER);
    // The source is added unscaled because its colours already carry their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::drawBatch(const DrawList::Batch& batch) const {
    // No texture means plain colour, whereas a texture whose GL name is 0 has its batch skipped.
    const GLuint texture = batch.texture ? batch.texture->glName : whiteTexture_;
    if (texture == 0) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    applyClip(batch.clip);
    (batch.isOpaque ? glDisable : glEnable)(GL_BLEND);
    pointAttributesAt(batch.firstQuad);
    // The indices start at 0 for each batch, since the attributes already point at its first quad.
    // The batch limit in DrawList keeps the count within the index buffer.
    glDrawElements(GL_TRIANGLES, batch.quadCount * static_cast<GLsizei>(kQuadIndices.size()), GL_UNSIGNED_SHORT,
                   nullptr);
}

}  // namespace engine
