// Node: placement, look, the child list and its draw order, transforms and the lifecycle.
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Touch.h"

namespace engine {
namespace {

// Maintains a tree in which parents own their children and children point back with a raw pointer.
// Changes raise process-wide counters, which tell others such as the event dispatcher when their
// results are out of date. Sorting the children and measuring the content wait until someone needs
// them. Entering, leaving, drawing and event stamping all recurse from parent to children, and
// drawing and stamping follow the same order, so the node drawn last is the first to be offered a
// touch.
std::uint64_t visibleRevision = 0;
std::uint64_t shapeRevision = 0;
// Gives each attached child a higher number than all before it, which breaks ties between siblings
// of equal z.
std::uint64_t arrivals = 0;

Director* director()
{
    return Engine::get().director();
}

// Cosine and sine of a clockwise angle, exact at multiples of 90 degrees so that turned pieces
// land on whole coordinates.
void turn(float degrees, float& cosine, float& sine)
{
    // Most nodes are not turned at all: no remainder to take on every transform.
    if (degrees == 0.0f) {
        cosine = 1;
        sine = 0;
        return;
    }
    // The remainder keeps the sign of the angle, so -90 stays -90 and becomes 270 below, while 450
    // becomes 90.
    float reduced = std::fmod(degrees, 360.0f);
    if (reduced < 0) {
        reduced += 360.0f;
    }
    if (reduced == 0.0f || reduced == 90.0f || reduced == 180.0f || reduced == 270.0f) {
        // 270 gives quarter 3, so cosine 0 and sine -1. The library functions would leave a tiny
        // remainder in place of the 0.
        int quarter = static_cast<int>(reduced / 90.0f);
        static constexpr float cosines[] = {1, 0, -1, 0};
        static constexpr float sines[] = {0, 1, 0, -1};
        cosine = cosines[quarter];
        sine = sines[quarter];
        return;
    }
    double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    cosine = static_cast<float>(std::cos(radians));
    sine = static_cast<float>(std::sin(radians));
}

} // namespace

std::uint64_t Node::revision()
{
    return visibleRevision;
}

std::uint64_t Node::graphRevision()
{
    return shapeRevision;
}

void Node::markChanged()
{
    ++visibleRevision;
}

void Node::markGraphChanged()
{
    // A change of the graph also alters the picture, so both counters go up; markChanged alone
    // leaves the listener order valid.
    ++shapeRevision;
    ++visibleRevision;
}

Ptr<Node> Node::create()
{
    return createNode<Node>();
}

Node::~Node()
{
    for (const Ptr<Node>& child : children_) {
        // A child held elsewhere can outlive this node, and its parent pointer must not lead to
        // freed memory.
        child->parent_ = nullptr;
    }
    Director* d = director();
    // Without a director there are no managers to sign off from. The tests below spare a node that
    // uses none of them the calls.
    if (!d) {
        return;
    }
    if (actionSlot_ >= 0) {
        d->actionManager().removeNode(this);
    }
    if (updateScheduled_) {
        d->scheduler().unscheduleUpdate(this);
    }
    if (timerCount_ > 0) {
        d->scheduler().unscheduleAllTimers(this);
    }
    if (listenerCount_ > 0) {
        d->eventDispatcher().removeEventListenersForNode(this);
    }
}

Size Node::getContentSize() const
{
    if (contentDirty_) {
        Node* self = const_cast<Node*>(this);
        // Cleared before the refresh, so that a getContentSize from inside refreshContent returns
        // the stored size instead of recursing without end.
        self->contentDirty_ = false;
        self->refreshContent();
    }
    return contentSize_;
}

void Node::setOpacity(std::uint8_t opacity)
{
    opacity_ = opacity;
    updateDisplayedOpacity(parent_ ? parent_->displayedOpacity_ : 255);
    markChanged();
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity)
{
    // Adding 127 rounds to the nearest value: 128 under a parent at 127 gives 16383 / 255 = 64,
    // where plain division would give 63. The product is computed as int, so it does not overflow.
    displayedOpacity_ = static_cast<std::uint8_t>((opacity_ * parentOpacity + 127) / 255);
    for (const Ptr<Node>& child : children_) {
        child->updateDisplayedOpacity(displayedOpacity_);
    }
}

void Node::setLocalZOrder(int z)
{
    if (z == localZOrder_) {
        return;
    }
    localZOrder_ = z;
    if (parent_) {
        // The order belongs to the parent's list, so the parent is marked; several z changes then
        // cost one sort.
        parent_->childrenDirty_ = true;
    }
    markGraphChanged();
}

void Node::attachChild(Node* child, std::optional<int> z, std::optional<int> tag)
{
    if (!child || child == this) {
        log("addChild: no child to add");
        return;
    }
    if (child->parent_) {
        log("addChild: the %s already has a parent", child->typeName());
        return;
    }
    children_.push_back(Ptr<Node>(child));
    child->parent_ = this;
    // Numbered afresh on each attachment, so a child that is removed and added again goes behind
    // its siblings of equal z in the list.
    child->arrival_ = ++arrivals;
    if (z) {
        child->localZOrder_ = *z;
    }
    if (tag) {
        child->tag_ = *tag;
    }
    // Arrival only grows, so the list stays sorted unless the newcomer's z is below its last sibling's.
    if (children_.size() > 1 && child->localZOrder_ < children_[children_.size() - 2]->localZOrder_) {
        childrenDirty_ = true;
    }
    child->updateDisplayedOpacity(displayedOpacity_);
    markGraphChanged();
    // Last, when parent, z, tag and opacity are all in place for onEnter to read. Under a parent
    // that is not running, the child enters later with the parent's own onEnter.
    if (running_) {
        child->onEnter();
    }
}

// Searches direct children only, in the order the list has at the moment, without sorting; with
// duplicate tags the first in that order is returned.
Node* Node::getChildByTag(int tag) const
{
    for (const Ptr<Node>& child : children_) {
        if (child->tag_ == tag) {
            return child.get();
        }
    }
    return nullptr;
}

const std::vector<Ptr<Node>>& Node::getChildren() const
{
    sortChildren();
    return children_;
}

Node* Node::getChildAt(std::size_t index) const
{
    sortChildren();
    return index < children_.size() ? children_[index].get() : nullptr;
}

void Node::sortChildren() const
{
    if (!childrenDirty_) {
        return;
    }
    // Arrival numbers differ between siblings, so no two compare equal and a plain sort gives one
    // fixed result: (z 0, arrival 7), (z -1, arrival 9), (z 0, arrival 3) become arrivals 9, 3, 7.
    std::sort(children_.begin(), children_.end(), [](const Ptr<Node>& a, const Ptr<Node>& b) {
        return a->localZOrder_ != b->localZOrder_ ? a->localZOrder_ < b->localZOrder_ : a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

void Node::removeChild(Node* child, bool cleanup)
{
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            detachChild(i, cleanup);
            return;
        }
    }
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::detachChild(std::size_t index, bool cleanup)
{
    Ptr<Node> child = children_[index]; // alive until the end of this call
    // Taken off the list before onExit runs, so a handler that removes the child again finds
    // nothing to do. parent_ stays set until the end, so onExit and cleanup can still reach the
    // parent.
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    if (child->running_) {
        child->onExit();
    }
    // Without cleanup the child keeps its actions, timers and listeners, ready to be attached
    // again.
    if (cleanup) {
        child->cleanup();
    }
    child->parent_ = nullptr;
    markGraphChanged();
}

void Node::removeAllChildren(bool cleanup)
{
    // Works from the back, so no entries have to shift, and reads the size anew each time, as
    // onExit may change the list.
    while (!children_.empty()) {
        detachChild(children_.size() - 1, cleanup);
    }
}

void Node::removeFromParent(bool cleanup)
{
    if (parent_) {
        // The parent's reference may be the last one, so the node must not be used after this call
        // unless the caller holds it.
        parent_->removeChild(this, cleanup);
    }
}

AffineTransform Node::nodeToParentTransform() const
{
    Size size = getContentSize();
    Vec2 pivot(anchor_.x * size.width, anchor_.y * size.height);
    float cosine = 1, sine = 0;
    turn(rotation_, cosine, sine);
    AffineTransform t;
    // Scale first, then a clockwise turn with y up: at 90 degrees the x axis points to (0, -1).
    t.a = cosine * scaleX_;
    t.b = -sine * scaleX_;
    t.c = sine * scaleY_;
    t.d = cosine * scaleY_;
    // Chosen so that the anchor lands on position_. For size 100 by 50, anchor (0.5, 0.5), scale 2
    // and position (200, 100), the pivot is (50, 25) and the offset (100, 50); the pivot then maps
    // to 2 * 50 + 100 = 200 in x.
    t.tx = position_.x - (t.a * pivot.x + t.c * pivot.y);
    t.ty = position_.y - (t.b * pivot.x + t.d * pivot.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const
{
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) {
        // Each ancestor goes on the left, as it applies after everything below it. Nothing is
        // cached, so the cost grows with the depth of the node.
        t = p->nodeToParentTransform() * t;
    }
    return t;
}

AffineTransform Node::worldToNodeTransform() const
{
    return nodeToWorldTransform().inverted();
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const
{
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const
{
    return nodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const
{
    return convertToNodeSpace(touch->getLocation());
}

Rect Node::getBoundingBox() const
{
    // In the parent's coordinates and for this node's own content alone; children that reach
    // beyond it do not count.
    return nodeToParentTransform().applyToRect(Rect(Vec2(), getContentSize()));
}

void Node::onEnter()
{
    // Set before the children enter, so a child added by one of their handlers enters through
    // attachChild at once; the running_ test in the loop then keeps it from entering twice.
    running_ = true;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Ptr<Node> child = children_[i];
        if (!child->running_) {
            child->onEnter();
        }
    }
    markGraphChanged();
}

void Node::onExit()
{
    // Cleared first, so a child added while the others leave is not entered.
    running_ = false;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // The index and the held pointer allow for an onExit that changes this list or drops the
        // child.
        Ptr<Node> child = children_[i];
        if (child->running_) {
            child->onExit();
        }
    }
    markGraphChanged();
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleUpdate();
    unscheduleAllTimers();
    if (listenerCount_ > 0) {
        if (Director* d = director()) {
            // Not recursive, because the loop below calls cleanup on each child, which removes its
            // own listeners.
            d->eventDispatcher().removeEventListenersForNode(this);
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Ptr<Node> child = children_[i];
        child->cleanup();
    }
}

void Node::pause()
{
    // Only this node's flag changes; the children keep theirs.
    paused_ = true;
}

void Node::resume()
{
    paused_ = false;
}

void Node::visit(Renderer& renderer, const AffineTransform& parentToPixels)
{
    if (!visible_) {
        return;
    }
    AffineTransform toPixels = parentToPixels * nodeToParentTransform();
    // Both loops need the sorted list: the first stops at the first child whose z is not negative,
    // and the second carries on from there. With z -1, 0 and 2 the order is -1, this node, 0, 2.
    sortChildren();
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
        children_[i]->visit(renderer, toPixels);
    }
    draw(renderer, toPixels);
    for (; i < children_.size(); ++i) {
        children_[i]->visit(renderer, toPixels);
    }
}

// A plain node shows nothing of its own; it only places its children.
void Node::draw(Renderer&, const AffineTransform&)
{
}

// Takes the first free stamp and returns the next one. Called with 1 on a node with children at z
// -1 and 0, it gives them 1 and 3, the node itself 2, and returns 4. Invisible nodes are stamped
// too, unlike in visit.
int Node::assignEventOrder(int next)
{
    sortChildren();
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
        next = children_[i]->assignEventOrder(next);
    }
    eventOrder_ = next++;
    for (; i < children_.size(); ++i) {
        next = children_[i]->assignEventOrder(next);
    }
    return next;
}

} // namespace engine
