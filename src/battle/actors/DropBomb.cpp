/*
 * Plays seven staggered fire bursts from one shared step counter. showBomb rewinds the counter and
 * starts a timer, and each tick works out the frame of each burst from that counter, so the bursts
 * keep no progress of their own.
 */
#include "battle/actors/DropBomb.h"

#include "core/MusicManager.h"
#include "core/Random.h"
#include "core/ScreenChanger.h"
#include "core/Text.h"
#include "core/Widgets.h"

namespace ghast {
namespace {

constexpr std::array<Vec2, DropBomb::kBurstCount> bombPosition{
    {{280, 70}, {200, 70}, {360, 70}, {140, 70}, {440, 70}, {80, 70}, {500, 70}}};

constexpr float kStepSeconds = 0.1F;
constexpr int kStepsBetweenBursts = 2;
constexpr int kLastStep = 25;

void ignite(Sprite& burst) {
    MusicManager::playSound("m_gun_shotgun1.mp3");
    burst.setScale(1.2F + randomUnit() * 0.4F);
    const bool isThin = randomSigned() > 0.2F;
    if (isThin) burst.setOpacity(static_cast<int>(155 + randomUnit() * 50));
}

}  // namespace

void DropBomb::showBurstFrame(Sprite& sprite, int frame) { showFrame(sprite, formatText("fire11%d.png", frame)); }

DropBomb::DropBomb() {
    for (int i = 0; i < kBurstCount; ++i) {
        bursts[i] = addSprite(*this, "fire110.png", scpInScene(bombPosition[i]), kBottomCenter);
        bursts[i]->setVisible(false);
    }
}

void DropBomb::showBomb() {
    bombStep = 0;
    isRunning = true;
    schedule(&DropBomb::updateShowBomb, kStepSeconds);
}

void DropBomb::updateShowBomb(float) {
    for (int i = 0; i < kBurstCount; ++i) {
        // Burst i trails burst i - 1 by two steps. At step 5, bursts 0, 1 and 2 show frames 5, 3
        // and 1, while burst 3 is at -1 and still hidden.
        const int frame = bombStep - i * kStepsBetweenBursts;
        const bool isBurning = frame >= 0 && frame < kBurstFrames;
        bursts[i]->setVisible(isBurning);
        if (isBurning) showBurstFrame(*bursts[i], frame);
        if (frame == 0) ignite(*bursts[i]);
    }
    // The last burst starts at step 12 and ends with step 17, but isRunning holds until step 25 is
    // done.
    if (++bombStep <= kLastStep) return;
    bombStep = 0;
    isRunning = false;
    unschedule(&DropBomb::updateShowBomb);
}

}  // namespace ghast
