#pragma once

#include "core/Nodes.h"

namespace ghast {

class BuyCoins;
class FreeButton;

/// The result panel. Opening it settles the mission: a win pays its rewards, and either way the achievement counters
/// move and the game is saved. A tap on it leaves for the armory.
class LayerMissionOver : public Layer {
public:
    static std::unique_ptr<LayerMissionOver> create() { return std::make_unique<LayerMissionOver>(); }
    LayerMissionOver();

    /// A loss if the hero has died, and otherwise a win. Call it only once.
    void show();

    bool isShown = false;

private:
    struct Winnings {
        int kills;
        int coins;
        int gems;
    };

    static Winnings dealWin();
    static void dealLose();
    static void tapCallBack();

    void showWin(const Winnings& won);
    void showLoss();
    void addFigure(const char* icon, float y, int value);
    void update(float);

    Node* panelNode;
    Sprite* resultTitle;
    FreeButton* freeButton;
    BuyCoins* buyCoinsBar;
    int titleStep = 0;
};

}  // namespace ghast
