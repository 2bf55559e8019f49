#pragma once

#include <array>

#include "core/Nodes.h"

namespace ghast {

/// Rob mode's getaway car. It waits at the start with its engine running, and takes the bags.
class Car : public Node {
public:
    static std::unique_ptr<Car> createCar() { return std::make_unique<Car>(); }
    Car();

    /// In units per tick; 0 while it is parked.
    float driveSpeed = 0;

private:
    void update(float);
    void moveCar(float dy);
    void drive();
    void showMedicine();
    void raiseMarker();

    Sprite* carBody;
    std::array<Sprite*, 2> wheels;
    /// Rises from the car after each delivery; it is hidden otherwise.
    Sprite* robMarker;
    int bobCount = 0;
    int shownRob = 0;
};

}  // namespace ghast
