#include "entry/Game.h"

#include "engine/Engine.h"

namespace ghast {

std::unique_ptr<engine::Application> createGame() {
    struct Empty : engine::Application {
        bool didFinishLaunching() override {
            engine::Engine::current().director().replaceScene(engine::Scene::create());
            return true;
        }
    };
    return std::make_unique<Empty>();
}

}  // namespace ghast
