// EngineHarness: a headless engine for tests. It installs a Director (and a Graphics service:
// the StubGraphics, or a real one passed in) into Engine::get(), removes them again in its
// destructor, steps frames (of exactly 1/60 s unless told otherwise), sends touches and keys through the same director
// entry points the backends use, finds nodes in the running scene and captures log lines.
//
// Use: one harness per test, on the test's stack. Touch positions are DESIGN coordinates; the
// harness converts them to view pixels (y down) as a backend would report them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/FrameTimes.h"
#include "StubGraphics.h"

namespace test {

struct HarnessOptions {
    engine::Size viewPixels{640, 1136};
    engine::Size designSize{640, 1136};
    // A Graphics service to use instead of the stub (not owned; must outlive the harness).
    engine::Graphics* graphics = nullptr;
    // Capture engine::log lines into logLines() instead of standard error.
    bool captureLog = true;
    // The frame steps (fixed 1/60 s unless a test asks for uneven frames).
    engine::FrameTimes frameTimes = engine::FrameTimes::fixed(1.0f / 60.0f);
};

class EngineHarness {
public:
    static constexpr float frameStep = 1.0f / 60.0f;

    explicit EngineHarness(HarnessOptions options = {});
    ~EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    engine::Director& director() { return *director_; }
    // The stub graphics (also present, though not installed, when a real one was passed in).
    StubGraphics& stubGraphics() { return stub_; }

    // Runs the scene (or replaces the running one at once) and steps one frame so it has entered.
    void runScene(const engine::Ptr<engine::Scene>& scene);
    // n frames of the harness's steps.
    void step(int frames = 1);
    // Fixed steps: as many whole frames as cover the time (rounded to the nearest frame). Uneven
    // steps: frames until at least that much time has passed.
    void advance(float seconds);
    // Game time stepped so far.
    double elapsed() const { return elapsed_; }

    // Input at design coordinates, through the director's entry points.
    void touchDown(engine::Vec2 design, int id = 0);
    void touchMove(engine::Vec2 design, int id = 0);
    void touchUp(engine::Vec2 design, int id = 0);
    void touchCancel(engine::Vec2 design, int id = 0);
    void tap(engine::Vec2 design, int id = 0);
    void keyDown(int code);
    void keyUp(int code);
    // Press and release.
    void key(int code);
    engine::Vec2 toView(engine::Vec2 design) const;

    // Node look-up over the running scene's tree (depth first, draw order); null when none.
    engine::Node* findByTag(int tag) const;
    engine::Node* findByType(const std::string& typeName) const;
    engine::Node* find(const std::function<bool(engine::Node*)>& predicate) const;
    std::vector<engine::Node*> findAll(const std::function<bool(engine::Node*)>& predicate) const;

    const std::vector<std::string>& logLines() const { return log_; }
    void clearLog() { log_.clear(); }
    bool logContains(const std::string& text) const;

private:
    HarnessOptions options_;
    StubGraphics stub_;
    std::unique_ptr<engine::Director> director_;
    std::vector<std::string> log_;
    double elapsed_ = 0;
    engine::LogSink previousSink_;
    engine::Director* previousDirector_ = nullptr;
    engine::Graphics* previousGraphics_ = nullptr;
};

} // namespace test
