// The instant actions: call-back, place, show, hide and remove-self. Each acts once, on the step
// at which it is reached (the first frame when it comes first in a sequence).
#pragma once

#include <functional>

#include "engine/core/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

// Calls a function.
class CallFunc : public ActionInstant {
public:
    static Ptr<CallFunc> create(std::function<void()> fn);
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}

protected:
    void act() override;

private:
    std::function<void()> fn_;
};

// Sets the node's position.
class Place : public ActionInstant {
public:
    static Ptr<Place> create(Vec2 position);
    explicit Place(Vec2 position) : position_(position) {}

protected:
    void act() override;

private:
    Vec2 position_;
};

// Makes the node visible.
class Show : public ActionInstant {
public:
    static Ptr<Show> create();

protected:
    void act() override;
};

// Makes the node invisible.
class Hide : public ActionInstant {
public:
    static Ptr<Hide> create();

protected:
    void act() override;
};

// Removes the node from its parent with clean-up (which also stops this action).
class RemoveSelf : public ActionInstant {
public:
    static Ptr<RemoveSelf> create();

protected:
    void act() override;
};

} // namespace engine
