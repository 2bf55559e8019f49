#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/Color.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// A region of a texture, shown in a rectangle of some node's coordinates.
struct Picture {
    const Texture* texture = nullptr;  ///< Null for plain colour.
    Rect region;                       ///< As in SpriteFrame.
    Rect box;                          ///< A negative width or height mirrors the picture.
    Rgba color;
    bool isRotated = false;
};

/// One frame's quads in drawing order, grouped into as few draw calls as that order allows. It keeps its memory
/// from frame to frame and needs no GL.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 texel;
        Rgba color;
    };
    /// Lower left, lower right, upper left, upper right.
    using Quad = std::array<Vertex, 4>;

    struct Batch {
        const Texture* texture;
        bool isOpaque;
        std::optional<PixelRect> clip;
        int firstQuad;
        int quadCount;
    };

    /// As many as 16-bit indices can reach.
    static constexpr int kMostQuadsPerBatch = 16384;

    /// Empties the list. Quads that lie wholly outside `screen` will be skipped.
    void begin(Size screen);

    void add(const Picture& picture, const Transform& toScreen) { addQuad(picture, toScreen, false); }

    /// Gives the same pixels as `add` from the texture's patches, which pays for pictures that fill much of the screen.
    void addInPatches(const Picture& picture, const Transform& toScreen);

    /// Confines what is added from now on to a rectangle of the framebuffer; nothing lifts the confinement.
    void setClip(std::optional<PixelRect> clip) { clip_ = clip; }

    std::span<const Quad> quads() const { return quads_; }
    std::span<const Batch> batches() const { return batches_; }

private:
    void addQuad(const Picture& picture, const Transform& toScreen, bool isOpaque);
    bool isOnScreen(const Quad& quad) const;
    Batch& batchFor(const Texture* texture, bool isOpaque);

    Size screen_;
    std::optional<PixelRect> clip_;
    std::vector<Quad> quads_;
    std::vector<Batch> batches_;
};

}  // namespace engine
