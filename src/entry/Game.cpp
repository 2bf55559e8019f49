/*
 * Builds the application object for the engine, giving it a table that pairs each scene's constant
 * with the function that belongs to that scene.
 */
#include "entry/Game.h"

#include "armory/GunMenu.h"
#include "battle/FightScene1.h"
#include "core/GameApplication.h"
#include "hub/ExchangeMenu.h"
#include "hub/MissionMenu.h"

namespace ghast {

std::unique_ptr<engine::Application> createGame() {
    return std::make_unique<GameApplication>(SceneTable{
        {kHubScene, MissionMenu::scene},
        {kArmoryScene, GunMenu::scene},
        {kBattleScene, FightScene1::scene},
        {kBankScene, ExchangeMenu::scene},
    });
}

}  // namespace ghast
