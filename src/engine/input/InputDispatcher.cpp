/*
 * Turns touches and back keys posted between steps into callbacks on the listening layers. A
 * delivery first cancels the fingers if that was asked for, then sends the queued touches that are
 * due, then the back keys. A touch's beginning records the finger and the registrations that
 * claimed it; its later phases go to those claimants and, if nobody swallowed it, to the listeners
 * for remaining touches. Claims refer to registrations by ticket, so layers may register or stop
 * inside callbacks.
 */
#include "engine/input/InputDispatcher.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Layer.h"

namespace engine {
namespace {

using Interest = InputDispatcher::Interest;

// Long enough for a timer of 0.025 s to see the shortest tap.
constexpr std::uint64_t kShortestTouchSteps = 2;
constexpr std::size_t kUsualCount = 32;
constexpr Vec2 kFarOffScreen{-1e6F, -1e6F};

// Relies on the order of the enum, in which the two kinds that can claim a touch come first.
bool isSingle(Interest interest) { return interest <= Interest::sharedTouches; }

void tell(Layer& layer, TouchPhase phase, const Touch& touch) {
    switch (phase) {
        case TouchPhase::began: layer.onTouchBegan(touch); break;
        case TouchPhase::moved: layer.onTouchMoved(touch); break;
        case TouchPhase::ended: layer.onTouchEnded(touch); break;
        case TouchPhase::cancelled: layer.onTouchCancelled(touch); break;
    }
}

}  // namespace

InputDispatcher::InputDispatcher() {
    asking_.reserve(kUsualCount);
    queued_.reserve(kUsualCount);
    due_.reserve(kUsualCount);
    fingers_.reserve(kUsualCount);
    claims_.reserve(kUsualCount);
}

void InputDispatcher::postTouch(TouchPhase phase, Touch touch) {
    if (!std::isfinite(touch.location.x) || !std::isfinite(touch.location.y)) {
        if (phase == TouchPhase::began || phase == TouchPhase::moved) return;
        touch.location = kFarOffScreen;  // The finger is gone all the same, and must let go of what it held.
    }
    queued_.push_back({phase, touch});
}

void InputDispatcher::cancelAllTouches() {
    queued_.clear();
    isCancelPending_ = true;
}

void InputDispatcher::deliver() {
    ++step_;
    if (std::exchange(isCancelPending_, false)) {
        while (!fingers_.empty()) follow({TouchPhase::cancelled, fingers_.back().touch});
    }

    // A callback may reach the host, and the host may post more; that waits for the next step.
    due_.swap(queued_);
    // Waiting events are packed at the front of due_, and later events of the same finger wait
    // behind them to keep their order. A finger that begins at step 10 has its end held until step
    // 12, and a new beginning with the same id after that end is held as well.
    std::size_t waiting = 0;
    for (const Event event : due_) {
        const auto isSameFinger = [&](const Event& earlier) { return earlier.touch.id == event.touch.id; };
        if (mustWait(event) || std::any_of(due_.data(), due_.data() + waiting, isSameFinger)) {
            due_[waiting++] = event;
        } else if (!isCancelPending_) {
            dispatch(event);
        }
    }
    // Held events go ahead of those posted meanwhile. If a callback asked for a cancel, they are
    // dropped like the rest of the queue.
    if (!isCancelPending_) queued_.insert(queued_.begin(), due_.data(), due_.data() + waiting);
    due_.clear();

    // The count is taken first, so a key posted by a back key callback waits for the next step.
    for (int keys = std::exchange(pendingBackKeys_, 0); keys > 0; --keys) deliverBackKey();
}

// The fingers are dropped without a cancel. Their later moves and ends find no finger, and
// dispatch ignores them.
void InputDispatcher::resume() {
    isSuspended_ = false;
    fingers_.clear();
    claims_.clear();
}

void InputDispatcher::listen(Layer& layer, Interest interest, int priority) {
    std::erase_if(listeners_, [&](const Listener& old) {
        return old.layer == &layer && (old.interest == Interest::backKey) == (interest == Interest::backKey);
    });
    // Sorts the claiming kinds before the others, then by rising priority. Among equals the newest
    // is asked first: a new 0 added to -1, 0, 5 lands right after the -1.
    const auto rank = [](Interest kind, int number) { return std::pair(!isSingle(kind), number); };
    const auto place = std::find_if(listeners_.begin(), listeners_.end(), [&](const Listener& other) {
        return rank(interest, priority) <= rank(other.interest, other.priority);
    });
    // With the fresh ticket, claims made under the layer's old registration no longer match.
    listeners_.insert(place, {&layer, interest, priority, nextTicket_++});
}

void InputDispatcher::stopTouches(const Layer& layer) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.layer == &layer && l.interest != Interest::backKey; });
}

