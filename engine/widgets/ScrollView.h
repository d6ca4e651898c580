// ScrollView: a vertically scrolling list with bounce and inertia, clipped to its rectangle.
//
// Use: ScrollView::create(), setContentSize (the visible rectangle; its lower-left corner sits at
// the position), setInnerContainerSize, then addChild puts nodes into the inner container (which
// moves while scrolling). The inner container's position is (0, 0) when the bottom of the content
// shows and (0, visible height - content height) when the top shows. Touch switch: the list's own
// dragging only (buttons inside keep theirs). Enabled switch: a disabled list's buttons take no
// touch. A finger that starts on a button and moves beyond a small threshold scrolls the list and
// cancels the button. A mouse wheel turned over the list moves it by WheelStep a notch, without
// bounce, while its touch is enabled and it is not scrolling by itself. Frame thread only.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/EventListenerMouse.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/widgets/Widget.h"

namespace engine {

class ScrollView : public Widget {
public:
    enum class Direction { Vertical };

    // How far (design units) a finger must move before a touch becomes a drag.
    static constexpr float DragThreshold = 10.0f;
    // How far (design units) one notch of a mouse wheel moves the list.
    static constexpr float WheelStep = 120.0f;

    static Ptr<ScrollView> create();
    bool init() override;
    const char* typeName() const override { return "ScrollView"; }

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setBounceEnabled(bool on) { bounce_ = on; }
    bool isBounceEnabled() const { return bounce_; }
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setClippingEnabled(bool on) { clipping_ = on; markChanged(); }
    bool isClippingEnabled() const { return clipping_; }

    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const;
    Node* getInnerContainer() const { return container_; }
    Vec2 getInnerContainerPosition() const;
    void setInnerContainerPosition(Vec2 position);

    // Scrolls over `seconds` (0: at once); attenuated eases out, otherwise the speed is constant.
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void jumpToTop();
    void jumpToBottom();
    bool isScrolling() const { return autoScrolling_ || dragging_ || inertia_ || bouncing_; }

    // Adds to the inner container (the list's content), hiding Node::addChild on purpose.
    template <class T>
    T* addChild(const Ptr<T>& child, std::optional<int> z = {}, std::optional<int> tag = {})
    {
        return container_->addChild(child, z, tag);
    }

    // The visible rectangle in world coordinates.
    Rect visibleWorldRect() const;

    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToPixels) override;

private:
    bool acceptsInputAt(Vec2 location) const;
    bool onTouchBegan(Touch* touch);
    void onMouseScroll(Vec2 location, float notches);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void startDrag();
    void cancelButtonPresses(Node* node);
    void startAutoScroll(float targetY, float seconds, bool attenuated);
    void startSettling();
    float topY() const;
    float bottomY() const { return 0.0f; }
    float clampedY(float y) const;
    void moveContainerTo(float y);
    float releaseVelocity() const;

    Direction direction_ = Direction::Vertical;
    bool bounce_ = false;
    bool touchEnabled_ = true;
    bool clipping_ = true;
    Node* container_ = nullptr;
    Ptr<EventListenerTouchOneByOne> listener_;
    Ptr<EventListenerMouse> wheel_;

    bool tracking_ = false;  // a finger is down on the list
    bool dragging_ = false;  // ... and has moved past the threshold
    struct Sample {
        float time = 0.0f;
        float y = 0.0f;
    };
    std::vector<Sample> samples_; // container positions during the drag, for the release speed
    float clock_ = 0.0f;          // seconds of updates, for the samples
    float velocity_ = 0.0f;       // design units per second
    bool inertia_ = false;
    bool bouncing_ = false;

    bool autoScrolling_ = false;
    bool attenuated_ = false;
    float autoFrom_ = 0.0f;
    float autoTo_ = 0.0f;
    float autoDuration_ = 0.0f;
    double autoElapsed_ = 0.0; // double: many float frame steps must add up to the duration
};

} // namespace engine
