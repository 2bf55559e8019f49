#pragma once

#include "core/HostCalls.h"
#include "core/MenuScreen.h"

namespace ghast {

class FreeCoins;

/// The bank. A pack only asks the host to sell it; the credit comes later, if at all (see core/Credits.h). However it
/// was reached, the bank leads back to the hub, except in the tutorial.
class ExchangeMenu : public MenuScreen {
public:
    static std::unique_ptr<ExchangeMenu> create() { return std::make_unique<ExchangeMenu>(); }
    static std::unique_ptr<Scene> scene() { return Scene::create(create()); }

    ExchangeMenu();

private:
    void addMenus();
    void addPromotionBadges();
    void addFirstPurchaseOffer();
    void screenChange();
    void setMenusEnabled(bool enabled);

    static void menuCoins0Callback();
    static void menuCoins1Callback() { checkoutAction(1); }
    static void menuCoins2Callback() { checkoutAction(2); }
    static void menuCoins3Callback() { checkoutAction(3); }
    static void menuCoins4Callback() { checkoutAction(4); }
    static void menuCoins5Callback() { checkoutAction(5); }
    static void menuCoins6Callback() { checkoutAction(6); }
    static void menuCoins7Callback() { checkoutAction(7); }
    void menuCoinsFreeCallback();
    void menuBackCallback();
    void menuFirstPurchase();
    void updateToMission(float);

    Menu* packMenu = nullptr;
    Menu* freeMenu = nullptr;
    Node* firstPurchaseOffer = nullptr;
    FreeCoins* freeCoins = nullptr;
};

}  // namespace ghast
