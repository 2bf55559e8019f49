/*
 * Plays one death splash: all the particles are thrown from one point and fall until the last has
 * landed, then the group drifts for the lingering time and is put away. showBlood() starts the
 * timer, and update() stops it after reset() has rolled the speeds for the next splash.
 */
#include "battle/actors/Blood.h"

#include "battle/actors/BattleShared.h"
#include "core/Random.h"
#include "core/Text.h"
#include "core/TextureManager.h"

namespace ghast {
namespace {

constexpr int kLumpKinds = 3;
constexpr int kLumpZ = 9;
constexpr int kLingerTicks = 120;

engine::Vec2 rollSpeed() {
    const float sideways = 8 * randomUnit() + 4;
    const float direction = randomSign();
    return {sideways * direction, 12 * randomUnit() + 15};
}

float rollDropletScale() { return 1.2F - 0.3F * randomSigned(); }

}  // namespace

Blood::Blood(int type) {
    particles[0] = addChild(std::make_unique<Droplet>(), kLumpZ);
    for (Droplet*& droplet : std::span(particles).subspan(1)) droplet = addChild(Droplet::create());
    setType(type);
    reset();
}

void Blood::setType(int type) {
    // Type 4 wraps to 1 and loads w_blood010.png and w_blood011.png.
    const int bloodType = type % kLumpKinds;
    particles[0]->setPictures(TextureManager::loadFrame(formatText("w_blood0%d0.png", bloodType)),
                              TextureManager::loadFrame(formatText("w_blood0%d1.png", bloodType)));
}

void Blood::showBlood(float x, float y) {
    // A splash still lying from the last death is cleared first, so that its landed state and
    // count do not carry over.
    if (lingerTicks > 0) reset();
    for (Droplet* particle : particles) particle->launch(x, y);
    schedule(&Blood::update, kBattleTick);
}

void Blood::reset() {
    for (Droplet* particle : particles) {
        particle->putAway();
        particle->setSpeed(rollSpeed());
        if (particle == particles[0]) continue;
        particle->setScaleX(rollDropletScale());
        particle->setScaleY(rollDropletScale());
    }
    lingerTicks = 0;
    isLanded = false;
}

void Blood::update(float) {
    if (!isLanded) {
        // Assumed until a particle reports that it still falls. The loop has no early exit,
        // because each of them must be stepped.
        isLanded = true;
        for (Droplet* particle : particles) {
            if (particle->fall()) isLanded = false;
        }
    }
    if (!isLanded) return;

    for (Droplet* particle : particles) particle->drift();
    if (++lingerTicks > kLingerTicks) {
        reset();
        unschedule(&Blood::update);
    }
}

}  // namespace ghast
