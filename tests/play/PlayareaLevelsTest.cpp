// Every level played to its end through touches, and when the win is recognised.
#include "PlayFixture.h"

#include "desktop/TreeDump.h"
#include "game/play/LevelCatalogue.h"
#include "support/NamedCase.h"

namespace test {
namespace {

constexpr float frame = 1.0f / 60.0f;

class EveryLevel : public PlayFixture, public testing::WithParamInterface<int> {};

// The stored solution, laid and turned through the touch path, wins every level; the level
// complete overlay follows 1.0 s after the check has succeeded.
TEST_P(EveryLevel, StoredSolutionLaidByTouchWins)
{
    startLevel(GetParam());
    layStoredSolution();

    ASSERT_GE(framesUntil([&] { return overlay(Playarea::outcomeTag) != nullptr; }, 3 * 60), 0)
        << dumpTree(*screen_);
    ASSERT_NE(wonFrame(), 0u);
    EXPECT_NEAR(static_cast<float>(outcomeFrame() - wonFrame()) * frame, 1.0f, 1.5f * frame);

    engine::Node* complete = overlay(Playarea::outcomeTag);
    ASSERT_NE(complete, nullptr);
    EXPECT_STREQ(complete->typeName(), "LevelCompleteScreen");
    EXPECT_EQ(complete->getLocalZOrder(), Playarea::completeZ);
    EXPECT_FALSE(screen_->isUpdateScheduled());
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::Range(1, levelCount + 1));

struct SettleCase
{
    std::string name;
    // The last move: true turns the last piece (laid at 270), false drops it at angle 0.
    bool lastMoveIsTurn = false;
    float expectedSeconds = 0;
};

class WinAfterSettling : public PlayFixture, public testing::WithParamInterface<SettleCase> {};

// The check waits until no piece animates: a winning drop is recognised 1.3 s after it, a winning
// turn 0.8 s after the tap.
TEST_P(WinAfterSettling, WinWaitsForTheLastAnimation)
{
    const SettleCase& c = GetParam();
    startLevel(1);
    setTrayAngles(0);
    trayPiece(4)->setRotation(c.lastMoveIsTurn ? 270.0f : 0.0f);
    for (int b = 0; b < 3; ++b) {
        layPiece(b + 1, b);
    }
    seconds(1.5f);
    engine::Vec2 lastTouch = worldPosition(trayPiece(4));
    if (c.lastMoveIsTurn) {
        layPiece(4, 3);
        seconds(1.5f);
        ASSERT_FALSE(won());
        lastTouch = worldPosition(turnButton(3));
        harness_.touchDown(lastTouch);
    } else {
        harness_.touchDown(lastTouch);
        step();
        lastTouch = box(3)->getPosition();
        harness_.touchMove(lastTouch);
        step();
    }
    harness_.touchUp(lastTouch);

    int frames = framesUntil([&] { return won(); }, 3 * 60);
    EXPECT_NEAR(frames * frame, c.expectedSeconds, 1.5f * frame);
}

INSTANTIATE_TEST_SUITE_P(LastMove, WinAfterSettling,
                         testing::Values(SettleCase{"Drop", false, 1.3f}, SettleCase{"Turn", true, 0.8f}),
                         NamedCase());

} // namespace
} // namespace test
