// The countdown on the timer label, the failure when it runs out, the pause stopping it, and the
// coins and stars a win earns from the seconds left.
#include "PlayFixture.h"

#include "game/app/GameState.h"
#include "game/app/Progress.h"
#include "support/NamedCase.h"

namespace test {
namespace {

// Runs the countdown by stepping frames and compares the label, the global seconds and the
// overlays at chosen moments. The global is the real state and the label shows it, so tests read
// it and the award test also overwrites it. Waits mostly end between two ticks, which keeps a
// result from depending on the exact frame of a tick.
struct TextCase
{
    std::string name;
    float after = 0;
    const char* text = "";
};

class CountdownText : public PlayFixture, public testing::WithParamInterface<TextCase> {};

TEST_P(CountdownText, ShowsMinutesAndSecondsLeft)
{
    startLevel(4);
    seconds(GetParam().after);
    EXPECT_EQ(timerLabel()->getString(), GetParam().text);
}

// The label changes once per whole second: after 60.5 s there have been 60 ticks, and 120 - 60
// leaves 01:00. The cases at 0.9 s and 1.1 s stand on either side of the first tick.
INSTANTIATE_TEST_SUITE_P(Time, CountdownText,
                         testing::Values(TextCase{"AtTheStart", 0.0f, "02:00"},
                                         TextCase{"BeforeTheFirstTick", 0.9f, "02:00"},
                                         TextCase{"AfterTheFirstTick", 1.1f, "01:59"},
                                         TextCase{"OneMinuteLeft", 60.5f, "01:00"},
                                         TextCase{"LastSecond", 119.5f, "00:01"},
                                         TextCase{"RunOut", 120.5f, "00:00"}),
                         NamedCase());

class Countdown : public PlayFixture {};

// 00:00 shows after 120 s; the level fails at the tick one second later.
TEST_F(Countdown, FailsAtTheTick121SecondsAfterTheStart)
{
    startLevel(4);
    // 120 ticks have used up the seconds, yet the level is still running.
    seconds(120.5f);
    EXPECT_EQ(overlay(Playarea::outcomeTag), nullptr);
    EXPECT_FALSE(harness_.logContains("Level Failed"));

    seconds(1.0f);
    engine::Node* failed = overlay(Playarea::outcomeTag);
    ASSERT_NE(failed, nullptr);
    EXPECT_STREQ(failed->typeName(), "LevelFailed");
    EXPECT_EQ(failed->getLocalZOrder(), Playarea::failedZ);
    EXPECT_TRUE(harness_.logContains("Level Failed"));
    EXPECT_TRUE(screen_->isPaused());
    EXPECT_TRUE(timerLabel()->isPaused());
    // The screen and its label stand still, but the overlay on top must keep running.
    EXPECT_FALSE(failed->isPaused());
    // The failing tick does not count below zero.
    EXPECT_EQ(TotalSeconds, 0);
    EXPECT_EQ(timerLabel()->getNumberOfRunningActions(), 0);
}

TEST_F(Countdown, PauseOverlayStopsItAndResumeGoesOn)
{
    startLevel(4);
    seconds(10.5f);
    ASSERT_EQ(TotalSeconds, 110);
    tap(worldPosition(topPanelSprite("ScorePanel_3.png")));
    engine::Node* pause = overlay(Playarea::overlayTag);
    ASSERT_NE(pause, nullptr);
    EXPECT_STREQ(pause->typeName(), "PauseScreen");
    EXPECT_EQ(pause->getLocalZOrder(), Playarea::overlayZ);

    // Thirty seconds under the overlay must cost nothing: 110 s is still 01:50.
    seconds(30.0f);
    EXPECT_EQ(TotalSeconds, 110);
    EXPECT_EQ(timerLabel()->getString(), "01:50");

    Playarea::ResumePlayarea(screen_);
    screen_->removeChild(pause, true);
    // The pause came half a second after a tick, so one more second holds exactly one tick.
    seconds(1.0f);
    EXPECT_EQ(TotalSeconds, 109);
}

struct AwardCase
{
    std::string name;
    int secondsLeft = 0;
    int coins = 0;
    int stars = 0;
};

class Award : public PlayFixture, public testing::WithParamInterface<AwardCase> {};

// Half the seconds left at the completion call-back (rounded down) are paid out as coins.
TEST_P(Award, CoinsAndStarsFromTheSecondsLeft)
{
    const AwardCase& c = GetParam();
    // Coins are compared as a difference, so the balance before the win does not matter.
    int coinsBefore = getCoins();
    ASSERT_TRUE(winLevelOne());
    // Set after the win is recognised but before the completion call-back reads it, so the time
    // spent on winning has no effect on the award.
    TotalSeconds = c.secondsLeft;
    seconds(1.1f);
    ASSERT_NE(overlay(Playarea::outcomeTag), nullptr);
    EXPECT_EQ(getReachLevel(), 2);

    // The wait grows by 0.03 s per coin, so 50 coins get 3.5 s before the balance is read.
    seconds(2.0f + 0.03f * static_cast<float>(c.coins));
    EXPECT_EQ(getCoins() - coinsBefore, c.coins);
    EXPECT_EQ(getNumberOfStar(1), c.stars);
}

// 100 and 101 both pay 50 coins because the half is rounded down. 101 and 102 lie on either side
// of the step from two stars to three.
INSTANTIATE_TEST_SUITE_P(SecondsLeft, Award,
                         testing::Values(AwardCase{"Hundred", 100, 50, 2}, AwardCase{"HundredAndOne", 101, 50, 2},
                                         AwardCase{"HundredAndTwo", 102, 51, 3}),
                         NamedCase());

} // namespace
} // namespace test
