#pragma once

#include "core/FreeCoins.h"
#include "core/Nodes.h"

namespace ghast {

/// The bar at the foot of the armory and of the result panel: one button to the bank, one to the offer wall.
class BuyCoins : public Node {
public:
    /// `from` is the owner's scene id.
    static std::unique_ptr<BuyCoins> create(int from) { return std::make_unique<BuyCoins>(from); }

    explicit BuyCoins(int ownerSceneId);

    /// The height of the bar's centre, by which its owner slides it in and out.
    float getBuyCoinsPosition() const { return bar->y(); }
    void setBuyCoinsPosition(float y) { bar->setY(y); }

private:
    void buyCoinsCallBack();
    void freeCoinsCallBack();

    const int from;
    Node* bar;
    FreeCoins* freeCoins;
};

}  // namespace ghast
