// The interval actions that change one property over time.
#include "engine/core/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace engine {
namespace {

// At t == 1 the end value itself is returned, because from + (to - from) can miss it by a float
// rounding error.
float mix(float from, float to, float t)
{
    return t == 1.0f ? to : from + (to - from) * t;
}

} // namespace

Ptr<Delay> Delay::create(float seconds)
{
    return make<Delay>(seconds);
}

Ptr<MoveBy> MoveBy::create(float seconds, Vec2 delta)
{
    return make<MoveBy>(seconds, delta);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    origin_ = start_ = previous_ = target->getPosition();
    end_ = origin_ + delta_;
}

void MoveBy::update(float t)
{
    // Whatever moved the node since the last update is added to start_ before the new position is
    // worked out. With origin 0 and delta 100, the node is put at 50 for t = 0.5; if it is then
    // placed at 70, start_ becomes 20 and t = 0.6 gives 80. At t = 1 the result is 100 + 20 = 120.
    start_ += target_->getPosition() - previous_;
    Vec2 next = t == 1.0f ? end_ + (start_ - origin_) : start_ + delta_ * t;
    target_->setPosition(next);
    previous_ = next;
}

Ptr<MoveTo> MoveTo::create(float seconds, Vec2 end)
{
    return make<MoveTo>(seconds, end);
}

void MoveTo::startWithTarget(Node* target)
{
    // The base call must come first because it records origin_. The end_ it derives from the old
    // delta_ is replaced below by the exact destination, which avoids the rounding of origin +
    // (destination - origin).
    MoveBy::startWithTarget(target);
    delta_ = destination_ - origin_;
    end_ = destination_;
}

Ptr<ScaleTo> ScaleTo::create(float seconds, float scale)
{
    return make<ScaleTo>(seconds, scale, scale);
}

Ptr<ScaleTo> ScaleTo::create(float seconds, float scaleX, float scaleY)
{
    return make<ScaleTo>(seconds, scaleX, scaleY);
}

ScaleTo::ScaleTo(float seconds, float scaleX, float scaleY)
    : ActionInterval(seconds), endX_(scaleX), endY_(scaleY)
{
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t)
{
    target_->setScale(mix(startX_, endX_, t), mix(startY_, endY_, t));
}

Ptr<RotateTo> RotateTo::create(float seconds, float degrees)
{
    return make<RotateTo>(seconds, degrees);
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.0f);
    // From 350 to 10 the difference is -340, which becomes +20, so the node finishes at 370 rather
    // than 10. A difference of exactly 180 or -180 is kept as it is.
    turn_ = std::fmod(end_ - start_, 360.0f);
    if (turn_ > 180.0f) {
        turn_ -= 360.0f;
    } else if (turn_ < -180.0f) {
        turn_ += 360.0f;
    }
}

void RotateTo::update(float t)
{
    target_->setRotation(t == 1.0f ? start_ + turn_ : start_ + turn_ * t);
}

Ptr<FadeTo> FadeTo::create(float seconds, std::uint8_t opacity)
{
    return make<FadeTo>(seconds, opacity);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t)
{
    // Rounding comes before the cast, which would otherwise cut off the fraction: 255 to 0 at t =
    // 0.5 is 127.5 and becomes 128. The clamp keeps a t outside 0..1 from producing a value that
    // does not fit in a byte.
    float value = std::round(mix(start_, end_, t));
    target_->setOpacity(static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f)));
}

Ptr<FadeIn> FadeIn::create(float seconds)
{
    return make<FadeIn>(seconds);
}

Ptr<FadeOut> FadeOut::create(float seconds)
{
    return make<FadeOut>(seconds);
}

} // namespace engine
