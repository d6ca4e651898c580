// The hosts' shared frame loop: the step is the real time between frames (a long gap counts as
// one ordinary frame) at any frame rate, input is polled before the step, a frame is drawn only
// when something changed, a still screen is polled less often and wakes up on a change, and a
// host that ends the run stops the stepping.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "NamedCase.h"
#include "RecordingRenderer.h"
#include "StubGraphics.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "host/FrameLoop.h"

namespace {

// A backend whose clock moves only when told, which counts polls and drawings and hands one
// queued touch to the sink on the next poll.
class CountingBackend : public engine::Backend {
public:
    engine::Size viewSize() const override { return {640, 1136}; }
    void pollEvents(engine::BackendSink& sink) override
    {
        ++polls;
        if (queuedTouch) {
            sink.touchDown(0, {10, 10});
            queuedTouch = false;
        }
    }
    double clockSeconds() const override { return clock; }
    void renderFrame(DrawFunction /*draw*/) override { ++draws; }
    engine::Image readFrame() override { return {}; }
    engine::Graphics& graphics() override { return graphics_; }
    engine::Renderer& renderer() override { return renderer_; }

    double clock = 100.0;
    int polls = 0;
    int draws = 0;
    bool queuedTouch = false;

private:
    test::StubGraphics graphics_;
    test::RecordingRenderer renderer_;
};

// Remembers what the loop did in which order.
class Journal : public engine::BackendSink {
public:
    void touchDown(int, engine::Vec2) override { events.push_back("touch"); }
    std::vector<std::string> events;
};

class FrameLoopFixture {
protected:
    FrameLoopFixture() { director_.runWithScene(engine::Scene::create()); }

    host::FrameLoop makeLoop(bool goOn = true)
    {
        return host::FrameLoop(backend_, director_, [this, goOn](double dt) {
            steps_.push_back(dt);
            journal_.events.push_back("work");
            return goOn;
        });
    }

    CountingBackend backend_;
    engine::Director director_;
    Journal journal_;
    std::vector<double> steps_;
};

struct FrameTimes {
    std::string name;
    // The gap before each frame, in seconds.
    std::vector<double> gaps;
};

std::vector<double> evenGaps(double step, int frames)
{
    return std::vector<double>(frames, step);
}

std::vector<double> jitteredGaps()
{
    std::mt19937 random(20);
    std::uniform_real_distribution<double> gap(0.012, 0.025);
    std::vector<double> gaps;
    for (int i = 0; i < 90; ++i) {
        gaps.push_back(gap(random));
    }
    return gaps;
}

class FrameLoopTimes : public FrameLoopFixture, public testing::TestWithParam<FrameTimes> {};

TEST_P(FrameLoopTimes, StepsTheRealTimeBetweenFrames)
{
    host::FrameLoop loop = makeLoop();
    double total = 0;
    for (double gap : GetParam().gaps) {
        backend_.clock += gap;
        total += gap;
        loop.runRealTimeFrame(journal_);
    }
    ASSERT_EQ(steps_.size(), GetParam().gaps.size());
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        EXPECT_NEAR(steps_[i], GetParam().gaps[i], 1e-9) << "frame " << i;
    }
    EXPECT_NEAR(loop.gameSeconds(), total, 1e-9);
    EXPECT_EQ(director_.frameCount(), GetParam().gaps.size());
    EXPECT_EQ(backend_.polls, static_cast<int>(GetParam().gaps.size()));
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameLoopTimes,
                         testing::Values(FrameTimes{"At60Hz", evenGaps(1.0 / 60, 120)},
                                         FrameTimes{"At50Hz", evenGaps(1.0 / 50, 100)},
                                         FrameTimes{"At30Hz", evenGaps(1.0 / 30, 60)},
                                         FrameTimes{"Jittered", jitteredGaps()}),
                         NamedCase());

class FrameLoopTest : public FrameLoopFixture, public testing::Test {};

