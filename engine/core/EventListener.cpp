// The listeners' factories.
#include "engine/core/EventListener.h"

#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"

namespace engine {

Ptr<EventListenerTouchOneByOne> EventListenerTouchOneByOne::create()
{
    return make<EventListenerTouchOneByOne>();
}

Ptr<EventListenerKeyboard> EventListenerKeyboard::create()
{
    return make<EventListenerKeyboard>();
}

} // namespace engine
