// Layouts are written in points of a 480 x 320 screen. The engine works in a design resolution of twice that, which it
// stretches over the whole surface.
#pragma once

#include "core/Nodes.h"

namespace ghast {

/// From layout points to the design resolution.
constexpr float scpXInScene(float x) { return x + x; }
constexpr float scpYInScene(float y) { return y + y; }
constexpr Vec2 scpInScene(float x, float y) { return {scpXInScene(x), scpYInScene(y)}; }
constexpr Vec2 scpInScene(Vec2 points) { return scpInScene(points.x, points.y); }

/// The part of the design resolution that is on the screen.
class VisibleRect {
public:
    VisibleRect() = delete;

    static Rect rect();
    static Vec2 bottomLeft();
    static Vec2 topRight();
};

/// Fits layouts to the visible rectangle.
class ScreenChanger {
public:
    ScreenChanger() = delete;

    static constexpr int screenWidth = 960;
    static constexpr int screenHeight = 640;
    static constexpr bool isSpriteChange = true;
    static constexpr bool isPhone5 = false;  ///< Wide phones get the same layout too.

    /// Gives the engine its design resolution, in which a unit is one pixel of a picture.
    static void Init();
    static void setPlatform(bool isPad) { mIsPad = isPad; }
    static bool IsPad() { return mIsPad; }

    /// From layout points to the visible rectangle.
    static Vec2 scp(float x, float y);
    static float scX(float x) { return scp(x, 0).x; }

    /// Multiplies the node's scales by the visible share of each axis, or both by the smaller share.
    static void spriteChanger(Node& node, bool uniform = false);

private:
    static inline bool mIsPad = false;
};

}  // namespace ghast
