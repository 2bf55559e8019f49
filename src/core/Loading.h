#pragma once

#include <array>

#include "core/Nodes.h"

namespace ghast {

/// The first scene: the cover, behind which the sounds and the hub's atlases are loaded, a share on each frame.
class Loading : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return Scene::create(std::make_unique<Loading>()); }

    Loading();

    void onExit() override;

private:
    void update(float);
    void loadShare();
    void loadFinish();

    std::array<Sprite*, 3> dots{};
    int count = 0;  ///< The share that the next frame loads.
};

}  // namespace ghast
