// Action: something a node does over time (move, fade, wait, call back), stepped once a frame.
//
// Use: build actions with their create() functions and hand them to Node::runAction; the node
// owns them until they finish or are stopped. An action runs on one node at a time. The first step
// comes on the frame after runAction (at elapsed time 0); an interval action's last step is at
// exactly its end (progress 1), so end values are exact. Frame thread only.
#pragma once

#include "engine/core/Object.h"

namespace engine {

class Node;

class Action : public Object {
public:
    // Binds the action to its node and rewinds it; the next step is its first.
    virtual void startWithTarget(Node* target);
    // Advances by dt seconds (the first step after a start ignores dt: elapsed is 0 then).
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Unbinds the action from its node; called when it ends or is stopped.
    virtual void stop();

    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Action() = default;

    Node* target_ = nullptr;

private:
    int tag_ = -1;
};

// An action with a known length in seconds (0 for instant actions). Besides stepping by time it
// can be driven by progress, which is how sequences and easings steer their parts.
//
// Carried time: a frame rarely ends exactly where an action does. Whatever part of its last step
// lay past its end is its overrun; a sequence hands that to its next part (and a repeat to its
// next round) as time already gone at that part's first step. So parts do not drift by a frame
// each, and two sequences of the same total length started together end on the same frame at any
// frame step.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    // Applies the action at progress t (0 at the start, 1 at the end; eased values may overshoot).
    virtual void update(float t) = 0;

    // Time already gone when the first step comes; set after startWithTarget, before that step.
    virtual void carryIn(double seconds) { carried_ = seconds; }
    // Once done: how far its last step went past its end (carried time passes through instants).
    virtual double overrun() const = 0;

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration) {}

    float duration_ = 0.0f;
    double carried_ = 0.0;
};

// An action spread over its duration: each step maps elapsed time to progress t in [0, 1] and
// calls update(t). A duration of 0 ends on its first step with update(1). The first step starts
// from the carried time (0 unless a sequence or repeat handed some over).
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double overrun() const override { return elapsed_ - duration_; }

    double getElapsed() const { return elapsed_; }

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

private:
    double elapsed_ = 0.0;
    bool firstStep_ = true;
};

// An action that acts once, on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    double overrun() const override { return carried_; }
    // Acts on the first call after a start; later calls do nothing.
    void update(float t) override;

protected:
    ActionInstant() : FiniteTimeAction(0.0f) {}
    virtual void act() = 0;

private:
    bool done_ = false;
};

} // namespace engine
