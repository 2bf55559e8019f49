/*
 * Turns pictures into quads in screen coordinates and groups neighbours that can share a draw
 * call. begin comes first in each frame, since it sets the screen size for skipping and removes
 * the last clip. A quad that passes the checks in addQuad is counted in a batch and then stored,
 * so the batches cover quads_ in order and without gaps.
 */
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
    // The picture is stored a quarter turn clockwise, so its lower left corner is found at the top
    // left of the area and its upper left corner at the top right.
    if (picture.isRotated) return {{{left, top}, {left, bottom}, {right, top}, {right, bottom}}};
    return {{{left, bottom}, {right, bottom}, {left, top}, {right, top}}};
}

/// What of an upright picture lies within a rectangle of its texture.
std::optional<Picture> partOf(Picture picture, Rect within) {
    const Rect region = picture.region;
    const float left = std::max(region.x, within.x);
    const float top = std::max(region.y, within.y);
    const float width = std::min(region.x + region.width, within.x + within.width) - left;
    const float height = std::min(region.y + region.height, within.y + within.height) - top;
    // Past this point the region has a positive width and height too, so the divisions below never
    // meet a 0.
    if (width <= 0 || height <= 0) return std::nullopt;

    const Vec2 scale{picture.box.width / region.width, picture.box.height / region.height};
    // Regions run down from the top and boxes run up, so the corner is measured from the region's
    // lower edge. If a 100 by 100 region fills a box of 200 by 200 at (0, 0), its top 32 rows
    // start at 100 - 32 = 68, and so at 136 in the box. A mirrored box has a negative scale, which
    // carries through.
    const Vec2 corner{left - region.x, (region.y + region.height) - (top + height)};
    picture.box = {picture.box.x + corner.x * scale.x, picture.box.y + corner.y * scale.y, width * scale.x,
                   height * scale.y};
    picture.region = {left, top, width, height};
    return picture;
}

}  // namespace

void DrawList::begin(Size screen) {
    screen_ = screen;
    clip_.reset();
    quads_.clear();
    // Clearing keeps the capacity, so this does nothing once the list has grown to the usual size.
    quads_.reserve(kUsualQuads);
    batches_.clear();
    batches_.reserve(kUsualBatches);
}

void DrawList::addInPatches(const Picture& picture, const Transform& toScreen) {
    // Slanting edges between patches could leave cracks.
    const bool isUpright = toScreen.xAxis.y == 0 && !picture.isRotated;
    // An upright picture must have a texture here, as its patches are read.
    if (!isUpright || picture.texture->patches.empty()) return add(picture, toScreen);

    for (const Patch& patch : picture.texture->patches) {
        if (const auto part = partOf(picture, patch.region)) {
            // A faded picture needs blending even where its texels are opaque.
            addQuad(*part, toScreen, patch.isOpaque && picture.color.a == 255);
        }
    }
}

void DrawList::addQuad(const Picture& picture, const Transform& toScreen, bool isOpaque) {
    if (picture.color == Rgba{}) return;

    const auto [x, y, width, height] = picture.box;
    const auto texels = texelsOf(picture);
    const Quad quad{{{toScreen.apply({x, y}), texels[0], picture.color},
                     {toScreen.apply({x + width, y}), texels[1], picture.color},
                     {toScreen.apply({x, y + height}), texels[2], picture.color},
                     {toScreen.apply({x + width, y + height}), texels[3], picture.color}}};
    if (!isOnScreen(quad)) return;

    // A new batch takes the present size of quads_ as its first quad, so this must come before the
    // push.
    ++batchFor(picture.texture, isOpaque).quadCount;
    quads_.push_back(quad);
}

bool DrawList::isOnScreen(const Quad& quad) const {
    // Mirrored or turned quads have their corners in any order, so the bounds are taken over all
    // four. A slanting quad may be kept though just its bounds touch the screen's area.
    Vec2 low = quad[0].position;
    Vec2 high = low;
    for (const Vertex& corner : quad) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    return high.x > 0 && low.x < screen_.width && high.y > 0 && low.y < screen_.height;
}

DrawList::Batch& DrawList::batchFor(const Texture* texture, bool isOpaque) {
    const bool canGoOn = !batches_.empty() && batches_.back().texture == texture &&
                         batches_.back().isOpaque == isOpaque && batches_.back().clip == clip_ &&
                         batches_.back().quadCount < kMostQuadsPerBatch;
    // Only the last batch may grow: joining an earlier one would draw the quad beneath those added
    // in between.
    if (!canGoOn) batches_.push_back({texture, isOpaque, clip_, static_cast<int>(quads_.size()), 0});
    return batches_.back();
}

}  // namespace engine
