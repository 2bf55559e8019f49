#include "entry/Game.h"

#include "armory/GunMenu.h"
#include "battle/FightScene1.h"
#include "core/GameApplication.h"
#include "hub/ExchangeMenu.h"
#include "hub/MissionMenu.h"

namespace ghast {

std::unique_ptr<engine::Application> createGame() {
    SceneTable scenes;
    scenes[kHubScene] = MissionMenu::scene;
    scenes[kArmoryScene] = GunMenu::scene;
    scenes[kBattleScene] = FightScene1::scene;
    scenes[kBankScene] = ExchangeMenu::scene;
    return std::make_unique<GameApplication>(std::move(scenes));
}

}  // namespace ghast
