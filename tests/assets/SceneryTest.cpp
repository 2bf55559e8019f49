#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/graphics/Image.h"

namespace ghast::test {
namespace {

using engine::Image;
using engine::Rgba;

Image load(const std::string& name) { return Image::load(GHAST_ASSET_DIR "/" + name + ".png").value(); }

/// How far two columns of pixels are from each other, in levels a row.
double contrast(const Image& left, int leftX, const Image& right, int rightX) {
    double sum = 0;
    for (int y = 0; y < left.height; ++y) {
        const Rgba a = left.at(leftX, y);
        const Rgba b = right.at(rightX, y);
        sum += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    }
    return sum / left.height;
}

/// The step across the join is no larger than those between the columns near it.
void expectSeamless(const std::string& leftName, const std::string& rightName) {
    const Image left = load(leftName);
    const Image right = load(rightName);
    double largestNearby = 0;
    for (int i = 1; i < 24; ++i) {
        largestNearby = std::max({largestNearby, contrast(left, left.width - i - 1, left, left.width - i),
                                  contrast(right, i - 1, right, i)});
    }
    EXPECT_LE(contrast(left, left.width - 1, right, 0), largestNearby) << leftName << " to " << rightName;
}

double shareWithAlpha(const Image& image, int alpha, int fromRow, int toRow) {
    double count = 0;
    for (int y = fromRow; y < toRow; ++y) {
        for (int x = 0; x < image.width; ++x) count += image.at(x, y).a == alpha ? 1 : 0;
    }
    return count / (image.width * (toRow - fromRow));
}

TEST(Scenery, JoinsBothWaysRound) {
    for (const std::string place : {"0", "1", "2"}) {
        for (const std::string& row : {"backback" + place, "backfront" + place}) {
            expectSeamless(row + '0', row + '1');
            expectSeamless(row + '1', row + '0');
        }
        expectSeamless("front" + place, "front" + place);
    }
}

// The renderer skips what is exactly clear and does not blend what is exactly opaque.
TEST(Scenery, HasAnOpaqueSkyAndGroundAndIsClearAboveTheRoofs) {
    for (const std::string tile : {"00", "01", "10", "11", "20", "21"}) {
        EXPECT_EQ(shareWithAlpha(load("backback" + tile), 255, 0, 479), 1) << tile;
        const Image nearRow = load("backfront" + tile);
        EXPECT_EQ(shareWithAlpha(nearRow, 255, 476, 768), 1) << tile;
        EXPECT_GT(shareWithAlpha(nearRow, 0, 0, 160), 0.9) << tile;
    }
}

}  // namespace
}  // namespace ghast::test
