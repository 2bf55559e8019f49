#include "core/TextureManager.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/FightControl.h"
#include "engine/Engine.h"

namespace ghast {
namespace {

using Atlases = std::vector<std::string_view>;

constexpr std::string_view kWalker3Atlas = "fight_walker_3.plist";

/// These are not freed with a scene that loads them, but left to removeUnused().
constexpr std::array kLingering{kCommonAtlas, kButtonAtlas, kAchievementAtlas, kWalker3Atlas};

Atlases hubAtlases() {
    return {"missionmenu_task_set_button_zh.plist", "missionmenu_common.plist", kCommonAtlas, kButtonAtlas,
            kAchievementAtlas};
}

Atlases armoryAtlases() { return {"gunmenu_common.plist", "gunmenu_button_zh.plist", kCommonAtlas, kButtonAtlas}; }

Atlases bankAtlases() { return {"exchange_button_zh.plist", "exchange_common_mm.plist", kCommonAtlas, kButtonAtlas}; }

Atlases bossAtlases() {
    if (FightControl::fightMode != kBossMode) return {};
    switch (FightControl::bossType) {
        case 0: return {"fight_boss_0.plist"};
        case 1: return {"fight_boss_1.plist"};
        case 2: return {"fight_boss_20.plist", "fight_boss_21.plist"};
        default: return {};
    }
}

Atlases battleAtlases() {
    const std::string_view hero = FightControl::heroType == kVuzoda ? "fight_hero_1.plist" : "fight_hero_0.plist";
    Atlases all = bossAtlases();
    all.insert(all.end(),
               {"fight_dialog_zh.plist", "fight_dialog.plist", "fight_dog_0.plist", hero, "fight_hero_common.plist",
                "fight_stateheromode_ctrlbutton.plist", "walkerfire.plist", "walkerdie.plist", "walker.plist",
                kWalker3Atlas, "blood.plist", kCommonAtlas, kButtonAtlas, kAchievementAtlas});
    return all;
}

void load(const Atlases& atlases) {
    for (const std::string_view atlas : atlases) TextureManager::pCache().addAtlas(atlas);
    if (FightControl::isTutorial) TextureManager::pCache().addAtlas(kTutorialAtlas);
}

void release(const Atlases& atlases) {
    for (const std::string_view atlas : atlases) {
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
    pCache().removeUnused();
    engine::Engine::current().textures().removeUnused();
}

}  // namespace ghast
