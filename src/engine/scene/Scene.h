#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The root of a tree that the director can run.
class Scene : public Layer {
public:
    static std::unique_ptr<Scene> create() { return std::make_unique<Scene>(); }

    /// A scene that holds one node.
    static std::unique_ptr<Scene> create(std::unique_ptr<Node> content) {
        auto scene = create();
        scene->addChild(std::move(content));
        return scene;
    }
};

}  // namespace engine
