// The process-wide engine context.
#include "engine/core/Engine.h"

namespace engine {

Engine& Engine::get()
{
    static Engine context;
    return context;
}

} // namespace engine
