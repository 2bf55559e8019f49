/*
 * Makes a small set of assets and blank scenes with which the application can start. atlases() is
 * the one list behind both ends: GreyAssets writes a picture and a plist for each entry, and
 * loadedAtlases() asks the texture cache about the same names. The constructor only points the
 * fixture at the files and hands it a factory; the application is built when that factory is
 * called. Each scene holds a BlankScreen with its id, which runningScreen() finds again.
 */
#include "core/CoreFixture.h"

#include <map>

#include "core/GameApplication.h"
#include "core/TextureManager.h"

namespace ghast::test {
namespace {

using Names = std::vector<std::string>;

// plistOf() spells out the same 64 in its text, so the two must change together or the frames no
// longer fit the picture.
constexpr int kSide = 64;

// Numbers are not padded: "tip0" with 10 gives tip00 to tip09, and "tutoria" with 16 gives
// tutoria0 to tutoria15.
Names numbered(const std::string& prefix, int count) {
    Names names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

/// Every atlas, with the frames that the core shows from it. The others hold one frame that nothing shows.
std::map<std::string, Names> atlases() {
    std::map<std::string, Names> all{{"game_common", {"achieveshadow", "loadmission", "buycoinsback"}},
                                     {"game_button_zh", {"freebuttonitem", "dialogbuycoins", "dialoggetfree"}},
                                     {"game_tips_zh", numbered("tip0", 10)},
                                     {"tutorial_zh", numbered("tutoria", 16)}};
    for (const char* name : {"missionmenu_task_set_button_zh",
                             "missionmenu_common",
                             "missionmenu_achieve_zh",
                             "gunmenu_common",
                             "gunmenu_button_zh",
                             "exchange_button_zh",
                             "exchange_common_mm",
                             "fight_boss_0",
                             "fight_boss_1",
                             "fight_boss_20",
                             "fight_boss_21",
                             "fight_dialog_zh",
                             "fight_dialog",
                             "fight_dog_0",
                             "fight_hero_0",
                             "fight_hero_1",
                             "fight_hero_common",
                             "fight_stateheromode_ctrlbutton",
                             "walkerfire",
                             "walkerdie",
                             "walker",
                             "fight_walker_3",
                             "blood"}) {
        all[name] = {name};
    }
    return all;
}

// All frames of an atlas share one rectangle, the whole picture, which is enough because only
// their names differ.
std::string plistOf(const Names& frames) {
    std::string text = "<plist><dict><key>frames</key><dict>";
    for (const std::string& frame : frames) {
        text += "<key>" + frame + ".png</key><dict><key>frame</key><string>{{0,0},{64,64}}</string>";
        text += "<key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{64,64}</string></dict>";
    }
    return text + "</dict></dict></plist>";
}

struct GreyAssets : TempDirectory {
    GreyAssets() {
        const engine::Image grey{kSide, kSide, {std::size_t{kSide} * kSide, engine::Rgba{128, 128, 128, 255}}};
        for (const char* file : {"loading.jpg", "loadingdot.png"}) savePng(grey, pathOf(file));
        // With no output to play it on, a sound is never decoded.
        for (const char* file : {"m_button.mp3", "m_background.mp3"}) write(file, "");
        for (const auto& [name, frames] : atlases()) {
            savePng(grey, pathOf(name + ".png"));
            write(name + ".plist", plistOf(frames));
        }
    }
};

}  // namespace

CoreFixture::CoreFixture() {
    // Static, so the files are written once, by the first fixture, and are still there for the
    // later ones.
    static const GreyAssets assets;
    assetDirectory = assets.path();
    needsEveryAsset = false;  // Most sounds are left out.
    createApplication = [] {
        SceneTable scenes;
        for (const int id : {kHubScene, kArmoryScene, kBattleScene, kBankScene}) {
            // The id is captured by value because the scene is made long after this loop has
            // ended.
            scenes[id] = [id] { return Scene::create(std::make_unique<BlankScreen>(id)); };
        }
        return std::make_unique<GameApplication>(std::move(scenes));
    };
}

int CoreFixture::runningScreen() {
    const auto* screen = findNode<BlankScreen>();
    return screen ? screen->sceneId : 0;
}

std::vector<std::string> CoreFixture::loadedAtlases() {
    Names loaded;
    // The map runs in the order of its keys, which is what makes the result alphabetical.
    for (const auto& [name, frames] : atlases()) {
        if (TextureManager::pCache().containsAtlas(name + ".plist")) loaded.push_back(name);
    }
    return loaded;
}

}  // namespace ghast::test
