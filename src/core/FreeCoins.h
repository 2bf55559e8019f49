#pragma once

#include "core/HostCalls.h"
#include "core/Nodes.h"

namespace ghast {

/// A screen's way to the host's offer wall. The wall is all the host's, so this layer never shows, and the numbers
/// by which its owners name themselves make no difference to it.
class FreeCoins : public Layer {
public:
    // Kinds.
    static constexpr int kOfBuyCoinsBar = 1;
    static constexpr int kOfArmory = 2;
    static constexpr int kOfBank = 4;
    static constexpr int kOfFreeButton = 5;

    static std::unique_ptr<FreeCoins> create(int /*kind*/) { return std::make_unique<FreeCoins>(); }

    FreeCoins() { setVisible(false); }

    void showFreeCoins(int /*from*/) { showOfferWall(); }
};

}  // namespace ghast
