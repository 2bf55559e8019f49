#pragma once

#include "core/Nodes.h"

namespace ghast {

/// A layer that is drawn only inside a rectangle of the framebuffer. The rectangle is fixed on the screen: it does not
/// follow the layer.
class ScissorLayer : public Layer {
public:
    explicit ScissorLayer(engine::PixelRect clipRect) : clip(clipRect) {}

    void visit(engine::DrawList& list, const engine::Transform& parentToScreen) const override;

private:
    const engine::PixelRect clip;
};

}  // namespace ghast
