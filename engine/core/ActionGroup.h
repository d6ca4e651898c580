// The actions made of other actions: sequence (one after another), spawn (all together) and
// repeat forever.
//
// Timing: in a sequence the next part starts on the frame the previous one ends, with the time that
// frame ran past the previous part's end already gone (see FiniteTimeAction), so instant parts act
// as soon as they are reached and the parts add up to the sequence's length at any frame step. A
// spawn steps all its parts each frame and ends when the longest has. A repeat starts its next
// round on the frame the previous round ends, with the same carried time (a round of zero length
// runs once a frame).
#pragma once

#include <vector>

#include "engine/core/Action.h"

namespace engine {

// The common part of sequences and spawns: the list of parts.
class ActionGroup : public FiniteTimeAction {
public:
    using Parts = std::vector<Ptr<FiniteTimeAction>>;
    template <class... Part>
    static Parts list(const Part&... parts)
    {
        return Parts{Ptr<FiniteTimeAction>(parts)...};
    }
    void stop() override;

protected:
    // together: the parts run at once (the duration is the longest part's), else one after another.
    ActionGroup(Parts parts, bool together);

    Parts parts_;
};

class Sequence : public ActionGroup {
public:
    static Ptr<Sequence> create(Parts parts);
    template <class... Part>
    static Ptr<Sequence> create(const Part&... parts) { return create(list(parts...)); }
    explicit Sequence(Parts parts) : ActionGroup(std::move(parts), false) {}

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    // After the last part: that part's overrun (carried_ holds the time for the next part).
    double overrun() const override { return carried_; }
    // Progress-driven (inside an easing): the part that covers t, earlier parts completed.
    void update(float t) override;

private:
    void startPart(std::size_t index);

    std::size_t current_ = 0;
    bool started_ = false; // the current part has been started
};

class Spawn : public ActionGroup {
public:
    static Ptr<Spawn> create(Parts parts);
    template <class... Part>
    static Ptr<Spawn> create(const Part&... parts) { return create(list(parts...)); }
    explicit Spawn(Parts parts) : ActionGroup(std::move(parts), true) {}

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void carryIn(double seconds) override;
    // The longest part's, which ends last.
    double overrun() const override;
    void update(float t) override;

private:
    std::vector<bool> finished_;
};

class RepeatForever : public Action {
public:
    static Ptr<RepeatForever> create(const Ptr<FiniteTimeAction>& round);
    explicit RepeatForever(Ptr<FiniteTimeAction> round) : round_(std::move(round)) {}

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;

private:
    Ptr<FiniteTimeAction> round_;
};

} // namespace engine
