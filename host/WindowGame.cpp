// Launching the game on a window backend, and letting it go.
#include "host/WindowGame.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/app/EntryHook.h"
#include "host/TextScale.h"

namespace host {

namespace {

// The surface before the backend has measured it.
const engine::Size FirstView{640, 1136};

} // namespace

bool WindowGame::launch(engine::PathResolver resolver, bool fullscreen, GameInput& input, const char* surface)
{
    engine::Engine& context = engine::Engine::get();
    glimmerbox_main();
    engine::Application* application = engine::Application::getInstance();
    director_ = std::make_unique<engine::Director>(FirstView);
    context.setDirector(director_.get());
    application->initGLContextAttrs();
    backend_ = engine::SdlWindowBackend::create({.viewPixels = FirstView,
                                                 .resolver = std::move(resolver),
                                                 .textPixelScale = textPixelScale(FirstView),
                                                 .fullscreen = fullscreen});
    if (!backend_) {
        engine::log("glimmerbox: cannot draw on the %s", surface);
        return false;
    }
    context.setGraphics(&backend_->graphics());
    input.viewResized(backend_->viewSize());
    if (!application->applicationDidFinishLaunching()) {
        return false;
    }
    // Made after the launch, so the first frame steps only the time since then.
    loop_ = std::make_unique<FrameLoop>(*backend_, *director_, [](double) { return true; });
    return true;
}

WindowGame::~WindowGame()
{
    engine::Engine& context = engine::Engine::get();
    loop_.reset();
    director_.reset();
    context.setDirector(nullptr);
    context.setGraphics(nullptr);
    backend_.reset();
}

} // namespace host
