/*
 * Keeps the table of scene builders and hands what they build to the engine's director, either at
 * once, with a fade or by way of SceneFree.
 */
#include "core/Scenes.h"

#include <utility>

#include "core/SceneRouter.h"
#include "engine/Engine.h"

namespace ghast {
namespace {

constexpr float kFadeSeconds = 0.3F;

SceneTable sceneTable;

engine::Director& director() { return engine::Engine::current().director(); }

}  // namespace

void setSceneTable(SceneTable table) { sceneTable = std::move(table); }

// An id without an entry throws std::out_of_range, so setSceneTable() has to come first.
std::unique_ptr<Scene> createScene(int sceneId) { return sceneTable.at(sceneId)(); }

void replaceScene(std::unique_ptr<Scene> scene) { director().replaceScene(std::move(scene)); }

void fadeToScene(int sceneId) { director().replaceScene(createScene(sceneId), kFadeSeconds); }

void routeToScene(int from, int to) { replaceScene(SceneFree::scene(true, from, to)); }

}  // namespace ghast
