// The way from one screen to another, without either knowing the other.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "core/Constants.h"
#include "core/Nodes.h"

namespace ghast {

/// What builds the scene of each scene id.
using SceneTable = std::map<int, std::function<std::unique_ptr<Scene>()>>;

void setSceneTable(SceneTable table);

/// Builds a scene, whose atlases must be loaded.
std::unique_ptr<Scene> createScene(int sceneId);

/// The scene takes over when this step is done.
void replaceScene(std::unique_ptr<Scene> scene);

/// Builds a scene and fades into it through black. No atlas is freed or loaded.
void fadeToScene(int sceneId);

/// Leaves through the router, which frees the atlases of `from` and loads those of `to`.
void routeToScene(int from, int to);

}  // namespace ghast
