// EventListenerMouse: a listener for a mouse's scroll wheel, where a desktop has one. Every active
// mouse listener hears every turn of the wheel, front-most node first, with the pointer's place
// in design coordinates; a phone never sends any.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/EventListener.h"
#include "engine/core/Geometry.h"

namespace engine {

class EventListenerMouse : public EventListener {
public:
    EventListenerMouse() : EventListener(Kind::Mouse) {}
    static Ptr<EventListenerMouse> create();

    // location: the pointer in design coordinates; notches: the wheel's turn, positive away from
    // the player (to see what is above), fractions from fine-grained wheels and touchpads.
    std::function<void(Vec2 location, float notches, Event*)> onMouseScroll;
};

} // namespace engine
