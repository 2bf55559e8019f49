#pragma once

#include <memory>

#include "engine/Application.h"

namespace ghast {

/// The application object, with the table of all the game's scenes.
std::unique_ptr<engine::Application> createGame();

}  // namespace ghast
