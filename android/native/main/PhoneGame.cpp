// PhoneGame: services, launch, and the phone's frames.
#include "android/native/main/PhoneGame.h"

#include <random>

#include <SDL.h>

#include "engine/audio/sdl/SdlAudioPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceLanguage.h"
#include "game/app/EntryHook.h"
#include "host/TextScale.h"

namespace {

// The screen before the backend has measured it.
const engine::Size FirstView{640, 1136};
// How long the background waits for the next event, at most.
constexpr double BackgroundWait = 0.5;

// The first of the device's preferred languages, as the engine's language code.
std::string preferredLanguage()
{
    std::string language;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) {
            language = locales[0].language;
        }
        SDL_free(locales);
    }
    return engine::deviceLanguageCode(
        [&language](const char* name) { return std::string(name) == "LANG" ? language.c_str() : nullptr; });
}

} // namespace

PhoneGame::PhoneGame(const std::string& filesFolder)
    : store_(engine::Store::open(filesFolder + "/store.sqlite")), random_(std::random_device{}())
{
    // SDL reads the APK's assets by their bare names.
    files_.addSearchPath("");
    files_.setWritablePath(filesFolder);
    audio_ = std::make_unique<engine::SdlAudioPlayer>(
        [this](const std::string& file) { return files_.fullPathForFilename(file); });
    engine::Engine& context = engine::Engine::get();
    context.setStore(store_.get());
    context.setFiles(&files_);
    context.setAudio(audio_.get());
    context.setRandom(&random_);
    context.setUrlOpener(&urlOpener_);
    context.setLanguageCode(preferredLanguage());
}

PhoneGame::~PhoneGame()
{
    engine::Engine& context = engine::Engine::get();
    loop_.reset();
    director_.reset();
    context.setDirector(nullptr);
    context.setGraphics(nullptr);
    backend_.reset();
    context.setUrlOpener(nullptr);
    context.setRandom(nullptr);
    context.setAudio(nullptr);
    context.setFiles(nullptr);
    context.setStore(nullptr);
}

bool PhoneGame::start()
{
    engine::Engine& context = engine::Engine::get();
    // The back button reaches the game as its back key instead of finishing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    glimmerbox_main();
    engine::Application* application = engine::Application::getInstance();
    director_ = std::make_unique<engine::Director>(FirstView);
    context.setDirector(director_.get());
    application->initGLContextAttrs();
    backend_ = engine::SdlWindowBackend::create(
        {.viewPixels = FirstView,
         .resolver = [this](const std::string& file) { return files_.fullPathForFilename(file); },
         .textPixelScale = host::textPixelScale(FirstView),
         .fullscreen = true});
    if (!backend_) {
        engine::log("glimmerbox: cannot draw on the phone's screen");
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

double PhoneGame::runFrame()
{
    if (background_) {
        backend_->pollEvents(*this);
        return BackgroundWait;
    }
    return loop_->runRealTimeFrame(*this);
}

void PhoneGame::enteredBackground()
{
    background_ = true;
    GameInput::enteredBackground();
}

void PhoneGame::willEnterForeground()
{
    background_ = false;
    GameInput::willEnterForeground();
}
