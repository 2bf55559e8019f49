#pragma once

#include <array>

#include "core/Nodes.h"

namespace ghast {

/// The bomb's explosion: seven bursts that go off one after another, from the middle of the screen outwards. It is
/// only sight and sound; the combat layer deals the damage by its `bombStep`.
class DropBomb : public Node {
public:
    static constexpr int kBurstCount = 7;
    /// The frames of one burst, which is also the blast of Vuzoda's cannon.
    static constexpr int kBurstFrames = 6;
    static void showBurstFrame(Sprite& sprite, int frame);

    static std::unique_ptr<DropBomb> createDropBomb() { return std::make_unique<DropBomb>(); }
    DropBomb();

    void showBomb();

    bool isRunning = false;
    /// From 0 to 25, ten a second.
    int bombStep = 0;

private:
    void updateShowBomb(float);

    std::array<Sprite*, kBurstCount> bursts{};
};

}  // namespace ghast
