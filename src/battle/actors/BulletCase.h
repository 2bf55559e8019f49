#pragma once

#include <memory>

#include "engine/scene/Sprite.h"

namespace ghast {

/// A spent case. It flies backwards out of the gun, spins, bounces, lies a moment and vanishes.
class BulletCase : public engine::Sprite {
public:
    static constexpr int kShell = 0;
    static constexpr int kCartridge = 1;

    static std::unique_ptr<BulletCase> createBulletCase() { return std::make_unique<BulletCase>(); }
    BulletCase();

    void setBulletType(int type);
    /// A flipped case comes from a hero who faces left.
    void setBulletFlip(bool isFlipped) { setFlippedX(isFlipped); }
    /// Ejects it from the point, whatever it was doing.
    void show(float x, float y);

private:
    void update(float elapsed);
    void fly();
    void hitGround();
    void lie();

    int vx = 0;  ///< In units per tick.
    int vy = 0;
    int groundTicks = 0;
};

}  // namespace ghast
