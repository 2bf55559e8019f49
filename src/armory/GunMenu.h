#pragma once

#include <array>
#include <string_view>

#include "core/FightControl.h"
#include "core/MenuScreen.h"

namespace ghast {

class BuyCoins;
class FreeButton;
class FreeCoins;
class TutorialHint;

/// The armory: the player chooses a hero and a gun here, and spends coins and gems on levels, bullets and supplies.
/// Every purchase is saved at once.
class GunMenu : public MenuScreen {
public:
    /// The gems that unlock a firearm before the hero's level does.
    static constexpr std::array<int, kFirearmCount> unlockNowGem{0, 35, 120, 300, 600};
    static constexpr int kBloodBagGems = 4;
    static constexpr int kBombGems = 3;
    static constexpr int kHireCoins = 20000;

    static std::unique_ptr<GunMenu> create() { return std::make_unique<GunMenu>(); }
    static std::unique_ptr<Scene> scene() { return Scene::create(create()); }

    GunMenu();

    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& /*touch*/) override { checkIsTouchEndedGunRect(); }
    void onTouchCancelled(const Touch& /*touch*/) override { checkIsTouchEndedGunRect(); }

private:
    /// The interval of every animation.
    static constexpr float kTick = 0.025F;
    static constexpr float kDigitHeight = 27;
    static constexpr float kCurrentHeadScale = 1.3F;
    static constexpr float kOtherHeadScale = 0.7F;
    static constexpr int kNoCell = -2;

    struct Currency;

    struct HeadBox {
        Node* root = nullptr;
        NumberLabel* level = nullptr;
    };

    struct Grid {
        Node* panel = nullptr;
        std::array<Sprite*, kGunCount> cells{};
        Sprite* selection = nullptr;
        Sprite* star = nullptr;
        Sprite* burst = nullptr;
        FreeButton* freeButton = nullptr;
    };

    /// The detail panel has two faces: one for a gun that the hero owns, one for a locked gun.
    struct Details {
        Node* panel = nullptr;
        Node* owned = nullptr;
        NumberLabel* power = nullptr;
        Node* levelUpPrices = nullptr;
        NumberLabel* coinPrice = nullptr;
        NumberLabel* gemPrice = nullptr;
        NumberLabel* bullets = nullptr;
        NumberLabel* bulletPrice = nullptr;
        Sprite* bulletPriceIcon = nullptr;
        Node* locked = nullptr;
        Sprite* lockedGun = nullptr;
        Sprite* levelNeeded = nullptr;
    };

    struct Buttons {
        Menu* menu = nullptr;
        MenuItem* coinLevelUp = nullptr;
        MenuItem* gemLevelUp = nullptr;
        MenuItem* buyBullets = nullptr;
        MenuItem* unlockNow = nullptr;
    };

    struct Dialog {
        Sprite* shadow = nullptr;
        BuyCoins* bar = nullptr;
        Node* root = nullptr;
        Sprite* back = nullptr;
        Sprite* words = nullptr;
        Menu* menu = nullptr;
        MenuItem* no = nullptr;
        MenuItem* yes = nullptr;
        MenuItem* coinsBox = nullptr;
        MenuItem* gem = nullptr;
        NumberLabel* unlockPrice = nullptr;
        Sprite* heroine = nullptr;
        NumberLabel* coins = nullptr;
        NumberLabel* gems = nullptr;
        FreeButton* freeButton = nullptr;
    };

    /// What the money dialog asks.
    enum class Question { hire, unlock, lackMoney };

    // The screen (GunMenu.cpp).
    void addHeadPanel();
    void addSupplyPanel();
    void addGridPanel();
    void addDetailPanel();
    void addMenus();
    void screenChange();
    void updateValue();
    void updateGunValues();
    void resetGun();
    void moveSelectionTo(int gun);
    void showDetails();
    int getCurrentGunLevel() const { return FightControl::gunLevel(FightControl::heroType, selectedGun); }
    /// The buttons follow a selection a tick late, so one that a second finger lets go may belong to another gun.
    bool ownsSelectedGun() const { return gunUnlocked[selectedGun]; }
    bool canLevelUp() const { return getCurrentGunLevel() < kMaxGunLevel; }

    // The money dialog (GunMenuDialog.cpp).
    void initMoneyDialog();
    void showDialog(Question asked);
    void setDialogPosition();
    void closeDialog();
    void updateShowMoneyDialog(float);
    void stepDialogOpen();
    void stepDialogShut();
    void setDialogOpacity(int opacity);
    void setMenusEnabled(bool enabled);
    void yesCallBack();
    void noCallBack();

    // Animations (GunMenuAnimations.cpp).
    void resetMenu();
    void updateMenu(float);
    void updateAnimation(float);
    void twinkle();
    void hideCells();
    void fadeCellIn();
    void startBurst();
    void updateGunLevelUp(float);
    void updateChangeHero(float);
    void updateChangeHeroHead(float);

    // Purchases (GunMenuPurchases.cpp).
    void selectGun(int gun);
    bool pay(int& purse, int price);
    void finishPurchase();
    void levelUp(const Currency& currency);
    void menuGunLevelUpCallback();
    void menuGunLevelUpGemCallback();
    void menubuyBulletCallback();
    bool buySupply(int& stock, int price);
    void menubuyBloodCallback();
    void menubuyBombCallback();
    void menuUnlockNowCallBack();
    void unlockSelectedGun();

    // Heroes (GunMenuHeroes.cpp).
    void tapOtherHead();
    void changeHead();
    void presentHero();
    void hireVuzoda();

    // Touches, the tutorial and the ways out (GunMenuTouches.cpp).
    void checkIsTouchInGunRect(Vec2 place);
    void pressCell(int gun);
    void checkIsTouchEndedGunRect();
    bool passTutorialStep(int step);
    void leaveForBank(const char* origin);
    void menuDoneCallback();
    void buyCoinsCallBack();
    void menuFreeCoinsCallback();

    Node* headPanel = nullptr;
    PerHero<HeadBox> heads;
    NumberLabel* coins = nullptr;
    NumberLabel* gems = nullptr;
    Node* supplyPanel = nullptr;
    Menu* supplyMenu = nullptr;
    NumberLabel* bloodBags = nullptr;
    NumberLabel* bombs = nullptr;
    Grid grid;
    Details details;
    Buttons buttons;
    Node* starPanel = nullptr;
    Sprite* panelStar = nullptr;
    Dialog dialog;
    FreeCoins* freeCoins = nullptr;
    TutorialHint* hint = nullptr;  ///< Only while the tutorial runs.

    int selectedGun = kHandGun;
    Sprite* pressedCell = nullptr;  ///< Shrunk under a finger.
    std::array<bool, kGunCount> gunUnlocked{};
    Question question = Question::lackMoney;
    bool isDialogShown = false;  ///< Open or opening; a closing dialog is not.

    /// Which groups of panels have finished the entry slide.
    struct {
        bool heads = false;
        bool supplies = false;
        bool grid = false;
        bool details = false;
    } arrived;
    bool animationStarted = false;
    int showGun = kNoCell;  ///< The cell that is fading in.
    // Requests to updateChangeHero.
    bool slideDetails = false;
    bool slideAll = false;
};

}  // namespace ghast
