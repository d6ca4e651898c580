// The listeners' factories.
#include "engine/core/EventListener.h"

#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerMouse.h"
#include "engine/core/EventListenerTouchOneByOne.h"

namespace engine {

// Creates each kind of listener with empty handlers and no node, so it hears nothing until
// handlers are assigned and the dispatcher registers it for a node.
Ptr<EventListenerTouchOneByOne> EventListenerTouchOneByOne::create()
{
    return make<EventListenerTouchOneByOne>();
}

Ptr<EventListenerKeyboard> EventListenerKeyboard::create()
{
    return make<EventListenerKeyboard>();
}

Ptr<EventListenerMouse> EventListenerMouse::create()
{
    return make<EventListenerMouse>();
}

} // namespace engine
