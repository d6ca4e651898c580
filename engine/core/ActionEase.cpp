// The easing curves and the wrapper that applies them.
#include "engine/core/ActionEase.h"

#include <cmath>

namespace engine {
namespace {

// Sets the depth of the pull-back: in EaseBackIn the curve dips to about -0.1 near t = 0.42.
constexpr float backOvershoot = 1.70158f;

// Four parabolas that meet at height 1, with low points at 0, 0.75, 0.9375 and 0.984375, so each
// bounce is smaller than the last.
float bounceOut(float t)
{
    constexpr float strength = 7.5625f;
    if (t < 1 / 2.75f) {
        return strength * t * t;
    }
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return strength * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return strength * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return strength * t * t + 0.984375f;
}

// Every curve passes exactly through (0, 0) and (1, 1).
float pinned(float t, float value)
{
    // Rounding in a curve could miss the ends slightly; this makes them exact and holds them for t
    // outside 0..1.
    return t <= 0.0f ? 0.0f : t >= 1.0f ? 1.0f : value;
}

} // namespace

// The base is built before inner_, so the duration is read before the pointer is moved away.
ActionEase::ActionEase(Ptr<FiniteTimeAction> inner)
    : ActionInterval(inner ? inner->getDuration() : 0.0f), inner_(std::move(inner))
{
}

// The inner action is bound but not stepped; update drives it by progress alone.
void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    if (inner_) {
        inner_->startWithTarget(target);
    }
}

void ActionEase::stop()
{
    // The inner action may already be unbound, and is then left alone.
    if (inner_ && inner_->getTarget()) {
        inner_->stop();
    }
    ActionInterval::stop();
}

void ActionEase::update(float t)
{
    if (inner_) {
        inner_->update(ease(t));
    }
}

Ptr<EaseBackIn> EaseBackIn::create(const Ptr<FiniteTimeAction>& inner)
{
    return make<EaseBackIn>(inner);
}

float EaseBackIn::ease(float t) const
{
    return pinned(t, t * t * ((backOvershoot + 1) * t - backOvershoot));
}

Ptr<EaseBackInOut> EaseBackInOut::create(const Ptr<FiniteTimeAction>& inner)
{
    return make<EaseBackInOut>(inner);
}

float EaseBackInOut::ease(float t) const
{
    constexpr float s = backOvershoot * 1.525f;
    float u = t * 2;
    if (u < 1) {
        return pinned(t, 0.5f * u * u * ((s + 1) * u - s));
    }
    // u now runs from -1 to 0. Both halves give 0.5 at t = 0.5, so they join without a jump.
    u -= 2;
    return pinned(t, 0.5f * (u * u * ((s + 1) * u + s) + 2));
}

Ptr<EaseBounceOut> EaseBounceOut::create(const Ptr<FiniteTimeAction>& inner)
{
    return make<EaseBounceOut>(inner);
}

float EaseBounceOut::ease(float t) const
{
    return pinned(t, bounceOut(t));
}

Ptr<EaseBounceInOut> EaseBounceInOut::create(const Ptr<FiniteTimeAction>& inner)
{
    return make<EaseBounceInOut>(inner);
}

float EaseBounceInOut::ease(float t) const
{
    // The first half is the bounce reversed and turned upside down at half height: t = 0.25 takes
    // bounceOut(0.5), about 0.766, and gives about 0.117.
    float value = t < 0.5f ? 0.5f * (1 - bounceOut(1 - 2 * t)) : 0.5f * bounceOut(2 * t - 1) + 0.5f;
    return pinned(t, value);
}

Ptr<EaseOut> EaseOut::create(const Ptr<FiniteTimeAction>& inner, float rate)
{
    return make<EaseOut>(inner, rate);
}

float EaseOut::ease(float t) const
{
    // With a rate of 2, t = 0.25 gives 0.5; a rate of 1 is linear.
    return pinned(t, std::pow(t, 1.0f / rate_));
}

} // namespace engine
