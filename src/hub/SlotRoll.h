#pragma once

#include <array>

#include "core/Nodes.h"

namespace ghast {

/// One reel of the slot machine, which is a machine of its own: four cells that scroll upward, slow down, and stop with
/// the prize in the middle.
class SlotRoll : public Node {
public:
    static std::unique_ptr<SlotRoll> createSlotRoll(int type) { return std::make_unique<SlotRoll>(type); }

    explicit SlotRoll(int type);

    /// Whether a free spin is left, or the player has the bet.
    bool isAffordable() const;
    /// From the start of a spin until its prize is paid.
    bool isRolling() const { return rolling; }

    /// Does nothing while the reel rolls, or if the spin cannot be paid for.
    void startToRoll();

    int getFreeTimes() const { return freeTimes; }
    void setFreeTimes(int times) { freeTimes = times; }

private:
    static constexpr int kCellCount = 4;

    void initSlotRoll();
    void resetSlotRoll();
    void payForSpin();
    void showPicture(Sprite& cell, int picture) const;

    void update(float);
    void wrapCell(Sprite& cell);
    void stop();
    void updateShowWin(float);

    int getFrameId();
    int drawFiller() const;
    int biasPrize(int picture) const;
    int slotWinTransform(int picture) const;

    const int betType;
    std::array<Sprite*, kCellCount> cells{};
    Sprite* winCell = nullptr;
    float speed = 0;  ///< In layout points a frame.
    bool rolling = false;
    int drawCount = 0;
    int result = 0;  ///< The picture of the prize, once it is drawn.
    int winStep = 0;
    int freeTimes = 0;
};

}  // namespace ghast
