// Scheduler: the timer pass and the update pass of a frame.
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace engine {
namespace {

// Slack for float frame steps adding up to a little less than a round delay.
constexpr double timeSlack = 1e-6;

} // namespace

void Scheduler::step(float dt)
{
    // The number goes up before anything runs, so entries added from a call-back carry this pass's
    // stamp and wait for the next one.
    ++pass_;
    stepping_ = true;
    runTimers(dt);
    runUpdates(dt);
    stepping_ = false;
    compact();
}

void Scheduler::runTimers(float dt)
{
    std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timer& timer = timers_[i];
        // An inactive node's timer is skipped before its time is added, so it resumes with the
        // elapsed time it had.
        if (!timer.node || timer.pass == pass_ || !timer.node->isActive()) {
            continue;
        }
        // A fresh timer starts at 0 on its first pass, leaving out that frame's dt. With interval
        // 0.5 and dt 0.25 it reads 0, 0.25, 0.5 and fires on the third pass.
        timer.elapsed = timer.fresh ? 0.0 : timer.elapsed + dt;
        timer.fresh = false;
        if (timer.elapsed + timeSlack < timer.interval) {
            continue;
        }
        // The call-back may drop the last other share of the node or cause the timer list to
        // reallocate; these two copies keep node and function alive until it returns.
        Ptr<Node> keep(timer.node);
        std::shared_ptr<const std::function<void()>> fn = timer.fn;
        if (timer.repeat) {
            // Keeps the overshoot: 1.2 with interval 1 leaves 0.2. A timer fires at most once a
            // pass, so 3.5 leaves 2.5 to be worked off in later passes.
            timer.elapsed -= timer.interval;
        } else {
            // A one-shot timer is taken off the node's count before the call, so unscheduling from
            // inside fn cannot count it twice.
            --timer.node->timerCount_;
            timer.node = nullptr;
        }
        (*fn)(); // may add timers: `timer` is not used after this
    }
}

void Scheduler::runUpdates(float dt)
{
    std::size_t count = updates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Node* node = updates_[i].node;
        // An entry is null here when an earlier call-back in this step unscheduled it.
        if (node && updates_[i].pass != pass_ && node->isActive()) {
            Ptr<Node> keep(node);
            node->update(dt);
        }
    }
}

void Scheduler::compact()
{
    std::erase_if(timers_, [](const Timer& t) { return !t.node; });
    std::erase_if(updates_, [](const Update& u) { return !u.node; });
}

void Scheduler::clear()
{
    for (Update& entry : updates_) {
        if (entry.node) {
            // With the flag left set, a later scheduleUpdate for the node would be ignored.
            entry.node->updateScheduled_ = false;
        }
    }
    for (Timer& timer : timers_) {
        if (timer.node) {
            timer.node->timerCount_ = 0;
        }
    }
    updates_.clear();
    timers_.clear();
}

void Scheduler::scheduleUpdate(Node* node)
{
    if (node->updateScheduled_) {
        return;
    }
    node->updateScheduled_ = true;
    updates_.push_back({node, stepping_ ? pass_ : 0});
}

void Scheduler::unscheduleUpdate(Node* node)
{
    node->updateScheduled_ = false;
    for (Update& entry : updates_) {
        if (entry.node == node) {
            entry.node = nullptr;
        }
    }
    // During a step the entry is only emptied, which keeps runUpdates' indexes valid; step()
    // compacts at its end.
    if (!stepping_) {
        compact();
    }
}

int Scheduler::scheduleTimer(Node* node, std::function<void()> fn, float interval, bool repeat)
{
    Timer timer;
    timer.node = node;
    timer.fn = std::make_shared<const std::function<void()>>(std::move(fn));
    timer.interval = interval;
    timer.repeat = repeat;
    timer.id = nextId_++;
    timer.pass = stepping_ ? pass_ : 0;
    timers_.push_back(std::move(timer));
    ++node->timerCount_;
    return timers_.back().id;
}

void Scheduler::unscheduleTimer(Node* node, int id)
{
    for (Timer& timer : timers_) {
        // The id must belong to this node; another node's id changes nothing. The emptied slot
        // stays until the next compaction.
        if (timer.node == node && timer.id == id) {
            timer.node = nullptr;
            --node->timerCount_;
        }
    }
}

void Scheduler::unscheduleAllTimers(Node* node)
{
    for (Timer& timer : timers_) {
        if (timer.node == node) {
            timer.node = nullptr;
        }
    }
    node->timerCount_ = 0;
}

std::size_t Scheduler::timerCount() const
{
    return static_cast<std::size_t>(std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.node; }));
}

std::size_t Scheduler::updateCount() const
{
    return static_cast<std::size_t>(std::count_if(updates_.begin(), updates_.end(), [](const Update& u) { return u.node; }));
}

} // namespace engine
