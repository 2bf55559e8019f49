/*
 * Starts the game and ties its music to the application's life cycle. Launch sets up the screen,
 * then the game state, then the random seed, and last shows the loading scene.
 */
#include "core/GameApplication.h"

#include <cstdlib>
#include <utility>

#include "core/FightControl.h"
#include "core/Loading.h"
#include "core/ScreenChanger.h"
#include "engine/Engine.h"

namespace ghast {

using engine::Engine;

GameApplication::GameApplication(SceneTable scenes) { setSceneTable(std::move(scenes)); }

GameApplication::~GameApplication() { Engine::current().audio().end(); }

bool GameApplication::didFinishLaunching() {
    FightControl::isChinese = true;
    ScreenChanger::setPlatform(false);  // Tablets get the phone's layout, stretched.
    // Has to precede FightControl::init, which reads the screen's size and scaled positions from
    // ScreenChanger.
    ScreenChanger::Init();
    FightControl::init();
    srand48(Engine::current().randomSeed());
    replaceScene(Loading::scene());
    return true;
}

void GameApplication::didEnterBackground() { Engine::current().audio().pauseMusic(); }

void GameApplication::willEnterForeground() {
    // Going to the background pauses the music in every case, but only a battle resumes it here.
    if (FightControl::isFighting) Engine::current().audio().resumeMusic();
}

}  // namespace ghast
