/*
 * Gives a node the design size of the view and passes its requests for input on to the engine's
 * dispatcher. The listen methods drop a request made while the layer is not running, and onExit
 * withdraws whatever was registered.
 */
#include "engine/scene/Layer.h"

#include "engine/Engine.h"

namespace engine {

using Interest = InputDispatcher::Interest;

Layer::Layer() {
    placeByCorner();
    setAnchor({0.5F, 0.5F});
    setContentSize(Engine::current().view().designSize());
}

void Layer::onExit() {
    // Input stops before the base marks the layer as not running and passes the exit on to its
    // children.
    Engine::current().input().stopAll(*this);
    Node::onExit();
}

void Layer::listenToSingleTouches(int priority, Swallow swallow) {
    const Interest interest = swallow == Swallow::yes ? Interest::swallowedTouches : Interest::sharedTouches;
    if (isRunning()) Engine::current().input().listen(*this, interest, priority);
}

void Layer::listenToAllTouches(int priority) {
    if (isRunning()) Engine::current().input().listen(*this, Interest::remainingTouches, priority);
}

void Layer::stopListeningToTouches() { Engine::current().input().stopTouches(*this); }

void Layer::listenToBackKey() {
    if (isRunning()) Engine::current().input().listen(*this, Interest::backKey, 0);
}

}  // namespace engine
