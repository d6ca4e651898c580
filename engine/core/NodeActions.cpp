// Node: its running actions, per-frame update and timers.
//
// While a node's actions are being stepped, stopping one only empties its slot; the list is
// compacted after the pass, so indexes stay valid whatever a call-back does.
#include <algorithm>

#include "engine/core/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {
namespace {

// Used by the calls that start something, so a missing director leaves a log line; the calls that
// stop things ask Engine directly and stay silent.
Director* director(const char* what)
{
    Director* d = Engine::get().director();
    if (!d) {
        log("%s: no director is installed", what);
    }
    return d;
}

} // namespace

// Only queues the action: it is bound to the node by startWithTarget on its first step. Null when
// the action or the director is missing.
Action* Node::runAction(const Ptr<Action>& action)
{
    Director* d = director("runAction");
    if (!action || !d) {
        return nullptr;
    }
    ActionManager& manager = d->actionManager();
    // The stamp makes stepActions skip an action added during the current pass: one added in pass
    // 7 first steps in pass 8. Outside a pass it is 0.
    actions_.push_back({action, manager.isStepping() ? manager.pass() : 0, false});
    if (actionSlot_ < 0) {
        manager.addNode(this);
    }
    return action.get();
}

void Node::stepActions(float dt, std::uint64_t pass)
{
    ++actionDepth_;
    std::size_t count = actions_.size();
    // isActive() is asked again before each action, so a call-back that pauses the node or takes
    // it off the scene ends the pass for the remaining ones.
    for (std::size_t i = 0; i < count && isActive(); ++i) {
        if (!actions_[i].action || actions_[i].pass == pass) {
            continue;
        }
        // This share keeps the action alive if its own step empties the slot. The slot is reached
        // by index each time because runAction may reallocate the list.
        Ptr<Action> action = actions_[i].action;
        if (!actions_[i].started) {
            actions_[i].started = true;
            action->startWithTarget(this);
        }
        action->step(dt);
        // An action stopped from within its own step has already left the slot, so stop() is not
        // called on it twice.
        if (action->isDone() && actions_[i].action == action) {
            actions_[i].action.reset();
            action->stop();
        }
    }
    // The depth must drop first, or compactActions would return without doing anything.
    --actionDepth_;
    compactActions();
}

void Node::compactActions()
{
    if (actionDepth_ > 0) {
        return;
    }
    std::erase_if(actions_, [](const RunningAction& entry) { return !entry.action; });
    // A node with no actions left leaves the manager's list; the next runAction lists it again.
    if (actions_.empty() && actionSlot_ >= 0) {
        if (Director* d = Engine::get().director()) {
            d->actionManager().removeNode(this);
        }
    }
}

void Node::stopAllActions()
{
    for (RunningAction& entry : actions_) {
        // Moving the pointer out empties the slot before stop() runs, so a nested stop call no
        // longer finds this action.
        if (Ptr<Action> action = std::move(entry.action)) {
            action->stop();
        }
    }
    compactActions();
}

void Node::stopAction(Action* action)
{
    for (RunningAction& entry : actions_) {
        if (entry.action.get() == action) {
            Ptr<Action> stopped = std::move(entry.action);
            stopped->stop();
            break;
        }
    }
    compactActions();
}

void Node::stopActionByTag(int tag)
{
    // Stops just the first match; later actions with the same tag go on.
    if (Action* action = getActionByTag(tag)) {
        stopAction(action);
    }
}

Action* Node::getActionByTag(int tag) const
{
    for (const RunningAction& entry : actions_) {
        if (entry.action && entry.action->getTag() == tag) {
            return entry.action.get();
        }
    }
    return nullptr;
}

int Node::getNumberOfRunningActions() const
{
    // Slots emptied during a pass stay in the list until it is compacted, so they are left out of
    // the count.
    return static_cast<int>(std::count_if(actions_.begin(), actions_.end(),
                                          [](const RunningAction& entry) { return entry.action != nullptr; }));
}

void Node::scheduleUpdate()
{
    if (Director* d = director("scheduleUpdate")) {
        d->scheduler().scheduleUpdate(this);
    }
}

void Node::unscheduleUpdate()
{
    if (!updateScheduled_) {
        return;
    }
    if (Director* d = Engine::get().director()) {
        d->scheduler().unscheduleUpdate(this);
    }
}

void Node::update(float)
{
}

int Node::scheduleOnce(std::function<void()> fn, float delay)
{
    Director* d = director("scheduleOnce");
    // Without a director fn is dropped and the id is 0.
    return d ? d->scheduler().scheduleTimer(this, std::move(fn), delay, false) : 0;
}

int Node::schedule(std::function<void()> fn, float interval)
{
    Director* d = director("schedule");
    return d ? d->scheduler().scheduleTimer(this, std::move(fn), interval, true) : 0;
}

void Node::unschedule(int timerId)
{
    // The count spares nodes without timers a search through the scheduler's whole list.
    if (Director* d = Engine::get().director(); d && timerCount_ > 0) {
        d->scheduler().unscheduleTimer(this, timerId);
    }
}

void Node::unscheduleAllTimers()
{
    if (Director* d = Engine::get().director(); d && timerCount_ > 0) {
        d->scheduler().unscheduleAllTimers(this);
    }
}

} // namespace engine
