/*
 * Implements the tree of nodes: ownership of children, entering and leaving the running scene,
 * drawing, and conversion between local and screen coordinates. Children are kept sorted by
 * z-order, on which both insertion and drawing rely. Timers are delegated to the engine's
 * scheduler, and removed nodes are handed to the director instead of being destroyed on the spot.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/Engine.h"

namespace engine {

Node::~Node() { unscheduleAll(); }

void Node::setRotation(float degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    // Positive degrees turn clockwise while the mathematical angle runs the other way, hence the
    // sign: 90 gives a heading of (0, -1).
    const float radians = -degrees * (std::numbers::pi_v<float> / 180);
    heading_ = {std::cos(radians), std::sin(radians)};
}

bool Node::isVisibleInTree() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->isVisible_) return false;
    }
    return true;
}

bool Node::covers(Vec2 onScreen) const {
    return Rect{0, 0, contentSize_.width, contentSize_.height}.contains(toLocal(onScreen));
}

void Node::adopt(std::unique_ptr<Node> child, int zOrder) {
    Node& added = *child;
    added.parent_ = this;
    insertChild(std::move(child), zOrder);
    // The child enters only once it is linked and in the list, so its hook can already use its
    // parent or change its z-order.
    if (isRunning_) added.onEnter();
}

void Node::insertChild(std::unique_ptr<Node> child, int zOrder) {
    child->zOrder_ = zOrder;
    // The place is after the last sibling of equal z-order: a new 0 among -1, 0, 0, 2 goes in at
    // index 3.
    const auto place = std::partition_point(children_.begin(), children_.end(),
                                            [zOrder](const auto& sibling) { return sibling->zOrder_ <= zOrder; });
    children_.insert(place, std::move(child));
}

std::unique_ptr<Node> Node::extractChild(const Node& child) {
    const auto place =
        std::find_if(children_.begin(), children_.end(), [&](auto& node) { return node.get() == &child; });
    // The argument must be a child of this node, since the search result is used unchecked.
    std::unique_ptr<Node> extracted = std::move(*place);
    children_.erase(place);
    return extracted;
}

void Node::setZOrder(int zOrder) {
    // The node changes place without leaving the scene, so no hooks run. Without a parent the call
    // does nothing, and the value is not kept.
    if (parent_) parent_->insertChild(parent_->extractChild(*this), zOrder);
}

void Node::removeFromParent() {
    if (isRunning_ && parent_) onExit();
    // Checked again because the onExit hook may itself have removed the node.
    if (!parent_) return;
    Engine::current().director().retire(std::exchange(parent_, nullptr)->extractChild(*this));
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::scheduleTick(Tick tick, float interval) { Engine::current().scheduler().schedule(*this, tick, interval); }

void Node::unscheduleTick(Tick tick) { Engine::current().scheduler().unschedule(*this, tick); }

void Node::unscheduleAll() {
    if (firstTimer_ != Scheduler::kNoTimer) Engine::current().scheduler().unscheduleAll(*this);
}

// Both go by index, since a hook may add children.
void Node::onEnter() {
    isRunning_ = true;
    for (std::size_t i = 0; i < children_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // A child that a hook adds has already been entered by adopt, as isRunning_ is set before
        // the loop; the test keeps it from entering twice.
        if (!children_[i]->isRunning_) children_[i]->onEnter();
    }
}

void Node::onExit() {
    isRunning_ = false;
    for (std::size_t i = 0; i < children_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (children_[i]->isRunning_) children_[i]->onExit();
    }
}

void Node::visit(DrawList& list, const Transform& parentToScreen) const {
    const Transform toScreen = parentToScreen * localTransform();
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) {
        if ((*child)->isVisible_) (*child)->visit(list, toScreen);
    }
    draw(list, toScreen);
    for (; child != children_.end(); ++child) {
        if ((*child)->isVisible_) (*child)->visit(list, toScreen);
    }
}

Transform Node::localTransform() const {
    const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    Transform transform{heading_ * scale_.x, Vec2{-heading_.y, heading_.x} * scale_.y, {}};
    // The first term puts either the corner or the anchor at the position. With a 100 by 50 box, a
    // centred anchor and scale 2, the pivot (50, 25) turns into (100, 50), so the shift is (-50,
    // -25) by corner and (-100, -50) otherwise.
    const Vec2 pivotShift = (isPlacedByCorner_ ? pivot : Vec2{}) - transform.turn(pivot);
    transform.origin = position_ + pivotShift;
    return transform;
}

Transform Node::screenTransform() const {
    Transform transform = localTransform();
    // Each ancestor is applied on the left, so a point passes through the nearest parent first and
    // the root last.
    for (const Node* node = parent_; node; node = node->parent_) transform = node->localTransform() * transform;
    return transform;
}

}  // namespace engine
