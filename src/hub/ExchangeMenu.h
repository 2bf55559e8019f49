#pragma once

#include "core/MenuScreen.h"

namespace ghast {

class FreeCoins;

/// The bank. A pack only asks the host to sell it; the credit comes later, if at all (see core/Credits.h). However it
/// was reached, the bank leads back to the hub.
class ExchangeMenu : public MenuScreen {
public:
    static std::unique_ptr<ExchangeMenu> create() { return std::make_unique<ExchangeMenu>(); }
    static std::unique_ptr<Scene> scene() { return Scene::create(create()); }

    ExchangeMenu();

private:
    void addBackdrop();
    void addMenus();
    void addPromotionBadges();
    void addFirstPurchaseOffer();
    void screenChange();
    void setMenusEnabled(bool enabled);

    static void menuCoinsCallback(int pack);
    void menuCoinsFreeCallback();
    void menuBackCallback();
    void menuFirstPurchase();

    Menu* packMenu = nullptr;
    Menu* freeMenu = nullptr;
    Node* firstPurchaseOffer = nullptr;
    FreeCoins* freeCoins = nullptr;
};

}  // namespace ghast
