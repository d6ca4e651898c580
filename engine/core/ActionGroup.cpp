// Sequence, spawn and repeat forever. After each part steps, a group checks that it is still bound
// to its node: a call-back in that part may have stopped it (the node's clean-up, say).
#include "engine/core/ActionGroup.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The group's methods use their parts without a null check, so missing ones must be dropped before
// the list is stored.
ActionGroup::Parts withoutGaps(ActionGroup::Parts parts)
{
    if (std::erase(parts, nullptr) > 0) {
        log("Sequence or spawn: a part is missing; it is left out");
    }
    return parts;
}

float total(const ActionGroup::Parts& parts)
{
    float sum = 0;
    for (const Ptr<FiniteTimeAction>& part : parts) {
        sum += part->getDuration();
    }
    return sum;
}

float longest(const ActionGroup::Parts& parts)
{
    float most = 0;
    for (const Ptr<FiniteTimeAction>& part : parts) {
        most = std::max(most, part->getDuration());
    }
    return most;
}

} // namespace

ActionGroup::ActionGroup(Parts parts, bool together)
    : FiniteTimeAction(0.0f), parts_(withoutGaps(std::move(parts)))
{
    // Reads parts_, not the parameter, which has been moved from by now. An empty group gets
    // duration 0.
    duration_ = together ? longest(parts_) : total(parts_);
}

void ActionGroup::stop()
{
    // Parts that have finished, or that a sequence has not reached, are unbound and skipped.
    // Clearing the group's own target afterwards is what tells a running step or update to quit.
    for (const Ptr<FiniteTimeAction>& part : parts_) {
        if (part->getTarget()) {
            part->stop();
        }
    }
    Action::stop();
}

Ptr<Sequence> Sequence::create(Parts parts)
{
    return make<Sequence>(std::move(parts));
}

// No part is started here. Each is bound only when reached, so it starts from the node as the
// earlier parts left it.
void Sequence::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    current_ = 0;
    started_ = false;
    carried_ = 0.0;
}

void Sequence::startPart(std::size_t index)
{
    current_ = index;
    started_ = true;
    parts_[index]->startWithTarget(target_);
}

void Sequence::step(float dt)
{
    // Loops so that one frame can finish several parts, such as a run of instant ones.
    while (current_ < parts_.size()) {
        FiniteTimeAction* part = parts_[current_].get();
        if (!started_) {
            startPart(current_);
            // Must follow startPart, because starting a part resets its carried time to 0.
            part->carryIn(carried_);
        }
        part->step(dt);
        // If a call-back has stopped the sequence, target_ is null and the position must not move
        // on.
        if (!target_ || !part->isDone()) {
            return;
        }
        // If a 1 s part ends at 1.1 s elapsed, 0.1 is carried, and the next part's first step
        // begins at 0.1 whatever dt is.
        carried_ = part->overrun();
        part->stop();
        ++current_;
        started_ = false;
    }
}

bool Sequence::isDone() const
{
    return current_ >= parts_.size();
}

// Parts of 1 s and 3 s at t = 0.5: time is 2, so the first is completed with 1 and the second gets
// (2 - 1) / 3, about 0.33. Completed parts are not reopened: if an eased t falls back, the current
// part gets a progress below 0.
void Sequence::update(float t)
{
    double time = static_cast<double>(t) * duration_;
    double begin = 0;
    for (std::size_t i = 0; i < current_; ++i) {
        begin += parts_[i]->getDuration();
    }
    while (current_ < parts_.size()) {
        FiniteTimeAction* part = parts_[current_].get();
        double length = part->getDuration();
        bool last = current_ + 1 == parts_.size();
        if (!started_) {
            startPart(current_);
        }
        // The last part is judged by t itself, so rounding in the summed lengths cannot end it
        // early or leave it unfinished.
        if (last ? t < 1.0f : time < begin + length) {
            part->update(length > 0 ? static_cast<float>((time - begin) / length) : 1.0f);
            return;
        }
        part->update(1.0f);
        if (!target_) {
            return;
        }
        part->stop();
        begin += length;
        ++current_;
        started_ = false;
    }
}

Ptr<Spawn> Spawn::create(Parts parts)
{
    return make<Spawn>(std::move(parts));
}

void Spawn::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    carried_ = 0.0;
    finished_.assign(parts_.size(), false);
    for (const Ptr<FiniteTimeAction>& part : parts_) {
        part->startWithTarget(target);
    }
}

void Spawn::carryIn(double seconds)
{
    // Kept as well as passed on, since a spawn without parts returns it as its overrun.
    carried_ = seconds;
    for (const Ptr<FiniteTimeAction>& part : parts_) {
        part->carryIn(seconds);
    }
}

// The longest part is already stopped when this is asked, but stopping leaves its elapsed time in
// place.
double Spawn::overrun() const
{
    auto longestPart = std::max_element(parts_.begin(), parts_.end(), [](const auto& a, const auto& b) {
        return a->getDuration() < b->getDuration();
    });
    return longestPart == parts_.end() ? carried_ : (*longestPart)->overrun();
}

void Spawn::step(float dt)
{
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        // A finished part is unbound, and more steps would add to its elapsed time and spoil the
        // overrun.
        if (finished_[i]) {
            continue;
        }
        parts_[i]->step(dt);
        if (!target_) {
            return;
        }
        if (parts_[i]->isDone()) {
            parts_[i]->stop();
            finished_[i] = true;
        }
    }
}

// True at once for a spawn without parts.
bool Spawn::isDone() const
{
    return std::all_of(finished_.begin(), finished_.end(), [](bool f) { return f; });
}

// Progress-driven: parts shorter than the spawn hold their end once they reach it.
void Spawn::update(float t)
{
    double time = static_cast<double>(t) * duration_;
    for (const Ptr<FiniteTimeAction>& part : parts_) {
        double length = part->getDuration();
        double local = length > 0 ? time / length : 1.0;
        // In a 2 s spawn at t = 0.75, a 1 s part gets 1 and a 2 s part gets 0.75. The longest
        // parts are not capped, so an eased overshoot reaches them. Zero-length parts get 1 from
        // the first update.
        part->update(static_cast<float>(length < duration_ ? std::min(local, 1.0) : local));
        if (!target_) {
            return;
        }
    }
}

Ptr<RepeatForever> RepeatForever::create(const Ptr<FiniteTimeAction>& round)
{
    // The methods use round_ unchecked, so a missing action is turned away here.
    if (!round) {
        log("RepeatForever: no action to repeat");
        return nullptr;
    }
    return make<RepeatForever>(round);
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    round_->startWithTarget(target);
}

void RepeatForever::step(float dt)
{
    round_->step(dt);
    if (!target_ || !round_->isDone()) {
        return;
    }
    // Read before the restart, which sets the round's elapsed time back to 0.
    double carried = round_->overrun();
    round_->stop();
    round_->startWithTarget(target_);
    if (round_->getDuration() > 0) {
        // The next round begins on this frame, with the time the last one ran over already gone.
        round_->carryIn(carried);
        // The dt of 0 has no effect, as a first step goes by the carried time: 0.05 s carried into
        // a 1 s round shows progress 0.05.
        round_->step(0.0f);
    }
}

void RepeatForever::stop()
{
    if (round_->getTarget()) {
        round_->stop();
    }
    Action::stop();
}

} // namespace engine
