// The engine's nodes and values, by their short names.
#pragma once

#include <memory>

#include "engine/scene/FireEffect.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Node.h"
#include "engine/scene/NumberLabel.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace ghast {

using engine::FireEffect;
using engine::Layer;
using engine::Menu;
using engine::MenuItem;
using engine::Node;
using engine::NumberLabel;
using engine::Scene;
using engine::Sprite;
using engine::SpriteBatch;

using engine::Color;
using engine::FramePtr;
using engine::kEveryFrame;
using engine::Rect;
using engine::Size;
using engine::Touch;
using engine::Vec2;

// Anchors.
constexpr Vec2 kLowerLeft{0, 0};
// Anchors are fractions of a node's own size, counted from its lower left corner: half the width
// and none of the height is the middle of the lower edge.
constexpr Vec2 kBottomCenter{0.5F, 0};
constexpr Vec2 kCenter{0.5F, 0.5F};
constexpr Vec2 kLeftMiddle{0, 0.5F};

// The top of the 8-bit opacity range, where 0 is invisible.
constexpr int kOpaque = 255;

}  // namespace ghast
