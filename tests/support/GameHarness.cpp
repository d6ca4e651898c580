// The game test harness.
#include "GameHarness.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "host/TextScale.h"
#include "desktop/TreeDump.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "game/app/EntryHook.h"
#include "game/app/GameState.h"
#include "game/app/Settings.h"

namespace test {
namespace {

// The store path and the writable folder come from different places: the test picks the first, so
// it can outlive the harness, while the second is the harness's own temporary folder.
ServiceOptions serviceOptions(const GameOptions& options, const std::string& writableDir)
{
    ServiceOptions services;
    services.storePath = options.storePath;
    services.writableDir = writableDir;
    services.seed = options.seed;
    services.languageCode = options.language;
    return services;
}

engine::BackendOptions backendOptions(const GameOptions& options, GameServices& services)
{
    // Text is rasterised at the size it is shown, as the launcher does.
    return {.viewPixels = options.viewPixels,
            .resolver = services.resolver(),
            .textPixelScale = host::textPixelScale(options.viewPixels)};
}

} // namespace

TempFolder::TempFolder()
{
    // mkdtemp overwrites the six X's in place, so the buffer must be writable and holds the real
    // folder name afterwards. If it fails, path_ stays empty.
    std::string pattern = (std::filesystem::temp_directory_path() / "glimmerbox-test-XXXXXX").string();
    if (mkdtemp(pattern.data())) {
        path_ = pattern;
    }
}

TempFolder::~TempFolder()
{
    // With an error code, remove_all reports a failed removal instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// The initialisers lean on the order of the members in the header: the temporary folder exists
// before the services take its path, and the services exist before the backend asks them for the
// resolver. The globals are reset before the engine is built and the game launches.
GameHarness::GameHarness(GameOptions options)
    : options_(std::move(options)), services_(serviceOptions(options_, writable_.path())),
      backend_(engine::HeadlessBackend::create(backendOptions(options_, services_)))
{
    resetGameState();
    engine_ = std::make_unique<EngineHarness>(
        HarnessOptions{
            .viewPixels = options_.viewPixels, .graphics = &backend_->graphics(), .frameTimes = options_.frameTimes});
    // With launch off, a test can prepare the store or the host first and then call launch()
    // itself.
    if (options_.launch) {
        launch();
    }
}

GameHarness::~GameHarness()
{
    // The director goes first: its scenes hold the backend's textures.
    engine_.reset();
    backend_.reset();
}

void GameHarness::launch()
{
    glimmerbox_main();
    engine::Application* application = engine::Application::getInstance();
    application->initGLContextAttrs();
    application->applicationDidFinishLaunching();
}

void GameHarness::runSeconds(double seconds)
{
    // Rounds to the nearest whole frame, so 0.51 s (30.6 frames) runs 31. The count assumes 60
    // frames a second even when the options chose other frame times.
    step(static_cast<int>(std::lround(seconds * 60.0)));
}

void GameHarness::tap(engine::Vec2 design)
{
    touchDown(design);
    step();
    touchUp(design);
}

void GameHarness::drag(engine::Vec2 from, engine::Vec2 to, double seconds)
{
    // Even a drag of zero seconds gets one frame, so the loop runs and the finger reaches its
    // target.
    int frames = std::max(1, static_cast<int>(std::lround(seconds * 60.0)));
    touchDown(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // Stepping before moving gives the game one frame with the finger still at the start. The
        // last move and the release then follow each other with no frame between them.
        step();
        // In the default 18 frames, frame 9 is halfway. The last frame uses the target itself, so
        // float rounding cannot leave the finger beside it.
        engine::Vec2 point = frame == frames ? to : from + (to - from) * (static_cast<float>(frame) / frames);
        touchMove(point);
    }
    touchUp(to);
}

const std::vector<std::string>& GameHarness::openedUrls()
{
    // The harness's services record addresses instead of opening them.
    return static_cast<engine::RecordingUrlOpener&>(services_.urlOpener()).openedUrls();
}

std::vector<engine::Node*> GameHarness::findAllByType(const std::string& typeName) const
{
    return engine_->findAll([&typeName](engine::Node* node) { return typeName == node->typeName(); });
}

engine::Image GameHarness::frame()
{
    backend_->drawFrame(director());
    return backend_->readFrame();
}

std::string GameHarness::tree() const
{
    engine::Scene* scene = engine_->director().getRunningScene();
    return scene ? dumpTree(*scene) : std::string();
}

void GameHarness::resetGameState()
{
    CurrentLevel = 1;
    TotalSeconds = 120;
    CurrentLanguage = 10;
    isPlaySond = true;
    isGiveRewards = false;
    dict_Multilanguage = nullptr;
    PieceIndex.clear();
    PieceRotation.clear();
    // Only the contents of each box go; the number of boxes stays as it is.
    for (std::vector<int>& box : BoxAnimal) {
        box.clear();
    }
    LevelPosition = engine::Vec2(-1, -1);
    gameSettings() = GameSettings();
}

} // namespace test
