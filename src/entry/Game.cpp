#include "entry/Game.h"

#include "core/GameApplication.h"

namespace ghast {

std::unique_ptr<engine::Application> createGame() {
    SceneTable scenes;
    return std::make_unique<GameApplication>(std::move(scenes));
}

}  // namespace ghast
