// GameHarness: the whole game on the real headless backend for tests: the packaged assets, a
// store in memory (or in a file, for later launches), the silent audio player whose state can be
// read, the host stand-in recording every host call, a seeded random source, and the library
// entry hook with the launch sequence, on top of the engine harness (fixed 1/60 s frames, input
// at design coordinates through the director's entry points).
//
// Use: one harness per test, on the test's stack; it starts every run from the game's initial
// globals, as a new process would. Frame thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "EngineHarness.h"
#include "desktop/GameServices.h"
#include "desktop/HostStandIn.h"
#include "engine/platform/sdl/HeadlessBackend.h"

namespace test {

// A fresh, empty folder under the system's temporary folder, removed with everything in it by
// the destructor.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

struct GameOptions {
    engine::Size viewPixels{640, 1136};
    // The device language code.
    std::string language = "en";
    std::uint32_t seed = 1;
    // A store file, which outlives the harness (for a second launch); empty: in memory.
    std::string storePath{};
    // Run the entry hook and the launch sequence (the splash is then about to enter).
    bool launch = true;
    // The frame steps (fixed 1/60 s unless a test asks for uneven frames).
    engine::FrameTimes frameTimes = engine::FrameTimes::fixed(1.0f / 60.0f);
};

class GameHarness {
public:
    explicit GameHarness(GameOptions options = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // The entry hook, the surface attributes and the launch sequence.
    void launch();

    EngineHarness& engine() { return *engine_; }
    engine::Director& director() { return engine_->director(); }
    engine::Store& store() { return services_.store(); }
    engine::AudioPlayer& audio() { return services_.audio(); }
    // The game's host, the desktop's stand-in.
    HostStandIn& host() { return services_.host(); }
    // Every host call the game made, in order.
    const std::vector<HostStandIn::Call>& hostCalls() { return services_.host().calls(); }
    // The web addresses the game asked to open.
    const std::vector<std::string>& openedUrls();
    engine::HeadlessBackend& backend() { return *backend_; }
    // The writable folder (screenshots), a fresh one per harness.
    const std::string& writableDir() const { return writable_.path(); }

    // Frames of exactly 1/60 s.
    void step(int frames = 1) { engine_->step(frames); }
    void runSeconds(double seconds);

    // Input at design coordinates. A tap holds the finger for one frame; a drag moves once a frame.
    void touchDown(engine::Vec2 design) { engine_->touchDown(design); }
    void touchMove(engine::Vec2 design) { engine_->touchMove(design); }
    void touchUp(engine::Vec2 design) { engine_->touchUp(design); }
    void tap(engine::Vec2 design);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.3);
    // The back key pressed and released.
    void back() { engine_->key(engine::KeyCode::Back); }

    engine::Node* findByType(const std::string& typeName) const { return engine_->findByType(typeName); }
    engine::Node* findByTag(int tag) const { return engine_->findByTag(tag); }
    std::vector<engine::Node*> findAllByType(const std::string& typeName) const;

    // The running scene drawn now, as the view's pixels.
    engine::Image frame();
    // The running scene as the launcher's tree dump.
    std::string tree() const;

    const std::vector<std::string>& logLines() const { return engine_->logLines(); }
    bool logContains(const std::string& text) const { return engine_->logContains(text); }
    void clearLog() { engine_->clearLog(); }

    // The game's globals back at their initial values, as in a new process.
    static void resetGameState();

private:
    GameOptions options_;
    TempFolder writable_;
    GameServices services_;
    std::unique_ptr<engine::HeadlessBackend> backend_;
    std::unique_ptr<EngineHarness> engine_;
};

} // namespace test
