#include "BattleKeys.h"

#include <algorithm>
#include <array>

namespace desktop {
namespace {

using Control = ghast::BattleControl;
using engine::TouchPhase;

struct Binding {
    SDL_Scancode key;
    Control control;
};

// Pause and resume share their keys, as only one of the two takes touches at a time.
constexpr auto kBindings = std::to_array<Binding>({
    {SDL_SCANCODE_A, Control::left},        {SDL_SCANCODE_LEFT, Control::left},
    {SDL_SCANCODE_D, Control::right},       {SDL_SCANCODE_RIGHT, Control::right},
    {SDL_SCANCODE_J, Control::gun},         {SDL_SCANCODE_SPACE, Control::gun},
    {SDL_SCANCODE_K, Control::stick},       {SDL_SCANCODE_L, Control::dodge},
    {SDL_SCANCODE_LSHIFT, Control::dodge},  {SDL_SCANCODE_RSHIFT, Control::dodge},
    {SDL_SCANCODE_Q, Control::shift},       {SDL_SCANCODE_TAB, Control::shift},
    {SDL_SCANCODE_1, Control::bloodBag},    {SDL_SCANCODE_2, Control::bomb},
    {SDL_SCANCODE_R, Control::buyBullets},  {SDL_SCANCODE_P, Control::pause},
    {SDL_SCANCODE_ESCAPE, Control::pause},  {SDL_SCANCODE_P, Control::resume},
    {SDL_SCANCODE_ESCAPE, Control::resume},
});

bool isWalking(Control control) { return control == Control::left || control == Control::right; }

/// The others act once a keystroke: a key held through a pause must not use up a second bomb when it ends.
bool actsWhileHeld(Control control) {
    return isWalking(control) || control == Control::gun || control == Control::stick;
}

void postTouch(engine::Engine& engine, TouchPhase phase, Control control, engine::Vec2 place) {
    engine.touch(phase, BattleKeys::kFirstFinger - static_cast<int>(control), engine.view().toSurface(place));
}

}  // namespace

void BattleKeys::keyDown(SDL_Scancode key) {
    heldKeys_.push_back(key);
    for (const Binding& binding : kBindings) {
        if (binding.key == key) struck_.push_back(binding.control);
    }
}

void BattleKeys::keyUp(SDL_Scancode key) { std::erase(heldKeys_, key); }

std::vector<Control> BattleKeys::wantedControls() const {
    std::vector<Control> wanted;
    const auto want = [&](Control control) {
        if (isWalking(control)) std::erase_if(wanted, isWalking);
        wanted.push_back(control);
    };
    for (const SDL_Scancode key : heldKeys_) {
        for (const auto [boundKey, control] : kBindings) {
            if (boundKey == key && actsWhileHeld(control)) want(control);
        }
    }
    std::for_each(struck_.begin(), struck_.end(), want);
    return wanted;
}

void BattleKeys::update(engine::Engine& engine) {
    const std::vector<Control> wanted = wantedControls();
    struck_.clear();

    std::erase_if(fingers_, [&](const auto& finger) {
        const auto [control, place] = finger;
        if (std::count(wanted.begin(), wanted.end(), control) > 0 && ghast::findBattleControl(control)) return false;
        // An end may be held back for two steps, and would then stop a walk that the other key has begun meanwhile.
        const bool isTurning = isWalking(control) && std::any_of(wanted.begin(), wanted.end(), isWalking);
        postTouch(engine, isTurning ? TouchPhase::cancelled : TouchPhase::ended, control, place);
        return true;
    });

    for (const Control control : wanted) {
        const auto place = ghast::findBattleControl(control);
        if (place && fingers_.emplace(control, *place).second) postTouch(engine, TouchPhase::began, control, *place);
    }
}

}  // namespace desktop
