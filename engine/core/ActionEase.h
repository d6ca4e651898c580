// Eased actions: wrap an action and drive it by an easing of its progress. The wrapped action may
// be a sequence or a spawn; its duration is the wrapper's.
#pragma once

#include "engine/core/Action.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // The easing curve; maps 0 to 0 and 1 to 1 exactly.
    virtual float ease(float t) const = 0;

protected:
    explicit ActionEase(Ptr<FiniteTimeAction> inner);

    Ptr<FiniteTimeAction> inner_;
};

// Pulls back a little before moving on.
class EaseBackIn : public ActionEase {
public:
    static Ptr<EaseBackIn> create(const Ptr<FiniteTimeAction>& inner);
    explicit EaseBackIn(Ptr<FiniteTimeAction> inner) : ActionEase(std::move(inner)) {}
    float ease(float t) const override;
};

// Pulls back at the start and overshoots at the end.
class EaseBackInOut : public ActionEase {
public:
    static Ptr<EaseBackInOut> create(const Ptr<FiniteTimeAction>& inner);
    explicit EaseBackInOut(Ptr<FiniteTimeAction> inner) : ActionEase(std::move(inner)) {}
    float ease(float t) const override;
};

// Arrives with bounces, like a dropped ball.
class EaseBounceOut : public ActionEase {
public:
    static Ptr<EaseBounceOut> create(const Ptr<FiniteTimeAction>& inner);
    explicit EaseBounceOut(Ptr<FiniteTimeAction> inner) : ActionEase(std::move(inner)) {}
    float ease(float t) const override;
};

// Bounces at the start and at the end.
class EaseBounceInOut : public ActionEase {
public:
    static Ptr<EaseBounceInOut> create(const Ptr<FiniteTimeAction>& inner);
    explicit EaseBounceInOut(Ptr<FiniteTimeAction> inner) : ActionEase(std::move(inner)) {}
    float ease(float t) const override;
};

// Fast start, gentle stop: t to the power 1/rate (rate > 1 decelerates more).
class EaseOut : public ActionEase {
public:
    static Ptr<EaseOut> create(const Ptr<FiniteTimeAction>& inner, float rate);
    EaseOut(Ptr<FiniteTimeAction> inner, float rate) : ActionEase(std::move(inner)), rate_(rate) {}
    float ease(float t) const override;

private:
    float rate_;
};

} // namespace engine
