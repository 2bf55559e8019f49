#pragma once

#include "core/Nodes.h"

namespace ghast {

/// The layer of the hub, the armory or the bank, which all leave in the same way.
class MenuScreen : public Layer {
public:
    /// Stops the screen's own timers now, and on the next frame asks the router for the other scene.
    void leaveFor(int sceneId);

protected:
    explicit MenuScreen(int sceneId) : ownSceneId(sceneId) {}

    /// Asks the router for the other scene now, and empties this one. Not from the callback of one of its own menus.
    void leaveNowFor(int sceneId);

    /// The wall behind the armory and the bank.
    void addBunker();

    /// Empties the screen once it has asked for the next.
    virtual void removeAll();

private:
    void updateSceneReplace(float) { leaveNowFor(nextSceneId); }

    const int ownSceneId;
    int nextSceneId = -1;
};

}  // namespace ghast
