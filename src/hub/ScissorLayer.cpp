/*
 * Limits drawing to the clip rectangle while the layer is visited, then clears it.
 */
#include "hub/ScissorLayer.h"

#include "engine/graphics/DrawList.h"

namespace ghast {

void ScissorLayer::visit(engine::DrawList& list, const engine::Transform& parentToScreen) const {
    list.setClip(clip);
    Layer::visit(list, parentToScreen);
    list.setClip(std::nullopt);
}

}  // namespace ghast
