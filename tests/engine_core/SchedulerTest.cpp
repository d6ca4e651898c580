// Timers and per-frame updates: when they fire, their order against actions, pausing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineHarness.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Keeps the time step of each update it receives, then runs the optional hook, so that a test can
// look at the node at that very moment.
class Watcher : public Node {
public:
    std::vector<float> steps;
    std::function<void()> onUpdate;
    void update(float dt) override
    {
        steps.push_back(dt);
        if (onUpdate) {
            onUpdate();
        }
    }
};

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene_ = Scene::create();
        // The scene owns the watcher, and it must be running for time to reach the watcher's
        // timers and updates.
        node_ = scene_->addChild(make<Watcher>());
        harness_.runScene(scene_);
    }

    // Frames (1 = first step after scheduling) on which `fired` grew, over `frames` steps.
    std::vector<int> firingFrames(const int& fired, int frames)
    {
        std::vector<int> out;
        // Starts from the present count, so earlier firings are not reported.
        int seen = fired;
        for (int frame = 1; frame <= frames; ++frame) {
            harness_.step();
            // Two firings within one step put the same frame number in the list twice, so a burst
            // can't pass for one firing.
            for (; seen < fired; ++seen) {
                out.push_back(frame);
            }
        }
        return out;
    }

    test::EngineHarness harness_;
    Ptr<Scene> scene_;
    Watcher* node_ = nullptr;
};

TEST_F(SchedulerTest, OneShotTimerFiresOnceAtItsDelay)
{
    int fired = 0;
    node_->scheduleOnce([&] { ++fired; }, 1.0f);
    // Time counts from the first step after scheduling. One second is 60 steps, so the timer is
    // due on step 61.
    EXPECT_EQ(firingFrames(fired, 150), (std::vector<int>{61}));
}

TEST_F(SchedulerTest, RepeatingTimerKeepsItsPeriodWithoutDrift)
{
    int fired = 0;
    node_->schedule([&] { ++fired; }, 1.0f);
    // Firings are due on steps 61, 121 and so on up to 7201, which makes 120. If each period began
    // at the late moment of the previous firing, the small overshoots would add up and the last
    // one would slip.
    std::vector<int> frames = firingFrames(fired, 60 * 120 + 1);
    ASSERT_EQ(frames.size(), 120u);
    EXPECT_EQ(frames.front(), 61);
    EXPECT_EQ(frames.back(), 60 * 120 + 1);
}

TEST_F(SchedulerTest, UnscheduledTimerStaysSilent)
{
    int fired = 0;
    int id = node_->schedule([&] { ++fired; }, 0.1f);
    // A tenth of a second is six steps, so the first firing falls on step 7 and the next would
    // fall on step 13, within the silent stretch.
    harness_.step(7);
    node_->unschedule(id);
    harness_.step(30);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, UpdateRunsEveryFrameWithTheStep)
{
    node_->scheduleUpdate();
    harness_.step(3);
    node_->unscheduleUpdate();
    harness_.step(3);
    // One entry for each of the first three steps, and none after unscheduling.
    EXPECT_EQ(node_->steps, (std::vector<float>(3, test::EngineHarness::frameStep)));
}

// Updates come after the action pass, so an update sees an action that ended this frame as ended.
TEST_F(SchedulerTest, UpdateSeesAnActionThatEndedThisFrame)
{
    int frame = 0, sawEnd = 0;
    node_->runAction(Delay::create(0.5f));
    node_->onUpdate = [&] {
        if (sawEnd == 0 && node_->getNumberOfRunningActions() == 0) {
            sawEnd = frame;
        }
    };
    node_->scheduleUpdate();
    // The hook captures the loop counter by reference, so it stores the number of the frame being
    // stepped.
    for (frame = 1; frame <= 40; ++frame) {
        harness_.step();
    }
    // Half a second is 30 steps, plus the starting one. Updates placed before the actions would
    // notice the end a frame later, at 32.
    EXPECT_EQ(sawEnd, 31);
}

TEST_F(SchedulerTest, PausedNodeHoldsItsTimersAndUpdate)
{
    int fired = 0;
    node_->scheduleOnce([&] { ++fired; }, 0.5f);
    node_->scheduleUpdate();
    harness_.step(20);
    node_->pause();
    harness_.step(100);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(node_->steps.size(), 20u);
    node_->resume();
    // The timer was due on step 31 and had used 20 when it was paused. The 100 paused steps don't
    // count, so 11 remain.
    EXPECT_EQ(firingFrames(fired, 20), (std::vector<int>{11}));
}

TEST_F(SchedulerTest, TimerMayScheduleAnotherAndRemoveItsNode)
{
    int second = 0;
    node_->scheduleOnce(
        [&] {
            // Adds a timer to the list that is being run, and the inner call-back then removes the
            // node that owns it.
            node_->scheduleOnce([&] {
                ++second;
                node_->removeFromParent();
            }, 0.0f);
        },
        0.0f);
    harness_.step();
    EXPECT_EQ(second, 0); // scheduled during the pass: waits for the next one
    harness_.step();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    // The removed node leaves no timer behind.
    EXPECT_EQ(harness_.director().scheduler().timerCount(), 0u);
}

} // namespace
