// Scene: a root node the size of the design space.
#include "engine/core/Scene.h"

#include "engine/core/Director.h"
#include "engine/core/Engine.h"

namespace engine {

Scene::Scene()
{
    if (Director* director = Engine::get().director()) {
        setContentSize(director->getDesignSize());
    }
}

Ptr<Scene> Scene::create()
{
    return createNode<Scene>();
}

} // namespace engine
