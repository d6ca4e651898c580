// The launcher's run: start-up, the two frame loops and the input routing.
#include "desktop/GameRun.h"

#include <algorithm>

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "desktop/HighDpi.h"
#include "desktop/StorePrinter.h"
#include "engine/platform/sdl/SdlWindowBackend.h"
#include "game/app/EntryHook.h"
#include "game/app/Settings.h"

namespace {

constexpr double FrameStep = 1.0 / 60.0;
// A longer gap (a stalled or suspended process) is stepped as one ordinary frame.
constexpr double LongestStep = 0.25;
// A screen on which nothing has changed for StillFrames frames is polled at most every
// StillInterval seconds (input still wakes it at once): a still screen then costs a few wake-ups
// a second, and a timer on it fires at most that much late.
constexpr int StillFrames = 30;
constexpr double StillInterval = 0.05;
constexpr double RewardDelaySeconds = 2.0;
// Script waits and --quit-after meet frame boundaries within this.
constexpr double TimeTolerance = 1e-6;

// The launcher's services: the store and screenshots in the data folder, real sound and the
// browser in a window; a windowed host pays rewards out by itself and its exit dialog ends the run.
ServiceOptions serviceOptions(const Options& options, bool& quit)
{
    ServiceOptions services;
    services.storePath = storePath(options.dataDir);
    services.writableDir = options.dataDir;
    services.deviceAudio = !options.headless;
    services.desktopUrls = !options.headless;
    services.seed = options.seed;
    services.languageCode = options.lang;
    if (!options.headless) {
        services.host.rewardDelay = RewardDelaySeconds;
        services.host.exitDialog = [&quit] { quit = true; };
    }
    return services;
}

} // namespace

GameRun::GameRun(const Options& options, std::vector<ScriptCommand> script)
    : options_(options), commands_(std::move(script)), services_(serviceOptions(options, quit_))
{
}

GameRun::~GameRun()
{
    engine::Engine& context = engine::Engine::get();
    demo_.reset();
    keys_.reset();
    script_.reset();
    director_.reset();
    context.setDirector(nullptr);
    context.setGraphics(nullptr);
    backend_.reset();
}

int GameRun::run()
{
    if (!start()) {
        return 1;
    }
    options_.headless ? runHeadless() : runWindowed();
    return 0;
}

bool GameRun::start()
{
    engine::Engine& context = engine::Engine::get();
    if (!options_.storeUrl.empty()) {
        gameSettings().storePageUrl = options_.storeUrl;
    }
    engine::Size view(static_cast<float>(options_.viewWidth), static_cast<float>(options_.viewHeight));

    glimmerbox_main();
    engine::Application* application = engine::Application::getInstance();
    director_ = std::make_unique<engine::Director>(view);
    context.setDirector(director_.get());
    application->initGLContextAttrs();

    engine::BackendOptions backendOptions{
        .viewPixels = view, .resolver = services_.resolver(), .textPixelScale = textPixelScale(view)};
    if (options_.headless) {
        std::unique_ptr<engine::HeadlessBackend> headless = engine::HeadlessBackend::create(backendOptions);
        headless_ = headless.get();
        backend_ = std::move(headless);
    } else {
        std::unique_ptr<engine::SdlWindowBackend> window = engine::SdlWindowBackend::create(backendOptions);
        window_ = window ? window->window() : nullptr;
        if (window && options_.fullscreen) {
            SDL_SetWindowFullscreen(window->window(), SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        backend_ = std::move(window);
    }
    if (!backend_) {
        engine::log("glimmerbox: cannot start the %s backend", options_.headless ? "headless" : "window");
        return false;
    }
    director_->setViewSize(backend_->viewSize());
    context.setGraphics(&backend_->graphics());
    script_ = std::make_unique<ScriptPlayer>(std::move(commands_), *director_, *backend_);
    keys_ = std::make_unique<DesktopKeys>(window_, *backend_, *director_, options_.dataDir);
    if (options_.demo) {
        demo_ = std::make_unique<DemoPilot>(*director_, *backend_, options_.headless ? demoScreenshotDir(options_.dataDir) : "");
    }
    return application->applicationDidFinishLaunching();
}

void GameRun::runHeadless()
{
    while (!finished()) {
        frame(FrameStep);
        headless_->advanceClock(FrameStep);
    }
}

void GameRun::runWindowed()
{
    double last = backend_->clockSeconds();
    std::uint64_t drawn = 0;
    bool everDrawn = false;
    int stillFrames = 0;
    while (!finished()) {
        double start = backend_->clockSeconds();
        backend_->pollEvents(*this);
        frame(std::min(start - last, LongestStep));
        last = start;
        if (!everDrawn || director_->revision() != drawn) {
            drawn = director_->revision();
            everDrawn = true;
            stillFrames = 0;
            backend_->drawFrame(*director_);
        } else {
            ++stillFrames;
        }
        waitForNextFrame(start, stillFrames >= StillFrames);
    }
}

void GameRun::frame(double dt)
{
    script_->runFrame(dt);
    if (demo_) {
        demo_->runFrame(dt);
    }
    services_.host().update(backend_->clockSeconds());
    if (quit_ || script_->quitRequested()) {
        quit_ = true;
        return;
    }
    director_->step(static_cast<float>(dt));
    gameSeconds_ += dt;
}

bool GameRun::finished() const
{
    if (quit_) {
        return true;
    }
    if (options_.quitAfter && gameSeconds_ >= *options_.quitAfter - TimeTolerance) {
        return true;
    }
    // Headless, the script's end is the run's end; only a time limit without a script runs on.
    bool runsOnForTime = options_.quitAfter && options_.script.empty();
    return options_.headless && script_->finished() && (!demo_ || demo_->finished()) && !runsOnForTime;
}

// Sleeps until the next frame is due, waking early for input; never spins.
void GameRun::waitForNextFrame(double frameStart, bool still)
{
    double interval = std::max(director_->getAnimationInterval(), 0.001);
    if (still) {
        interval = std::max(interval, StillInterval);
    }
    double left = frameStart + interval - backend_->clockSeconds();
    if (left > 0) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(left * 1000.0) + 1);
    }
}

void GameRun::touchDown(int id, engine::Vec2 point) { director_->touchDown(id, pointToPixels(window_, point)); }
void GameRun::touchMove(int id, engine::Vec2 point) { director_->touchMove(id, pointToPixels(window_, point)); }
void GameRun::touchUp(int id, engine::Vec2 point) { director_->touchUp(id, pointToPixels(window_, point)); }

void GameRun::keyDown(int code)
{
    if (!keys_->keyDown(code)) {
        director_->keyDown(code);
    }
}

void GameRun::keyUp(int code) { director_->keyUp(code); }
void GameRun::enteredBackground() { engine::Application::getInstance()->applicationDidEnterBackground(); }
void GameRun::willEnterForeground() { engine::Application::getInstance()->applicationWillEnterForeground(); }
void GameRun::quitRequested() { quit_ = true; }
void GameRun::viewResized(engine::Size pixels)
{
    director_->setViewSize(pixels);
    static_cast<engine::SdlWindowBackend&>(*backend_).sdlGraphics().setTextPixelScale(textPixelScale(pixels));
}
