#pragma once

#include "engine/scene/Sprite.h"

namespace ghast {

/// What every particle loses of its upward speed on each tick.
inline constexpr float kGravity = 2;

/// The height in the combat layer at which particles land.
float groundLine();

/// A drop of blood that flies in an arc and lands as a stain. It has no timer: the effect that owns it steps it.
class Droplet : public engine::Sprite {
public:
    /// A hidden droplet of one of the two small kinds, at random.
    static std::unique_ptr<Droplet> create();

    void setPictures(engine::FramePtr flying, engine::FramePtr landed);
    /// In units per tick.
    void setSpeed(engine::Vec2 speed) { speed_ = speed; }

    /// Shows it a little above and to the right of the point. It keeps its speed, and stays a stain if it is one.
    void launch(float x, float y);
    /// One tick of flight, or the landing if that tick would cross the ground line. Answers whether it flew.
    bool fall();
    /// One tick of lying on the scrolling ground.
    void drift();
    /// Hidden, and ready to fly again.
    void putAway();

    bool isLanded() const { return isLanded_; }

private:
    engine::FramePtr flyingFrame_;
    engine::FramePtr landedFrame_;
    engine::Vec2 speed_;
    bool isLanded_ = false;
};

}  // namespace ghast
