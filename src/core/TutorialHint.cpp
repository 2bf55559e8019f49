#include "core/TutorialHint.h"

#include "core/FightControl.h"
#include "core/ScreenChanger.h"
#include "core/Text.h"
#include "core/Widgets.h"

namespace ghast {
namespace {

constexpr float kBobInterval = 0.04F;
constexpr int kBobTicks = 19;

enum Bob { kUpAndDown, kSideways };

struct Place {
    int screen;
    Vec2 points;
    Bob bob = kUpAndDown;
};

/// By tutorial step.
constexpr std::array<Place, kTutorialFinished> kPlaces{{
    {kHubScene, {160, 270}, kSideways},     // heroes
    {kArmoryScene, {75, 204}},              // handgun
    {kArmoryScene, {280, 110}},             // bullets
    {kArmoryScene, {367, 190}},             // level up
    {kArmoryScene, {361, 224}},             // blood bag
    {kArmoryScene, {360, 100}},             // Done
    {kHubScene, {210, 85}},                 // first mission
    {kHubScene, {276, 120}},                // Go
    {kBattleScene, {60, 90}},               // left
    {kBattleScene, {105, 82}},              // right
    {kBattleScene, {110, 150}},             // next gun
    {kBattleScene, {378, 95}},              // fire
    {kBattleScene, {310, 85}},              // stick
    {kBattleScene, {410, 140}},             // dodge
    {kBattleScene, {107, 180}, kSideways},  // bomb
    {kBattleScene, {107, 220}, kSideways},  // blood bag
}};

}  // namespace

TutorialHint::TutorialHint(int sceneId) : screen(sceneId) {
    setTutoria();
    schedule(&TutorialHint::updateTutorial, kBobInterval);
}

void TutorialHint::setTutoria() {
    shownStep = FightControl::tutorailStep;
    if (shownStep < 0 || shownStep >= kTutorialFinished) return;
    showFrame(*this, formatText("tutoria%d.png", shownStep));

    const Place& place = kPlaces[shownStep];
    if (place.screen != screen) return;
    setPosition(scpInScene(place.points));
    hintVertical = place.bob == kUpAndDown;
}

void TutorialHint::updateTutorial(float) {
    // The bomb belongs to the status display, which moves the tutorial on without knowing the hint.
    if (FightControl::tutorailStep == kTutorialBloodBag && shownStep != kTutorialBloodBag) setTutoria();

    // From -4 to 4, so that a whole cycle comes back to where it began.
    hintStep = hintStep % kBobTicks + 1;
    const int speed = (hintStep - (kBobTicks + 1) / 2) / 2;
    moveBy((hintVertical ? Vec2{0, 1} : Vec2{1, 0}) * static_cast<float>(speed));
}

}  // namespace ghast
