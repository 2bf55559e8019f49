#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

class Layer;

/// Queues the host's touches and back keys, and hands them to the listening layers at the start of a step.
class InputDispatcher {
public:
    enum class Interest {
        swallowedTouches,  ///< Single touches; nobody after it sees one that it claims.
        sharedTouches,     ///< Single touches; those after it still see one that it claims.
        remainingTouches,  ///< Every touch that nobody swallowed.
        backKey,
    };

    InputDispatcher();

    void postTouch(TouchPhase phase, Touch touch);
    void postBackKey() { ++pendingBackKeys_; }

    /// Drops the queued touches; the next delivery cancels every finger that is down.
    void cancelAllTouches();

    /// Delivers what is due. Called once a step.
    void deliver();

    /// Delivers nothing, to anyone, until `resume`. Fingers that are down or come down meanwhile are forgotten.
    void suspend() { isSuspended_ = true; }
    void resume();

    /// Replaces the layer's earlier registration of the same kind (touches, or the back key).
    void listen(Layer& layer, Interest interest, int priority);
    void stopTouches(const Layer& layer);
    void stopAll(const Layer& layer);

private:
    /// A registration's number. Listeners come and go inside callbacks, so they are looked up by it each time.
    using Ticket = std::uint64_t;

    struct Listener {
        Layer* layer;
        Interest interest;
        int priority;
        Ticket ticket;
    };
    struct Event {
        TouchPhase phase;
        Touch touch;
    };
    struct Finger {
        Touch touch;
        std::uint64_t beganAtStep;
        bool isSwallowed;
    };
    struct Claim {
        int touchId;
        Ticket ticket;
    };

    Finger* fingerOf(int touchId);
    const Listener* listenerOf(Ticket ticket) const;
    bool mustWait(const Event& event);
    void dispatch(const Event& event);
    void begin(Touch touch);
    void follow(const Event& event);
    void deliverBackKey();
    template <class Ask>
    void askListeners(Ask ask);

    std::vector<Listener> listeners_;
    std::vector<Ticket> asking_;
    std::vector<Event> queued_;
    std::vector<Event> due_;
    std::vector<Finger> fingers_;
    std::vector<Claim> claims_;
    Ticket nextTicket_ = 0;
    std::uint64_t step_ = 0;
    int pendingBackKeys_ = 0;
    bool isCancelPending_ = false;
    bool isSuspended_ = false;
};

}  // namespace engine
