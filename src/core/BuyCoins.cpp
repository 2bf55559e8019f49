/*
 * Builds the bar's picture and two buttons, and turns each tap into analytics events followed by
 * one action: a route to the bank, or the offer-wall panel. Both actions pass on the owner's scene
 * id kept from construction.
 */
#include "core/BuyCoins.h"

#include "core/Scenes.h"
#include "core/ScreenChanger.h"
#include "core/Widgets.h"

namespace ghast {
namespace {

constexpr int kFreeCoinsZOrder = 1000;

}  // namespace

// freeCoins is a child of this node and not of bar, so sliding the bar through
// setBuyCoinsPosition() leaves the panel where it is.
BuyCoins::BuyCoins(int ownerSceneId)
    : from(ownerSceneId),
      bar(addChild(Node::create())),
      freeCoins(addChild(FreeCoins::create(FreeCoins::kOfBuyCoinsBar), kFreeCoinsZOrder)) {
    setContentSize({scpXInScene(480), scpYInScene(640)});
    bar->setPosition(scpInScene(240, 20));
    bar->setAnchor(kCenter);

    addSprite(*bar, "buycoinsback.png");
    Menu& menu = *addMenu(*bar);
    addButton(menu, "dialoggetfree.png", scpInScene(58, 1.5F), [this] { freeCoinsCallBack(); });
    addButton(menu, "dialogbuycoins.png", scpInScene(-81.5F, 0.5F), [this] { buyCoinsCallBack(); });
}

void BuyCoins::buyCoinsCallBack() {
    flurryLog("ClickBuyCoinsBuyCoinsBar");
    apsalarLog0("ShowBank", "page", "BuyCoinsBar");
    apsalarLog0("checkout", "click_from", "BuyCoinsBar");
    playButtonSound();
    routeToScene(from, kBankScene);
}

void BuyCoins::freeCoinsCallBack() {
    flurryLog("ClickFreeBuyCoinsBar");
    apsalarLog0("tapjoy", "click_from", "BuyCoinsBar");
    apsalarLog0("ShowChooseOffferWall", "page", "BuyCoinsBar");
    freeCoins->showFreeCoins(from);
}

}  // namespace ghast
