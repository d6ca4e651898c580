// When actions and timers act, frame by frame, at fixed steps of 1/60, 1/50 and 1/30 s and at
// seeded uneven steps. Frame 1 is the first step after runAction, at elapsed time 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <string>
#include <vector>

#include "support/EngineHarness.h"
#include "support/FramePatterns.h"
#include "engine/core/ActionGroup.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Scene.h"
#include "engine/platform/FrameTimes.h"

using namespace engine;

namespace {

using Marker = std::function<Ptr<CallFunc>(int id)>;

using test::FramePattern;
using Steps = test::FramePattern;

const std::vector<FramePattern>& stepPatterns()
{
    return test::framePatterns();
}

struct TimingCase {
    std::string name;
    // Builds the action; each marker call-back records (id, frame) when it acts.
    std::function<Ptr<Action>(const Marker&)> build;
    // (marker id, game time after the action's first frame): each marker acts on the first frame
    // at or past its time, whatever the frame steps.
    std::vector<std::pair<int, double>> expected;
};

void PrintTo(const TimingCase& timing, std::ostream* out)
{
    *out << timing.name;
}

class ActionTiming : public ::testing::TestWithParam<std::tuple<TimingCase, Steps>> {};

constexpr double frameTimeSlack = 1e-6;
constexpr int timingFrames = 400;

// Frame of each marker: the first frame whose time (0 on frame 1) reaches the marker's time.
std::vector<std::pair<int, int>> expectedFrames(const std::vector<std::pair<int, double>>& marks,
                                                const std::vector<double>& frameTimes)
{
    std::vector<std::pair<int, int>> frames;
    for (auto [id, time] : marks) {
        for (std::size_t frame = 1; frame < frameTimes.size(); ++frame) {
            if (frameTimes[frame] + frameTimeSlack >= time) {
                frames.emplace_back(id, static_cast<int>(frame));
                break;
            }
        }
    }
    std::stable_sort(frames.begin(), frames.end(), [](auto a, auto b) { return a.second < b.second; });
    return frames;
}

TEST_P(ActionTiming, ActsOnTheFirstFrameAtOrPastItsTime)
{
    const auto& [timing, steps] = GetParam();
    test::EngineHarness harness(test::HarnessOptions{.frameTimes = steps.times});
    Ptr<Scene> scene = Scene::create();
    Node* node = scene->addChild(Node::create());
    harness.runScene(scene);

    int frame = 0;
    std::vector<std::pair<int, int>> fired;
    Marker mark = [&](int id) { return CallFunc::create([&fired, &frame, id] { fired.emplace_back(id, frame); }); };
    node->runAction(timing.build(mark));
    std::vector<double> frameTimes{0.0}; // index = frame: frame 1 is at the action's time 0
    frame = 1;
    harness.step();
    double start = harness.elapsed();
    frameTimes.push_back(0.0);
    for (frame = 2; frame <= timingFrames; ++frame) {
        harness.step();
        frameTimes.push_back(harness.elapsed() - start);
    }
    std::vector<std::pair<int, double>> within;
    std::copy_if(timing.expected.begin(), timing.expected.end(), std::back_inserter(within),
                 [&](auto mark) { return mark.second <= frameTimes[timingFrames - 1]; });
    std::erase_if(fired, [](auto mark) { return mark.second >= timingFrames; });
    EXPECT_EQ(fired, expectedFrames(within, frameTimes));
}

// Marker 1 at first, first + 1, first + 2, ... s, further than any pattern's frames reach.
std::vector<std::pair<int, double>> periodic(double first)
{
    std::vector<std::pair<int, double>> marks;
    for (int round = 0; round < 20; ++round) {
        marks.emplace_back(1, first + round);
    }
    return marks;
}

Ptr<FiniteTimeAction> pulse(float down, float back)
{
    return Sequence::create(ScaleTo::create(down, 0.9f), ScaleTo::create(back, 1.0f));
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ActionTiming,
    ::testing::Combine(
        ::testing::Values(
            TimingCase{"DelayEndsOnTheFirstFrameAtItsTime",
                       [](const Marker& m) { return Sequence::create(Delay::create(1.0f), m(1)); }, {{1, 1.0}}},
            TimingCase{"DelayOfAnOddLength",
                       [](const Marker& m) { return Sequence::create(Delay::create(1.3f), m(1)); }, {{1, 1.3}}},
            TimingCase{"ZeroDelayEndsOnTheFirstFrame",
                       [](const Marker& m) { return Sequence::create(Delay::create(0.0f), m(1)); }, {{1, 0.0}}},
            TimingCase{"InstantFirstActsOnTheFirstFrame",
                       [](const Marker& m) { return Sequence::create(m(1), Delay::create(1.0f), m(2)); },
                       {{1, 0.0}, {2, 1.0}}},
            TimingCase{"InstantsInARowActTogether",
                       [](const Marker& m) { return Sequence::create(Delay::create(0.5f), m(1), m(2)); },
                       {{1, 0.5}, {2, 0.5}}},
            TimingCase{"PartsCarryTheirLeftoverTime",
                       [](const Marker& m) {
                           return Sequence::create(Delay::create(0.5f), m(1), Delay::create(0.5f), m(2),
                                                   Delay::create(0.3f), Delay::create(0.3f), Delay::create(0.3f), m(3));
                       },
                       {{1, 0.5}, {2, 1.0}, {3, 1.9}}},
            TimingCase{"SameLengthSequencesEndTogether",
                       [](const Marker& m) {
                           return Spawn::create(Sequence::create(pulse(0.2f, 0.3f), m(1)),
                                                Sequence::create(pulse(0.3f, 0.2f), m(2)));
                       },
                       {{1, 0.5}, {2, 0.5}}},
            TimingCase{"SpawnRunsItsPartsTogether",
                       [](const Marker& m) {
                           return Spawn::create(Sequence::create(Delay::create(0.5f), m(1)),
                                                Sequence::create(Delay::create(0.25f), m(2)), m(3));
                       },
                       {{3, 0.0}, {2, 0.25}, {1, 0.5}}},
            TimingCase{"SequenceAfterASpawnWaitsForItsLongestPart",
                       [](const Marker& m) {
                           return Sequence::create(Spawn::create(Delay::create(0.25f), Delay::create(0.5f)), m(1),
                                                   Delay::create(0.25f), m(2));
                       },
                       {{1, 0.5}, {2, 0.75}}},
            TimingCase{"RepeatForeverKeepsItsPeriod",
                       [](const Marker& m) {
                           return RepeatForever::create(Sequence::create(Delay::create(1.0f), m(1)));
                       },
                       periodic(1.0)},
            TimingCase{"RepeatForeverWithTheInstantFirst",
                       [](const Marker& m) {
                           return RepeatForever::create(Sequence::create(m(1), Delay::create(1.0f)));
                       },
                       periodic(0.0)}),
        ::testing::ValuesIn(stepPatterns())),
    [](const ::testing::TestParamInfo<std::tuple<TimingCase, Steps>>& info) {
        return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
    });

// A repeating timer keeps what a frame ran past its period: its calls stay on the whole periods.
class TimerTiming : public ::testing::TestWithParam<Steps> {};

TEST_P(TimerTiming, RepeatingTimerCarriesItsLeftoverTime)
{
    test::EngineHarness harness(test::HarnessOptions{.frameTimes = GetParam().times});
    Ptr<Scene> scene = Scene::create();
    harness.runScene(scene);
    int called = 0;
    scene->schedule([&] { ++called; }, 0.7f);
    harness.step(); // the timer's first frame, at its time 0
    double start = harness.elapsed();
    std::vector<double> calls; // the time of each frame on which it was called
    while (harness.elapsed() - start < 6.0) {
        int before = called;
        harness.step();
        if (called > before) {
            calls.push_back(harness.elapsed() - start);
        }
    }
    ASSERT_EQ(calls.size(), 8u);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        double due = 0.7 * static_cast<double>(i + 1);
        EXPECT_GE(calls[i] + frameTimeSlack, due) << "call " << i;
        EXPECT_LT(calls[i], due + 0.034) << "call " << i; // within the frame that reached it
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, TimerTiming, ::testing::ValuesIn(stepPatterns()),
                         [](const ::testing::TestParamInfo<Steps>& info) { return info.param.name; });

TEST(ActionTiming, ZeroLengthRoundRepeatsOncePerFrame)
{
    test::EngineHarness harness;
    Ptr<Scene> scene = Scene::create();
    harness.runScene(scene);
    int calls = 0;
    scene->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    harness.step(5);
    EXPECT_EQ(calls, 5);
}

TEST(ActionTiming, SequenceCountsAsRunningUntilItsLastPartIsDone)
{
    test::EngineHarness harness;
    Ptr<Scene> scene = Scene::create();
    harness.runScene(scene);
    scene->runAction(Sequence::create(Delay::create(0.5f), Delay::create(0.5f)));
    EXPECT_EQ(scene->getNumberOfRunningActions(), 1);
    harness.step(60);
    EXPECT_EQ(scene->getNumberOfRunningActions(), 1);
    harness.step();
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0);
}

// An action started from a call-back (inside the action pass) waits for the next frame, whichever
// node it runs on, so that no action gets two steps in one frame.
TEST(ActionTiming, ActionStartedDuringAPassBeginsOnTheNextFrame)
{
    test::EngineHarness harness;
    Ptr<Scene> scene = Scene::create();
    Node* later = scene->addChild(Node::create());
    harness.runScene(scene);
    int frame = 0, startedOn = 0;
    later->runAction(Delay::create(10.0f)); // `later` is stepped after the scene in each pass
    scene->runAction(Sequence::create(Delay::create(0.5f), CallFunc::create([&] {
        later->runAction(CallFunc::create([&] { startedOn = frame; }));
    })));
    for (frame = 1; frame <= 40; ++frame) {
        harness.step();
    }
    EXPECT_EQ(startedOn, 32);
}

} // namespace
