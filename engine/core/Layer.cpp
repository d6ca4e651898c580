// Layer: a screen-sized node placed by its lower-left corner.
#include "engine/core/Layer.h"

#include "engine/core/Director.h"
#include "engine/core/Engine.h"

namespace engine {

Layer::Layer()
{
    if (Director* director = Engine::get().director()) {
        setContentSize(director->getDesignSize());
    }
}

Ptr<Layer> Layer::create()
{
    return createNode<Layer>();
}

} // namespace engine
