// The recording as the script reader reads it back: the start, every frame's step and every
// touch point bit for bit, each frame's input after its step line, the host's answers.
#include <gtest/gtest.h>

#include <random>

#include "desktop/RunRecorder.h"
#include "desktop/Script.h"
#include "support/ChildProcess.h"
#include "support/GameHarness.h"

namespace {

using Type = ScriptCommand::Type;

TEST(RunRecorder, ReadsBackBitForBit)
{
    test::TempFolder folder;
    std::unique_ptr<engine::Store> store = engine::Store::inMemory();
    store->setInt("ReachLevel", 7);
    store->setBool("IsInit", true);
    store->setFloat("adScaleRation", 0.3f);
    // A fixed seed gives the same steps and points on each run, so a failure at some frame can be
    // repeated.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> step(0.009f, 0.033f);
    std::uniform_real_distribution<float> pixel(0.0f, 1136.0f);
    std::vector<float> steps;
    std::vector<engine::Vec2> points;
    {
        // The recorder lives only in this block. It is destroyed at the closing brace, before the
        // file is read back below.
        std::unique_ptr<RunRecorder> recorder = RunRecorder::open(
            folder.file("run.rec"), {.seed = 4000000000u, .viewWidth = 480, .viewHeight = 852, .language = "es"}, *store);
        ASSERT_NE(recorder, nullptr);
        for (int frame = 0; frame < 200; ++frame) {
            engine::Vec2 at(pixel(random), pixel(random));
            points.push_back(at);
            // Even frames press and odd frames lift, so finger 0 goes down and up in turn. The
            // touch comes before endFrame, yet in the file it has to follow that frame's line.
            recorder->touch(frame % 2 == 0 ? "down" : "up", 0, at);
            steps.push_back(step(random));
            recorder->endFrame(steps.back());
        }
        recorder->key("press", 6);
        recorder->exitDialogAnswer(false);
        recorder->reward();
        recorder->resize(1280, 720);
        recorder->endFrame(1.0 / 60.0);
    }
    ScriptResult read = parseScript(test::readFile(folder.file("run.rec")));
    ASSERT_TRUE(read.ok()) << read.error;
    const std::vector<ScriptCommand>& c = read.commands;
    // Three set-up lines (seed, view, language), three store values, a frame line and a touch for
    // each of 200 frames, then the last frame with its four inputs: 411 commands.
    ASSERT_EQ(c.size(), 3u + 3u + 2u * 200u + 5u);
    EXPECT_EQ(c[0].seed, 4000000000u);
    EXPECT_EQ(c[1].point, engine::Vec2(480, 852));
    EXPECT_EQ(c[2].word, "es");
    // The store values are expected in the order IsInit, ReachLevel, adScaleRation, although
    // ReachLevel was set first.
    EXPECT_EQ(c[3].word, "IsInit");
    EXPECT_EQ(c[4].storeValue, 7);
    // Narrowed to float before comparing, since 0.3f and the double 0.3 differ.
    EXPECT_EQ(static_cast<float>(c[5].storeValue), 0.3f) << "adScaleRation";
    // Each frame's line, then the input that reached the game before its step.
    for (std::size_t frame = 0; frame < steps.size(); ++frame) {
        // Six commands come before the first frame, and each frame takes two: frame 0 is at 6 and
        // 7, frame 199 at 404 and 405.
        const ScriptCommand& line = c[6 + 2 * frame];
        const ScriptCommand& touch = c[7 + 2 * frame];
        ASSERT_EQ(line.type, Type::Frame);
        EXPECT_EQ(static_cast<float>(line.seconds), steps[frame]) << "frame " << frame;
        ASSERT_EQ(touch.type, Type::Finger);
        EXPECT_EQ(touch.point, points[frame]) << "frame " << frame;
    }
    // Index 406, the closing frame. Its four inputs fill 407 to 410, in the order they were
    // recorded.
    std::size_t last = 6 + 2 * steps.size();
    EXPECT_EQ(c[last].type, Type::Frame);
    EXPECT_EQ(c[last + 1].type, Type::Press);
    EXPECT_EQ(c[last + 2].type, Type::Answer);
    EXPECT_FALSE(c[last + 2].quit);
    EXPECT_EQ(c[last + 3].type, Type::Reward);
    EXPECT_EQ(c[last + 4].type, Type::Resize);
}

} // namespace
