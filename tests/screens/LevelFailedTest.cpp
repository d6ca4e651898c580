// Tests of the level failed overlay: the message, the return after 3.0 s whatever the player
// does, the touches it keeps from the play screen, and that it saves nothing.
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
