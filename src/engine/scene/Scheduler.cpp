/*
 * Stores timers in reusable slots, linked into one list per node and run in the sequence held by
 * order_. beginStep must come before runTimers: it recycles dropped slots and fixes how many
 * timers are due. Callbacks may schedule and unschedule freely, because until the next beginStep
 * entries are only appended or marked dead.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/StepClock.h"

namespace engine {
namespace {

constexpr int kBeatsPerSecond = 600;
constexpr int kBeatsPerStep = kBeatsPerSecond / kStepsPerSecond;

// Room enough that scheduling in the thick of things does not have to allocate.
constexpr std::size_t kUsualTimers = 4096;

}  // namespace

Scheduler::Scheduler() {
    timers_.reserve(kUsualTimers);
    order_.reserve(kUsualTimers);
    spare_.reserve(kUsualTimers);
}

void Scheduler::schedule(Node& node, Node::Tick tick, float interval) {
    // No timer runs more than once a step, so an interval of 0 becomes one step; 0.25 s becomes
    // 150 beats.
    const int beats = std::max(kBeatsPerStep, static_cast<int>(std::lround(interval * kBeatsPerSecond)));
    if (const int running = linkTo(node, tick); running != kNoTimer) {
        timers_[running].interval = beats;
        return;
    }

    if (spare_.empty()) {
        spare_.push_back(static_cast<int>(timers_.size()));
        timers_.emplace_back();
    }
    const int slot = spare_.back();
    spare_.pop_back();
    // Assigning the whole timer also zeroes the counts that a reused slot still holds.
    timers_[slot] = {.node = &node, .tick = tick, .interval = beats, .nextOfNode = node.firstTimer_};
    node.firstTimer_ = slot;
    order_.push_back(slot);
}

void Scheduler::unschedule(Node& node, Node::Tick tick) {
    if (int& link = linkTo(node, tick); link != kNoTimer) unlink(link);
}

void Scheduler::unscheduleAll(Node& node) {
    while (node.firstTimer_ != kNoTimer) unlink(node.firstTimer_);
}

void Scheduler::beginStep() {
    if (std::exchange(hasUnscheduled_, false)) {
        std::erase_if(order_, [this](int slot) {
            if (timers_[slot].node) return false;
            // A slot becomes spare only when its entry leaves order_; if it were reused sooner, it
            // would be listed twice.
            spare_.push_back(slot);
            return true;
        });
    }
    dueCount_ = order_.size();
}

void Scheduler::runTimers() {
    for (std::size_t i = 0; i < dueCount_; ++i) {
        Timer& timer = timers_[order_[i]];
        if (!timer.node || !timer.node->isRunning_ || timer.node->areTimersPaused_) continue;

        timer.earned += kBeatsPerStep;
        timer.sinceLastRun += kBeatsPerStep;
        if (timer.earned < timer.interval) continue;

        // The remainder counts towards the next run. With steps of 10 beats, an interval of 25
        // fires after 30 and keeps 5, so the next run comes 20 beats later.
        timer.earned %= timer.interval;
        // Counters are settled before the callback, which may schedule a timer, grow timers_ and
        // so leave this reference dangling.
        const float elapsed = static_cast<float>(std::exchange(timer.sinceLastRun, 0)) / kBeatsPerSecond;
        (timer.node->*timer.tick)(elapsed);
    }
}

int& Scheduler::linkTo(Node& node, Node::Tick tick) {
    int* link = &node.firstTimer_;
    while (*link != kNoTimer && timers_[*link].tick != tick) link = &timers_[*link].nextOfNode;
    return *link;
}

void Scheduler::unlink(int& link) {
    // The reference is taken first, because the next line overwrites link, which is the index it
    // came from.
    Timer& timer = timers_[link];
    link = timer.nextOfNode;
    timer.node = nullptr;
    hasUnscheduled_ = true;
}

}  // namespace engine
