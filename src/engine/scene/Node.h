#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class DrawList;

/// The interval of a timer that runs on every step.
inline constexpr float kEveryFrame = 0;

/// A member of the scene graph: a box with a place, a scale and a rotation, children that it owns, and timers.
///
/// A child's position is measured from the lower left corner of its parent's box. Scale and rotation pivot on the
/// anchor. A removed node stays in memory until the end of the step, so a callback may remove any node, its own
/// included.
class Node {
public:
    /// A timer is known by its callback, which is given the seconds of game time since it last ran.
    using Tick = void (Node::*)(float);

    static std::unique_ptr<Node> create() { return std::make_unique<Node>(); }

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    void moveBy(Vec2 offset) { position_ = position_ + offset; }

    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }

    /// In degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    /// As a fraction of the box: (0, 0) is its lower left corner, (1, 1) its upper right.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }

    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }

    /// A hidden node hides its subtree, whose timers go on.
    bool isVisible() const { return isVisible_; }
    void setVisible(bool visible) { isVisible_ = visible; }
    /// Whether it and all its ancestors are visible.
    bool isVisibleInTree() const;

    /// Between the node's own coordinates and the screen's.
    Vec2 toScreen(Vec2 local) const { return screenTransform().apply(local); }
    Vec2 toLocal(Vec2 onScreen) const { return screenTransform().unapply(onScreen); }
    /// Whether a point of the screen, such as a touch's location, lies in the node's box.
    bool covers(Vec2 onScreen) const;

    /// Takes the child and answers a pointer to it, for the fields that reach it later. Children are drawn by
    /// z-order, equal ones in the order added, negative ones before their parent.
    template <class Child>
    Child* addChild(std::unique_ptr<Child> child, int zOrder = 0) {
        Child* added = child.get();
        adopt(std::move(child), zOrder);
        return added;
    }
    /// Moves the node among its siblings, as if it had just been added with this z-order.
    void setZOrder(int zOrder);
    void removeFromParent();
    void removeAllChildren();

    Node* parent() const { return parent_; }
    std::span<const std::unique_ptr<Node>> children() const { return children_; }

    /// Whether it is part of the running scene.
    bool isRunning() const { return isRunning_; }

    /// Runs `tick` every `interval` seconds while the node is in the running scene, from the next step on.
    /// Scheduling a running timer again only changes its interval.
    template <class Self>
    void schedule(void (Self::*tick)(float), float interval = kEveryFrame) {
        scheduleTick(static_cast<Tick>(tick), interval);
    }
    template <class Self>
    void unschedule(void (Self::*tick)(float)) {
        unscheduleTick(static_cast<Tick>(tick));
    }
    void unscheduleAll();

    /// The node's own timers, not its children's.
    void pauseTimers() { areTimersPaused_ = true; }
    void resumeTimers() { areTimersPaused_ = false; }

    /// The node joins or leaves the running scene. An override calls its base's, which passes it on to the children.
    virtual void onEnter();
    virtual void onExit();

    /// Draws a visible node and its visible children. An override can wrap the base's, to clip them.
    virtual void visit(DrawList& list, const Transform& parentToScreen) const;

protected:
    /// Draws the node itself.
    virtual void draw(DrawList& /*list*/, const Transform& /*toScreen*/) const {}

    /// From now on the position is the box's lower left corner, and the anchor is only the pivot.
    void placeByCorner() { isPlacedByCorner_ = true; }

private:
    friend class Scheduler;

    void adopt(std::unique_ptr<Node> child, int zOrder);
    void insertChild(std::unique_ptr<Node> child, int zOrder);
    std::unique_ptr<Node> extractChild(const Node& child);
    void scheduleTick(Tick tick, float interval);
    void unscheduleTick(Tick tick);
    Transform localTransform() const;
    Transform screenTransform() const;

    bool isVisible_ = true;
    bool isRunning_ = false;
    bool areTimersPaused_ = false;
    bool isPlacedByCorner_ = false;
    int zOrder_ = 0;
    int firstTimer_ = -1;  ///< The head of the scheduler's list of this node's timers.
    float rotation_ = 0;
    Vec2 heading_{1, 0};  ///< Where the rotation turns the x axis.
    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size contentSize_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
};

/// Quads that follow one another on one texture go out in one draw call anyway, so a batch is only a node.
using SpriteBatch = Node;

}  // namespace engine
