// A change of screen passes through two scenes of one frame each, so that the old screen and its atlases are gone
// before the new one's are loaded.
#pragma once

#include "core/Nodes.h"

namespace ghast {

/// What both show: a dark veil and a banner.
class TransitionLayer : public Layer {
protected:
    explicit TransitionLayer(int to);

    const int loadSceneId;
};

/// Frees the atlases of the scene that was left.
class SceneFree : public TransitionLayer {
public:
    /// A `to` that is no scene's id leads to the hub.
    static std::unique_ptr<Scene> scene(bool flag, int from, int to);

    SceneFree(int from, int to);

private:
    void update(float);

    const int leftSceneId;
};

/// Loads the next scene's atlases and builds it. Before a battle it shows a tip.
class SceneLoad : public TransitionLayer {
public:
    static std::unique_ptr<Scene> scene(bool flag, int from, int to);

    explicit SceneLoad(int to);

private:
    void update(float);
};

}  // namespace ghast
