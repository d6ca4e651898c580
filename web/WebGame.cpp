// WebGame: services, launch, and the browser's frames.
#include "web/WebGame.h"

#include <emscripten.h>

#include "engine/audio/sdl/SdlAudioPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceLanguage.h"
#include "game/app/EntryHook.h"
#include "host/TextScale.h"
#include "web/PageCalls.h"
#include "web/SyncedStore.h"

namespace web {
namespace {

constexpr const char* AssetFolder = "/assets";
constexpr const char* DataFolder = "/data";
constexpr const char* StoreFile = "/data/store.sqlite";
// Frames whose cost is kept.
constexpr std::size_t KeptFrameCosts = 600;
// The canvas before the page's layout has sized it.
const engine::Size FirstView{640, 1136};

} // namespace

WebGame::WebGame(std::uint32_t seed)
    : store_(std::make_unique<SyncedStore>(engine::Store::open(StoreFile))), random_(seed)
{
    files_.addSearchPath(AssetFolder);
    files_.setWritablePath(DataFolder);
    audio_ = std::make_unique<engine::SdlAudioPlayer>(
        [this](const std::string& file) { return files_.fullPathForFilename(file); });
    engine::Engine& context = engine::Engine::get();
    context.setStore(store_.get());
    context.setFiles(&files_);
    context.setAudio(audio_.get());
    context.setRandom(&random_);
    context.setUrlOpener(&urlOpener_);
    // The browser's language, which the runtime puts into LANG.
    context.setLanguageCode(engine::deviceLanguageCode());
    setGameHost(&host_);
}

WebGame::~WebGame()
{
    engine::Engine& context = engine::Engine::get();
    loop_.reset();
    director_.reset();
    context.setDirector(nullptr);
    context.setGraphics(nullptr);
    backend_.reset();
    setGameHost(nullptr);
    context.setUrlOpener(nullptr);
    context.setRandom(nullptr);
    context.setAudio(nullptr);
    context.setFiles(nullptr);
    context.setStore(nullptr);
}

bool WebGame::start()
{
    engine::Engine& context = engine::Engine::get();
    glimmerbox_main();
    engine::Application* application = engine::Application::getInstance();
    director_ = std::make_unique<engine::Director>(FirstView);
    context.setDirector(director_.get());
    application->initGLContextAttrs();
    backend_ = engine::SdlWindowBackend::create(
        {.viewPixels = FirstView,
         .resolver = [this](const std::string& file) { return files_.fullPathForFilename(file); },
         .textPixelScale = host::textPixelScale(FirstView)});
    if (!backend_) {
        engine::log("glimmerbox: cannot draw on the page's canvas");
        return false;
    }
    context.setGraphics(&backend_->graphics());
    viewResized(backend_->viewSize());
    if (!application->applicationDidFinishLaunching()) {
        return false;
    }
    // Made after the launch, so the first frame steps only the time since then.
    loop_ = std::make_unique<host::FrameLoop>(*backend_, *director_, [](double) { return true; });
    return true;
}

// The browser calls at its display's rate; a still screen is stepped only when the loop's wait
// has passed.
void WebGame::animationFrame()
{
    if (backend_->clockSeconds() < nextFrameDue_) {
        return;
    }
    double started = emscripten_get_now();
    double wait = loop_->runRealTimeFrame(*this);
    frameCosts_.push_back(emscripten_get_now() - started);
    if (frameCosts_.size() > KeptFrameCosts) {
        frameCosts_.pop_front();
    }
    nextFrameDue_ = backend_->clockSeconds() + wait;
    if (!drawnOnce_) {
        drawnOnce_ = true;
        firstFrameDrawn();
    }
}

void WebGame::visibilityChanged(bool hidden)
{
    if (hidden == background_) {
        return;
    }
    background_ = hidden;
    hidden ? GameInput::enteredBackground() : GameInput::willEnterForeground();
}

void WebGame::backGesture()
{
    keyDown(engine::KeyCode::Back);
    keyUp(engine::KeyCode::Back);
}


} // namespace web
