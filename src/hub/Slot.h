#pragma once

#include <array>

#include "core/Nodes.h"
#include "hub/SlotTables.h"

namespace ghast {

class SlotRoll;

/// The hub's slot machine: three reels with a bet each, and the day's free spins. It cannot be left while a reel rolls.
class Slot : public Node {
public:
    /// Hidden until it is shown.
    static std::unique_ptr<Slot> createSlot() { return std::make_unique<Slot>(); }

    Slot() { initSlote(); }

    /// Opens, and deals the free spins if they are due.
    void show();

private:
    void initSlote();
    void addButtons();
    void addLackMoneyDialog();

    bool isSlotRolling() const;
    void dealFreeSpins();
    void showFreeSpins();
    void updateShow(float);
    void updateValue(float);

    void bet(int type);
    void betCoins0CallBack() { bet(0); }
    void betCoins1CallBack() { bet(1); }
    void betGemCallBack() { bet(2); }
    void slotCloseCallBack();
    void coinsBackCallBack() const;
    static void gemBackCallBack() {}
    void lackMoneyYesCallBack() const;
    void lackMoneyNoCallBack();

    std::array<SlotRoll*, kReelCount> reels{};
    Menu* menu = nullptr;
    NumberLabel* coinLabel = nullptr;
    NumberLabel* gemLabel = nullptr;
    Node* lackMoneyDialog = nullptr;
    Sprite* freeBadge = nullptr;
    Sprite* freeCount = nullptr;
};

}  // namespace ghast
