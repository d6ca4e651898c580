// The host stand-in: log lines, the timed reward of windowed runs, the exit dialog.
#include <gtest/gtest.h>

#include "desktop/HostStandIn.h"
#include "engine/core/Log.h"
#include "game/app/GameState.h"

namespace {

class HostStandInTest : public testing::Test {
protected:
    HostStandInTest()
    {
        previous_ = engine::setLogSink([this](const std::string& line) { log_.push_back(line); });
        isGiveRewards = false;
    }
    ~HostStandInTest() override { engine::setLogSink(previous_); }

    std::vector<std::string> log_;
    engine::LogSink previous_;
};

TEST_F(HostStandInTest, RewardedVideoPaysOutAfterTheDelay)
{
    HostStandIn host({.rewardDelay = 2.0});
    host.update(1.0);
    host.showRewardedVideo();
    // update takes the clock's reading, not a step: the video was shown at 1.0, so with a delay of
    // 2.0 the reward is due at 3.0 and 2.9 is still too early.
    host.update(2.9);
    EXPECT_FALSE(isGiveRewards);
    host.update(3.0);
    EXPECT_TRUE(isGiveRewards);
    isGiveRewards = false;
    host.update(10.0);
    EXPECT_FALSE(isGiveRewards) << "one video, one reward";
    EXPECT_EQ(log_, (std::vector<std::string>{"host: showVideoAd", "host: reward granted"}));
}

TEST_F(HostStandInTest, WithoutADelayOnlyTheExplicitRewardPays)
{
    HostStandIn host({});
    host.showRewardedVideo();
    host.update(100.0);
    EXPECT_FALSE(isGiveRewards);
}

TEST_F(HostStandInTest, ExitDialogIsAskedAndItsAnswerLogged)
{
    std::vector<bool> answers{false, true};
    std::size_t asked = 0;
    // Each call takes the next answer: false logs keep playing, true logs quit. A third call would
    // read past the two answers.
    HostStandIn host({.exitDialog = [&] { return answers[asked++]; }});
    host.showExitDialog();
    host.showExitDialog();
    EXPECT_EQ(asked, 2u);
    EXPECT_EQ(log_, (std::vector<std::string>{"host: showExitDialog", "host: exit dialog: keep playing",
                                              "host: showExitDialog", "host: exit dialog: quit"}));
    HostStandIn silent({});
    silent.showExitDialog();
    EXPECT_EQ(log_.back(), "host: showExitDialog") << "no dialog to ask: the call is only logged";
    host.shareImage("/d/Image_Save_7.png");
    EXPECT_EQ(log_.back(), "host: shareImage /d/Image_Save_7.png");
}

} // namespace
