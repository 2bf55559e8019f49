/*
 * Builds the armory screen and keeps its numbers, pictures and buttons in step with FightControl,
 * which holds the money, levels, guns and supplies. The constructor adds the panels first and
 * fills them afterwards, since the refresh methods write through stored widget pointers without
 * testing them. selectedGun and gunUnlocked steer what is shown: resetGun reloads the unlock flags
 * for the current hero, moveSelectionTo changes the gun and refreshes the numbers, and showDetails
 * chooses between the owned and the locked face. After a change of hero the flags must therefore
 * be reloaded before showDetails runs.
 */
#include "armory/GunMenu.h"

#include "armory/GunShelf.h"
#include "core/FreeButton.h"
#include "core/FreeCoins.h"
#include "core/ScreenChanger.h"
#include "core/Text.h"
#include "core/TutorialHint.h"
#include "core/Widgets.h"

namespace ghast {
namespace {

// Order among the screen's direct children. The money dialog shares this scale, with 1 for its box
// and 100 for its bar, so the free coins at 101 rank above both.
constexpr int kGridZ = 1;
constexpr int kStarPanelZ = 10;
constexpr int kHintZ = 20;
constexpr int kFreeCoinsZ = 101;

// Within the head panel.
constexpr int kTotalsZ = 4;
constexpr int kTotalLabelZ = 5;

// Within the grid.
constexpr int kCellZ = 1;
// For the star and the free button. The selection frame shares the layer of the cells.
constexpr int kOverCellsZ = 2;

// Anchors run from 0 to 1, x to the right and y upwards.
constexpr Vec2 kRightMiddle{1, 0.5F};
constexpr Vec2 kUpperLeft{0, 1};

/// Of price icons, supplies and the smaller buttons.
constexpr float kSmall = 0.7F;
constexpr Color kLockedTint{80, 40, 40};
constexpr int kGridFreeButtonType = 0;

/// In layout points. The boxes grow from the screen's two sides towards each other.
struct HeadLayout {
    Vec2 position;
    Vec2 anchor;
    int zOrder;
    float headX;
    float badgeX;
    float levelX;
};

// Indexed by hero, the man first. The second box hangs by its right edge, so its offsets are
// negative. Offsets lie inside the box and scale with it: a headX of 25 in a box at scale 1.3 ends
// up 32.5 points from the box's position.
constexpr PerHero<HeadLayout> kHeadLayouts{{
    {.position = {5, 265}, .anchor = kLeftMiddle, .zOrder = 2, .headX = 25, .badgeX = 70, .levelX = 90},
    {.position = {241, 265}, .anchor = kRightMiddle, .zOrder = 3, .headX = -55, .badgeX = -55, .levelX = -37},
}};

Sprite* addSmallSprite(Node& parent, std::string_view frame, float x, float y) {
    Sprite* sprite = addSprite(parent, frame, scpInScene(x, y));
    sprite->setScale(kSmall);
    return sprite;
}

/// What there is now, and what a purchase would make of it. The label draws the semicolon as an arrow.
void showGain(NumberLabel& label, int now, int gain) { label.setText(formatText("%d ; %d", now, now + gain)); }

/// The first two cells stay blank, and leave room for the currency's icon.
void showPrice(NumberLabel& label, int price) { label.setText(formatText("$ %d", price)); }

}  // namespace

// Runs in two stages: everything down to screenChange creates nodes, the rest fills them with the
// current hero's data and selects the hand gun.
GunMenu::GunMenu() : MenuScreen(kArmoryScene) {
    FightControl::isFighting = false;
    FightControl::initGun();

    addBunker();
    addHeadPanel();
    addSupplyPanel();
    addGridPanel();
    addDetailPanel();
    // The star has a node of its own, apart from the detail panel, so the entry slide has to move
    // the two together.
    starPanel = addChild(Node::create(), kStarPanelZ);
    panelStar = addSprite(*starPanel, "star.png", scpInScene(227.5F, 22));
    addMenus();
    initMoneyDialog();
    freeCoins = addChild(FreeCoins::create(FreeCoins::kOfArmory), kFreeCoinsZ);
    if (FightControl::isTutorial) hint = addChild(TutorialHint::create(kArmoryScene), kHintZ);
    screenChange();

    // Must come before showDetails: until the flags are loaded each gun counts as locked, and the
    // hand gun would get the locked face.
    resetGun();
    moveSelectionTo(kHandGun);
    // moveSelectionTo leaves the star at 0.99; the screen opens with it at full size.
    grid.star->setScale(1);
    showDetails();
}

void GunMenu::addHeadPanel() {
    headPanel = addChild(Node::create());
    addSprite(*headPanel, "gun_menu_part1.png", scpInScene(0, 192), kLowerLeft);

    for (const int hero : {kMan, kVuzoda}) {
        const HeadLayout& layout = kHeadLayouts[hero];
        Node& box = *headPanel->addChild(Node::create(), layout.zOrder);
        box.setPosition(scpInScene(layout.position));
        // Size tells which hero is chosen. updateChangeHeroHead later eases both boxes towards
        // these same two scales.
        box.setScale(hero == FightControl::heroType ? kCurrentHeadScale : kOtherHeadScale);
        addSprite(box, formatText("gun_menu_head_back%d.png", hero), {}, layout.anchor);
        addSprite(box, formatText("gun_menu_head%d.png", hero), scpInScene(layout.headX, 0), layout.anchor);
        addSprite(box, "herolv.png", scpInScene(layout.badgeX, -20), kLeftMiddle)->setScale(0.6F);
        heads[hero] = {&box, addDigitLabel(box, kDigitHeight, scpInScene(layout.levelX, -28))};
        heads[hero].level->setScale(0.9F);
    }

    addSprite(*headPanel, "totalmoneyback.png", scpInScene(98, 199), kLowerLeft, kTotalsZ);
    addSprite(*headPanel, "gem.png", scpInScene(18, 199), kLowerLeft, kTotalsZ);
    coins = addDigitLabel(*headPanel, kDigitHeight, scpInScene(123, 200.5F), kTotalLabelZ);
    gems = addDigitLabel(*headPanel, kDigitHeight, scpInScene(48, 200.5F), kTotalLabelZ);
}

void GunMenu::addSupplyPanel() {
    supplyPanel = addChild(Node::create());
    Node& panel = *supplyPanel;
    addSprite(panel, "gun_menu_part2.png", scpInScene(242, 228.5F), kLowerLeft);

    addSmallSprite(panel, "gun_menu_hpbag.png", 292, 290);
    addSmallSprite(panel, "gun_menu_bombbag.png", 292, 255);
    addSmallSprite(panel, "gem.png", 332.5F, 279);
    addSmallSprite(panel, "gem.png", 332.5F, 242);
    bloodBags = addDigitLabel(panel, kDigitHeight, scpInScene(327.5F, 286));
    bombs = addDigitLabel(panel, kDigitHeight, scpInScene(327.5F, 248));
    // Prices of supplies are constants, so these two labels are written once and no pointer to
    // them is kept.
    showNumber(*addDigitLabel(panel, kDigitHeight, scpInScene(347, 271)), kBloodBagGems);
    showNumber(*addDigitLabel(panel, kDigitHeight, scpInScene(347, 233)), kBombGems);
}

void GunMenu::addGridPanel() {
    grid.panel = addChild(Node::create(), kGridZ);
    Node& panel = *grid.panel;
    addSprite(panel, "gun_menu_part3.png", scpInScene(0, 7), kLowerLeft);
    for (int gun = 0; gun < kGunCount; ++gun) {
        // The man's pictures are a start value. resetGun swaps in those of the current hero and
        // tints the locked ones.
        grid.cells[gun] = addSprite(panel, kGunShelf[gun].cellPicture[kMan], kGunShelf[gun].cell, kLowerLeft, kCellZ);
    }

    grid.freeButton = panel.addChild(FreeButton::create(kGridFreeButtonType), kOverCellsZ);
    grid.freeButton->setFreeButtonPosition(scpInScene(40, 30));
    // Frame, star and burst are created without a place; moveSelectionTo gives them one from the
    // selected cell.
    grid.selection = addSprite(panel, kGunShelf[kHandGun].selectionFrame, {}, kLowerLeft, kCellZ);
    grid.star = addSprite(panel, "star.png", {}, kCenter, kOverCellsZ);
    grid.burst = addSprite(panel, "gunlevelupstar.png");
    grid.burst->setVisible(false);
}

// Both faces are children of one panel, so sliding that panel moves whichever is visible. Their
// buttons live in buttons.menu instead, and have to be moved and hidden separately.
void GunMenu::addDetailPanel() {
    // Shared by both backgrounds, so that one face takes exactly the place of the other.
    constexpr Vec2 kCorner = scpInScene(198.5F, 31);
    details.panel = addChild(Node::create());

    details.owned = details.panel->addChild(Node::create());
    Node& owned = *details.owned;
    addSprite(owned, "gun_menu_part4.png", kCorner, kLowerLeft);
    addSprite(owned, "gun_menu_power.png", scpInScene(296.5F, 195));
    addSprite(owned, "gun_menu_bullet.png", scpInScene(255, 84));
    details.bulletPriceIcon = addSmallSprite(owned, "gold_coins.png", 223, 46.5F);
    details.power = addDigitLabel(owned, kDigitHeight, scpInScene(353.5F, 186));
    details.bullets = addDigitLabel(owned, kDigitHeight, scpInScene(279, 72));
    details.bulletPrice = addDigitLabel(owned, kDigitHeight, scpInScene(232.5F, 39.5F));

    // A child of the owned face: hiding that face hides the prices too, and showDetails need not
    // test ownership for them.
    details.levelUpPrices = owned.addChild(Node::create());
    Node& prices = *details.levelUpPrices;
    addSmallSprite(prices, "gold_coins.png", 375, 163);
    addSmallSprite(prices, "gem.png", 293, 163);
    details.coinPrice = addDigitLabel(prices, kDigitHeight, scpInScene(367, 155));
    details.gemPrice = addDigitLabel(prices, kDigitHeight, scpInScene(291, 155));

    details.locked = details.panel->addChild(Node::create());
    Node& locked = *details.locked;
    addSprite(locked, "gun_menu_part5.png", kCorner, kLowerLeft);
    // This picture and the level sign below are start values, replaced by showDetails whenever a
    // locked gun is selected.
    details.lockedGun = addSprite(locked, "g_ak472.png", scpInScene(245.5F, 192), kUpperLeft);
    addSprite(locked, "unlock.png", scpInScene(229, 78.5F), kLowerLeft);
    details.levelNeeded = addSprite(locked, "g_level5.png", scpInScene(332, 78.5F), kLowerLeft);
}

void GunMenu::addMenus() {
    // Derives both pictures from one name: "buy_bullet" gives buy_bullet.png and
    // buy_bullet_press.png. The tap handler is a member function pointer, called on this screen.
    const auto add = [this](Menu& menu, const char* name, Vec2 points, float scale, void (GunMenu::*onTap)()) {
        MenuItem* button = addButton(
            menu, formatText("%s.png", name), formatText("%s_press.png", name), scpInScene(points),
            [this, onTap] { (this->*onTap)(); }, kLowerLeft);
        button->setScale(scale);
        return button;
    };

    // Kept apart from the other menu because it slides in with the supply panel, which arrives
    // earlier than the details.
    supplyMenu = addMenu(*this);
    add(*supplyMenu, "buy_blood", {376, 276}, kSmall, &GunMenu::menubuyBloodCallback);
    add(*supplyMenu, "buy_blood", {376, 236}, kSmall, &GunMenu::menubuyBombCallback);

    buttons.menu = addMenu(*this);
    Menu& menu = *buttons.menu;
    buttons.coinLevelUp = add(menu, "gun_level_up", {365, 130}, kSmall, &GunMenu::menuGunLevelUpCallback);
    buttons.gemLevelUp = add(menu, "gun_level_up", {275, 130}, kSmall, &GunMenu::menuGunLevelUpGemCallback);
    // Takes nearly the same place as the unlock button below. showDetails shows one of the two,
    // depending on ownership.
    buttons.buyBullets = add(menu, "buy_bullet", {268, 36.5F}, 1, &GunMenu::menubuyBulletCallback);
    buttons.unlockNow = add(menu, "unlock_now", {268, 37}, 1, &GunMenu::menuUnlockNowCallBack);
    add(menu, "gun_menu_done", {360, 10}, 1, &GunMenu::menuDoneCallback);
    addButton(
        menu, "gunmenugetfreecoins.png", scpInScene(210, 10), [this] { menuFreeCoinsCallback(); }, kLowerLeft);
}

void GunMenu::screenChange() {
    setPosition(ScreenChanger::scp(0, 0));
    ScreenChanger::spriteChanger(*this);
}

// Call this after anything changes money, supplies, experience or the selected gun. It does not
// switch faces or buttons; that is left to showDetails.
void GunMenu::updateValue() {
    showGain(*bloodBags, FightControl::bloodNumber, 1);
    showGain(*bombs, FightControl::bombNumber, 1);
    updateGunValues();
    showNumber(*coins, FightControl::totalMoney);
    showNumber(*gems, FightControl::totalGem);
    for (const int hero : {kMan, kVuzoda}) {
        // Not a mere display step: the level is derived from experience and written back to
        // FightControl for both heroes.
        FightControl::heroLevel[hero] = FightControl::convertExpToLevel(FightControl::heroExp[hero], hero);
        showNumber(*heads[hero].level, FightControl::heroLevel[hero]);
    }
}

void GunMenu::updateGunValues() {
    const int hero = FightControl::heroType;
    // Power and gain are each cut to a whole number before they are added: 12.6 with a gain of 1.5
    // shows 12 and 13.
    const auto power = static_cast<int>(FightControl::gunPower(hero, selectedGun));
    if (canLevelUp()) {
        showGain(*details.power, power, static_cast<int>(FightControl::heroGunDate[hero][selectedGun].powerPerLevel));
        showPrice(*details.coinPrice, FightControl::gunLevelUpMoney(hero, selectedGun, getCurrentGunLevel()));
        showPrice(*details.gemPrice, FightControl::gunLevelUpGem(hero, selectedGun, getCurrentGunLevel()));
    } else {
        // At the top level there is no next level to price, so the power stands alone and both
        // price labels are emptied.
        showNumber(*details.power, power);
        details.coinPrice->setText("");
        details.gemPrice->setText("");
    }

    // The stick uses no bullets. Its labels are emptied and the coin icon hidden, because they
    // would otherwise keep the values of the gun selected before.
    const bool takesBullets = selectedGun != kStick;
    details.bulletPriceIcon->setVisible(takesBullets);
    if (takesBullets) {
        showGain(*details.bullets, FightControl::bullets(selectedGun), FightControl::bulletPerBuy[selectedGun]);
        showNumber(*details.bulletPrice, FightControl::bulletCost[selectedGun]);
    } else {
        details.bullets->setText("");
        details.bulletPrice->setText("");
    }
}

void GunMenu::resetGun() {
    const int hero = FightControl::heroType;
    FightControl::heroLevel[hero] = FightControl::convertExpToLevel(FightControl::heroExp[hero]);
    for (int gun = 0; gun < kGunCount; ++gun) {
        // The stick is tested first, so it counts as owned for either hero and heroGunSlot is not
        // asked about it.
        gunUnlocked[gun] = gun == kStick || FightControl::isHeroGunUnlock[heroGunSlot(hero, gun)];
        showFrame(*grid.cells[gun], kGunShelf[gun].cellPicture[hero]);
        // Set in both cases, since a cell may still carry the tint it had for the other hero.
        grid.cells[gun]->setColor(gunUnlocked[gun] ? Color{} : kLockedTint);
    }
}

// Everything is placed relative to the cell's lower left corner. For a cell at (10, 50) the frame
// goes to (8, 47), the burst to (39, 78) and the star to (53, 87).
void GunMenu::moveSelectionTo(int gun) {
    selectedGun = gun;
    const Vec2 corner = kGunShelf[gun].cell - scpInScene(2, 3);
    showFrame(*grid.selection, kGunShelf[gun].selectionFrame);
    grid.selection->setPosition(corner);
    grid.burst->setPosition(corner + scpInScene(31, 31));
    grid.star->setPosition(corner + scpInScene(45, 40));
    // Just under full size. 0.99F is a hair above the double that twinkle compares with, so a
    // growing star lingers here at once, while a shrinking one simply goes on shrinking.
    grid.star->setScale(0.99F);
    grid.star->setVisible(true);
    // Comes after selectedGun is set, because power, prices and bullets are read for that gun.
    updateValue();
}

// Repeated calls without a change give the same result, which lets updateChangeHero call it on
// each tick.
void GunMenu::showDetails() {
    const bool isOwned = ownsSelectedGun();
    details.owned->setVisible(isOwned);
    details.levelUpPrices->setVisible(canLevelUp());
    // These buttons are not children of the owned face, so ownership has to be tested here as well
    // as the level.
    buttons.coinLevelUp->setVisible(isOwned && canLevelUp());
    buttons.gemLevelUp->setVisible(isOwned && canLevelUp());
    buttons.buyBullets->setVisible(isOwned);
    details.locked->setVisible(!isOwned);
    buttons.unlockNow->setVisible(!isOwned);

    const int hero = FightControl::heroType;
    if (isOwned) {
        // Selecting an owned gun also equips it. A locked one leaves heroGunType alone, so the
        // hero keeps the gun he had while the player looks around.
        FightControl::heroGunType = selectedGun;
    } else {
        // The sign is chosen by number: an unlock level of 5 gives g_level5.png, so each unlock
        // level in use needs its picture.
        const auto level = static_cast<int>(FightControl::heroGunDate[hero][selectedGun].unlockLevel);
        showFrame(*details.lockedGun, kGunShelf[selectedGun].lockedPicture[hero]);
        showFrame(*details.levelNeeded, formatText("g_level%d.png", level));
    }
}

}  // namespace ghast
