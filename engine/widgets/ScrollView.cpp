// ScrollView: dragging, inertia, bounce and timed scrolling of the inner container, and clipping.
#include "engine/core/Action.h"
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Button.h"

namespace engine {
namespace {

// Inertia: the speed left after one second of gliding, and the speed at which gliding stops.
constexpr float InertiaKeptPerSecond = 0.05f;
// In design units per second. A release at 400 has slowed to 400 * 0.05 = 20 after one second,
// which is where the glide ends.
constexpr float InertiaStopSpeed = 20.0f;
// Dragging past an end moves the content by this share of the finger's movement.
constexpr float OverscrollResistance = 0.5f;
// Bounce back: the share of the remaining distance covered per second (exponential approach).
constexpr float BounceRate = 12.0f;
// Release speed is measured over the moves of this last stretch of time.
constexpr float VelocityWindow = 0.1f;
// Slack for float frame steps adding up to a little less than a round duration.
constexpr double TimeSlack = 1e-6;

} // namespace

Ptr<ScrollView> ScrollView::create()
{
    return createNode<ScrollView>();
}

bool ScrollView::init()
{
    // Calls the base version explicitly: this class's addChild forwards to container_, which is
    // still null here.
    container_ = Node::addChild(Node::create());
    listener_ = EventListenerTouchOneByOne::create();
    listener_->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    listener_->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
    listener_->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch); };
    // A cancelled touch ends like a release, so an interrupted drag still bounces back or glides
    // on.
    listener_->onTouchCancelled = [this](Touch* touch, Event*) { onTouchEnded(touch); };
    wheel_ = EventListenerMouse::create();
    wheel_->onMouseScroll = [this](Vec2 location, float notches, Event*) { onMouseScroll(location, notches); };
    if (Director* director = Engine::get().director()) {
        director->eventDispatcher().addEventListener(listener_, this);
        director->eventDispatcher().addEventListener(wheel_, this);
    }
    // The per-frame update moves timed scrolls, glides and bounces, and advances the clock that
    // the release speed is measured with.
    scheduleUpdate();
    return true;
}

void ScrollView::setTouchEnabled(bool on)
{
    touchEnabled_ = on;
    // Switching touch off in mid-drag lets go of the finger without a glide; only a bounce back
    // from past an end may follow.
    if (!on && tracking_) {
        tracking_ = false;
        dragging_ = false;
        startSettling();
    }
}

void ScrollView::setInnerContainerSize(Size size)
{
    container_->setContentSize(size);
    // The allowed range depends on the content height, so the present position is fitted to the
    // new one.
    moveContainerTo(clampedY(container_->getPositionY()));
}

Size ScrollView::getInnerContainerSize() const
{
    return container_->getContentSize();
}

Vec2 ScrollView::getInnerContainerPosition() const
{
    return container_->getPosition();
}

void ScrollView::setInnerContainerPosition(Vec2 position)
{
    // Stops every motion of the list's own. The position is taken as given, without clamping, and
    // starts no bounce.
    autoScrolling_ = inertia_ = bouncing_ = false;
    container_->setPosition(position);
}

float ScrollView::topY() const
{
    // With a visible height of 400 and content of 1000 this is -600, so the container travels
    // between -600 and 0.
    return getContentSize().height - container_->getContentSize().height;
}

float ScrollView::clampedY(float y) const
{
    // Content shorter than the view makes topY positive (400 - 300 = 100), so the two ends are
    // sorted first; std::clamp requires low not to exceed high.
    float low = std::min(topY(), bottomY());
    float high = std::max(topY(), bottomY());
    return std::clamp(y, low, high);
}

void ScrollView::moveContainerTo(float y)
{
    container_->setPosition(Vec2(container_->getPositionX(), y));
}

