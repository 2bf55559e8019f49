/*
 * Draws small scenes through the engine and checks pixels of the screenshots, or the draw list
 * where a count matters. SetUp writes a four-coloured picture and an atlas that cuts it in three
 * ways, starts an empty scene and loads the atlas. Tests place frames with add and sample the
 * result with pixel or around. Since each quarter has its own colour, four samples near a point
 * tell where a sprite lies, how it is turned and whether it is mirrored. Positions count from the
 * lower left, and black shows where nothing is drawn.
 */
#include "engine/scene/FireEffect.h"
#include "engine/scene/Menu.h"
#include "support/EngineFixture.h"

namespace ghast::test {
namespace {

using namespace engine;

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// Joins the parts as they are: rectangles are strings such as "{{0,0},{20,10}}", and `rotated`
// becomes a tag name, so it must be "true" or "false".
std::string atlasEntry(const std::string& name, const std::string& frame, const std::string& offset,
                       const std::string& source, const std::string& rotated = "false") {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + frame + "</string><key>offset</key><string>" +
           offset + "</string><key>rotated</key><" + rotated + "/><key>sourceSize</key><string>" + source +
           "</string></dict>";
}

std::string atlasOf(const std::string& entries) {
    return "<plist><dict><key>frames</key><dict>" + entries + "</dict></dict></plist>";
}

/// The picture "flag.png" is 40 x 20: red and green above, blue and white below.
class Drawing : public EngineFixture {
protected:
    void SetUp() override {
        Image flag{40, 20, {}};
        for (int y = 0; y < flag.height; ++y) {
            for (int x = 0; x < flag.width; ++x) {
                flag.pixels.push_back(y < 10 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kWhite));
            }
        }
        savePng(flag, assets.pathOf("flag.png"));
        // The second frame is the red quarter, off centre in a box of 100 x 40. The third is shown
        // 20 x 40 but takes 40 x 20 texels, because a turned frame has its sides swapped in the
        // picture.
        assets.write("flag.plist", atlasOf(atlasEntry("whole", "{{0,0},{40,20}}", "{0,0}", "{40,20}") +
                                           atlasEntry("trimmed", "{{0,0},{20,10}}", "{30,5}", "{100,40}") +
                                           atlasEntry("turned", "{{0,0},{20,40}}", "{0,0}", "{20,40}", "true")));
        assetDirectory = assets.path();
        scene = &startEmptyScene();
        engine().frames().addAtlas("flag.plist");
    }

    // The parent owns the sprite, so the pointer is good only while the sprite stays in the tree.
    static Sprite* add(Node& parent, const char* frame, Vec2 place, int zOrder = 0) {
        Sprite* sprite = parent.addChild(Sprite::create(engine().frames().find(frame)), zOrder);
        sprite->setPosition(place);
        return sprite;
    }

    // Takes a new screenshot at each call, so it shows changes made just before. Images hold the
    // top row first, so y is turned over: at a height of 640, y = 5 reads row 634.
    Rgba pixel(int x, int y) {
        const Image image = screenshot();
        return image.at(x, image.height - 1 - y);
    }

    /// Upper left, upper right, lower left, lower right of a point.
    std::array<Rgba, 4> around(int x, int y) {
        return {pixel(x - 5, y + 5), pixel(x + 5, y + 5), pixel(x - 5, y - 5), pixel(x + 5, y - 5)};
    }

