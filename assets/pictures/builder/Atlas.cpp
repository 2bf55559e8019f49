/*
 * Cuts the clear margin off each frame, packs what is left into one texture and writes the
 * property list that says where each frame lies and how it sat in its untrimmed box. Trimming
 * comes first because the slots are sized from the trimmed regions; copying and describing wait
 * until every slot has its final place. Regions, slots and frames are parallel lists in which one
 * index means one frame, and stb_rect_pack hands the slots back in the order it got them.
 */
#include "builder/Atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace art {
namespace {

constexpr int kLargestSide = 2048;
constexpr int kWidthStep = 64;
constexpr int kPadding = 2;

using Slots = std::vector<stbrp_rect>;

// A clear pixel is kept round the drawing where its box allows, so that filtering fades the edge as it would untrimmed.
Region trim(const Image& image) {
    const Region drawn = image.drawnRegion();
    const int left = std::max(drawn.x - 1, 0);
    const int top = std::max(drawn.y - 1, 0);
    // With a drawing at x = 5, 10 wide, in an image 20 wide, left is 4 and the right edge 16, so
    // the region is 12 wide. A drawing that touches the border gets no clear pixel on that side.
    return {left, top, std::min(drawn.x + drawn.width + 1, image.width()) - left,
            std::min(drawn.y + drawn.height + 1, image.height()) - top};
}

bool packInto(Slots& slots, int width) {
    stbrp_context packer;
    // One node for each pixel of width is what stb_rect_pack asks for, so that it never runs out
    // of nodes and gives up on a layout that would fit.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&packer, width, kLargestSide, nodes.data(), width);
    return stbrp_pack_rects(&packer, slots.data(), static_cast<int>(slots.size())) != 0;
}

// Means something only when every slot has been packed, since an unpacked one has no real
// position.
Size extentOf(const Slots& slots) {
    Size extent;
    for (const stbrp_rect& slot : slots) {
        extent = {std::max(extent.width, slot.x + slot.w), std::max(extent.height, slot.y + slot.h)};
    }
    return extent;
}

// The area, with a little against long thin textures.
int costOf(const Slots& slots) {
    const auto [width, height] = extentOf(slots);
    // 512 x 512 costs 262144 + 32768 = 294912, while 256 x 1024, with the same area, costs 393216
    // and loses.
    return width * height + std::max(width, height) * std::max(width, height) / 8;
}

/// Leaves `slots` as the widest try left them if nothing fits.
bool packTightly(Slots& slots) {
    Slots best;
    for (int width = kWidthStep; width <= kLargestSide; width += kWidthStep) {
        // Each try overwrites the positions of the one before but leaves the sizes alone, so the
        // same slots can be packed again. On equal cost the narrower width, tried first, stays.
        if (packInto(slots, width) && (best.empty() || costOf(slots) < costOf(best))) best = slots;
    }
    if (!best.empty()) slots = best;
    return !best.empty();
}

// The edge pixels are repeated into the padding, so that a stretched frame never samples its neighbour.
void copyPadded(const Image& image, Region region, Image& texture, const stbrp_rect& slot) {
    for (int y = 0; y < slot.h; ++y) {
        // The first kPadding rows and the last ones clamp to the region's edge rows: for a region
        // 10 high the slot is 14 high, y = 0 to 2 read row 0 and y = 11 to 13 read row 9.
        const int row = region.y + std::clamp(y - kPadding, 0, region.height - 1);
        for (int x = 0; x < slot.w; ++x) {
            texture.at(slot.x + x, slot.y + y) =
                image.at(region.x + std::clamp(x - kPadding, 0, region.width - 1), row);
        }
    }
}

void describeFrame(std::ostream& out, const Frame& frame, Region region, const stbrp_rect& slot) {
    const Size source = frame.image.size();
    // The offset runs from the centre of the source to the centre of the trimmed region, with y
    // up. For a 100 x 80 source and a region at (10, 10) of 30 x 40 it is (-25, 10).
    const double offsetX = region.x + (region.width - source.width) / 2.0;
    const double offsetY = (source.height - region.height) / 2.0 - region.y;
    out << "    <key>" << frame.name << "</key>\n    <dict>\n"
        << "      <key>frame</key><string>{{" << slot.x + kPadding << ',' << slot.y + kPadding << "},{" << region.width
        << ',' << region.height << "}}</string>\n"
        << "      <key>offset</key><string>{" << offsetX << ',' << offsetY << "}</string>\n"
        << "      <key>rotated</key><false/>\n"
        << "      <key>sourceSize</key><string>{" << source.width << ',' << source.height << "}</string>\n"
        << "    </dict>\n";
}

void describeTexture(std::ostream& out, const std::string& name, Size size) {
    out << "  <key>metadata</key>\n  <dict>\n"
        << "    <key>format</key><integer>2</integer>\n"
        << "    <key>size</key><string>{" << size.width << ',' << size.height << "}</string>\n"
        << "    <key>textureFileName</key><string>" << name << ".png</string>\n"
        << "  </dict>\n";
}

}  // namespace

Atlas packAtlas(const std::string& name, const std::vector<Frame>& frames) {
    std::vector<Region> regions;
    Slots slots;
    for (const Frame& frame : frames) {
        const Region region = regions.emplace_back(trim(frame.image));
        // The slot includes the padding on both sides, which is why describeFrame adds kPadding to
        // reach the frame's own pixels.
        slots.push_back({.w = region.width + 2 * kPadding, .h = region.height + 2 * kPadding});
    }
    if (!packTightly(slots)) {
        // After a failure the slots hold the 2048 wide try, so the first one not packed there is
        // the frame to name.
        const auto leftOut = std::ranges::find(slots, 0, &stbrp_rect::was_packed) - slots.begin();
        throw std::runtime_error(frames[leftOut].name + " does not fit in the atlas " + name);
    }

    Image texture(extentOf(slots));
    std::ostringstream plist;
    plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  "
             "<dict>\n";
    for (std::size_t i = 0; i < frames.size(); ++i) {
        copyPadded(frames[i].image, regions[i], texture, slots[i]);
        describeFrame(plist, frames[i], regions[i], slots[i]);
    }
    plist << "  </dict>\n";
    describeTexture(plist, name, texture.size());
    plist << "</dict>\n</plist>\n";
    return {std::move(texture), plist.str()};
}

}  // namespace art