void ScrollView::scrollToTop(float seconds, bool attenuated)
{
    startAutoScroll(topY(), seconds, attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated)
{
    startAutoScroll(bottomY(), seconds, attenuated);
}

void ScrollView::jumpToTop()
{
    startAutoScroll(topY(), 0.0f, false);
}

void ScrollView::jumpToBottom()
{
    startAutoScroll(bottomY(), 0.0f, false);
}

void ScrollView::startAutoScroll(float targetY, float seconds, bool attenuated)
{
    inertia_ = bouncing_ = false;
    // A duration of zero or less jumps straight to the target, which also keeps update from
    // dividing by zero.
    if (seconds <= 0.0f) {
        autoScrolling_ = false;
        moveContainerTo(targetY);
        return;
    }
    autoScrolling_ = true;
    attenuated_ = attenuated;
    autoFrom_ = container_->getPositionY();
    autoTo_ = targetY;
    autoDuration_ = seconds;
    autoElapsed_ = 0.0f;
}

void ScrollView::startSettling()
{
    float y = container_->getPositionY();
    // Exact comparison works here because clamping returns a value inside the range unchanged.
    bouncing_ = clampedY(y) != y;
}

Rect ScrollView::visibleWorldRect() const
{
    Size size = getContentSize();
    return nodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height));
}

// Shown, enabled for touch and under the finger or pointer.
bool ScrollView::acceptsInputAt(Vec2 location) const
{
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return touchEnabled_ && isEnabled() && visibleWorldRect().containsPoint(location);
}

bool ScrollView::onTouchBegan(Touch* touch)
{
    if (!acceptsInputAt(touch->getLocation())) {
        return false;
    }
    tracking_ = true;
    dragging_ = false;
    // A finger on the list stops whatever motion is under way, and the old samples go so that they
    // can't affect the next release speed.
    autoScrolling_ = inertia_ = bouncing_ = false;
    velocity_ = 0.0f;
    samples_.clear();
    return true;
}

// Away from the player (positive) shows what is above: the content moves down. A finger on the
// list or a scroll of its own goes first.
void ScrollView::onMouseScroll(Vec2 location, float notches)
{
    if (tracking_ || autoScrolling_ || !acceptsInputAt(location)) {
        return;
    }
    inertia_ = bouncing_ = false;
    velocity_ = 0.0f;
    // With a range of -600 to 0, two notches from -100 give -340; five would give -700 and stop at
    // -600.
    moveContainerTo(clampedY(container_->getPositionY() - notches * WheelStep));
}

void ScrollView::onTouchMoved(Touch* touch)
{
    if (!tracking_) {
        return;
    }
    if (!dragging_) {
        // Measured from where the touch began, and only until the drag starts; moving back near
        // that point later does not end the drag.
        if (touch->getLocation().distance(touch->getStartLocation()) <= DragThreshold) {
            return;
        }
        startDrag();
    }
    // Both points are converted to the list's own space, which stays still while the container
    // scrolls, so the difference is in the units of the container's position.
    float delta = convertToNodeSpace(touch->getLocation()).y - convertToNodeSpace(touch->getPreviousLocation()).y;
    float y = container_->getPositionY();
    float target = y + delta;
    if (clampedY(target) != target) {
        // From -5 a move of 20 would reach 15, past the end at 0: with bounce the step is halved
        // and gives 5, without it the container stops at 0.
        target = bounce_ ? y + delta * OverscrollResistance : clampedY(target);
    }
    moveContainerTo(target);
    samples_.push_back({clock_, target});
    // Drops samples more than 0.2 s old but keeps at least two, the fewest that can give a speed.
    while (samples_.size() > 2 && clock_ - samples_.front().time > 2 * VelocityWindow) {
        samples_.erase(samples_.begin());
    }
}

void ScrollView::onTouchEnded(Touch*)
{
    if (!tracking_) {
        return;
    }
    tracking_ = false;
    if (!dragging_) {
        return;
    }
    dragging_ = false;
    velocity_ = releaseVelocity();
    // Must come before the next line, which reads bouncing_: past an end the bounce wins and there
    // is no glide.
    startSettling();
    inertia_ = !bouncing_ && std::fabs(velocity_) > InertiaStopSpeed;
}

