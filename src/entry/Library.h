#pragma once

#include <functional>

#include "engine/Engine.h"

/// The library's one engine and the one lock around it. Every host comes in through here, on any thread, and also
/// from inside a call that the game is making to it.
namespace ghast::library {

/// Creates the engine, unless there is one. Without an application of its own, the configuration gets the game.
void open(engine::Config config);

/// Destroys the engine. Not from inside a call of the game's.
void close();

/// Runs `work` under the lock and lets no exception out. Answers false, and runs nothing, while there is no engine.
bool withEngine(const std::function<void(engine::Engine&)>& work) noexcept;

/// The same for work that must not be lost: while there is no engine, it waits for `open`.
void withEngineWhenOpen(std::function<void(engine::Engine&)> work) noexcept;

}  // namespace ghast::library
