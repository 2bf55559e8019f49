#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node the size of the screen that can listen to input. Its position is its lower left corner whatever the
/// anchor, which is only the pivot.
///
/// Only a running layer can listen, so it starts in its `onEnter`, after calling the base's, or later. It stops by
/// itself when it leaves the scene.
class Layer : public Node {
public:
    enum class Swallow { no, yes };

    Layer();

    void onExit() override;

    /// A single-touch handler answers whether it claims the touch; only then does it hear of its moves and its end.
    /// The answer of a multi-touch receiver does not matter.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
    virtual void onBackKey() {}

protected:
    /// Becomes a single-touch handler. These are asked first: the lower priority number first, and among equals the
    /// one that registered later. Nobody after a handler that swallows sees a touch that it claimed.
    void listenToSingleTouches(int priority, Swallow swallow);
    /// Becomes a multi-touch receiver, which hears of every finger that no single-touch handler swallowed.
    void listenToAllTouches(int priority);
    void stopListeningToTouches();

    void listenToBackKey();
};

}  // namespace engine
