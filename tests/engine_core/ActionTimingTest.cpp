// When actions act: frame by frame, at the fixed 1/60 s step. Frame 1 is the first step after
// runAction, at elapsed time 0.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/EngineHarness.h"
#include "engine/core/ActionGroup.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

using Marker = std::function<Ptr<CallFunc>(int id)>;

struct TimingCase {
    std::string name;
    // Builds the action; each marker call-back records (id, frame) when it acts.
    std::function<Ptr<Action>(const Marker&)> build;
    std::vector<std::pair<int, int>> expected; // (marker id, frame), over the first 200 frames
};

class ActionTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(ActionTiming, ActsOnTheExpectedFrames)
{
    test::EngineHarness harness;
    Ptr<Scene> scene = Scene::create();
    Node* node = scene->addChild(Node::create());
    harness.runScene(scene);

    int frame = 0;
    std::vector<std::pair<int, int>> fired;
    Marker mark = [&](int id) { return CallFunc::create([&fired, &frame, id] { fired.emplace_back(id, frame); }); };
    node->runAction(GetParam().build(mark));
    for (frame = 1; frame <= 200; ++frame) {
        harness.step();
    }
    EXPECT_EQ(fired, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ActionTiming,
    ::testing::Values(
        TimingCase{"DelayEndsOnTheFirstFrameAtItsTime",
                   [](const Marker& m) { return Sequence::create(Delay::create(1.0f), m(1)); }, {{1, 61}}},
        TimingCase{"DelayOfAnOddLength",
                   [](const Marker& m) { return Sequence::create(Delay::create(1.3f), m(1)); }, {{1, 79}}},
        TimingCase{"ZeroDelayEndsOnTheFirstFrame",
                   [](const Marker& m) { return Sequence::create(Delay::create(0.0f), m(1)); }, {{1, 1}}},
        TimingCase{"InstantFirstActsOnTheFirstFrame",
                   [](const Marker& m) { return Sequence::create(m(1), Delay::create(1.0f), m(2)); },
                   {{1, 1}, {2, 61}}},
        TimingCase{"InstantsInARowActTogether",
                   [](const Marker& m) { return Sequence::create(Delay::create(0.5f), m(1), m(2)); },
                   {{1, 31}, {2, 31}}},
        TimingCase{"NextPartStartsOnTheFrameThePreviousEnds",
                   [](const Marker& m) {
                       return Sequence::create(Delay::create(0.5f), m(1), Delay::create(0.5f), m(2));
                   },
                   {{1, 31}, {2, 61}}},
        TimingCase{"SpawnRunsItsPartsTogether",
                   [](const Marker& m) {
                       return Spawn::create(Sequence::create(Delay::create(0.5f), m(1)),
                                            Sequence::create(Delay::create(0.25f), m(2)), m(3));
                   },
                   {{3, 1}, {2, 16}, {1, 31}}},
        TimingCase{"SequenceAfterASpawnWaitsForItsLongestPart",
                   [](const Marker& m) {
                       return Sequence::create(Spawn::create(Delay::create(0.25f), Delay::create(0.5f)), m(1));
                   },
                   {{1, 31}}},
        TimingCase{"RepeatForeverKeepsItsPeriod",
                   [](const Marker& m) {
                       return RepeatForever::create(Sequence::create(Delay::create(1.0f), m(1)));
                   },
                   {{1, 61}, {1, 121}, {1, 181}}},
        TimingCase{"RepeatForeverWithTheInstantFirst",
                   [](const Marker& m) {
                       return RepeatForever::create(Sequence::create(m(1), Delay::create(1.0f)));
                   },
                   {{1, 1}, {1, 61}, {1, 121}, {1, 181}}}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return info.param.name; });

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
