// EventListenerTouchOneByOne: a listener for single touches. A listener whose onTouchBegan
// answers true claims the touch and receives its moves and its end (or cancel); with swallowing
// on, no listener behind it sees that touch-down.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"

namespace engine {

class EventListenerTouchOneByOne : public EventListener {
public:
    EventListenerTouchOneByOne() : EventListener(Kind::Touch) {}
    static Ptr<EventListenerTouchOneByOne> create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

private:
    bool swallow_ = false;
};

} // namespace engine
