// What moves in the armory. Everything goes by fixed steps per tick.
#include <cmath>
#include <initializer_list>

#include "armory/GunMenu.h"

namespace ghast {
namespace {

// Slides, in the design resolution. The farther a group starts, the later it arrives.
constexpr float kSlideStep = 70;
constexpr float kOffLeft = -900;
constexpr float kOffRight = 900;
// With 70 per tick, heads and supplies land on the 13th tick, the grid on the 18th and the details
// on the 22nd, a little over half a second after the start.
constexpr float kGridEntryX = -1200;
constexpr float kDetailsEntryX = 1500;

constexpr float kStarTurn = 3;
constexpr float kPanelStarScale = 1.1F;
constexpr int kStarRestTicks = 40;
constexpr int kNotResting = -2;

constexpr int kCellFadeStep = 50;
constexpr float kCellOvershoot = 0.13F;

constexpr float kBurstEnd = 1.4F;
constexpr float kBurstAim = 1.45F;
constexpr float kBurstTurn = 2;

constexpr float kHeadGrownScale = 1.28F;

// The twinkle goes on from one visit to the next.
float scaleSpeed = -0.03F;
// Negative while the star changes size, otherwise the ticks it has rested. Starting at 0, the very
// first visit begins with a rest at full size.
int countStar = 0;

/// Nodes that slide together. The first one's place decides for all.
using Group = std::initializer_list<Node*>;

void placeAt(Group group, float x) {
    for (Node* node : group) node->setX(x);
}

void shift(Group group, float step) {
    for (Node* node : group) node->moveBy({step, 0});
}

/// One step of the entry slide. `side` is -1 for a group that comes from the left, 1 from the right.
void slideIn(Group group, float side, bool& hasArrived) {
    // Once set, the flag stays, and the group is put back at 0 on each later tick until updateMenu
    // stops. Snapping within one step keeps a group from running past its place.
    hasArrived = hasArrived || (*group.begin())->x() * side <= kSlideStep;
    if (hasArrived) {
        placeAt(group, 0);
    } else {
        shift(group, -side * kSlideStep);
    }
}

}  // namespace

void GunMenu::resetMenu() {
    arrived = {};
    headPanel->setX(kOffLeft);
    placeAt({supplyPanel, supplyMenu}, kOffRight);
    grid.panel->setX(kGridEntryX);
    placeAt({details.panel, starPanel, buttons.menu}, kDetailsEntryX);
    schedule(&GunMenu::updateMenu, kTick);
    hideCells();
    // Has to follow hideCells, which resets showGun. The fade itself waits for updateAnimation.
    showGun = kHandGun;
}

void GunMenu::updateMenu(float) {
    slideIn({headPanel}, -1, arrived.heads);
    slideIn({supplyPanel, supplyMenu}, 1, arrived.supplies);
    slideIn({grid.panel}, -1, arrived.grid);
    slideIn({details.panel, starPanel, buttons.menu}, 1, arrived.details);

    // The twinkle and the cell fade start when the grid lands. resetMenu leaves animationStarted
    // alone, so another entry slide does not schedule them again.
    if (arrived.grid && !animationStarted) {
        schedule(&GunMenu::updateAnimation, kTick);
        animationStarted = true;
    }
    if (arrived.heads && arrived.supplies && arrived.grid && arrived.details) unschedule(&GunMenu::updateMenu);
}

void GunMenu::updateAnimation(float) {
    grid.star->setRotation(std::fmod(grid.star->rotation() + kStarTurn, 360.0F));
    twinkle();
    panelStar->setRotation(grid.star->rotation());
    panelStar->setScale(grid.star->scaleX() * kPanelStarScale);
    // updateChangeHero moves the detail panel but not the star's node, so the star hides until the
    // panel is back. The exact comparison works because the slides end by setting 0.
    panelStar->setVisible(grid.star->isVisible() && details.panel->x() == 0);
    fadeCellIn();
}

/// The star shrinks to nothing, rests unseen, and grows back.
void GunMenu::twinkle() {
    const float scale = grid.star->scaleX();
    // Tested before the step is applied, so the scale does not drop below zero: 0.01 with a speed
    // of -0.03 turns round instead.
    const bool hasVanished = scale + scaleSpeed < 0;
    if (countStar < 0 && (hasVanished || scale >= 1)) {
        if (hasVanished) {
            countStar = 0;
            grid.star->setVisible(false);
        }
        scaleSpeed = -scaleSpeed;
    }

    if (countStar < 0) {
        // Close to full size the growth slows to a hundredth, 0.0003 a tick, so the way from 0.99
        // to 1 takes over 30 ticks.
        const bool lingers = scaleSpeed > 0 && scale > 0.99;
        grid.star->setScale(scale + (lingers ? scaleSpeed * 0.01F : scaleSpeed));
    } else if (++countStar > kStarRestTicks) {
        countStar = kNotResting;
        grid.star->setVisible(true);
    }
}

void GunMenu::hideCells() {
    for (Sprite* cell : grid.cells) cell->setOpacity(0);
    showGun = kNoCell;
}

void GunMenu::fadeCellIn() {
    if (showGun == kNoCell) return;
    Sprite& cell = *grid.cells[showGun];
    // With a kOpaque of 255, a cell goes through 50, 100, 150, 200 and 250, where its scale is
    // 1.11, and the sixth tick settles it at full opacity and scale 1.
    if (cell.opacity() < kOpaque - kCellFadeStep) {
        cell.setOpacity(cell.opacity() + kCellFadeStep);
        cell.setScale(static_cast<float>(cell.opacity()) / kOpaque + kCellOvershoot);
        return;
    }
    cell.setOpacity(kOpaque);
    cell.setScale(1);
    // One cell at a time, up to the stick. A cell outside the range from kHandGun to kStick would
    // stay invisible.
    showGun = showGun == kStick ? kNoCell : showGun + 1;
}

// A call during a burst starts it over from nothing.
void GunMenu::startBurst() {
    unschedule(&GunMenu::updateGunLevelUp);
    schedule(&GunMenu::updateGunLevelUp, kTick);
    grid.burst->setVisible(true);
    grid.burst->setOpacity(0);
    grid.burst->setScale(0);
}

void GunMenu::updateGunLevelUp(float) {
    Sprite& burst = *grid.burst;
    if (burst.scaleX() >= kBurstEnd) {
        unschedule(&GunMenu::updateGunLevelUp);
        burst.setVisible(false);
        return;
    }
    // Covers an eighth of the remaining way per tick. The aim lies beyond kBurstEnd because such a
    // step never quite reaches its aim.
    const float scale = burst.scaleX() + (kBurstAim - burst.scaleX()) / 8;
    // Brightness follows the scale up to 1, then falls: at 1.225 it is one half, at 1.4 about a
    // ninth.
    const float brightness = scale < 1 ? scale : (kBurstAim - scale) / (kBurstAim - 1);
    burst.setScale(scale);
    burst.setOpacity(static_cast<int>(brightness * kOpaque));
    burst.setRotation(burst.rotation() + kBurstTurn);
}

void GunMenu::updateChangeHero(float) {
    // The array behind the list lives as long as this variable. A Group must not be stored beyond
    // that.
    const Group detailGroup{details.panel, buttons.menu};
    if (slideDetails || slideAll) placeAt(detailGroup, kOffRight);
    if (slideAll) grid.panel->setX(kOffLeft);
    slideDetails = false;
    slideAll = false;
    showDetails();

    // Grid and details start equally far out, at 900, and land on the same 14th tick. Stopping
    // here relies on that: a grid with a longer way would be left standing halfway.
    if (details.panel->x() > 0) {
        shift(detailGroup, -kSlideStep);
    } else {
        placeAt(detailGroup, 0);
        unschedule(&GunMenu::updateChangeHero);
    }

    if (grid.panel->x() < 0) {
        shift({grid.panel}, kSlideStep);
    } else {
        grid.panel->setX(0);
        // Restarts the fade at the first cell. Cells that are already opaque stay so, which keeps
        // the grid unchanged when only the details slide.
        showGun = kHandGun;
    }
}

void GunMenu::updateChangeHeroHead(float) {
    Node& current = *heads[FightControl::heroType].root;
    // Subtracting from kVuzoda turns one hero's index into the other's.
    Node& other = *heads[kVuzoda - FightControl::heroType].root;
    current.setScale(current.scaleX() + (kCurrentHeadScale - current.scaleX()) / 3);
    other.setScale(other.scaleX() + (kOtherHeadScale - other.scaleX()) / 3);
    // From 0.7 to 1.3, closing a third of the gap per tick, the growing head passes this mark on
    // the ninth tick. Both are then set to their exact scales.
    if (current.scaleX() < kHeadGrownScale) return;

    current.setScale(kCurrentHeadScale);
    other.setScale(kOtherHeadScale);
    unschedule(&GunMenu::updateChangeHeroHead);
}

}  // namespace ghast
