/*
 * Moves one particle through flight, landing and rest, with a picture for each state. The owner
 * sets a speed and calls launch, then fall once a tick until it answers false, then drift while
 * the stain lies there. putAway has to come before the next flight, and so does a new speed,
 * because fall changes it.
 */
#include "battle/actors/Droplet.h"

#include <cmath>

#include "battle/actors/BattleShared.h"
#include "core/FightControl.h"
#include "core/Random.h"
#include "core/Text.h"
#include "core/TextureManager.h"

namespace ghast {
namespace {

constexpr float kGroundHeight = 165;
constexpr float kLaunchScatter = 15;
constexpr int kDropletKinds = 2;

/// The rotation that lays a droplet's picture along its path.
float headingOf(engine::Vec2 speed) { return std::atan(speed.x / speed.y) * 180 / 3.14F + 180; }

}  // namespace

float groundLine() { return kGroundHeight / FightControl::fightLayerScaleY; }

std::unique_ptr<Droplet> Droplet::create() {
    const int kind = randomBelow(kDropletKinds);
    auto droplet = std::make_unique<Droplet>();
    droplet->setPictures(TextureManager::loadFrame(formatText("w_bloodt%1d0.png", kind)),
                         TextureManager::loadFrame(formatText("w_bloodt%1d1.png", kind)));
    droplet->setVisible(false);
    return droplet;
}

void Droplet::setPictures(engine::FramePtr flying, engine::FramePtr landed) {
    flyingFrame_ = std::move(flying);
    landedFrame_ = std::move(landed);
    setFrame(isLanded_ ? landedFrame_ : flyingFrame_);
}

void Droplet::launch(float x, float y) {
    setVisible(true);
    setPosition({x + kLaunchScatter * randomUnit(), y + kLaunchScatter * randomUnit()});
}

bool Droplet::fall() {
    // Tests the height this tick would reach. With the ground at 165 and a speed of -20, a droplet
    // at 180 lands, while one at 185 still flies.
    if (y() < groundLine() - speed_.y) {
        setRotation(0);
        setY(groundLine());
        setFrame(landedFrame_);
        isLanded_ = true;
        return false;
    }
    moveBy({speed_.x - WorldScroll::speedX, speed_.y});
    // Uses the speed of the move just made, before gravity changes it.
    setRotation(headingOf(speed_));
    speed_.y -= kGravity;
    return true;
}

void Droplet::drift() { moveBy({-WorldScroll::speedX, 0}); }

void Droplet::putAway() {
    setVisible(false);
    setFrame(flyingFrame_);
    isLanded_ = false;
}

}  // namespace ghast
