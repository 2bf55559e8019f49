#pragma once

// What the pictures of the hub, its popups and the bank have in common.

#include <string>

#include "builder/Catalogue.h"
#include "kit/Kit.h"
#include "shared/Buttons.h"

namespace art::hub {

inline const std::string kCommonAtlas = "missionmenu_common";
inline const std::string kButtonAtlas = "missionmenu_task_set_button_zh";

using shared::addButton;

/// 20000 is "20,000".
std::string withCommas(int number);

/// A spiky sticker, for what is on offer.
void burst(Canvas& c, Point centre, double radius, Colour colour = kit::kRed);
/// A lit bulb of a fairground sign.
void bulb(Canvas& c, Point centre, double radius, Colour colour = 0xffe27a);

// Each of these fits a circle of radius 50 about the origin.
void drawTrophy(Canvas& c);
void drawCrown(Canvas& c);
void drawGravestone(Canvas& c);
void drawFinishFlag(Canvas& c);
void drawCrossedBats(Canvas& c);
void drawMoneyBag(Canvas& c, Colour cloth, bool holdsGems);
/// An open chest that overflows.
void drawChest(Canvas& c, Colour wood, bool holdsGems);

/// A small button in the picture's middle, whose face just covers a touch rectangle of that size. Its words fill it.
void drawButtonOver(Canvas& c, Size touch, std::string_view words, Colour colour);

}  // namespace art::hub
