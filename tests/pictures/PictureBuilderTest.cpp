/*
 * Tests the tool that draws the game's pictures and packs them into atlases. One test builds an
 * atlas and shows a frame through the engine, so that the builder and the reader have to agree on
 * trimming. The others feed it faulty drawings and expect the build to stop with a message, or
 * check lettering and the warning about cut-off drawings directly.
 */
#include <gtest/gtest.h>

#include "builder/Build.h"
#include "builder/ContactSheet.h"
#include "support/EngineFixture.h"

namespace ghast::test {
namespace {

using art::Canvas;
using art::Catalogue;

class PictureBuilder : public EngineFixture {
protected:
    /// What the build complains of; empty if it succeeds.
    std::string faultOf(const std::function<void(Catalogue&)>& addPictures) {
        try {
            Catalogue catalogue;
            addPictures(catalogue);
            art::buildPictures(catalogue, output.path());
            return "";
        } catch (const std::runtime_error& fault) {
            return fault.what();
        }
    }

    TempDirectory output;
};

void drawSolid(Canvas& c) { c.paint(0xff0000); }

TEST_F(PictureBuilder, ATrimmedFrameIsShownWhereItWasDrawn) {
    ASSERT_EQ(faultOf([](Catalogue& catalogue) {
                  // Only 11 by 7 of the 100 by 60 pixels are painted, which leaves wide empty
                  // margins to trim. The neighbour is solid red, so red on the screen would mean
                  // that the frame reads beyond its own area.
                  catalogue.frame("atlas", "spot.png", {100, 60}, [](Canvas& c) {
                      c.fill(art::box({70, 5, 11, 7}), 0x00ff00);
                  });
                  catalogue.frame("atlas", "neighbour.png", {30, 30}, drawSolid);
              }),
              "");
    assetDirectory = output.path();
    engine::Scene& scene = startEmptyScene();
    engine().frames().addAtlas("atlas.plist");
    // A sprite is placed by its centre: 100 / 2 = 50 from the left and 640 - 60 / 2 = 610 from the
    // bottom.
    scene.addChild(engine::Sprite::create(engine().frames().find("spot.png")))->setPosition({50, 610});

    // The picture's top left corner is at the screen's.
    const engine::Image screen = screenshot();
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 100; ++x) {
            const bool isSpot = x >= 70 && x < 81 && y >= 5 && y < 12;
            ASSERT_EQ(screen.at(x, y).g, isSpot ? 255 : 0) << x << ", " << y;
            ASSERT_EQ(screen.at(x, y).r, 0) << x << ", " << y;
        }
    }
}

TEST_F(PictureBuilder, AFaultStopsTheBuildAndNamesThePicture) {
    const auto drawing = [](const art::Drawing& draw) {
        // `draw` is captured by copy, because the function returned here runs long after the
        // argument is gone.
        return [draw](Catalogue& catalogue) { catalogue.file("culprit.png", {80, 30}, draw); };
    };
    const std::pair<const char*, std::function<void(Catalogue&)>> cases[] = {
        {"drawn twice",
         [](Catalogue& catalogue) {
             // A picture's name has to be unique over all atlases, not just within one.
             for (const char* atlas : {"one", "other"}) catalogue.frame(atlas, "culprit.png", {4, 4}, drawSolid);
         }},
        {"does not fit",
         [](Catalogue& catalogue) {
             catalogue.frame("atlas", "culprit.png", {2048, 4}, drawSolid);
         }},
        {"overflows", drawing([](Canvas& c) { c.textIn("Far too many words", c.bounds()); })},
        {"overflows", drawing([](Canvas& c) { c.textIn("Two\nrows", c.bounds()); })},
        {"lacks a character", drawing([](Canvas& c) { c.text("\u6b7b", {}); })},
        {"bad path data", drawing([](Canvas& c) { c.fill("M0 0L5", art::kInk); })},
    };
    // If a build succeeds, `faultOf` answers an empty text, in which neither search finds
    // anything, so a missing fault fails as well.
    for (const auto& [complaint, addPictures] : cases) {
        const std::string fault = faultOf(addPictures);
        EXPECT_NE(fault.find("culprit.png"), std::string::npos) << complaint << ": " << fault;
        EXPECT_NE(fault.find(complaint), std::string::npos) << fault;
    }
}

TEST(Lettering, ALongLineKeepsItsLastLetters) {
    const char* words = "A line that is a good deal longer than any title in the game";
    // The outline must reach as far as the measured width; a path that broke off early would end
    // well short of it.
    EXPECT_NEAR(art::textPath(words, {}).bounds().right(), art::textWidth(words, {}), 3);
}

TEST(ContactSheet, WarnsOnlyOfADrawingThatRunsOffItsBox) {
    const auto isFlagged = [](double x) {
        return art::looksCutOff(Canvas::render({40, 40}, [x](Canvas& c) {
            c.cel(art::circle({x, 20}, 10), 0xffcc00);
        }));
    };
    // With a radius of 10, the circle at 13 begins 3 units inside the left edge, and the one at 4
    // would begin 6 units outside it.
    EXPECT_FALSE(isFlagged(13));
    EXPECT_TRUE(isFlagged(4));
}

}  // namespace
}  // namespace ghast::test
