// The launcher's run: start-up, the headless and the windowed pace of the frame loop, the input
// routing.
#include "desktop/GameRun.h"

#include <algorithm>

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceLanguage.h"
#include "game/app/GameState.h"
#include "host/StorePrinter.h"
#include "engine/platform/sdl/SdlWindowBackend.h"
#include "game/app/EntryHook.h"
#include "game/app/Settings.h"
#include "host/TextScale.h"

namespace {

constexpr double FrameStep = 1.0 / 60.0;
constexpr double RewardDelaySeconds = 2.0;
// Script waits and --quit-after meet frame boundaries within this.
constexpr double TimeTolerance = 1e-6;

// The launcher's services: the store and screenshots in the data folder, real sound and the
// browser in a window; a windowed host pays rewards out by itself. The exit dialog is answered by
// `exitDialog` where the run has one to ask (a window, or a dialog given); headless it only logs.
ServiceOptions serviceOptions(const Options& options, const std::vector<ScriptCommand>& script, bool answersExitDialog,
                              std::function<bool()> exitDialog, std::function<void(const std::string&)> notify)
{
    ServiceOptions services;
    services.storePath = storePath(options.dataDir);
    // A recording brings its own saved store; replaying it leaves the data folder's alone.
    if (std::any_of(script.begin(), script.end(), isSetup)) {
        services.storePath.clear();
    }
    services.writableDir = options.dataDir;
    services.deviceAudio = !options.headless;
    services.desktopUrls = !options.headless;
    services.seed = options.seed;
    services.languageCode = options.lang;
    if (!options.headless) {
        services.host.rewardDelay = RewardDelaySeconds;
        services.host.notify = std::move(notify);
    }
    if (answersExitDialog) {
        services.host.exitDialog = std::move(exitDialog);
    }
    return services;
}

// A window the player drives asks with the message box; a scripted window quits at once, as its
// script expects; a dialog given is asked in any run.
std::optional<ExitDialog> chooseExitDialog(const Options& options, const std::vector<ScriptCommand>& script,
                                           std::optional<ExitDialog> given)
{
    if (given) {
        return given;
    }
    if (std::any_of(script.begin(), script.end(),
                    [](const ScriptCommand& command) { return command.type == ScriptCommand::Type::Answer; })) {
        return ExitDialog(); // a recording's answers stand in for the player's
    }
    if (!options.headless && options.script.empty()) {
        return ExitDialog();
    }
    return std::nullopt;
}

} // namespace

GameRun::GameRun(const Options& options, std::vector<ScriptCommand> script, std::optional<ExitDialog> exitDialog)
    : options_(options), commands_(std::move(script)),
      exitDialog_(chooseExitDialog(options, commands_, std::move(exitDialog))),
      services_(serviceOptions(options, commands_, exitDialog_ || !options.headless,
                               [this] { return answerExitDialog(); },
                               [this](const std::string& text) { notify(text); })),
      frameTimes_(engine::FrameTimes::parse(options.frameTimes.empty() ? "1/60" : options.frameTimes,
                                            options.seed.value_or(0))
                      .value_or(engine::FrameTimes::fixed(FrameStep)))
{
}

void GameRun::notify(const std::string& text)
{
    if (notice_) {
        notice_->show(text);
    }
}

// A recording's answer first; the answer given is recorded.
bool GameRun::answerExitDialog()
{
    std::optional<bool> recorded = script_ ? script_->takeExitDialogAnswer() : std::nullopt;
    bool quit = recorded ? *recorded : exitDialog_ ? exitDialog_->askToQuit(window_) : true;
    if (recorder_) {
        recorder_->exitDialogAnswer(quit);
    }
    quit_ = quit_ || quit;
    return quit;
}

GameRun::~GameRun()
{
    engine::Engine& context = engine::Engine::get();
    loop_.reset();
    recorder_.reset();
    demo_.reset();
    keys_.reset();
    notice_.reset();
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
    // Made after the launch, so the first real-time frame steps only the time since then.
    loop_ = std::make_unique<host::FrameLoop>(*backend_, *director_, [this](double dt) { return beforeStep(dt); });
    options_.headless ? runHeadless() : runWindowed();
    return script_->writeFailed() || (demo_ && demo_->gaveUp()) ? 1 : 0;
}

