// EventListenerKeyboard: a listener for key presses and releases (the device's back key is
// KeyCode::Back). Every active keyboard listener hears every key, front-most node first.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/EventListener.h"
#include "engine/core/KeyCode.h"

namespace engine {

class EventListenerKeyboard : public EventListener {
public:
    EventListenerKeyboard() : EventListener(Kind::Keyboard) {}
    static Ptr<EventListenerKeyboard> create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

} // namespace engine
