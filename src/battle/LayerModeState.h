#pragma once

#include "core/Nodes.h"

namespace ghast {

class HPBar;

/// The mission's goal at the top of the screen: a clock, a count, a track or the boss's health. It is also what counts
/// the mission's time down.
class LayerModeState : public Layer {
public:
    static std::unique_ptr<LayerModeState> create() { return std::make_unique<LayerModeState>(); }
    LayerModeState();

    void pause() { pauseTimers(); }
    void resume() { resumeTimers(); }

private:
    void dealMode();
    Sprite* addPicture(std::string_view frame, Vec2 points, Vec2 anchor = kLowerLeft, float scale = 1);
    void addLabel(Vec2 points);
    void addRobArrow();

    void update(float elapsed);
    void showProgress();
    void showClock(int minuteDigits);
    void showCount(int count, int target);
    void updateRobDirection(float);

    // Each mode has only what it shows.
    NumberLabel* modeLabel = nullptr;
    Sprite* modeMarker = nullptr;
    HPBar* bossBar = nullptr;
    Sprite* robArrow = nullptr;
    int arrowCounter = 0;
};

}  // namespace ghast