bool GameRun::start()
{
    engine::Engine& context = engine::Engine::get();
    if (!options_.storeUrl.empty()) {
        gameSettings().storePageUrl = options_.storeUrl;
    }
    engine::Size view(static_cast<float>(options_.viewWidth), static_cast<float>(options_.viewHeight));

    restoreRecordedStore();
    glimmerbox_main();
    engine::Application* application = engine::Application::getInstance();
    director_ = std::make_unique<engine::Director>(view);
    context.setDirector(director_.get());
    application->initGLContextAttrs();

    // Without --window the first window fits the display; either way its view keeps its shape.
    engine::BackendOptions backendOptions{.viewPixels = view,
                                          .resolver = services_.resolver(),
                                          .textPixelScale = host::textPixelScale(view),
                                          .fitDisplay = !options_.viewGiven,
                                          .fullscreen = options_.fullscreen,
                                          .iconFile = "WindowIcon.png"};
    if (options_.headless) {
        std::unique_ptr<engine::HeadlessBackend> headless = engine::HeadlessBackend::create(backendOptions);
        headless_ = headless.get();
        backend_ = std::move(headless);
    } else {
        std::unique_ptr<engine::SdlWindowBackend> window = engine::SdlWindowBackend::create(backendOptions);
        window_ = window ? window->window() : nullptr;
        backend_ = std::move(window);
    }
    if (!backend_) {
        engine::log("glimmerbox: cannot start the %s backend", options_.headless ? "headless" : "window");
        return false;
    }
    context.setGraphics(&backend_->graphics());
    // The window's first view may differ from the size asked for.
    viewResized(backend_->viewSize());
    script_ = std::make_unique<ScriptPlayer>(std::move(commands_), *director_, *backend_, inputSink());
    if (window_) {
        notice_ = std::make_unique<ScreenNotice>(*director_, *backend_);
    }
    keys_ = std::make_unique<DesktopKeys>(window_, *backend_, *director_, options_.dataDir, notice_.get());
    if (options_.demo) {
        demo_ = std::make_unique<DemoPilot>(*director_, *backend_,
                                            options_.headless ? demoScreenshotDir(options_.dataDir) : "", &inputSink());
    }
    if (!options_.record.empty()) {
        // The view as the backend made it, which may differ from the size asked for.
        RunRecorder::Start begun{.seed = options_.seed.value_or(0),
                                 .viewWidth = static_cast<int>(backend_->viewSize().width),
                                 .viewHeight = static_cast<int>(backend_->viewSize().height),
                                 .language = options_.lang.empty() ? engine::deviceLanguageCode() : options_.lang};
        recorder_ = RunRecorder::open(options_.record, begun, services_.store());
    }
    return application->applicationDidFinishLaunching();
}

void GameRun::runHeadless()
{
    while (!finished()) {
        double dt = script_->nextFrameStep().value_or(frameTimes_.next());
        loop_->runFixedFrame(dt);
        headless_->advanceClock(dt);
    }
}

// Sleeps between frames until input or the next frame is due; never spins.
void GameRun::runWindowed()
{
    while (!finished()) {
        double wait = loop_->runRealTimeFrame(*this);
        if (wait > 0) {
            SDL_WaitEventTimeout(nullptr, static_cast<int>(wait * 1000.0) + 1);
        }
    }
}

bool GameRun::beforeStep(double dt)
{
    bool rewardBefore = isGiveRewards;
    script_->runFrame(dt);
    if (demo_) {
        demo_->runFrame(dt);
    }
    services_.host().update(backend_->clockSeconds());
    if (notice_) {
        notice_->update();
    }
    if (script_->quitRequested()) {
        quit_ = true;
    }
    if (recorder_ && !quit_) {
        if (!rewardBefore && isGiveRewards) {
            recorder_->reward();
        }
        recorder_->endFrame(dt);
    }
    return !quit_;
}

void GameRun::restoreRecordedStore()
{
    engine::Store& store = services_.store();
    for (const ScriptCommand& command : commands_) {
        if (command.type != ScriptCommand::Type::Store) {
            continue;
        }
        if (command.storeType == "bool") {
            store.setBool(command.word, command.storeValue != 0);
        } else if (command.storeType == "int") {
            store.setInt(command.word, static_cast<int>(command.storeValue));
        } else {
            store.setFloat(command.word, static_cast<float>(command.storeValue));
        }
    }
    store.flush();
}

bool GameRun::finished() const
{
    if (quit_) {
        return true;
    }
    if (options_.quitAfter && loop_->gameSeconds() >= *options_.quitAfter - TimeTolerance) {
        return true;
    }
    // Headless, the script's end is the run's end; only a time limit without a script runs on.
    bool runsOnForTime = options_.quitAfter && options_.script.empty();
    return options_.headless && script_->finished() && (!demo_ || demo_->finished()) && !runsOnForTime;
}

void GameRun::touchDown(int id, engine::Vec2 viewPixel)
{
    recordTouch("down", id, viewPixel);
    GameInput::touchDown(id, viewPixel);
}

void GameRun::touchMove(int id, engine::Vec2 viewPixel)
{
    recordTouch("move", id, viewPixel);
    GameInput::touchMove(id, viewPixel);
}

void GameRun::touchUp(int id, engine::Vec2 viewPixel)
{
    recordTouch("up", id, viewPixel);
    GameInput::touchUp(id, viewPixel);
}

void GameRun::touchCancel(int id, engine::Vec2 viewPixel)
{
    recordTouch("cancel", id, viewPixel);
    GameInput::touchCancel(id, viewPixel);
}

void GameRun::recordTouch(const char* phase, int id, engine::Vec2 viewPixel)
{
    if (recorder_) {
        recorder_->touch(phase, id, viewPixel);
    }
}

void GameRun::keyDown(int code)
{
    if (keys_->keyDown(code)) {
        return;
    }
    if (recorder_) {
        recorder_->key("press", code);
    }
    GameInput::keyDown(code);
}

void GameRun::keyUp(int code)
{
    if (recorder_) {
        recorder_->key("release", code);
    }
    GameInput::keyUp(code);
}

void GameRun::enteredBackground()
{
    recordLine("background");
    GameInput::enteredBackground();
}

void GameRun::willEnterForeground()
{
    recordLine("foreground");
    GameInput::willEnterForeground();
}

void GameRun::viewResized(engine::Size pixels)
{
    if (recorder_) {
        recorder_->resize(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    }
    GameInput::viewResized(pixels);
}

void GameRun::recordLine(const char* line)
{
    if (recorder_) {
        recorder_->lifeCycle(line);
    }
}

void GameRun::quitRequested() { quit_ = true; }
