#pragma once

#include <functional>

#include "battle/actors/BattleShared.h"
#include "core/Nodes.h"

namespace ghast {

/// The hero's status in the upper left corner: health, experience, coins and bullets, and the blood bag, bomb and
/// buy-bullets buttons, which spend and save at once. It also notices a level-up, and closes the tutorial.
class LayerHeroState : public Layer {
public:
    static std::unique_ptr<LayerHeroState> createLayerHeroState() { return std::make_unique<LayerHeroState>(); }
    LayerHeroState();

    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& /*touch*/) override { releaseBuyBullets(); }
    void onTouchCancelled(const Touch& /*touch*/) override { releaseBuyBullets(); }

    /// Stops the display and its buttons.
    void pause();
    void resume();

    /// Heals the hero to the maximum of this level, which from now on is what fills the bar.
    void refillHero(int level);

    /// Stops the battle that the tutorial's closing tap leaves.
    std::function<void()> pauseBattle;

    Sprite* bloodBagItem = nullptr;
    Sprite* bombItem = nullptr;
    Sprite* buyBulletsItem = nullptr;

private:
    void addPanel();
    void addSupplies();
    void addClosingScreen();

    void update(float);
    void checkLevelUp();
    void showStatus();
    void pulseItems();
    int pulse(Sprite& item, int turningOpacity);
    void countTutorialEnd();
    void showTapContinue();
    void tapContinueCallBack();

    void useBloodBag();
    void buyBullets();
    void releaseBuyBullets();
    void useBomb();

    Sprite* stateFrame = nullptr;
    Sprite* hpBar = nullptr;
    Sprite* expBar = nullptr;
    NumberLabel* moneyLabel = nullptr;
    NumberLabel* bulletLabel = nullptr;
    NumberLabel* bloodBagLabel = nullptr;
    NumberLabel* bombLabel = nullptr;
    Node* closingNode = nullptr;

    /// The health that fills the bar: what the hero brought into the battle, until he is refilled.
    float hpBarFull;
    int shownLevel;
    int pulseStep;  ///< Both pulsing items share it.
    int tutorialEndTicks = kStepOff;
};

}  // namespace ghast
