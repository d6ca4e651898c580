// Tests of the challenge intro: the target rows by object count, the time allowed, and the start
// button and back key with their input locking.
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "support/NamedCase.h"
#include "game/app/GameState.h"
#include "game/play/LevelCatalogue.h"
#include "game/screens/LevelStart.h"

namespace {

using engine::Vec2;

// Checks the challenge intro by running it as a real screen and reading its node tree. open() puts
// the level into the global CurrentLevel before runScreen creates the screen, because no level is
// passed along, and keeps the result in screen_. The helpers and label searches read screen_, so a
// test has to call open() before them. The row tests take the expected objects from the level
// catalogue and hold only the positions themselves; the other tests send taps and keys, then step
// game time to see whether a scene change begins.
class LevelStartTest : public FlowTest
{
protected:
    LevelStart* open(int level)
    {
        CurrentLevel = level;
        return screen_ = runScreen<LevelStart>();
    }

    // The target pictures in the order they were added.
    std::vector<engine::Sprite*> targets() const
    {
        std::vector<engine::Sprite*> found;
        // Only direct children of the screen are visited, in child order, and the row tests rely
        // on that order when they pair pictures with positions.
        for (const auto& child : screen_->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            // The cast gives null for nodes that are not sprites, so it is tested first. rfind
            // with position 0 matches at the start only: "Animal_3.png" passes, "StartButton.png"
            // does not.
            if (sprite && sprite->pictureName().rfind("Animal_", 0) == 0) {
                found.push_back(sprite);
            }
        }
        return found;
    }

    void tapStart() { tapNode(findSprite(screen_, "StartButton.png")); }

    LevelStart* screen_ = nullptr;
};

struct RowCase
{
    std::string name;
    int level;
    // One position for each object of the level's stored target, in the same order; the test
    // asserts that the two counts agree.
    std::vector<Vec2> positions;
    // googletest finds this by argument lookup and prints the case name in its messages instead of
    // the raw bytes of the struct.
    friend void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }
};

class LevelStartRows : public LevelStartTest, public testing::WithParamInterface<RowCase>
{
};

TEST_P(LevelStartRows, PlacesTheTargetInStoredOrderOnTheRowOfItsSize)
{
    open(GetParam().level);
    std::vector<int> target = getLevel(GetParam().level);
    std::vector<engine::Sprite*> pictures = targets();
    // Both counts are asserted, not just expected, because the loop below indexes all three lists
    // with the same i and would run past the end of a shorter one.
    ASSERT_EQ(target.size(), GetParam().positions.size());
    ASSERT_EQ(pictures.size(), target.size());
    for (std::size_t i = 0; i < target.size(); ++i) {
        EXPECT_EQ(pictures[i]->pictureName(), "Animal_" + std::to_string(target[i]) + ".png");
        EXPECT_EQ(pictures[i]->getPosition(), GetParam().positions[i]);
        EXPECT_NEAR(pictures[i]->getBoundingBox().size.height, 150.0f, 0.01f);
    }
    std::string objective = "All you need to seek " + std::to_string(target.size()) + " objects.";
    EXPECT_NE(findLabel(screen_, [&](const engine::Label* l) { return l->getString() == objective; }), nullptr);
}

// One level for each target size from three to seven. If a catalogue entry used here changes its
// number of objects, the size assertion fails and the case needs another level.
INSTANTIATE_TEST_SUITE_P(
    Sizes, LevelStartRows,
    testing::Values(
        RowCase{"ThreeObjects", 7, {Vec2(320, 800), Vec2(125, 600), Vec2(515, 600)}},
        RowCase{"FourObjects", 4, {Vec2(320, 850), Vec2(125, 681), Vec2(515, 681), Vec2(320, 531)}},
        RowCase{"FiveObjects", 2, {Vec2(125, 781), Vec2(320, 781), Vec2(515, 781), Vec2(200, 531), Vec2(440, 531)}},
        RowCase{"SixObjects", 13,
                {Vec2(125, 781), Vec2(320, 781), Vec2(515, 781), Vec2(125, 530), Vec2(320, 530), Vec2(515, 530)}},
        RowCase{"SevenObjects", 8,
                {Vec2(125, 850), Vec2(320, 850), Vec2(515, 850), Vec2(220, 670), Vec2(420, 670), Vec2(125, 500),
                 Vec2(515, 500)}}),
    NamedCase());

