// The pieces that every screen is built from. A create function answers a node for its caller to add; an add function
// also places it and adds it to a parent. Positions are in the design resolution, as scpInScene() gives them.
#pragma once

#include <memory>
#include <string_view>

#include "core/Nodes.h"

namespace ghast {

std::unique_ptr<Sprite> createSprite(std::string_view frame);
Sprite* addSprite(Node& parent, std::string_view frame, Vec2 position = {}, Vec2 anchor = kCenter, int zOrder = 0);
void showFrame(Sprite& sprite, std::string_view frame);

/// A menu that stands at its parent's origin, so that its items are placed like the parent's own children.
Menu* addMenu(Node& parent, int zOrder = 0);

/// A button that looks the same when pressed.
std::unique_ptr<MenuItem> createButton(std::string_view frame, MenuItem::Callback onTap);
std::unique_ptr<MenuItem> createButton(std::string_view normal, std::string_view pressed, MenuItem::Callback onTap);
MenuItem* addButton(Menu& menu, std::string_view frame, Vec2 position, MenuItem::Callback onTap, Vec2 anchor = kCenter);
MenuItem* addButton(Menu& menu, std::string_view normal, std::string_view pressed, Vec2 position,
                    MenuItem::Callback onTap, Vec2 anchor = kCenter);
void playButtonSound();

/// An empty label of the characters / 0 to 9 : and ; anchored at its lower left corner. A cell is 16 units wide.
std::unique_ptr<NumberLabel> createDigitLabel(float cellHeight);
NumberLabel* addDigitLabel(Node& parent, float cellHeight, Vec2 position = {}, int zOrder = 0);
void showNumber(NumberLabel& label, int number);

/// How much wider than 3:2 the surface is, and so how much everything on it is stretched sideways.
float aspectCorrection();
/// Narrows a node by that much, so that it keeps its proportions.
void correctAspect(Node& node);

}  // namespace ghast
