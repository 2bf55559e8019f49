#include <algorithm>
#include <map>

#include "engine/graphics/Atlas.h"
#include "support/EngineFixture.h"

namespace ghast::test {
namespace {

using namespace engine;

// Every walker and the dog end in these same frames, held by the bottom edge and flipped with the body. The drawings
// stand on a ground line near that edge, in a picture tall enough for the tallest walker.
constexpr int kWidth = 160;
constexpr int kHeight = 250;
constexpr int kGroundRow = 229;
constexpr int kSteps = 8;
// About the height of the dog's back. The tallest walker is twice that.
constexpr int kDogHeight = 100;
// Smoke and glow are see-through; a body, its flames and its remains are not.
constexpr int kSolidAlpha = 200;

/// Where a frame's solid pixels lie, in rows and columns of the untrimmed picture from its top left.
struct Extent {
    int top = kHeight, bottom = -1, left = kWidth, right = -1;

    int height() const { return bottom - top + 1; }
    int width() const { return right - left + 1; }
    double middle() const { return (left + right) / 2.0; }
};

class BurntRemains : public EngineFixture {
protected:
    void SetUp() override {
        open();
        const Image atlas = Image::load(engine().assets().pathOf("walkerfire.png")).value();
        const auto frames =
            readAtlas(engine().assets().pathOf("walkerfire.plist"), engine().textures().load("walkerfire.png"));
        ASSERT_TRUE(frames);
        for (const SpriteFrame& frame : *frames) {
            if (frame.name.starts_with("w_die")) found.emplace(frame.name, std::pair{frame, extentOf(atlas, frame)});
        }
    }

    static Extent extentOf(const Image& atlas, const SpriteFrame& frame) {
        Extent extent;
        const auto [x, y, width, height] = frame.region;
        // The inset is measured up from the bottom edge.
        const int top = static_cast<int>(frame.untrimmedSize.height - frame.inset.y - height);
        for (int row = 0; row < static_cast<int>(height); ++row) {
            for (int column = 0; column < static_cast<int>(width); ++column) {
                if (atlas.at(static_cast<int>(x) + column, static_cast<int>(y) + row).a < kSolidAlpha) continue;
                const int across = static_cast<int>(frame.inset.x) + column;
                extent = {std::min(extent.top, top + row), std::max(extent.bottom, top + row),
                          std::min(extent.left, across), std::max(extent.right, across)};
            }
        }
        return extent;
    }

    static std::string nameOf(const char* death, int step) {
        return std::string("w_die") + death + "00" + std::to_string(step) + ".png";
    }

    std::map<std::string, std::pair<SpriteFrame, Extent>> found;
};

constexpr const char* kDeaths[] = {"fire", "laser"};

TEST_F(BurntRemains, KeepTheirNamesAndSizeAndStandOnTheGroundLine) {
    for (const char* death : kDeaths) {
        for (int step = 0; step < kSteps; ++step) {
            const std::string name = nameOf(death, step);
            ASSERT_TRUE(found.contains(name)) << name;
            const auto& [frame, solid] = found.at(name);
            EXPECT_EQ(frame.untrimmedSize.width, kWidth) << name;
            EXPECT_EQ(frame.untrimmedSize.height, kHeight) << name;
            // The outline of what lies on the ground reaches a little below it.
            EXPECT_GE(solid.bottom, kGroundRow - 3) << name;
            EXPECT_LE(solid.bottom, kGroundRow + 8) << name;
            EXPECT_NEAR(solid.middle(), kWidth / 2, 12) << name;
        }
    }
}

// Nothing of a standing figure may be left once the death is half over: a skull or ribs would make a man of the dog.
TEST_F(BurntRemains, BeginOverTheWholeBodyAndEndAsAHeapLowerThanTheDog) {
    for (const char* death : kDeaths) {
        const Extent first = found.at(nameOf(death, 0)).second;
        EXPECT_LE(first.top, kGroundRow - kDogHeight) << death;
        EXPECT_GE(first.width(), kDogHeight) << death;
        for (int step = kSteps / 2; step < kSteps; ++step) {
            const std::string name = nameOf(death, step);
            const Extent solid = found.at(name).second;
            EXPECT_GE(solid.top, kGroundRow - kDogHeight * 2 / 3) << name;
            EXPECT_GT(solid.width(), solid.height()) << name;
        }
    }
}

}  // namespace
}  // namespace ghast::test
