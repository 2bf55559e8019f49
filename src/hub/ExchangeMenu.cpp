/*
 * Builds the bank screen: a grid of coin packs, a way back, a button for free coins, and the
 * promotion badges and first-purchase offer when they apply. The constructor adds the menus before
 * the offer, because the offer disables them until it is closed. Each pack has its own callback,
 * while leaving goes through a scheduled update that picks the next scene.
 */
#include "hub/ExchangeMenu.h"

#include "core/Credits.h"
#include "core/FightControl.h"
#include "core/FreeButton.h"
#include "core/FreeCoins.h"
#include "core/ScreenChanger.h"
#include "core/Text.h"
#include "core/Widgets.h"

namespace ghast {
namespace {

constexpr int kFrameZ = 1;
constexpr int kPackMenuZ = 2;
constexpr int kFreeMenuZ = 3;
constexpr int kBadgeZ = 3;
// Above the packs, the free-coins button and the badges, so that the offer covers them all; the
// free-coins dialog at 100 goes over the offer in turn.
constexpr int kOfferZ = 4;
constexpr int kOfferButtonZ = 5;
constexpr int kFreeCoinsZ = 100;

// Follows the table of packs, so the grid, the badges and the callback array share one count.
constexpr int kPackCount = static_cast<int>(indexMoney.size());
constexpr int kPacksPerRow = 4;
constexpr float kColumnPitch = 103;
constexpr float kPackRowPitch = 109;
constexpr float kBadgeRowPitch = 103;
constexpr Vec2 kMenuOrigin = scpInScene(23, 53);

constexpr int kOfferButtonType = 3;
constexpr int kOfferVeilOpacity = 200;

/// A pack's place in a grid that begins at `first`, in layout points.
Vec2 gridPlace(int pack, Vec2 first, float rowPitch) {
    // Packs fill a row from left to right before the next row begins below. With four to a row,
    // pack 5 is in column 1 of row 1, so a grid that begins at (20, 136) with a pitch of 109 puts
    // it at (123, 27).
    const int column = pack % kPacksPerRow;
    const int row = pack / kPacksPerRow;
    return scpInScene(first + Vec2{kColumnPitch * static_cast<float>(column), -rowPitch * static_cast<float>(row)});
}

}  // namespace

ExchangeMenu::ExchangeMenu() : MenuScreen(kBankScene) {
    FightControl::isFighting = false;
    addBunker();
    addSprite(*this, "coins_bg.png", scpInScene(30, 25), kLowerLeft, kFrameZ);
    addMenus();
    screenChange();
    if (FightControl::isPromotion()) addPromotionBadges();
    // Must come after `addMenus`, since it reaches through both menu pointers to disable them.
    if (FightControl::isFirstPurchase) addFirstPurchaseOffer();
    freeCoins = addChild(FreeCoins::create(FreeCoins::kOfBank), kFreeCoinsZ);
}

void ExchangeMenu::addMenus() {
    // Indexed by pack number, so the order matters. A pack added to the table needs a callback
    // here too, or its entry is a null pointer.
    constexpr std::array<void (*)(), kPackCount> kPackCallbacks{
        menuCoins0Callback, menuCoins1Callback, menuCoins2Callback, menuCoins3Callback,
        menuCoins4Callback, menuCoins5Callback, menuCoins6Callback, menuCoins7Callback};
    packMenu = addMenu(*this, kPackMenuZ);
    packMenu->setPosition(kMenuOrigin);
    for (int pack = 0; pack < kPackCount; ++pack) {
        addButton(*packMenu, formatText("exchange%d.png", pack), formatText("exchange%d_press.png", pack),
                  gridPlace(pack, {20, 136}, kPackRowPitch), kPackCallbacks[pack], kLowerLeft);
    }
    addButton(
        *packMenu, "coins_back.png", "coins_back_press.png", scpInScene(322, -45), [this] { menuBackCallback(); },
        kLowerLeft);

    freeMenu = addMenu(*this, kFreeMenuZ);
    freeMenu->setPosition(kMenuOrigin);
    addButton(
        *freeMenu, "exchangefree.png", "exchangefree_press.png", scpInScene(28.5F, -25),
        [this] { menuCoinsFreeCallback(); }, kLowerLeft);
}

void ExchangeMenu::screenChange() {
    setPosition(ScreenChanger::scp(0, 0));
    ScreenChanger::spriteChanger(*this);
}

void ExchangeMenu::addPromotionBadges() {
    const Text frame = formatText("promotionratio%d.png", FightControl::promotionTenths());
    for (int pack = 0; pack < kPackCount; ++pack) {
        // The badges hang on the screen itself and not on the shifted pack menu, hence a starting
        // point and row pitch of their own.
        addSprite(*this, frame, gridPlace(pack, {80, 260}, kBadgeRowPitch), kCenter, kBadgeZ);
    }
}

void ExchangeMenu::addFirstPurchaseOffer() {
    firstPurchaseOffer = addChild(Node::create(), kOfferZ);
    Node& offer = *firstPurchaseOffer;
    offer.setPosition(scpInScene(240, 160));

    addVeil(offer, kCenter, kOfferVeilOpacity);
    Sprite* frame = addSprite(offer, "missionbackground.png");
    frame->setScaleX(0.8F);
    frame->setScaleY(0.55F);
    // The picture depends on whether the hero is already hired.
    addSprite(offer, FightControl::isHiredHero1 ? "firstpurchase_money.png" : "firstpurchase_vuzoda.png");
    addButton(*addMenu(offer), "slot_close.png", scpInScene(121, 50), [this] { menuFirstPurchase(); })->setScale(0.5F);

    FreeButton* freeButton = offer.addChild(FreeButton::create(kOfferButtonType), kOfferButtonZ);
    // Undoes the offer's own place at (240, 160), so the button's position below is counted from
    // the screen's corner.
    freeButton->setPosition(scpInScene(-240, -160));
    freeButton->setFreeButtonPosition(scpInScene(100, 200));
    // The packs, the back button and the free-coins button stay disabled until `menuFirstPurchase`
    // enables them again.
    setMenusEnabled(false);
}

void ExchangeMenu::setMenusEnabled(bool enabled) {
    packMenu->setEnabled(enabled);
    freeMenu->setEnabled(enabled);
}

// Of the packs, only the first clicks.
void ExchangeMenu::menuCoins0Callback() {
    playButtonSound();
    checkoutAction(0);
}

void ExchangeMenu::menuCoinsFreeCallback() {
    flurryLog("ClickFreeExchangeScene");
    apsalarLog0("tapjoy", "click_from", "ExchangeScene");
    apsalarLog0("ShowChooseOffferWall", "page", "ExchangeScene");
    freeCoins->showFreeCoins(FreeCoins::kOfBank);
}

void ExchangeMenu::menuBackCallback() {
    playButtonSound();
    // The scene is left from the next update, not from inside the button's own callback.
    schedule(&ExchangeMenu::updateToMission);
}

void ExchangeMenu::updateToMission(float) {
    // In the tutorial only the armory's lack-money dialog leads here, and only the armory has the next step.
    leaveNowFor(FightControl::isTutorial ? kArmoryScene : kHubScene);
}

void ExchangeMenu::menuFirstPurchase() {
    // The offer is only hidden and remains a child of the screen, so the pointer stays valid.
    firstPurchaseOffer->setVisible(false);
    setMenusEnabled(true);
}

}  // namespace ghast
