/*
 * Maps layout points and node scales onto the visible part of the design resolution, asking the
 * engine's view for it on each call.
 */
#include "core/ScreenChanger.h"

#include <algorithm>

#include "engine/Engine.h"

namespace ghast {

Rect VisibleRect::rect() { return engine::Engine::current().view().visibleRect(); }

Vec2 VisibleRect::bottomLeft() { return {rect().x, rect().y}; }

Vec2 VisibleRect::topRight() { return bottomLeft() + Vec2{rect().width, rect().height}; }

void ScreenChanger::Init() { engine::Engine::current().view().setDesignSize({screenWidth, screenHeight}); }

Vec2 ScreenChanger::scp(float x, float y) {
    const Rect visible = VisibleRect::rect();
    // The point becomes a share of the design size: x 240 doubles to 480, half of 960, and so
    // lands in the middle of the visible width.
    const double across = double{scpXInScene(x)} / screenWidth;
    const double up = double{scpYInScene(y)} / screenHeight;
    return {visible.x + static_cast<float>(visible.width * across),
            visible.y + static_cast<float>(visible.height * up)};
}

void ScreenChanger::spriteChanger(Node& node, bool uniform) {
    if (!isSpriteChange) return;
    const Rect visible = VisibleRect::rect();
    double shareX = double{visible.width} / screenWidth;
    double shareY = double{visible.height} / screenHeight;
    if (uniform) shareX = shareY = std::min(shareX, shareY);
    // The share multiplies the scale the node already has, so a second call applies it twice.
    node.setScaleX(static_cast<float>(node.scaleX() * shareX));
    node.setScaleY(static_cast<float>(node.scaleY() * shareY));
}

}  // namespace ghast
