/*
 * Runs the built pictures, atlases and sounds through the engine's loaders and checks their
 * content as well as their format. Files are found by extension in the asset directory, so a new
 * asset is covered without a change here. The names are then resolved through the engine's assets,
 * which SetUp must have opened first.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "engine/graphics/Atlas.h"
#include "support/EngineFixture.h"

namespace ghast::test {
namespace {

using namespace engine;

/// Everything that the asset builder made, through the engine's own loaders.
class BuiltAssets : public EngineFixture {
protected:
    void SetUp() override { open(); }

    std::vector<std::string> filesEndingIn(const std::set<std::string>& extensions) const {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(assetDirectory)) {
            if (extensions.contains(file.path().extension())) names.push_back(file.path().filename());
        }
        // Without this, a loop over no files would pass its test.
        EXPECT_FALSE(names.empty());
        return names;
    }

    static std::string pathOf(const std::string& name) { return engine().assets().pathOf(name); }
};

bool showsSomething(const Image& image, Rect region) {
    for (int y = 0; y < static_cast<int>(region.height); ++y) {
        for (int x = 0; x < static_cast<int>(region.width); ++x) {
            // One pixel that differs from the default colour is enough, so the scan stops there.
            if (image.at(static_cast<int>(region.x) + x, static_cast<int>(region.y) + y) != Rgba{}) return true;
        }
    }
    return false;
}

TEST_F(BuiltAssets, EveryPictureLoadsAndFitsAPhonesTextures) {
    for (const std::string& name : filesEndingIn({".png", ".jpg"})) {
        const auto image = Image::load(pathOf(name));
        ASSERT_TRUE(image) << name;
        EXPECT_LE(std::max(image->width, image->height), 2048) << name;
    }
}

TEST_F(BuiltAssets, EveryFrameLoadsAndShowsSomething) {
    for (const std::string& plist : filesEndingIn({".plist"})) {
        // An atlas and its picture share a name and differ only in extension.
        const std::string picture = std::filesystem::path(plist).replace_extension(".png");
        const Image image = Image::load(pathOf(picture)).value();
        const auto frames = readAtlas(pathOf(plist), engine().textures().load(picture));
        ASSERT_TRUE(frames) << plist;
        for (const SpriteFrame& frame : *frames) EXPECT_TRUE(showsSomething(image, frame.region)) << frame.name;
    }
}

TEST_F(BuiltAssets, EverySoundIsItsOwnAndNeitherSilentNorClipped) {
    std::set<std::vector<std::int16_t>> distinct;
    for (const std::string& name : filesEndingIn({".mp3"})) {
        const auto sound = decodeMp3(pathOf(name));
        ASSERT_TRUE(sound) << name;
        const auto [lowest, highest] = std::minmax_element(sound->samples.begin(), sound->samples.end());
        // Negation happens in int, so a lowest sample of -32768 gives 32768 and not an overflow.
        const int peak = std::max<int>(-*lowest, *highest);
        EXPECT_GT(peak, 3000) << name;
        EXPECT_LT(peak, 32767) << name;
        // Whole sample lists are compared, so a copy under another name fails the insertion.
        EXPECT_TRUE(distinct.insert(sound->samples).second) << name;
    }
}

TEST_F(BuiltAssets, TheMusicIsLongAndLoopsWithoutAClick) {
    for (const char* name : {"m_background.mp3", "m_boss_appear.mp3"}) {
        const auto [rate, channels, samples] = decodeMp3(pathOf(name)).value();
        // Samples of all channels are interleaved: at 44100 Hz in stereo, thirty seconds are
        // 2646000 of them.
        EXPECT_GE(std::ssize(samples), 30 * rate * channels) << name;

        // The leap from the last sample to the first is no larger than those just around it.
        const std::size_t size = samples.size();
        const auto leapAt = [&, &samples = samples, channels = channels](int frame) {
            // Adding the size lets the index wrap both ways. Frame 0 compares the first sample
            // with the one a whole frame before the end, and frame -1 compares the last two
            // frames. Only the first channel is read.
            const std::size_t at = size + static_cast<std::size_t>(frame * channels);
            return std::abs(samples[at % size] - samples[(at - channels) % size]);
        };
        int largestNearby = 0;
        // A hundredth of a second on either side of the join, or 440 frames at 44100 Hz.
        for (int frame = 1; frame < rate / 100; ++frame) {
            largestNearby = std::max({largestNearby, leapAt(frame), leapAt(-frame)});
        }
        EXPECT_LE(leapAt(0), largestNearby) << name;
    }
}

}  // namespace
}  // namespace ghast::test