TEST_F(LevelStartTest, NamesTheChallengeAndResetsTheCountdown)
{
    // Zero differs from the expected 120, so the check passes only if opening the screen sets the
    // countdown; 120 seconds are the "02:00" of the label.
    TotalSeconds = 0;
    open(12);
    EXPECT_EQ(TotalSeconds, 120);
    EXPECT_NE(findLabel(screen_, [](const engine::Label* l) { return l->getString() == "02:00"; }), nullptr);
    EXPECT_NE(findLabel(screen_, [](const engine::Label* l) { return l->getString() == "Challange 12"; }), nullptr);
}

// The caption on the start button keeps its whole look: light text, bold, a dark outline of 4
// and a hard black shadow below right.
TEST_F(LevelStartTest, TheStartCaptionIsBoldOutlinedAndShadowed)
{
    open(1);
    engine::Sprite* button = findSprite(screen_, "StartButton.png");
    ASSERT_NE(button, nullptr);
    const engine::Label* caption = findLabel(button, [](const engine::Label* l) { return l->getString() == "Start"; });
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getPosition(), Vec2(187, 68));
    const engine::TextStyle& style = caption->getStyle();
    EXPECT_EQ(style.fontFile, "Font.otf");
    EXPECT_EQ(style.fontSize, 90);
    EXPECT_EQ(style.textColor, (engine::Color4B{156, 255, 217, 255}));
    EXPECT_TRUE(style.bold);
    EXPECT_EQ(style.outlineColor, (engine::Color4B{53, 94, 74, 255}));
    EXPECT_EQ(style.outlineWidth, 4);
    EXPECT_TRUE(style.shadow);
    EXPECT_EQ(style.shadowColor, (engine::Color4B{0, 0, 0, 255}));
    EXPECT_EQ(style.shadowOffset, Vec2(2, -2));
    EXPECT_EQ(style.shadowBlur, 0);
}

TEST_F(LevelStartTest, TapsElsewhereOnlyLog)
{
    open(1);
    game().tap(Vec2(600, 40));
    // 1.5 s is longer than the one-second start delay, so a start wrongly set off by this tap
    // would have shown itself by now.
    game().advance(1.5f);
    EXPECT_FALSE(game().director().isInTransition());
    EXPECT_EQ(tapSounds(), 0);
    EXPECT_TRUE(game().logContains("Vec2(600,40)"));
}

TEST_F(LevelStartTest, StartOpensThePlayScreenAfterOneSecond)
{
    open(3);
    tapStart();
    // Comparing frame counts catches a change that comes a frame too early or too late, which a
    // plain wait would hide.
    EXPECT_EQ(framesUntilSceneChange(), framesOfDelay(1.0f));
    finishFade();
    EXPECT_EQ(screenType(), "Playarea");
}

// Once started, neither a second tap nor the back key can start another change: the start wins.
TEST_F(LevelStartTest, SecondTapAndBackKeyDuringTheStartDelayAreIgnored)
{
    open(3);
    tapStart();
    // 0.3 s lies inside the one-second start delay, so the second tap and the key arrive while the
    // change is still pending.
    game().advance(0.3f);
    tapStart();
    game().key(engine::KeyCode::Back);
    EXPECT_FALSE(game().director().isInTransition());
    EXPECT_EQ(tapSounds(), 1);
    finishFade();
    // Leaves time for a change begun by the ignored tap or key to appear and replace the play
    // screen.
    game().advance(1.5f);
    EXPECT_EQ(screenType(), "Playarea");
}

TEST_F(LevelStartTest, BackKeyReturnsToLevelSelectSilently)
{
    open(3);
    // Press and release are sent apart, with a frame after each, to show that the release triggers
    // the return and holding the key does not.
    game().keyDown(engine::KeyCode::Back);
    game().step();
    EXPECT_FALSE(game().director().isInTransition());
    game().keyUp(engine::KeyCode::Back);
    game().step();
    EXPECT_TRUE(game().director().isInTransition());
    finishFade();
    EXPECT_EQ(screenType(), "LevelScreen");
    EXPECT_TRUE(audio().effectsPlayed().empty());
}

} // namespace
