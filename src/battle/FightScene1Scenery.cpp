// What the battle's root shows by itself: the scrolling scenery, the screen shake and the start banner.

#include <utility>

#include "battle/FightScene1.h"
#include "battle/LayerController.h"
#include "battle/actors/BattlePhase.h"
#include "core/ScreenChanger.h"
#include "core/Text.h"
#include "core/Widgets.h"

namespace ghast {
namespace {

// The tiles overhang the screen, so that a shake shows no edge. In layout points.
constexpr float kTileWidth = 512;
// The second tile starts one tile width to the right of the first, so together they cover -16 to
// 1008 points.
constexpr std::array<float, 2> kTileHomeX{-16, -16 + kTileWidth};
constexpr float kBackdropY = -32;
constexpr Size kBackdropPixels{1024, 768};
constexpr Size kForegroundPixels{427, 68};

/// Each tick multiplies the scroll by this. Walking sets it anew every tick, but between the steps of a dodge it builds
/// up, which makes the roll as long as it is.
constexpr float kScrollGain = 1.5F;

/// The same along both axes; they add up to nothing.
constexpr std::array<float, 11> kShakeOffsets{-4, 4, 4, -4, -4, 4, 4, -4, -4, 2, 2};
constexpr float kShakeScale = 1.012F;

// The first step of each stage of the start banner.
constexpr int kTitleSquashes = 9;
// The slide-in takes steps 0 to 8, the squash 9 to 15, the recovery 16 to 44 and the way out 45 to
// 54.
constexpr int kTitleRecovers = 16;
constexpr int kTitleLeaves = 45;
constexpr int kBannerEnd = 55;
constexpr float kTitleSpeed = scpXInScene(40);
constexpr float kTitleLandsBefore = scpXInScene(150);
constexpr float kSquashedScale = 0.7F;
constexpr float kBandScale = 6;

}  // namespace

Sprite* FightScene1::addPicture(std::string_view file, Vec2 points, Vec2 anchor) {
    Sprite* picture = addChild(Sprite::createFromFile(file));
    picture->setAnchor(anchor);
    picture->setPosition(scpInScene(points));
    return picture;
}

// A file name is the given name, the scene type and the tile's index: for scene type 2 the two
// tiles of "x" are x20.png and x21.png.
FightScene1::Strip FightScene1::addBackdrop(const char* name, float parallax) {
    Strip strip{.parallax = parallax};
    for (int i = 0; i < 2; ++i) {
        Sprite* tile =
            addPicture(formatText("%s%d%d.png", name, FightControl::sceneType, i), {kTileHomeX[i], kBackdropY});
        tile->setTextureRect({0, 0, kBackdropPixels.width, kBackdropPixels.height});
        ScreenChanger::spriteChanger(*tile);
        strip.tiles[i] = tile;
    }
    return strip;
}

// Its tiles are the two halves of one picture.
void FightScene1::addForeground() {
    const auto [width, height] = kForegroundPixels;
    front.parallax = 1.5F;
    for (int i = 0; i < 2; ++i) {
        Sprite* tile = addPicture(formatText("front%d.png", FightControl::sceneType), {kTileHomeX[i], 0});
        // Tile 0 shows the pixel columns from 0 to 427 and tile 1 those from 427 to 854.
        tile->setTextureRect({static_cast<float>(i) * width, 0, width, height});
        // This stretches a half of 427 pixels over 512 layout points, the spacing that scroll()
        // keeps between two tiles. At any other width the halves would overlap or leave a gap.
        tile->setScale(scpXInScene(kTileWidth) / width);
        ScreenChanger::spriteChanger(*tile);
        front.tiles[i] = tile;
    }
}

void FightScene1::addVeil() {
    veil = addPicture("front_shadow.png", {-16, -32});
    veil->setScale(8);
}

// Tiles trade sides as they wrap, so both are set by index, which puts tile 0 on the left again.
// The foreground strip stays where it is.
void FightScene1::returnBackdropHome() {
    for (const Strip& strip : {backBack, backFront}) {
        for (int i = 0; i < 2; ++i) strip.tiles[i]->setX(scpXInScene(kTileHomeX[i]));
    }
}

void FightScene1::moveBackGround() {
    // Where the world stands still the speed is set to zero, so nothing is left to build up.
    // Elsewhere a speed of 2 that nobody sets anew becomes 3, then 4.5. The distance and the
    // strips below both use the new value, which keeps them in step.
    speedX = isFixedScreenPhase() || isAtEndOfRobStreet() ? 0 : kScrollGain * speedX;
    FightControl::missionDistance += speedX / scpXInScene(kPointsPerDistance);
    for (const Strip& strip : {backFront, backBack, front}) scroll(strip);
}

void FightScene1::scroll(const Strip& strip) {
    constexpr float kWidth = scpXInScene(kTileWidth);
    constexpr float kHome = scpXInScene(kTileHomeX[0]);
    // Both tiles move before either is tested, because a wrapped tile is placed by the other one's
    // position.
    for (Sprite* tile : strip.tiles) tile->moveBy({-strip.parallax * speedX, 0});
    for (int i = 0; i < 2; ++i) {
        Sprite& tile = *strip.tiles[i];
        const float otherX = strip.tiles[1 - i]->x();
        // A tile more than one width left of home goes to the right end of the other. In layout
        // points the limit is -528: a tile at -530 has its partner at -18 and lands at 494.
        // Measuring from the partner keeps the overshoot, so no seam opens.
        if (speedX >= 0 && tile.x() < kHome - kWidth) tile.setX(otherX + kWidth);
        if (speedX < 0 && tile.x() > kHome + kWidth) tile.setX(otherX - kWidth);
    }
}

// A request made during a shake waits for it to end.
void FightScene1::dealShake() {
    // The exchange runs only when no shake is on, so a request made meanwhile keeps its flag.
    // Taking the request clears it, and one request gives one shake.
    if (shakeStep < 0 && std::exchange(FightControl::isShake, false)) shakeStep = 0;
    if (shakeStep < 0) return;

    // The moves are relative. The root swings between -4 and 4 and is back where it began after
    // the eleventh, so a shake must run through all its offsets.
    moveBy({kShakeOffsets[shakeStep], kShakeOffsets[shakeStep]});
    if (++shakeStep == std::ssize(kShakeOffsets)) shakeStep = kStepOff;
    setScale(shakeStep < 0 ? 1 : kShakeScale);
}

void FightScene1::addStartBanner() {
    startBand = addPicture("front_shadow.png", {-16, 172}, kLeftMiddle);
    startBand->setOpacity(200);
    startBand->setScaleX(kBandScale);
    startTitle = addSprite(*this, "fightstart.png", scpInScene(500, 160), kLowerLeft);
    ScreenChanger::spriteChanger(*startBand);
    ScreenChanger::spriteChanger(*startTitle);
}

void FightScene1::showStart() {
    // Starting at the last step makes the first updateStart() go straight to endStart(), which
    // skips the banner in the tutorial.
    if (FightControl::isTutorial) startBannerStep = kBannerEnd;
    schedule(&FightScene1::updateStart, kBattleTick);
    veil->setVisible(true);
    veil->setOpacity(0);
    layerController->setVisible(false);
    // Zero opacity also makes the controls refuse touches until they have faded in.
    layerController->setOpacity(0);
}

void FightScene1::updateStart(float) {
    const int step = startBannerStep++;
    if (step < kTitleSquashes) {
        // From 500 points, nine moves of 40 bring the title to 140, the first stop below 150.
        if (startTitle->x() >= kTitleLandsBefore) startTitle->moveBy({-kTitleSpeed, 0});
        veil->setOpacity(step * kOpaque / (kTitleSquashes - 1));
    } else if (step < kTitleLeaves) {
        // The backdrop tile went through the same spriteChanger() and has no other scale, so its x
        // scale serves as the title's normal one. Each step halves the remaining difference, so
        // the title nears the goal quickly and then slowly.
        const float goal = backFront.tiles[0]->scaleX() * (step < kTitleRecovers ? kSquashedScale : 1);
        startTitle->setScaleX(startTitle->scaleX() + (goal - startTitle->scaleX()) / 2);
    } else if (step < kBannerEnd) {
        constexpr int kSteps = kBannerEnd - kTitleLeaves;
        // This runs from 10 down to 1, so the veil goes from opaque to a tenth while the controls
        // go from nothing to nine tenths. endStart() does the rest.
        const int stepsLeft = kBannerEnd - step;
        startTitle->moveBy({-kTitleSpeed, 0});
        veil->setOpacity(stepsLeft * kOpaque / kSteps);
        startBand->setScaleY(static_cast<float>(stepsLeft) / kSteps);
        layerController->setVisible(true);
        layerController->setOpacity((kSteps - stepsLeft) * kOpaque / kSteps);
    } else {
        endStart();
    }
}

void FightScene1::endStart() {
    // updateStart() has already counted one past the end, so the step is put back.
    startBannerStep = kBannerEnd;
    veil->setVisible(false);
    veil->setOpacity(kOpaque);
    startBand->setVisible(false);
    startTitle->setVisible(false);
    layerController->setOpacity(kOpaque);
    layerController->setVisible(true);
    unschedule(&FightScene1::updateStart);
}

}  // namespace ghast
