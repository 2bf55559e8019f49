/*
 * Moves from one screen to the next through two layers that each act on a scheduled update and
 * then replace themselves. SceneFree frees by the id that was left and passes control to
 * SceneLoad, which loads and builds the target. TransitionLayer fixes the target id for both.
 */
#include "core/SceneRouter.h"

#include "core/Random.h"
#include "core/Scenes.h"
#include "core/ScreenChanger.h"
#include "core/Text.h"
#include "core/TextureManager.h"
#include "core/Widgets.h"

namespace ghast {
namespace {

constexpr int kVeilOpacity = 240;
constexpr int kTipRollSpread = 100'000;
constexpr int kTipCount = 10;

// Treats the ids from kHubScene to kBankScene as one unbroken range.
constexpr int sceneOrHub(int sceneId) { return sceneId >= kHubScene && sceneId <= kBankScene ? sceneId : kHubScene; }

}  // namespace

TransitionLayer::TransitionLayer(int to) : loadSceneId(sceneOrHub(to)) {
    addVeil(*this, {0.1F, 0.1F}, kVeilOpacity);

    // Before a battle the banner makes room for the tip.
    const Vec2 fromCenter = scpInScene(0, loadSceneId == kBattleScene ? -130 : 0);
    addSprite(*this, "loadmission.png", scpInScene(240, 160) + fromCenter, kBottomCenter);
}

std::unique_ptr<Scene> SceneFree::scene(bool /*flag*/, int from, int to) {
    return Scene::create(std::make_unique<SceneFree>(from, to));
}

SceneFree::SceneFree(int from, int to) : TransitionLayer(to), leftSceneId(from) { schedule(&SceneFree::update); }

void SceneFree::update(float) {
    TextureManager::freeTextureBySceneID(leftSceneId);
    replaceScene(SceneLoad::scene(false, leftSceneId, loadSceneId));
    unscheduleAll();
}

std::unique_ptr<Scene> SceneLoad::scene(bool /*flag*/, int /*from*/, int to) {
    // The TransitionLayer constructor looks up its frames at once, so the shared atlas goes into
    // the cache before the layer is made.
    TextureManager::pCache().addAtlas(kCommonAtlas);
    return Scene::create(std::make_unique<SceneLoad>(to));
}

SceneLoad::SceneLoad(int to) : TransitionLayer(to) {
    schedule(&SceneLoad::update);
    if (loadSceneId != kBattleScene) return;
    TextureManager::pCache().addAtlas(kTipsAtlas);
    addSprite(*this, formatText("tip0%d.png", randomRoll(kTipRollSpread, kTipCount)), scpInScene(240, 160));
}

void SceneLoad::update(float) {
    // Clearing comes before loading to keep old and new atlases from piling up, and loading before
    // createScene(), whose scene needs its frames.
    TextureManager::removeUnused();
    TextureManager::loadTextureBySceneID(loadSceneId);
    replaceScene(createScene(loadSceneId));
    unscheduleAll();
}

}  // namespace ghast