float ScrollView::releaseVelocity() const
{
    if (samples_.size() < 2) {
        return 0.0f;
    }
    const Sample& last = samples_.back();
    const Sample* first = &samples_.front();
    // Finds the oldest sample within 0.1 s of the last. With samples at 0.00, 0.06 and 0.14 s the
    // one at 0.06 is taken; a move from -280 to -200 since then gives 80 / 0.08 = 1000. The last
    // sample always qualifies, so the search can't fail.
    for (const Sample& sample : samples_) {
        if (last.time - sample.time <= VelocityWindow) {
            first = &sample;
            break;
        }
    }
    float span = last.time - first->time;
    // Moves that arrive between two updates share one clock value, so the span can be zero and
    // must not be divided by.
    if (clock_ - last.time > VelocityWindow || span <= 0.0f) {
        return 0.0f; // the finger rested before it was lifted
    }
    return (last.y - first->y) / span;
}

void ScrollView::startDrag()
{
    dragging_ = true;
    // The finger now belongs to the list: a button pressed under it hears Canceled and ignores the
    // later release.
    cancelButtonPresses(container_);
}

void ScrollView::cancelButtonPresses(Node* node)
{
    for (const Ptr<Node>& child : node->getChildren()) {
        if (auto* button = dynamic_cast<Button*>(child.get())) {
            button->cancelPress();
        }
        // Goes down the whole subtree, so buttons nested inside other nodes are reached too.
        cancelButtonPresses(child.get());
    }
}

void ScrollView::update(float dt)
{
    clock_ += dt;
    // One motion runs per frame, with a timed scroll first, then the glide, then the bounce.
    if (autoScrolling_) {
        autoElapsed_ += dt;
        float t = static_cast<float>(std::min(1.0, (autoElapsed_ + TimeSlack) / autoDuration_));
        // The cubic ease covers most of the way early: at half the time, 1 - 0.5^3 = 0.875 of the
        // distance is done.
        float eased = attenuated_ ? 1.0f - std::pow(1.0f - t, 3.0f) : t;
        // The last step sets the target itself, so no rounding error remains.
        moveContainerTo(t >= 1.0f ? autoTo_ : autoFrom_ + (autoTo_ - autoFrom_) * eased);
        autoScrolling_ = t < 1.0f;
    } else if (inertia_) {
        float y = container_->getPositionY() + velocity_ * dt;
        // Raising to the power dt makes the slowdown independent of frame rate: two steps of 0.5 s
        // leave the same 0.05 as one step of 1 s.
        velocity_ *= std::pow(InertiaKeptPerSecond, dt);
        if (clampedY(y) != y) {
            if (bounce_) {
                // This step may overshoot the end; the bounce brings the content back from the
                // next frame on.
                moveContainerTo(y);
                bouncing_ = true;
            } else {
                moveContainerTo(clampedY(y));
            }
            inertia_ = false;
        } else {
            moveContainerTo(y);
            inertia_ = std::fabs(velocity_) > InertiaStopSpeed;
        }
    } else if (bouncing_) {
        float y = container_->getPositionY();
        float target = clampedY(y);
        // At 60 frames a second each step covers 12 / 60 = 0.2 of the rest, so 100 past the end
        // becomes 80, then 64. The cap at 1 keeps a long frame from overshooting.
        float next = y + (target - y) * std::min(1.0f, dt * BounceRate);
        // Within half a unit the container is put exactly on the end; the approach alone would
        // only creep closer.
        bouncing_ = std::fabs(target - next) > 0.5f;
        moveContainerTo(bouncing_ ? next : target);
    }
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToPixels)
{
    if (!isVisible()) {
        return;
    }
    if (!clipping_) {
        Node::visit(renderer, parentToPixels);
        return;
    }
    Size size = getContentSize();
    // The clip covers this list's rectangle under the parent's transform, and each push is matched
    // by the pop after the children are drawn.
    renderer.pushClip((parentToPixels * nodeToParentTransform()).applyToRect(Rect(0, 0, size.width, size.height)));
    Node::visit(renderer, parentToPixels);
    renderer.popClip();
}

} // namespace engine
