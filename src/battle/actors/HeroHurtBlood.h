#pragma once

#include <array>
#include <memory>

#include "battle/actors/Droplet.h"

namespace ghast {

/// The spray of a wound, for the hero and for every walker: a ring of droplets that fly, land and vanish after a
/// second. Places are in its owner's coordinates.
class HeroHurtBlood : public engine::Node {
public:
    static std::unique_ptr<HeroHurtBlood> blood() { return std::make_unique<HeroHurtBlood>(); }
    HeroHurtBlood();

    /// Launches the next two droplets of the ring, even if they are still about.
    void showBlood(float x, float y);
    /// Puts every droplet away.
    void reset();

private:
    static constexpr int kDropletCount = 60;
    static constexpr int kIdle = -1;

    void update(float elapsed);
    void putAway(int index);
    void initBloodSizeAndSpeedByIndex(int index);

    std::array<Droplet*, kDropletCount> droplets{};
    std::array<int, kDropletCount> lifeTicks{};
    int bloodIndex = 0;
};

}  // namespace ghast
