#pragma once

#include "core/Scenes.h"
#include "engine/Application.h"

namespace ghast {

/// The game's answers to the engine's life cycle: launch, background, foreground and end.
class GameApplication : public engine::Application {
public:
    explicit GameApplication(SceneTable scenes);
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;
    ~GameApplication() override;

    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};

}  // namespace ghast