TEST_F(FrameLoopTest, ALongGapIsSteppedAsOneOrdinaryFrame)
{
    host::FrameLoop loop = makeLoop();
    backend_.clock += 3.0;
    loop.runRealTimeFrame(journal_);
    backend_.clock += host::FrameLoop::LongestStep;
    loop.runRealTimeFrame(journal_);
    EXPECT_EQ(steps_, (std::vector<double>{host::FrameLoop::LongestStep, host::FrameLoop::LongestStep}));
}

TEST_F(FrameLoopTest, InputIsPolledBeforeTheFramesWork)
{
    host::FrameLoop loop = makeLoop();
    backend_.queuedTouch = true;
    loop.runRealTimeFrame(journal_);
    EXPECT_EQ(journal_.events, (std::vector<std::string>{"touch", "work"}));
}

TEST_F(FrameLoopTest, DrawsOnlyWhenSomethingChanged)
{
    host::FrameLoop loop = makeLoop();
    loop.runRealTimeFrame(journal_);
    EXPECT_EQ(backend_.draws, 1) << "the first frame is always drawn";
    int drawn = backend_.draws;
    for (int i = 0; i < 5; ++i) {
        backend_.clock += 1.0 / 60;
        loop.runRealTimeFrame(journal_);
    }
    EXPECT_EQ(backend_.draws, drawn) << "an empty scene does not change";
    engine::Node::markChanged();
    backend_.clock += 1.0 / 60;
    loop.runRealTimeFrame(journal_);
    EXPECT_EQ(backend_.draws, drawn + 1);
}

TEST_F(FrameLoopTest, AStillScreenIsPolledLessOftenUntilItChanges)
{
    host::FrameLoop loop = makeLoop();
    double interval = director_.getAnimationInterval();
    std::vector<double> waits;
    for (int i = 0; i <= host::FrameLoop::StillFrames + 1; ++i) {
        waits.push_back(loop.runRealTimeFrame(journal_));
        backend_.clock += 1.0 / 60;
    }
    // Frame 0 draws; frames 1 to StillFrames - 1 are still but not yet for long.
    EXPECT_NEAR(waits[host::FrameLoop::StillFrames - 1], interval, 1e-9);
    EXPECT_NEAR(waits[host::FrameLoop::StillFrames], host::FrameLoop::StillInterval, 1e-9);
    EXPECT_NEAR(waits.back(), host::FrameLoop::StillInterval, 1e-9);

    engine::Node::markChanged();
    EXPECT_NEAR(loop.runRealTimeFrame(journal_), interval, 1e-9) << "a change brings the frame rate back";
}

TEST_F(FrameLoopTest, TheWaitCountsFromTheFramesStart)
{
    // A frame that took time itself (the clock moves during the drawing) leaves less to wait.
    class SlowDrawing : public CountingBackend {
    public:
        void renderFrame(DrawFunction draw) override
        {
            CountingBackend::renderFrame(std::move(draw));
            clock += 0.004;
        }
    };
    SlowDrawing backend;
    host::FrameLoop loop(backend, director_, [](double) { return true; });
    EXPECT_NEAR(loop.runRealTimeFrame(journal_), director_.getAnimationInterval() - 0.004, 1e-9);
}

TEST_F(FrameLoopTest, AnEndedRunStepsNoMore)
{
    host::FrameLoop loop = makeLoop(false);
    backend_.clock += 1.0 / 60;
    loop.runRealTimeFrame(journal_);
    loop.runFixedFrame(1.0 / 60);
    EXPECT_EQ(director_.frameCount(), 0u);
    EXPECT_EQ(loop.gameSeconds(), 0.0);
    EXPECT_EQ(steps_.size(), 2u) << "the host's work still ran";
}

TEST_F(FrameLoopTest, AFixedFrameNeitherPollsNorDraws)
{
    host::FrameLoop loop = makeLoop();
    for (int i = 0; i < 3; ++i) {
        engine::Node::markChanged();
        loop.runFixedFrame(1.0 / 50);
    }
    EXPECT_EQ(steps_, (std::vector<double>(3, 1.0 / 50)));
    EXPECT_EQ(director_.frameCount(), 3u);
    EXPECT_NEAR(loop.gameSeconds(), 3.0 / 50, 1e-12);
    EXPECT_EQ(backend_.polls, 0);
    EXPECT_EQ(backend_.draws, 0);
}

} // namespace
