// Node: the element of the scene graph, with its placement, look, children, actions and timers.
//
// Use: make nodes with Node::create() or engine::createNode<T>() (make, init(), null when init
// fails); attach them with addChild, which returns a plain pointer to keep. A parent owns its
// children through Ptr; everything else (screens, actions, listeners) only points at nodes. A node
// that is never attached is released with its last Ptr. Nodes live on the frame thread only.
//
// A node is "running" while it is part of the running scene (between onEnter and onExit). Its
// actions, timers, per-frame update and listeners work only while it is running and not paused.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Renderer;
class Touch;

class Node : public Object {
public:
    Node() = default;
    static Ptr<Node> create();

    // Builds the node after construction; screens override it. false makes create() return null.
    virtual bool init() { return true; }
    // The class name shown in tree dumps ("Node", "Sprite", ...); game classes return their own.
    virtual const char* typeName() const { return "Node"; }

    // Placement, in the parent's space (design units, y up).
    void setPosition(Vec2 position) { position_ = position; markChanged(); }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    // (0, 0) is the lower-left corner of the content, (0.5, 0.5) its centre.
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; markChanged(); }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setContentSize(Size size) { contentSize_ = size; markChanged(); }
    Size getContentSize() const;
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY) { scaleX_ = scaleX; scaleY_ = scaleY; markChanged(); }
    void setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
    void setScaleY(float scaleY) { setScale(scaleX_, scaleY); }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise on screen.
    void setRotation(float degrees) { rotation_ = degrees; markChanged(); }
    float getRotation() const { return rotation_; }

    // Look.
    void setVisible(bool visible) { visible_ = visible; markChanged(); }
    bool isVisible() const { return visible_; }
    // The node's own opacity; what is drawn is the displayed opacity, the product of the node's
    // and all its ancestors' opacities (so a fading overlay dims its children).
    void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return opacity_; }
    std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    void setColor(Color3B color) { color_ = color; markChanged(); }
    Color3B getColor() const { return color_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    // Draw order among siblings: lower first; equal values keep the order in which they were added.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }

    // Children. addChild takes a share of the child (a Ptr, or a plain pointer to a node made with
    // create()) and returns a plain pointer to it. A child that has a parent is not added again.
    // Without z or tag the child keeps its own.
    template <class T>
    T* addChild(const Ptr<T>& child, std::optional<int> z = {}, std::optional<int> tag = {})
    {
        attachChild(child.get(), z, tag);
        return child.get();
    }
    template <class T>
    T* addChild(T* child, std::optional<int> z = {}, std::optional<int> tag = {})
    {
        attachChild(child, z, tag);
        return child;
    }
    Node* getParent() const { return parent_; }
    // First child with the tag, or null.
    Node* getChildByTag(int tag) const;
    // Children in draw order (z-order, then arrival).
    const std::vector<Ptr<Node>>& getChildren() const;
    Node* getChildAt(std::size_t index) const;
    std::size_t getChildrenCount() const { return children_.size(); }
    // cleanup: also stop the actions, timers, update and listeners of the child's whole subtree.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    // Safe from inside the node's own action call-back, timer or event handler.
    void removeFromParent(bool cleanup = true);

    // Transforms and conversions between this node's space and the parent's or world space.
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // The touch's design location in this node's space.
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The axis-aligned box around the transformed content rectangle, in the parent's space.
    Rect getBoundingBox() const;

    // Lifecycle: called as the node joins or leaves the running scene (recursively).
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops the actions, timers, update and listeners of this subtree for good.
    virtual void cleanup();

    // Pause stops this node's actions, timers, update and listeners; resume restarts them where
    // they were. Not recursive.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // Running and not paused: the node's actions, timers and listeners work.
    bool isActive() const { return running_ && !paused_; }

    // Actions. runAction returns a plain pointer to the action, which the node owns until it ends.
    Action* runAction(const Ptr<Action>& action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    // Actions that have not finished yet (a sequence counts until its last part is done).
    int getNumberOfRunningActions() const;

    // Per-frame update: update(dt) is called once a frame after the actions have stepped.
    void scheduleUpdate();
    void unscheduleUpdate();
    bool isUpdateScheduled() const { return updateScheduled_; }
    virtual void update(float dt);
    // Timers: call fn once after delay seconds, or every interval seconds. The returned id
    // unschedules it. Timers follow the node's pause and stop with its cleanup.
    int scheduleOnce(std::function<void()> fn, float delay);
    int schedule(std::function<void()> fn, float interval);
    void unschedule(int timerId);
    void unscheduleAllTimers();

    // Drawing: visit draws the visible subtree in order (children with negative z, the node
    // itself, the other children); draw draws only the node, in its own space (0, 0)-(content size).
    virtual void visit(Renderer& renderer, const AffineTransform& parentToPixels);
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToPixels);

    // The scene-graph order stamp the event dispatcher sorts by (higher: nearer the front).
    int eventOrder() const { return eventOrder_; }
    // Counters that go up whenever anything visible may have changed (revision) and whenever the
    // tree's shape or order changed (graphRevision). Cheap to read and to bump.
    static std::uint64_t revision();
    static std::uint64_t graphRevision();
    static void markChanged();

protected:
    ~Node() override;

    // The content size depends on something computed lazily (a label's text): refreshContent()
    // is called before the size is next read.
    void markContentDirty() { contentDirty_ = true; }
    virtual void refreshContent() {}

private:
    friend class ActionManager;
    friend class EventDispatcher;
    friend class Scheduler;

    void attachChild(Node* child, std::optional<int> z, std::optional<int> tag);
    void detachChild(std::size_t index, bool cleanup);
    void sortChildren() const;
    void updateDisplayedOpacity(std::uint8_t parentOpacity);
    void stepActions(float dt, std::uint64_t pass);
    void compactActions();
    int assignEventOrder(int next);
    static void markGraphChanged();

    Vec2 position_;
    Vec2 anchor_;
    mutable Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    std::uint8_t displayedOpacity_ = 255;
    Color3B color_;
    int tag_ = -1;
    int localZOrder_ = 0;
    std::uint64_t arrival_ = 0;
    bool running_ = false;
    bool paused_ = false;
    bool contentDirty_ = false;

    Node* parent_ = nullptr;
    mutable std::vector<Ptr<Node>> children_;
    mutable bool childrenDirty_ = false;

    struct RunningAction {
        Ptr<Action> action;
        std::uint64_t pass = 0; // the action pass during which it was added (0: between passes)
        bool started = false;   // bound to the node on its first step
    };
    std::vector<RunningAction> actions_;
    int actionDepth_ = 0;     // > 0 while the node's actions are being stepped
    int actionSlot_ = -1;     // index in the action manager's list, -1 when not listed
    bool updateScheduled_ = false;
    int timerCount_ = 0;
    int listenerCount_ = 0;
    int eventOrder_ = 0;
};

// Makes a T, runs its init() and returns it, or null when init() fails.
template <class T, class... Args>
Ptr<T> createNode(Args&&... args)
{
    Ptr<T> node = make<T>(std::forward<Args>(args)...);
    return node->init() ? node : nullptr;
}

} // namespace engine
