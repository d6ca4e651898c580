// EngineHarness: install, step, poke and look.
#include "EngineHarness.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace test {
namespace {

// Drives an engine without a window: the constructor puts a director and a graphics service into
// the global Engine, and the destructor puts the previous ones back. Scenes move only when step()
// is called, directly or through runScene() and advance(), with each frame's length taken from the
// options. Touches are converted from design to view coordinates and, like keys, handed to the
// director at once. The finders share this depth-first walk, which tests a node before its
// children; with firstOnly it stops at the first match.
void collect(engine::Node* node, const std::function<bool(engine::Node*)>& predicate,
             std::vector<engine::Node*>& found, bool firstOnly)
{
    if (predicate(node)) {
        found.push_back(node);
        if (firstOnly) {
            return;
        }
    }
    for (const engine::Ptr<engine::Node>& child : node->getChildren()) {
        // A match deeper in an earlier child ends the search here too, so at most one node is
        // collected.
        if (firstOnly && !found.empty()) {
            return;
        }
        collect(child.get(), predicate, found, firstOnly);
    }
}

} // namespace

EngineHarness::EngineHarness(HarnessOptions options) : options_(options)
{
    engine::Engine& context = engine::Engine::get();
    // Read before anything is replaced, so that the destructor can restore exactly what was there.
    previousDirector_ = context.director();
    previousGraphics_ = context.graphics();
    if (options_.captureLog) {
        // The sink writes into this object's log_, so it must not stay installed longer than the
        // harness lives.
        previousSink_ = engine::setLogSink([this](const std::string& line) { log_.push_back(line); });
    }
    context.setGraphics(options_.graphics ? options_.graphics : &stub_);
    director_ = std::make_unique<engine::Director>(options_.viewPixels);
    director_->setDesignSize(options_.designSize);
    context.setDirector(director_.get());
}

EngineHarness::~EngineHarness()
{
    director_.reset(); // releases the scenes while the services are still there
    engine::Engine& context = engine::Engine::get();
    context.setDirector(previousDirector_);
    context.setGraphics(previousGraphics_);
    // The same condition as in the constructor: without capture no sink was saved, and restoring
    // would install an empty one.
    if (options_.captureLog) {
        engine::setLogSink(previousSink_);
    }
}

void EngineHarness::runScene(const engine::Ptr<engine::Scene>& scene)
{
    director_->replaceScene(scene);
    // This frame counts in elapsed() as well.
    step();
}

void EngineHarness::step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        // Asked for anew in every frame, because uneven frame times differ from one to the next.
        float dt = options_.frameTimes.next();
        director_->step(dt);
        elapsed_ += dt;
    }
}

void EngineHarness::advance(float seconds)
{
    if (options_.frameTimes.isFixed()) {
        float dt = options_.frameTimes.next();
        // Rounding absorbs float error: 0.3 s at 1/60 s is 18 frames even if the division gives
        // 17.9999. Less than half a frame steps nothing.
        step(static_cast<int>(std::lround(seconds / dt)));
        return;
    }
    // The end is fixed beforehand and the loop stops at the first frame that reaches it, so the
    // time may overshoot by part of a frame.
    double end = elapsed_ + seconds;
    while (elapsed_ < end) {
        step();
    }
}

engine::Vec2 EngineHarness::toView(engine::Vec2 design) const
{
    return director_->convertToView(design);
}

void EngineHarness::touchDown(engine::Vec2 design, int id)
{
    director_->touchDown(id, toView(design));
}

void EngineHarness::touchMove(engine::Vec2 design, int id)
{
    director_->touchMove(id, toView(design));
}

void EngineHarness::touchUp(engine::Vec2 design, int id)
{
    director_->touchUp(id, toView(design));
}

void EngineHarness::touchCancel(engine::Vec2 design, int id)
{
    director_->touchCancel(id, toView(design));
}

// No frame is stepped between down and up. A test that needs the finger held calls touchDown() and
// touchUp() itself, with step() between them.
void EngineHarness::tap(engine::Vec2 design, int id)
{
    touchDown(design, id);
    touchUp(design, id);
}

void EngineHarness::keyDown(int code)
{
    director_->keyDown(code);
}

void EngineHarness::keyUp(int code)
{
    director_->keyUp(code);
}

// As with tap(), both events come without a frame between them.
void EngineHarness::key(int code)
{
    keyDown(code);
    keyUp(code);
}

engine::Node* EngineHarness::findByTag(int tag) const
{
    return find([tag](engine::Node* n) { return n->getTag() == tag; });
}

engine::Node* EngineHarness::findByType(const std::string& typeName) const
{
    return find([&typeName](engine::Node* n) { return typeName == n->typeName(); });
}

engine::Node* EngineHarness::find(const std::function<bool(engine::Node*)>& predicate) const
{
    std::vector<engine::Node*> found;
    // Without a running scene there is nothing to walk, and the result is null.
    if (engine::Scene* scene = director_->getRunningScene()) {
        collect(scene, predicate, found, true);
    }
    return found.empty() ? nullptr : found.front();
}

std::vector<engine::Node*> EngineHarness::findAll(const std::function<bool(engine::Node*)>& predicate) const
{
    std::vector<engine::Node*> found;
    if (engine::Scene* scene = director_->getRunningScene()) {
        // Without firstOnly the walk goes on below a match, so a matching parent and its matching
        // child are both returned, the parent first.
        collect(scene, predicate, found, false);
    }
    return found;
}

bool EngineHarness::logContains(const std::string& text) const
{
    // The text has to lie within a single line. With captureLog off nothing is collected, and the
    // answer is false.
    for (const std::string& line : log_) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace test