    TempDirectory assets;
    Scene* scene = nullptr;
};

TEST_F(Drawing, ScaleAndRotationPivotOnTheAnchor) {
    Sprite* flag = add(*scene, "whole", {100, 100});
    EXPECT_EQ(around(100, 100), (std::array{kRed, kGreen, kBlue, kWhite}));

    flag->setRotation(90);
    EXPECT_EQ(around(100, 100), (std::array{kBlue, kRed, kWhite, kGreen})) << "clockwise";

    flag->setRotation(0);
    flag->setAnchor({1, 0});
    flag->setScale(2);
    // With its lower right corner as anchor and twice the size, the flag covers x 20 to 100 and y
    // 100 to 140. Only the upper left sample hits it, in the white quarter; its middle is at (60,
    // 120).
    EXPECT_EQ(around(100, 100), (std::array{kWhite, kBlack, kBlack, kBlack}));
    EXPECT_EQ(around(60, 120), (std::array{kRed, kGreen, kBlue, kWhite}));
}

// The layer is as large as the 960 x 640 screen and shrinks about its middle, so its corner lands
// at 10 + 480 - 240 = 250 and 20 + 320 - 160 = 180. The child's scale of 2 cancels the layer's
// 0.5.
TEST_F(Drawing, ALayerIsPlacedByItsCornerButPivotsOnItsAnchor) {
    Layer* layer = scene->addChild(std::make_unique<Layer>());
    layer->setPosition({10, 20});
    layer->setScale(0.5F);
    add(*layer, "whole", {0, 0})->setScale(2);
    EXPECT_EQ(around(250, 180), (std::array{kRed, kGreen, kBlue, kWhite}));
}

// The box around (200, 200) starts at (150, 180). The offset puts the middle of the red piece at
// (230, 205), and mirroring inside the box moves it to x = 200 - 30 = 170. The child counts from
// the box's corner, (150, 180) + (0, 100), and must not follow the mirroring.
TEST_F(Drawing, TrimmedFramesKeepTheirPlaceAndFlipInsideTheirBox) {
    Sprite* sprite = add(*scene, "trimmed", {200, 200});
    add(*sprite, "whole", {0, 100});
    EXPECT_EQ(sprite->contentSize(), (Size{100, 40}));
    EXPECT_EQ(pixel(230, 205), kRed);
    EXPECT_EQ(pixel(230, 195), kBlack);

    sprite->setFlippedX(true);
    EXPECT_EQ(pixel(230, 205), kBlack);
    EXPECT_EQ(pixel(170, 205), kRed);
    EXPECT_EQ(around(150, 280), (std::array{kRed, kGreen, kBlue, kWhite})) << "the child stays";
}

TEST_F(Drawing, RotatedFramesAndTextureRectanglesShowTheRightTexels) {
    add(*scene, "turned", {100, 100});
    // A turned frame is shown a quarter turn anticlockwise from how it lies in the picture, so the
    // green upper right comes to the upper left.
    EXPECT_EQ(around(100, 100), (std::array{kGreen, kWhite, kRed, kBlue}));

    Sprite* part = scene->addChild(Sprite::createFromFile("flag.png"));
    // Counts from the top left of the picture, so this is the green quarter. It sets the sprite's
    // size too: 20 wide around x = 300 ends at 310.
    part->setTextureRect({20, 0, 20, 10});
    part->setPosition({300, 300});
    EXPECT_EQ(pixel(300, 300), kGreen);
    EXPECT_EQ(pixel(315, 300), kBlack);
}

// Parent and children cover the same spot, and the sample lies in the white quarter, so it shows
// the tint of whichever is drawn last. A negative order goes behind the parent, and equal orders
// draw in the order of adding.
TEST_F(Drawing, ChildrenFollowZOrderAndHideWithTheirParent) {
    Sprite* parent = add(*scene, "whole", {100, 100});
    parent->setColor({255, 0, 0});
    const auto addTinted = [&](Color color, int zOrder) {
        Sprite* child = add(*parent, "whole", {20, 10}, zOrder);
        child->setColor(color);
        return child;
    };
    addTinted({0, 255, 0}, -1);
    EXPECT_EQ(pixel(110, 95), kRed);
    Sprite* top = addTinted({255, 255, 255}, 1);
    addTinted({0, 255, 0}, 0);
    addTinted({0, 0, 255}, 0);
    EXPECT_EQ(pixel(110, 95), kWhite) << "untouched by its parent's colour";
    top->setVisible(false);
    EXPECT_EQ(pixel(110, 95), kBlue);
    parent->setVisible(false);
    EXPECT_EQ(pixel(110, 95), kBlack);
}

TEST_F(Drawing, AMenusOpacityReachesThePicturesOfItsItems) {
    Menu* menu = scene->addChild(Menu::create());
    menu->addChild(MenuItem::create(engine().frames().find("whole"), nullptr, {}));
    menu->setOpacity(128);
    EXPECT_EQ(pixel(490, 315), (Rgba{128, 128, 128, 255}));
}

// The sample lies midway between an opaque red texel and a clear green one. Mixing the plain
// colours would give about (127, 127, 0) at half opacity, which over red leaves some 191 of red
// and 64 of green. Weighted by alpha before filtering, the clear texel adds no colour.
TEST_F(Drawing, ClearTexelsLeaveNoFringeWhenFiltered) {
    savePng({2, 1, {kRed, {0, 255, 0, 0}}}, assets.pathOf("edge.png"));
    add(*scene, "whole", {200, 50})->setScale(10);  // Its red quarter lies behind.
    Sprite* edge = scene->addChild(Sprite::createFromFile("edge.png"));
    edge->setPosition({100, 100});
    edge->setScale(50);
    const Rgba between = pixel(100, 100);
    EXPECT_GE(between.r, 254);
    EXPECT_EQ(between.g, 0);
}

// The cells run along the top row, red for '0' and green for '1'. The '2' would start at x = 40,
// past the picture's edge, and must not wrap to the blue cell below. Like the space it draws
// nothing but keeps its width, hence 4 x 20 = 80.
TEST_F(Drawing, ALabelCutsCellsFromTheTopAndSkipsStrangers) {
    NumberLabel* label = scene->addChild(NumberLabel::create("1 20", "flag.png", {20, 10}, '0'));
    EXPECT_EQ(label->contentSize(), (Size{80, 10}));
    EXPECT_EQ((std::array{pixel(10, 5), pixel(30, 5), pixel(50, 5), pixel(70, 5)}),
              (std::array{kGreen, kBlack, kBlack, kRed}));
}

TEST_F(Drawing, ClippingConfinesOnlyWhatIsInsideIt) {
    struct Clipper : Node {
        void visit(DrawList& list, const Transform& parentToScreen) const override {
            list.setClip(PixelRect{100, 100, 50, 50});
            Node::visit(list, parentToScreen);
            // The clip belongs to the list and not to this node, so it has to be lifted or it
            // would cut the flag drawn next.
            list.setClip(std::nullopt);
        }
    };
    add(*scene->addChild(std::make_unique<Clipper>()), "whole", {100, 100});
    add(*scene, "whole", {300, 100});
    EXPECT_EQ(around(100, 100), (std::array{kBlack, kGreen, kBlack, kBlack}));
    EXPECT_EQ(around(300, 100), (std::array{kRed, kGreen, kBlue, kWhite}));
}

// The flags are 40 wide. At -30 and 990 they cover -50 to -10 and 970 to 1010, wholly off the
// screen; at -10 and 970 a part still shows.
TEST_F(Drawing, QuadsOfOneTextureShareADrawCallAndThoseOffScreenAreSkipped) {
    for (const float x : {-30.0F, -10.0F, 500.0F, 970.0F, 990.0F}) add(*scene, "whole", {x, 100});
    const DrawList& list = engine().buildDrawList();
    EXPECT_EQ(list.quads().size(), 3U);
    EXPECT_EQ(list.batches().size(), 1U);
}

TEST_F(Drawing, ABackdropDrawnInPatchesLooksTheSameAsOneQuad) {
    struct OneQuad : Sprite {
        using Sprite::Sprite;
        void draw(DrawList& list, const Transform& toScreen) const override {
            // The negative width mirrors the quad by hand, to match setFlippedX on the other
            // sprite, because this override does not look at the flip.
            list.add({frame()->texture.get(), frame()->region, {900, 0, -900, 300}, vertexColor()}, toScreen);
        }
    };
    Image hills{900, 300, {}};
    for (int y = 0; y < hills.height; ++y) {
        for (int x = 0; x < hills.width; ++x) {
            hills.pixels.push_back({200, static_cast<std::uint8_t>(x / 4), static_cast<std::uint8_t>(y / 2), 255});
            if (y < 64 + x / 8) hills.pixels.back() = {};
        }
    }
    savePng(hills, assets.pathOf("hills.png"));
    // Fills the screen with colour, so that a gap or a doubled strip between patches would show,
    // above all at the lower opacity.
    add(*scene, "whole", {480, 320})->setScale(40);
    Sprite* patched = scene->addChild(Sprite::createFromFile("hills.png"));
    Sprite* plain = scene->addChild(std::make_unique<OneQuad>(patched->frame()));
    patched->setFlippedX(true);

    for (const int opacity : {255, 100}) {
        std::vector<Image> shots;
        for (Sprite* shown : {plain, patched}) {
            for (Sprite* sprite : {plain, patched}) sprite->setVisible(sprite == shown);
            // The uneven position and scale put the patches' edges between pixels, where seams
            // would appear.
            shown->setPosition({470.3F, 300.6F});
            shown->setScale(1.012F);
            shown->setOpacity(opacity);
            shots.push_back(screenshot());
        }
        const auto isClose = [](Rgba a, Rgba b) {
            return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= 3;
        };
        EXPECT_TRUE(std::equal(shots[0].pixels.begin(), shots[0].pixels.end(), shots[1].pixels.begin(), isClose));
    }
    // The flag behind is one quad, so more than five in all means that the picture really was
    // split and the comparison above had something to prove.
    EXPECT_GT(engine().buildDrawList().quads().size(), 5U);
}

// With both caches emptied, only the sprite still holds its frame and so the texture, which must
// come back without the cache's help. The surface is twice as large, so the flag's middle moves to
// (200, 200).
TEST_F(Drawing, ALivingTextureComesBackWithANewContextEvenOutsideTheCache) {
    add(*scene, "whole", {100, 100});
    draw();
    engine().frames().removeAtlas("flag.plist");
    engine().textures().removeAll();

    surfaceWidth = 1920;
    surfaceHeight = 1280;
    recreateContext();
    EXPECT_EQ(around(200, 200), (std::array{kRed, kGreen, kBlue, kWhite}));

    scene->removeAllChildren();
    step();
    EXPECT_FALSE(engine().textures().isAlive("flag.png"));
}

TEST_F(Drawing, AddingAnAtlasAgainRestoresOnlyWhatWasDropped) {
    const FramePtr held = engine().frames().find("whole");
    engine().frames().removeUnused();
    EXPECT_FALSE(engine().frames().contains("trimmed"));
    engine().frames().addAtlas("flag.plist");
    EXPECT_TRUE(engine().frames().contains("trimmed"));
    // Compares pointers: the frame in use must not be replaced by an equal one.
    EXPECT_EQ(engine().frames().find("whole"), held);
}

// The fade takes 60 steps: the old scene darkens for 30, then the new one brightens. After 15
// steps half the light is left, 255 / 2 = 127. The new flag is mirrored, so the same sample goes
// from red to green.
TEST_F(Drawing, AFadeDarkensTheOldSceneAndBrightensTheNew) {
    add(*scene, "whole", {100, 100});
    auto next = Scene::create();
    add(*next, "whole", {100, 100})->setFlippedX(true);
    engine().director().replaceScene(std::move(next), 1);

    step(15);
    EXPECT_EQ(pixel(90, 105), (Rgba{127, 0, 0, 255}));
    step(15);
    EXPECT_EQ(pixel(90, 105), kBlack);
    step(15);
    EXPECT_EQ(pixel(90, 105), (Rgba{0, 127, 0, 255}));
    step(15);
    EXPECT_EQ(pixel(90, 105), kGreen);
}

TEST_F(Drawing, FlamesAddLightAndStayWhereTheyWereEmitted) {
    Sprite* backdrop = add(*scene, "whole", {0, 300});
    backdrop->setScale(50);
    FireEffect* fire = scene->addChild(FireEffect::create("flag.png", {.particles = 60, .life = {1}, .size = {40}}));
    fire->setPosition({100, 100});
    step(30);
    // Only the emitter moves. Flames live for a second and half of that has passed, so the sample
    // must still find some near the old place.
    fire->setPosition({500, 100});
    EXPECT_EQ(pixel(110, 90), kWhite) << "never darker than what lies beneath";
    backdrop->setVisible(false);
    EXPECT_EQ(pixel(110, 90).r, 255);
}

TEST_F(Drawing, DamagedAssetsDrawNothingAndAreReportedOnce) {
    const std::string png = assets.read("flag.png");
    const std::string plist = assets.read("flag.plist");
    const std::vector<std::pair<std::string, std::string>> atlases{
        {"cut", plist.substr(0, plist.size() / 2)},
        {"empty", ""},
        {"words", atlasOf(atlasEntry("a", "{{0,0},{x,y}}", "{0,0}", "{4,4}"))},
        {"outside", atlasOf(atlasEntry("a", "{{30,0},{20,10}}", "{0,0}", "{20,10}"))},
    };
    std::vector<std::string> expected;
    for (const auto& [name, text] : atlases) {
        // Each bad atlas gets a good picture, so only its plist can be at fault. The last one's
        // frame reaches x = 50 in a picture 40 wide.
        assets.write(name + ".png", png);
        assets.write(name + ".plist", text);
        engine().frames().addAtlas(name + ".plist");
        expected.push_back(name + ".plist");
    }
    assets.write("noise.png", "not a picture");
    assets.write("half.png", png.substr(0, png.size() / 2));
    for (int twice = 0; twice < 2; ++twice) {
        add(*scene, "a", {100, 100});
        for (const char* file : {"absent.png", "noise.png", "half.png"}) {
            scene->addChild(Sprite::createFromFile(file))->setPosition({100, 100});
        }
        EXPECT_EQ(pixel(105, 105), kBlack);
    }
    // The order is that of the first failure. The second round asks for the same things again and
    // must add nothing.
    expected.insert(expected.end(), {"a", "absent.png", "noise.png", "half.png"});
    EXPECT_EQ(unusableAssets(), expected);
}

}  // namespace
}  // namespace ghast::test
