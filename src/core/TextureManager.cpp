/*
 * Holds the atlas list of each scene and loads or frees it through the engine's frame cache.
 * Loading and freeing take their names from the same list functions, so the two stay matched when
 * a list changes. Freeing removes a scene's own atlases by name and leaves the shared ones to
 * removeUnused(). everyAtlas() and everyPicture() only gather names and leave the cache alone.
 */
#include "core/TextureManager.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/FightControl.h"
#include "core/Text.h"
#include "engine/Engine.h"

namespace ghast {
namespace {

using Atlases = std::vector<std::string_view>;

constexpr std::string_view kWalker3Atlas = "fight_walker_3.plist";

/// These are not freed with a scene that loads them, but left to removeUnused().
constexpr std::array kLingering{kCommonAtlas, kButtonAtlas, kAchievementAtlas, kWalker3Atlas};

/// Not in any atlas: the loading screen, the menus' background, the digits, the dodge's cooldown and the flames.
constexpr std::string_view kSinglePictures[]{
    "loading.jpg",      "loadingdot.png", "background.jpg", "numeral.png", "fightlayerbuttondodge_cd.png",
    "front_shadow.png", "fire.png"};
/// The battle's places, each with two backdrops of two tiles and a foreground.
constexpr int kPlaceCount = 3;

// The lists hold views of string literals, which last as long as the program, so they can be
// returned and copied freely.
Atlases hubAtlases() {
    return {"missionmenu_task_set_button_zh.plist", "missionmenu_common.plist", kCommonAtlas, kButtonAtlas,
            kAchievementAtlas};
}

Atlases armoryAtlases() { return {"gunmenu_common.plist", "gunmenu_button_zh.plist", kCommonAtlas, kButtonAtlas}; }

Atlases bankAtlases() { return {"exchange_button_zh.plist", "exchange_common_mm.plist", kCommonAtlas, kButtonAtlas}; }

// Outside kBossMode the boss type is ignored. Within it, type 2 needs two atlases and an unknown
// type adds none.
Atlases bossAtlases(int fightMode, int bossType) {
    if (fightMode != kBossMode) return {};
    switch (bossType) {
        case 0: return {"fight_boss_0.plist"};
        case 1: return {"fight_boss_1.plist"};
        case 2: return {"fight_boss_20.plist", "fight_boss_21.plist"};
        default: return {};
    }
}

// A hero other than kVuzoda gets fight_hero_0. The 14 names below are common to all battles, so
// boss type 2 in kBossMode makes 16.
Atlases battleAtlases(int fightMode, int bossType, int heroType) {
    const std::string_view hero = heroType == kVuzoda ? "fight_hero_1.plist" : "fight_hero_0.plist";
    Atlases all = bossAtlases(fightMode, bossType);
    all.insert(all.end(),
               {"fight_dialog_zh.plist", "fight_dialog.plist", "fight_dog_0.plist", hero, "fight_hero_common.plist",
                "fight_stateheromode_ctrlbutton.plist", "walkerfire.plist", "walkerdie.plist", "walker.plist",
                kWalker3Atlas, "blood.plist", kCommonAtlas, kButtonAtlas, kAchievementAtlas});
    return all;
}

// Reads FightControl at the moment of the call, when loading and again when freeing.
Atlases battleAtlases() {
    return battleAtlases(FightControl::fightMode, FightControl::bossType, FightControl::heroType);
}

void load(const Atlases& atlases) {
    for (const std::string_view atlas : atlases) TextureManager::pCache().addAtlas(atlas);
    // The tutorial's atlas comes with whichever scene is loaded. No scene's list names it, so
    // release() does not remove it by name either.
    if (FightControl::isTutorial) TextureManager::pCache().addAtlas(kTutorialAtlas);
}

void release(const Atlases& atlases) {
    for (const std::string_view atlas : atlases) {
        // Of the hub's five atlases this removes the first two and skips the other three, which
        // are in kLingering.
        if (std::ranges::count(kLingering, atlas) == 0) TextureManager::pCache().removeAtlas(atlas);
    }
    TextureManager::removeUnused();
}

}  // namespace

engine::SpriteFrameCache& TextureManager::pCache() { return engine::Engine::current().frames(); }

void TextureManager::loadTextureBySceneID(int sceneId) {
    switch (sceneId) {
        case kHubScene: return loadMissionMenu();
        case kArmoryScene: return loadGunMenu();
        case kBattleScene: return loadFight();
        case kBankScene: return loadExchangeMenu();
        default: return;
    }
}

void TextureManager::freeTextureBySceneID(int sceneId) {
    switch (sceneId) {
        case kHubScene: return freeMissionMenu();
        case kArmoryScene: return freeGunMenu();
        case kBattleScene: return freeFight();
        case kBankScene: return freeExchangeMenu();
        default: return;
    }
}

void TextureManager::loadMissionMenu() { load(hubAtlases()); }
void TextureManager::loadGunMenu() { load(armoryAtlases()); }
void TextureManager::loadFight() { load(battleAtlases()); }
void TextureManager::loadExchangeMenu() { load(bankAtlases()); }

void TextureManager::freeMissionMenu() { release(hubAtlases()); }
void TextureManager::freeGunMenu() { release(armoryAtlases()); }
void TextureManager::freeFight() { release(battleAtlases()); }
void TextureManager::freeExchangeMenu() { release(bankAtlases()); }

void TextureManager::removeUnused() {
    // Frames go first, so that a texture kept in use only by the dropped frames can go in the same
    // call.
    pCache().removeUnused();
    engine::Engine::current().textures().removeUnused();
}

std::vector<std::string_view> TextureManager::everyAtlas() {
    Atlases every;
    // A name keeps the place where it first turned up, so an atlas that several scenes share is
    // listed once and the hub's stay in front.
    const auto add = [&every](const Atlases& atlases) {
        for (const std::string_view atlas : atlases) {
            if (std::ranges::count(every, atlas) == 0) every.push_back(atlas);
        }
    };
    add(hubAtlases());
    add(armoryAtlases());
    add(bankAtlases());
    // kBossMode is enough here: its list holds all that another mode's does, and the boss's
    // atlases besides. The many repeats are dropped by add().
    for (int hero = 0; hero < kHeroCount; ++hero) {
        for (int boss = 0; boss < kBossTypeCount; ++boss) add(battleAtlases(kBossMode, boss, hero));
    }
    // These two are in no scene's list, since SceneLoad adds the tips and load() adds the
    // tutorial.
    add({kTipsAtlas, kTutorialAtlas});
    return every;
}

std::vector<std::string> TextureManager::everyPicture() {
    std::vector<std::string> every(std::begin(kSinglePictures), std::end(kSinglePictures));
    // Place 0 gives backback00, backback01, backfront00, backfront01 and front0. Three places of
    // five names follow the seven single pictures, 22 in all.
    for (int place = 0; place < kPlaceCount; ++place) {
        for (const char* backdrop : {"backback", "backfront"}) {
            for (int tile = 0; tile < 2; ++tile) every.emplace_back(formatText("%s%d%d.png", backdrop, place, tile));
        }
        every.emplace_back(formatText("front%d.png", place));
    }
    return every;
}

}  // namespace ghast
