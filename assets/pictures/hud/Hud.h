#pragma once

// The battle's interface.

#include "builder/Catalogue.h"
#include "kit/Kit.h"

namespace art::hud {

constexpr const char* kControlsAtlas = "fight_stateheromode_ctrlbutton";
constexpr const char* kPanelsAtlas = "fight_dialog";
constexpr const char* kWordsAtlas = "fight_dialog_zh";

enum class Control { kShift, kLeft, kRight, kDodge, kStick, kGun };

/// One of the round buttons, as the battle shows it.
void drawControl(Canvas& c, Control control, Point centre, double radius, kit::Press press = kit::Press::kUp);

/// An arrow bent clockwise round `centre`, between two angles.
Path bentArrow(Point centre, double radius, double fromDegrees, double toDegrees, double halfWidth);

/// The keyboard key for an action, as wide as its name needs.
void drawKeyCap(Canvas& c, Point centre, std::string_view key);

}  // namespace art::hud
