/*
 * Shows the cover with three blinking dots while loading one share of the assets on each frame. A
 * counter chooses both the share and the number of dots. Once the shares run out, the same counter
 * starts the fade to the hub and the timer is removed.
 */
#include "core/Loading.h"

#include "core/FightControl.h"
#include "core/MusicManager.h"
#include "core/Scenes.h"
#include "core/ScreenChanger.h"
#include "core/TextureManager.h"
#include "engine/Engine.h"

namespace ghast {
namespace {

constexpr std::string_view kCover = "loading.jpg";
constexpr std::string_view kDot = "loadingdot.png";

// The values are matched against count, so this is the loading order. A new share also needs its
// case in loadShare, or the default branch would end the loading early.
enum Share { kSounds, kSharedAtlases, kHubAtlases, kTutorial, kAchievementsAndTips };

Sprite* addPicture(Node& parent, std::string_view file, Vec2 position) {
    Sprite* picture = parent.addChild(Sprite::createFromFile(file));
    picture->setAnchor(kLowerLeft);
    picture->setPosition(position);
    return picture;
}

void stretchOverScreen(Sprite& picture) {
    // Without a frame there is no picture size to divide by.
    if (!picture.frame()) return;
    picture.setScaleX(ScreenChanger::screenWidth / picture.contentSize().width);
    picture.setScaleY(ScreenChanger::screenHeight / picture.contentSize().height);
}

void addAtlases(std::initializer_list<std::string_view> atlases) {
    for (const std::string_view atlas : atlases) TextureManager::pCache().addAtlas(atlas);
}

}  // namespace

Loading::Loading() {
    setPosition(ScreenChanger::scp(0, 0));
    ScreenChanger::spriteChanger(*this);
    stretchOverScreen(*addPicture(*this, kCover, {}));

    // The dots stand 11 apart, at 419, 430 and 441, and start hidden.
    float dotX = 419;
    for (Sprite*& dot : dots) {
        dot = addPicture(*this, kDot, scpInScene(dotX, 19));
        dot->setScale(0.6F);
        dot->setVisible(false);
        dotX += 11;
    }
    schedule(&Loading::update);
}

// Drops the two textures that this scene alone loaded by file name, before the base class finishes
// the exit.
void Loading::onExit() {
    for (const std::string_view file : {kCover, kDot}) engine::Engine::current().textures().remove(file);
    Layer::onExit();
}

void Loading::update(float) {
    loadShare();
    // With three dots the remainder is taken by 4, so successive frames show 0, 1, 2 and 3 dots
    // and then none again.
    const std::size_t shown = count % (dots.size() + 1);
    for (std::size_t i = 0; i < dots.size(); ++i) dots[i]->setVisible(i < shown);
    ++count;
}

void Loading::loadShare() {
    switch (count) {
        case kSounds: return MusicManager::loadMusic();
        case kSharedAtlases: return addAtlases({kCommonAtlas, kButtonAtlas});
        case kHubAtlases: return TextureManager::loadMissionMenu();
        // Outside the tutorial this share still uses up its frame, but loads nothing.
        case kTutorial:
            if (FightControl::isTutorial) addAtlases({kTutorialAtlas});
            return;
        case kAchievementsAndTips: return addAtlases({kAchievementAtlas, kTipsAtlas});
        default: return loadFinish();
    }
}

void Loading::loadFinish() {
    fadeToScene(kHubScene);
    // Without this, each further frame would reach the default branch and start the fade again.
    unschedule(&Loading::update);
}

}  // namespace ghast
