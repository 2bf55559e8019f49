#pragma once

#include <SDL.h>

#include <map>
#include <vector>

#include "battle/BattleControls.h"
#include "engine/Engine.h"

namespace desktop {

/// A mouse is only one finger, so keys lend the player more: each is a finger on one of the battle's own buttons.
class BattleKeys {
public:
    /// The fingers' ids count down from this.
    static constexpr int kFirstFinger = -2;

    void keyDown(SDL_Scancode key);
    void keyUp(SDL_Scancode key);

    /// Once a frame: puts down and lifts fingers to match the keys, on those buttons that take touches now.
    void update(engine::Engine& engine);

private:
    using Control = ghast::BattleControl;

    std::vector<Control> wantedControls() const;

    std::vector<SDL_Scancode> heldKeys_;  ///< The latest is last.
    std::vector<Control> struck_;         ///< Since the last frame; their keys may be up again already.
    std::map<Control, engine::Vec2> fingers_;
};

}  // namespace desktop
