#include "engine/graphics/Patches.h"

#include <algorithm>

#include "engine/graphics/Image.h"

namespace engine {
namespace {

// Smaller cells would save fewer pixels than their triangles cost.
constexpr int kCellWidth = 64;
constexpr int kCellHeight = 32;

enum class Cell { clear, mixed, opaque };

/// Linear filtering also reads the texels around a cell, so they count as part of it.
Cell classify(const Image& image, int left, int top) {
    bool isClear = true;
    bool isOpaque = true;
    for (int y = std::max(top - 1, 0); y < std::min(top + kCellHeight + 1, image.height); ++y) {
        for (int x = std::max(left - 1, 0); x < std::min(left + kCellWidth + 1, image.width); ++x) {
            isClear &= image.at(x, y).a == 0;
            isOpaque &= image.at(x, y).a == 255;
        }
        if (!isClear && !isOpaque) return Cell::mixed;
    }
    return isClear ? Cell::clear : Cell::opaque;
}

/// Lengthens the patch right above a run of cells if it is of the same width and kind.
void addRun(std::vector<Patch>& patches, const Patch& run) {
    const auto above = std::find_if(patches.begin(), patches.end(), [&](const Patch& patch) {
        return patch.isOpaque == run.isOpaque && patch.region.x == run.region.x &&
               patch.region.width == run.region.width && patch.region.y + patch.region.height == run.region.y;
    });
    if (above == patches.end()) {
        patches.push_back(run);
    } else {
        above->region.height += run.region.height;
    }
}

}  // namespace

std::vector<Patch> findPatches(const Image& image) {
    std::vector<Patch> patches;
    for (int top = 0; top < image.height; top += kCellHeight) {
        const int height = std::min(kCellHeight, image.height - top);
        for (int left = 0, right = 0; left < image.width; left = right) {
            const Cell kind = classify(image, left, top);
            do {
                right = std::min(right + kCellWidth, image.width);
            } while (right < image.width && classify(image, right, top) == kind);
            if (kind == Cell::clear) continue;
            const Rect run{static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
                           static_cast<float>(height)};
            addRun(patches, {run, kind == Cell::opaque});
        }
    }
    std::stable_partition(patches.begin(), patches.end(), [](const Patch& patch) { return patch.isOpaque; });
    return patches;
}

}  // namespace engine
