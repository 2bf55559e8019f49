#include "engine/graphics/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kUsualQuads = 2048;
constexpr std::size_t kUsualBatches = 256;

/// The texture coordinates of the picture's corners, in the order of a quad's.
std::array<Vec2, 4> texelsOf(const Picture& picture) {
    if (!picture.texture) return {};
    const auto [x, y, width, height] = picture.region;
    const Size size = picture.texture->size;
    const float left = x / size.width;
    const float top = y / size.height;
    const float right = (x + (picture.isRotated ? height : width)) / size.width;
    const float bottom = (y + (picture.isRotated ? width : height)) / size.height;
    if (picture.isRotated) return {{{left, top}, {left, bottom}, {right, top}, {right, bottom}}};
    return {{{left, bottom}, {right, bottom}, {left, top}, {right, top}}};
}

}  // namespace

void DrawList::begin(Size screen) {
    screen_ = screen;
    clip_.reset();
    quads_.clear();
    quads_.reserve(kUsualQuads);
    batches_.clear();
    batches_.reserve(kUsualBatches);
}

void DrawList::add(const Picture& picture, const Transform& toScreen) {
    if (picture.color == Rgba{}) return;

    const auto [x, y, width, height] = picture.box;
    const auto texels = texelsOf(picture);
    const Quad quad{{{toScreen.apply({x, y}), texels[0], picture.color},
                     {toScreen.apply({x + width, y}), texels[1], picture.color},
                     {toScreen.apply({x, y + height}), texels[2], picture.color},
                     {toScreen.apply({x + width, y + height}), texels[3], picture.color}}};
    if (!isOnScreen(quad)) return;

    ++batchFor(picture.texture).quadCount;
    quads_.push_back(quad);
}

bool DrawList::isOnScreen(const Quad& quad) const {
    Vec2 low = quad[0].position;
    Vec2 high = low;
    for (const Vertex& corner : quad) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    return high.x > 0 && low.x < screen_.width && high.y > 0 && low.y < screen_.height;
}

DrawList::Batch& DrawList::batchFor(const Texture* texture) {
    const bool canGoOn = !batches_.empty() && batches_.back().texture == texture && batches_.back().clip == clip_ &&
                         batches_.back().quadCount < kMostQuadsPerBatch;
    if (!canGoOn) batches_.push_back({texture, clip_, static_cast<int>(quads_.size()), 0});
    return batches_.back();
}

}  // namespace engine
