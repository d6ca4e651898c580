// The current application instance and the surface attributes hand-over.
#include "engine/core/Application.h"

#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

Application* current = nullptr;

} // namespace

Application::Application()
{
    current = this;
}

Application::~Application()
{
    // Deleting an older instance after a newer one was made leaves the newer one current.
    if (current == this) {
        current = nullptr;
    }
}

Application* Application::getInstance()
{
    return current;
}

void Application::setGLContextAttrs(const SurfaceAttributes& attributes)
{
    // The attributes live in the director, so a call made before one is installed only logs and
    // has no later effect.
    if (Director* director = Engine::get().director()) {
        director->setSurfaceAttributes(attributes);
    } else {
        log("Application: no director installed; surface attributes not stored");
    }
}

} // namespace engine
