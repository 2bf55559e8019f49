#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Runs the nodes' timers in the order in which they were scheduled. Nodes reach it through their own methods.
///
/// Time is counted in whole beats of 1/600 s, so a timer keeps its remainder exactly and never drifts.
class Scheduler {
public:
    static constexpr int kNoTimer = -1;

    Scheduler();

    void schedule(Node& node, Node::Tick tick, float interval);
    void unschedule(Node& node, Node::Tick tick);
    void unscheduleAll(Node& node);

    /// Starts a step: what is scheduled from now on first runs in a later one.
    void beginStep();
    /// Advances the timers that were there when the step began.
    void runTimers();

private:
    struct Timer {
        Node* node;  ///< Null once unscheduled.
        Node::Tick tick;
        int interval;
        int earned;
        int sinceLastRun;
        int nextOfNode;
    };

    /// The link that leads to the node's timer for `tick`, or the end of its list.
    int& linkTo(Node& node, Node::Tick tick);
    void unlink(int& link);

    std::vector<Timer> timers_;
    std::vector<int> order_;
    std::vector<int> spare_;
    std::size_t dueCount_ = 0;
    bool hasUnscheduled_ = false;
};

}  // namespace engine