void InputDispatcher::stopAll(const Layer& layer) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.layer == &layer; });
}

InputDispatcher::Finger* InputDispatcher::fingerOf(int touchId) {
    const auto found = std::find_if(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.touch.id == touchId; });
    return found == fingers_.end() ? nullptr : &*found;
}

const InputDispatcher::Listener* InputDispatcher::listenerOf(Ticket ticket) const {
    const auto found = std::find_if(listeners_.begin(), listeners_.end(), [&](auto& l) { return l.ticket == ticket; });
    return found == listeners_.end() ? nullptr : &*found;
}

// Only an end is held back; a cancel goes through at once.
bool InputDispatcher::mustWait(const Event& event) {
    const Finger* finger = fingerOf(event.touch.id);
    return event.phase == TouchPhase::ended && finger && step_ < finger->beganAtStep + kShortestTouchSteps;
}

/// Asks, in order, those who listen now and still do when their turn comes, until `ask` answers true.
template <class Ask>
void InputDispatcher::askListeners(Ask ask) {
    asking_.clear();
    for (const Listener& listener : listeners_) asking_.push_back(listener.ticket);
    for (const Ticket ticket : asking_) {
        // Checked before each listener, so a callback that suspends input silences those after it.
        if (isSuspended_) return;
        const Listener* listener = listenerOf(ticket);
        // Passes a copy, since a callback may change listeners_ and leave the pointer dangling.
        if (listener && ask(Listener(*listener))) return;
    }
}

void InputDispatcher::dispatch(const Event& event) {
    const Finger* finger = fingerOf(event.touch.id);
    if (event.phase != TouchPhase::began) {
        if (finger) follow(event);
        return;
    }
    if (finger) follow({TouchPhase::cancelled, finger->touch});  // Its end never came.
    begin(event.touch);
}

void InputDispatcher::begin(Touch touch) {
    bool isSwallowed = false;
    askListeners([&](const Listener& listener) {
        if (listener.interest == Interest::backKey) return false;
        // A listener for remaining touches hears the beginning too, but its answer claims nothing.
        const bool isClaimed = listener.layer->onTouchBegan(touch) && isSingle(listener.interest);
        if (isClaimed) claims_.push_back({touch.id, listener.ticket});
        isSwallowed = isClaimed && listener.interest == Interest::swallowedTouches;
        return isSwallowed;
    });
    // Recorded even when nobody claimed it: mustWait needs the step, and follow needs to know
    // whether it was swallowed.
    fingers_.push_back({touch, step_, isSwallowed});
}

void InputDispatcher::follow(const Event& event) {
    const int id = event.touch.id;
    // The finger must be known; dispatch and deliver call this only for one in fingers_.
    Finger& finger = *fingerOf(id);
    finger.touch = event.touch;

    askListeners([&](const Listener& listener) {
        const auto isItsClaim = [&](const Claim& c) { return c.touchId == id && c.ticket == listener.ticket; };
        const bool follows = listener.interest == Interest::remainingTouches
                                 ? !finger.isSwallowed
                                 : std::any_of(claims_.begin(), claims_.end(), isItsClaim);
        if (follows) tell(*listener.layer, event.phase, event.touch);
        return false;
    });

    // An end or a cancel removes the finger even when suspension kept the listeners from hearing
    // of it. The cancelling loop in deliver relies on that to finish.
    if (event.phase == TouchPhase::moved) return;
    std::erase_if(claims_, [id](const Claim& claim) { return claim.touchId == id; });
    std::erase_if(fingers_, [id](const Finger& down) { return down.touch.id == id; });
}

void InputDispatcher::deliverBackKey() {
    askListeners([](const Listener& listener) {
        if (listener.interest == Interest::backKey) listener.layer->onBackKey();
        return false;
    });
}

}  // namespace engine
