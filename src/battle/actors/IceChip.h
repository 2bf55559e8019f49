#pragma once

#include <vector>

#include "engine/scene/Sprite.h"

namespace ghast {

/// A shard thrown off a frozen enemy. It spins, bounces until it is slow, lies a moment and vanishes.
class IceChip : public engine::Sprite {
public:
    static std::unique_ptr<IceChip> createIceChip() { return std::make_unique<IceChip>(); }
    IceChip();

    /// Throws it from the point, whatever it was doing.
    void show(float x, float y);

private:
    void update(float);
    void fly();
    void hitGround();
    void rest();

    float vx = 0;
    float vy = 0;
    int restTicks = 0;
};

/// An enemy's shards, thrown two at a time and reused in turn.
class IceChipRing : public engine::Node {
public:
    explicit IceChipRing(int chipCount);

    void showPair(float x, float y);

private:
    std::vector<IceChip*> iceChips;
    std::size_t iceChipIndex = 0;
};

}  // namespace ghast
