// Action: binding to a node, and the time stepping shared by interval and instant actions.
#include "engine/core/Action.h"

#include <algorithm>

namespace engine {
namespace {

// Slack for float frame steps adding up to a little less than a round duration.
constexpr double timeSlack = 1e-6;

} // namespace

void Action::startWithTarget(Node* target)
{
    target_ = target;
}

void Action::stop()
{
    target_ = nullptr;
}

void ActionInterval::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    elapsed_ = 0.0;
    firstStep_ = true;
    carried_ = 0.0;
}

void ActionInterval::step(float dt)
{
    if (firstStep_) {
        firstStep_ = false;
        elapsed_ = carried_;
    } else {
        elapsed_ += dt;
    }
    update(isDone() ? 1.0f : static_cast<float>(std::max(elapsed_, 0.0) / duration_));
}

bool ActionInterval::isDone() const
{
    return !firstStep_ && elapsed_ + timeSlack >= duration_;
}

void ActionInstant::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    done_ = false;
    carried_ = 0.0;
}

void ActionInstant::step(float)
{
    update(1.0f);
}

void ActionInstant::update(float)
{
    if (!done_) {
        done_ = true;
        act();
    }
}

} // namespace engine
