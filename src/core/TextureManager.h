#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Nodes.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace ghast {

// The atlases that several scenes share. They are never freed by name: their frames go when nothing shows them, and
// the next scene's load brings them back.
constexpr std::string_view kCommonAtlas = "game_common.plist";
constexpr std::string_view kButtonAtlas = "game_button_zh.plist";
constexpr std::string_view kAchievementAtlas = "missionmenu_achieve_zh.plist";
constexpr std::string_view kTipsAtlas = "game_tips_zh.plist";
constexpr std::string_view kTutorialAtlas = "tutorial_zh.plist";

/// Knows which atlases each scene needs, and finds frames in those that are loaded.
class TextureManager {
public:
    TextureManager() = delete;

    static engine::SpriteFrameCache& pCache();

    /// Null when no loaded atlas holds the frame.
    static FramePtr loadFrame(std::string_view name) { return pCache().find(name); }

    /// An id that is no scene's does nothing.
    static void loadTextureBySceneID(int sceneId);
    static void freeTextureBySceneID(int sceneId);

    static void loadMissionMenu();
    static void loadGunMenu();
    /// Goes by the mode, the boss and the hero, which must be the same when the battle is freed.
    static void loadFight();
    static void loadExchangeMenu();

    static void freeMissionMenu();
    static void freeGunMenu();
    static void freeFight();
    static void freeExchangeMenu();

    /// Drops the frames, and then the textures, that nothing but the cache holds.
    static void removeUnused();

    /// Each atlas that some scene may load, in any mode, with any boss and either hero, the hub's first.
    static std::vector<std::string_view> everyAtlas();
    /// Each picture that a screen loads from a file of its own rather than from an atlas, the scenery of every place
    /// included.
    static std::vector<std::string> everyPicture();
};

}  // namespace ghast
