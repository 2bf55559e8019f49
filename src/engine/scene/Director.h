#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

class InputDispatcher;
class Scheduler;

/// Holds the running scene, steps it, and changes it for another between steps.
class Director {
public:
    Director(Scheduler& scheduler, InputDispatcher& input) : scheduler_(scheduler), input_(input) {}

    /// Null before the first scene has entered.
    Scene* runningScene() const { return running_.get(); }

    /// Asks for another scene, or for the first. From now on the old one gets no input; when the step is over it
    /// leaves and the new one enters. Of two requests the later wins.
    ///
    /// With `fadeSeconds` the old scene stops and darkens for half that time, and the new one brightens for the
    /// other half. No input is delivered meanwhile.
    void replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds = 0);

    /// Whether a replacement or its fade is under way.
    bool isChangingScene() const { return next_ || fadeStepsLeft_ > 0; }

    /// Input, then timers, then the change of scene.
    void step();
    void draw(DrawList& list, Size screen) const;

    /// Keeps a removed node until the end of the step, since its own code may still be running.
    void retire(std::unique_ptr<Node> node) { retired_.push_back(std::move(node)); }

    /// The running scene leaves, and every node is destroyed.
    void clear();

private:
    bool isDarkening() const { return fadeStepsLeft_ > halfFadeSteps_; }
    void leaveRunningScene();
    void enterNextScene();

    Scheduler& scheduler_;
    InputDispatcher& input_;
    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> next_;
    std::vector<std::unique_ptr<Node>> retired_;
    int halfFadeSteps_ = 0;
    int fadeStepsLeft_ = 0;
};

}  // namespace engine
