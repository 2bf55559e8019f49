// The dialog that the hub, the armory, the bank and the battle all use, and its answers.

#include "builder/Stage.h"
#include "shared/Buttons.h"

namespace art {
namespace {

using namespace kit;

constexpr const char* kButtons = "game_button_zh";
// Every screen puts its answers about 200 below the middle, where they sit astride the bottom rim.
constexpr Size kDialog{630, 410};
constexpr Size kAnswer{172, 72};

void drawYes(Canvas& c, Press press) {
    shared::iconButton(c, "YES", kGreen, press, [&](Point at, double radius) { tick(c, at, radius, kWhite); });
}

void drawNo(Canvas& c, Press press) {
    shared::iconButton(c, "NO", kRed, press, [&](Point at, double radius) { cross(c, at, radius * 0.9, kWhite); });
}

void drawClose(Canvas& c) {
    roundButton(c, c.bounds().centre(), 38, kRed, Press::kUp,
                [&](Rect face) { cross(c, face.centre(), face.width / 2, kWhite); });
}

// The armory shows the player's totals in the gap under the ribbon.
void drawLackOfMoney(Canvas& c) {
    ribbon(c, {30, 0, 360, 78}, "NOT ENOUGH!");
    c.textIn("You need more coins or gems.", {10, 142, 400, 34}, body(26));
    c.textIn("VISIT THE BANK?", {70, 186, 280, 48}, heading(33));
    coin(c, {46, 210}, 21);
    gem(c, {374, 210}, 23);
}

void reviewLackOfMoney(Stage& stage) {
    stage.node({.at = {330, 200}}, [&] {
        stage.put("missionbackground.png", {.at = {0, 40}, .scale = 0.7});
        stage.put("lackmoney.png", {.at = {0, 40}});
        stage.put("reset_no.png", {.at = {-103, -100}});
        stage.put("reset_yes.png", {.at = {103, -100}});
        stage.put("totalmoneyback.png", {.at = {87, 110}});
        stage.put("gem.png", {.at = {-130, 104}});
        stage.number("1234560", {.at = {27, 90}, .anchor = {}});
        stage.number("789", {.at = {-100, 90}, .anchor = {}});
        stage.put("freebuttonitem.png", {.at = {-246, 160}});
    });
}

void addDialogs(Catalogue& catalogue) {
    catalogue.frame("game_common", "missionbackground.png", kDialog,
                    [](Canvas& c) { panel(c, c.bounds().inset(1), {.radius = 28, .rim = 13}); });
    shared::addButton(catalogue, kButtons, "reset_yes.png", "reset_yes_on.png", kAnswer, drawYes);
    shared::addButton(catalogue, kButtons, "reset_no.png", "reset_no_on.png", kAnswer, drawNo);
    catalogue.frame(kButtons, "slot_close.png", {76, 76}, drawClose);
    catalogue.frame(kButtons, "lackmoney.png", {420, 360}, drawLackOfMoney);
    catalogue.review("lack-of-money", {620, 450}, [&catalogue](Canvas& c) {
        Stage stage(c, catalogue);
        reviewLackOfMoney(stage);
    });
}

const Subject kDialogs("shared-dialogs", addDialogs);

}  // namespace
}  // namespace art
