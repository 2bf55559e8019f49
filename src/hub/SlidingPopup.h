#pragma once

#include "core/Nodes.h"

namespace ghast {

/// A popup that comes down over the hub like a blind, darkening it. It takes every touch that no menu wants.
class SlidingPopup : public Layer {
public:
    void onEnter() override;

protected:
    static constexpr float kTickInterval = 0.025F;

    /// Starts out of sight, above the screen.
    SlidingPopup();

    /// One tick of the way in. From `snapHeight` down it jumps into place, and answers true.
    bool slideIn(float snapHeight);
    /// One tick of the way out. Answers true once it is out of sight.
    bool slideOut();
};

}  // namespace ghast
