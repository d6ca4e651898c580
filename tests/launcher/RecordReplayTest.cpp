// --record and --frame-times: a run recorded (headless at uneven frame steps, or in a real window
// under Xvfb) replays headless to the same node tree, from the store it started with, leaving the
// replaying data folder alone; and level 1 is still won at uneven frame steps.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "GameHarness.h"
#include "VirtualDisplay.h"

namespace {

const std::string Launcher = std::string(GB_BIN_DIR) + "/glimmerbox";

// From the splash into level 3 (unlocked by the store below), a piece laid, one turned, one
// dragged away and back, a pause opened and closed, a piece taken off, and a drop still bouncing
// when the tree is dumped (its scale part way shows any difference in the frame steps).
const std::string playScript = "wait 2.5\ntap 321 491\nwait 4.5\ntap 517 806\nwait 1.5\ntap 319 206\nwait 2.5\n"
                               "drag 150 200 168 778 0.4\nwait 1.5\ndrag 260 200 481 778 0.2\nwait 1.5\n"
                               "tap 250 900\nwait 0.2\ntap 250 900\nwait 1\ndrag 400 200 330 600 0.3\n"
                               "tap 590 1087\nwait 0.5\ntap 409 523\nwait 1\ntap 292 569\nwait 1\ndrag 556 201 481 464 0.2\nwait 0.12\n";

class RecordReplayTest : public testing::Test {
protected:
    // A store with level 3 reached, as a player's would be.
    void SetUp() override
    {
        ASSERT_EQ(test::runChild(Launcher, {"--headless", "--data-dir", recorded_.path(), "--script", "-"}, "wait 0.5\n")
                      .exitCode,
                  0);
        std::unique_ptr<engine::Store> store = engine::Store::open(recorded_.file("store.sqlite"));
        store->setInt("ReachLevel", 3);
        store->setInt("2LevelStar", 2);
        store->flush();
    }

    // Replays the recording headless in a fresh data folder and dumps the tree where the recorded
    // run dumped its own.
    std::string replayTree(const std::string& recording, const std::string& ending)
    {
        test::writeFile(out_.file("replay.txt"), test::readFile(recording) + ending + "tree " + out_.file("replayed.txt") + "\n");
        test::ChildResult replay =
            test::runChild(Launcher, {"--headless", "--data-dir", replaying_.path(), "--script", out_.file("replay.txt")});
        EXPECT_EQ(replay.exitCode, 0) << replay.err;
        EXPECT_FALSE(std::filesystem::exists(replaying_.file("store.sqlite"))) << "the replay keeps its store in memory";
        return test::readFile(out_.file("replayed.txt"));
    }

    test::TempFolder recorded_;
    test::TempFolder replaying_;
    test::TempFolder out_;
};

TEST_F(RecordReplayTest, UnevenHeadlessRunReplaysToTheSameTree)
{
    test::ChildResult run = test::runChild(
        Launcher, {"--headless", "--data-dir", recorded_.path(), "--frame-times", "9-33ms", "--record",
                   out_.file("run.rec"), "--script", "-"},
        playScript + "tree " + out_.file("recorded.txt") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string recording = test::readFile(out_.file("run.rec"));
    EXPECT_NE(recording.find("store ReachLevel int 3"), std::string::npos) << "the starting store is recorded";
    EXPECT_NE(recording.find("finger down 0 "), std::string::npos);
    std::string recorded = test::readFile(out_.file("recorded.txt"));
    ASSERT_NE(recorded.find("Playarea"), std::string::npos) << recorded;
    EXPECT_EQ(replayTree(out_.file("run.rec"), ""), recorded);
}

// A window's run (its suite name keeps the sanitizer run's leak check off for the X libraries).
class WindowedRecording : public RecordReplayTest {};

TEST_F(WindowedRecording, ReplaysHeadlessToTheSameTree)
{
    test::VirtualDisplay display;
    if (!display.running()) {
        GTEST_SKIP() << "no X server could be started (is Xvfb installed?)";
    }
    test::writeFile(out_.file("play.txt"), playScript + "wait 0.5\ntree " + out_.file("recorded.txt") + "\nquit\n");
    test::ChildResult run =
        test::runChild(Launcher, {"--window", "480x852", "--data-dir", recorded_.path(), "--record",
                              out_.file("run.rec"), "--script", out_.file("play.txt")});
    std::string recorded = test::readFile(out_.file("recorded.txt"));
    if (recorded.empty()) {
        GTEST_SKIP() << "no window could be opened under Xvfb:\n" << run.err;
    }
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_NE(recorded.find("Playarea"), std::string::npos) << recorded;
    // The recorded run dumped its tree before the step of a frame it then did not play.
    EXPECT_EQ(replayTree(out_.file("run.rec"), "frame 0.016\n"), recorded);
}

// The demo wins level 1 at uneven steps, and the replay of its recording wins it again by itself.
TEST(UnevenFramesTest, JitteredLevelOneWinReplaysToAWin)
{
    test::TempFolder data;
    test::TempFolder replaying;
    std::string recording = data.file("demo.rec");
    test::ChildResult run = test::runChild(Launcher, {"--headless", "--demo", "--frame-times", "9-33ms", "--seed", "3",
                                                      "--data-dir", data.path(), "--record", recording, "--print-store"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("demo: level 1 won"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("ReachLevel int 2"), std::string::npos) << run.out;

    test::ChildResult replay = test::runChild(
        Launcher, {"--headless", "--data-dir", replaying.path(), "--script", recording, "--print-store"});
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    EXPECT_EQ(replay.err.find("demo:"), std::string::npos) << "no demo in the replay";
    EXPECT_NE(replay.out.find("ReachLevel int 2"), std::string::npos) << replay.out;
}

} // namespace
