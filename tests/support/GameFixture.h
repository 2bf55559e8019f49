#pragma once

#include <functional>

#include "core/FightControl.h"
#include "core/Nodes.h"
#include "support/EngineFixture.h"

namespace ghast::test {

std::vector<std::function<void()>>& staticRestorers();

/// Has these statics put back to their present values before every test and at every restart, as a new process would
/// find them. For a screen's own: `const bool kRegistered = restoreAtRestart(MissionMenu::menuEnable, ...);` at file
/// scope.
template <class... Field>
bool restoreAtRestart(Field&... fields) {
    (staticRestorers().emplace_back([field = &fields, initial = fields] { *field = initial; }), ...);
    return true;
}

/// A test that plays the real game. It fails if the game asked for a picture or a sound that is not there.
class GameFixture : public EngineFixture {
protected:
    using Setup = std::function<void()>;

    GameFixture();
    void TearDown() override;

    /// Writes the save of a player who is past the tutorial. `setUp` changes FightControl's saved fields first.
    void prepareSave(const Setup& setUp = {});

    /// Starts the game on the save as it is, and steps until the hub takes touches. With no save the tutorial runs.
    void launch();
    /// Launches on a prepared save.
    void launchPastTutorial(const Setup& setUp = {});
    /// Starts the game and stops short of its first step.
    void beginLaunch();

    /// Ends the process without warning: what was not flushed is lost, and the statics are as new.
    void kill();
    /// Every launch kills the game that is running first, so this is one by another name.
    void restart() { launch(); }

    /// Takes the router to a scene, and steps until that has entered. None of its timers has run yet.
    static void goToScene(int to, int from = kHubScene);
    /// Steps until a change of scene that a screen has just begun is over.
    static void finishSceneChange();

    /// Cleared by a test that brings its own assets, or none.
    bool needsEveryAsset = true;

private:
    void noteMissingAssets();

    std::vector<std::string> missingAssets;
};

}  // namespace ghast::test
