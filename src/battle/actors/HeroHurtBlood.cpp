/*
 * Keeps a ring of droplets that are made once and used again for wound after wound. showBlood
 * launches the next ones and schedules update, which moves each until its life count runs out.
 * putAway then marks it idle in lifeTicks and gives it a new size and speed for its next launch.
 */
#include "battle/actors/HeroHurtBlood.h"

#include "battle/actors/BattleShared.h"
#include "core/Random.h"

namespace ghast {
namespace {

constexpr int kDropletsPerWound = 2;
constexpr int kLifeTicks = 40;

}  // namespace

HeroHurtBlood::HeroHurtBlood() {
    for (Droplet*& droplet : droplets) droplet = addChild(Droplet::create());
    reset();
}

// With 60 droplets and two per wound, the ring comes round to the same pair at the thirty-first
// wound.
void HeroHurtBlood::showBlood(float x, float y) {
    for (int launched = 0; launched < kDropletsPerWound; ++launched) {
        lifeTicks[bloodIndex] = 0;
        droplets[bloodIndex]->launch(x, y);
        bloodIndex = (bloodIndex + 1) % kDropletCount;
    }
    schedule(&HeroHurtBlood::update, kBattleTick);
}

void HeroHurtBlood::reset() {
    for (int i = 0; i < kDropletCount; ++i) putAway(i);
}

void HeroHurtBlood::update(float /*elapsed*/) {
    bool isAnyAbout = false;
    for (int i = 0; i < kDropletCount; ++i) {
        if (lifeTicks[i] == kIdle) continue;
        // Also set for a droplet put away in this same pass, so update unschedules itself one tick
        // after the last one ends.
        isAnyAbout = true;
        if (droplets[i]->isLanded()) {
            droplets[i]->drift();
        } else {
            droplets[i]->fall();
        }
        if (++lifeTicks[i] == kLifeTicks) putAway(i);
    }
    // A battle has sixteen of these, and most of them are idle at any time.
    if (!isAnyAbout) unschedule(&HeroHurtBlood::update);
}

void HeroHurtBlood::putAway(int index) {
    lifeTicks[index] = kIdle;
    droplets[index]->putAway();
    initBloodSizeAndSpeedByIndex(index);
}

void HeroHurtBlood::initBloodSizeAndSpeedByIndex(int index) {
    Droplet& droplet = *droplets[index];
    const float sideways = (randomUnit() - 0.5F) * 8 + 7;
    droplet.setSpeed({sideways * randomSign(), randomSigned() * 3 + 20});
    droplet.setScaleX(1 - 0.3F * randomSigned());
    droplet.setScaleY(1 - 0.3F * randomSigned());
}

}  // namespace ghast
