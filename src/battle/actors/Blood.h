#pragma once

#include <array>

#include "battle/actors/Droplet.h"

namespace ghast {

/// The splash of an enemy's death: one big lump and five droplets, which lie on the ground for three seconds.
class Blood : public engine::Node {
public:
    static std::unique_ptr<Blood> create(int type) { return std::make_unique<Blood>(type); }
    explicit Blood(int type);

    /// Chooses the big lump. There are three, so a walker's type wraps.
    void setType(int type);
    void showBlood(float x, float y);
    /// Hides everything and draws new speeds and sizes.
    void reset();

private:
    void update(float);

    /// The big lump comes first.
    std::array<Droplet*, 6> particles{};
    bool isLanded = false;
    int lingerTicks = 0;
};

}  // namespace ghast
