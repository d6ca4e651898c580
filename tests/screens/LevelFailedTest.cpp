// Tests of the level failed overlay: the message, the return after 3.0 s whatever the player
// does, the touches it keeps from the play screen, and that it saves nothing.
#include <algorithm>

#include "FlowFixture.h"
#include "game/screens/LevelFailed.h"

namespace {

class LevelFailedTest : public FlowTest
{
protected:
    LevelFailed* addOverlay() { return beneath()->addChild(LevelFailed::create(), 100000, 555); }
};

TEST_F(LevelFailedTest, ShowsTheTwoPartMessage)
{
    LevelFailed* overlay = addOverlay();
    auto* message = findLabel(overlay, [](const engine::Label*) { return true; });
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getString(), "Level Failed \n\n Try Again");
    EXPECT_EQ(message->getPosition(), engine::Vec2(320, 568));
}

// "Level Failed" and "Try Again" stand centred on the screen, one above the other, whatever the
// blanks at their ends.
TEST_F(LevelFailedTest, BothLinesAreCentredOnTheScreen)
{
    addOverlay();
    const engine::Image shown = frame();
    const int middle = shown.height / 2;
    struct Span {
        int left = 1 << 20;
        int right = -1;
    } above, below;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            const engine::Color4B p = shown.pixel(x, y);
            if (p.r > 230 && p.g > 230 && p.b > 230) {
                Span& line = y < middle ? above : below;
                line.left = std::min(line.left, x);
                line.right = std::max(line.right, x);
            }
        }
    }
    ASSERT_GE(above.right, 0);
    ASSERT_GE(below.right, 0);
    const double centre = shown.width / 2.0;
    EXPECT_NEAR((above.left + above.right) / 2.0, centre, 3) << above.left << ".." << above.right;
    EXPECT_NEAR((below.left + below.right) / 2.0, centre, 3) << below.left << ".." << below.right;
}

TEST_F(LevelFailedTest, ReturnsAfterThreeSecondsWithoutAnyInput)
{
    addOverlay();
    EXPECT_EQ(framesUntilSceneChange(), framesOfDelay(3.0f));
    finishFade();
    EXPECT_EQ(screenType(), "LevelScreen");
}

TEST_F(LevelFailedTest, ReturnsOnTimeWhateverThePlayerDoesAndSavesNothing)
{
    auto before = storeSnapshot();
    addOverlay();
    game().advance(0.5f);
    pokeAround();
    EXPECT_EQ(beneathTouches(), 0);
    EXPECT_TRUE(game().logContains("Vec2(320,568)"));
    // The back key only switches the overlay's input off.
    game().key(engine::KeyCode::Back);
    EXPECT_EQ(framesUntilSceneChange() + 30, framesOfDelay(3.0f));
    finishFade();
    EXPECT_EQ(storeSnapshot(), before);
}

} // namespace
