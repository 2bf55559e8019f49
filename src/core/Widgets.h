// The pieces that every screen is built from. An add function makes a node, places it and adds it to a parent.
// Positions are in the design resolution, as scpInScene() gives them.
#pragma once

#include <string_view>

#include "core/Nodes.h"

namespace ghast {

Sprite* addSprite(Node& parent, std::string_view frame, Vec2 position = {}, Vec2 anchor = kCenter, int zOrder = 0);
void showFrame(Sprite& sprite, std::string_view frame);
/// A dark sheet, larger than the screen, that dims whatever lies under it.
void addVeil(Node& parent, Vec2 anchor, int opacity);

/// A menu that stands at its parent's origin, so that its items are placed like the parent's own children.
Menu* addMenu(Node& parent, int zOrder = 0);

/// A button that looks the same when pressed.
MenuItem* addButton(Menu& menu, std::string_view frame, Vec2 position, MenuItem::Callback onTap, Vec2 anchor = kCenter);
MenuItem* addButton(Menu& menu, std::string_view normal, std::string_view pressed, Vec2 position,
                    MenuItem::Callback onTap, Vec2 anchor = kCenter);
void playButtonSound();

/// An empty label of the characters / 0 to 9 : and ; anchored at its lower left corner. A cell is 16 units wide.
NumberLabel* addDigitLabel(Node& parent, float cellHeight, Vec2 position = {}, int zOrder = 0);
void showNumber(NumberLabel& label, int number);

/// Closes `1 / ease` of the gap between a node's scale and `target`, and answers the new scale.
float easeScale(Node& node, double target, double ease);

/// A surface wider than 3:2 stretches everything sideways. This narrows a node by as much, so that it keeps its shape.
void correctAspect(Node& node);

}  // namespace ghast
