// Tests of the level select screen: locks, grey numbers and stars from the saved progress, the
// first-visit sweep, the remembered scroll position, and how thumbs answer taps and drags.
#include <array>
#include <cmath>
#include <string>

#include "FlowFixture.h"
#include "support/NamedCase.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "game/app/GameState.h"
#include "game/app/Progress.h"
#include "game/screens/LevelScreen.h"

namespace {

using engine::Vec2;

// The inner container's height is 3256 in a list 906 high: y 0 shows the bottom, -2350 the top.
constexpr float topY = 906.0f - 3256.0f;

// Opens level select on prepared progress and then taps, drags, scrolls or presses the back key,
// reading the outcome from the list's position, the chosen level and the scene that follows.
// Progress has to be stored before open(), since the thumbs are checked as they were built. On a
// visit without a remembered position the list first sweeps down and up and refuses touches for a
// while, so most input tests wait for it to end. Leaving by a tap has a delay of 0.3 s, and
// several tests send a second input inside it. The remembered position and the chosen level are
// globals.
class LevelScreenTest : public FlowTest
{
protected:
    // Each call builds a new screen and points screen_ at it, so a second call in a test acts as
    // the next visit. Pointers taken from the earlier screen must not be used afterwards.
    LevelScreen* open() { return screen_ = runScreen<LevelScreen>(); }

    engine::ScrollView* list() const
    {
        return findNode<engine::ScrollView>(screen_, [](const engine::ScrollView*) { return true; });
    }
    // Finds the thumb by its tag, which is the level number; a level without a thumb, such as 49,
    // gives null.
    engine::Button* thumb(int level) const
    {
        return dynamic_cast<engine::Button*>(list()->getInnerContainer()->getChildByTag(level));
    }
    engine::Label* number(int level) const
    {
        return findLabel(thumb(level), [](const engine::Label*) { return true; });
    }
    // The scales of a thumb's three gold stars (0 hidden, 1 shown).
    std::array<float, 3> starScales(int level) const
    {
        std::array<float, 3> scales{};
        int slot = 0;
        for (engine::Node* star : findAllSprites(thumb(level), "Level_Star.png")) {
            // at() throws if a thumb ever has more than three gold stars, instead of writing past
            // the array.
            scales.at(slot++) = star->getScale();
        }
        return scales;
    }
    // Opens the list and lets the first-visit sweep end at the top.
    void openAfterTheSweep()
    {
        open();
        // The sweep is back at the top about 3.25 s after opening, so 3.5 s leaves a margin.
        game().advance(3.5f);
    }

    LevelScreen* screen_ = nullptr;
};

TEST_F(LevelScreenTest, FreshStoreOffersOnlyTheFirstLevel)
{
    openAfterTheSweep();
    EXPECT_TRUE(thumb(1)->isEnabled());
    EXPECT_EQ(number(1)->getColor(), engine::Color3B::white());
    EXPECT_EQ(starScales(1), (std::array<float, 3>{0, 0, 0}));
    for (int level = 2; level <= 48; ++level) {
        EXPECT_FALSE(thumb(level)->isEnabled()) << level;
        EXPECT_EQ(thumb(level)->pictureName(), "Thumb_Deselect.png");
        EXPECT_EQ(number(level)->getColor(), engine::Color3B::gray()) << level;
        EXPECT_EQ(starScales(level), (std::array<float, 3>{0, 0, 0})) << level;
    }
    EXPECT_EQ(thumb(49), nullptr);
}

TEST_F(LevelScreenTest, ThumbsFillAGridOfThreeColumnsFromTheTopLeft)
{
    open();
    // Columns are 197 apart and rows 191. Level 48 is the third in the sixteenth row: 3056 - 15 x
    // 191 = 191.
    EXPECT_EQ(thumb(1)->getPosition(), Vec2(123, 3056));
    EXPECT_EQ(thumb(2)->getPosition(), Vec2(320, 3056));
    EXPECT_EQ(thumb(3)->getPosition(), Vec2(517, 3056));
    EXPECT_EQ(thumb(4)->getPosition(), Vec2(123, 2865));
    EXPECT_EQ(thumb(48)->getPosition(), Vec2(517, 191));
    EXPECT_EQ(number(17)->getString(), "17");
}

struct StarCase
{
    std::string name;
    int stars;
    // Left to right, 1 for a star that shows and 0 for one that does not; two saved stars give 1,
    // 1, 0.
    std::array<float, 3> scales;
    friend void PrintTo(const StarCase& c, std::ostream* os) { *os << c.name; }
};

class LevelScreenStars : public LevelScreenTest, public testing::WithParamInterface<StarCase>
{
};

TEST_P(LevelScreenStars, ShowsTheSavedStarsFromTheLeft)
{
    // Reaching level 6 unlocks thumb 5. Both values are stored before the screen is built.
    setReachLevel(6);
    setNumberOfStar(5, GetParam().stars);
    open();
    EXPECT_TRUE(thumb(5)->isEnabled());
    EXPECT_EQ(starScales(5), GetParam().scales);
}

INSTANTIATE_TEST_SUITE_P(Saved, LevelScreenStars,
                         testing::Values(StarCase{"None", 0, {0, 0, 0}}, StarCase{"One", 1, {1, 0, 0}},
                                         StarCase{"Two", 2, {1, 1, 0}}, StarCase{"Three", 3, {1, 1, 1}}),
                         NamedCase());

TEST_F(LevelScreenTest, AfterTheLastLevelEveryThumbIsPlayable)
{
    // One past the last level, the value that stands for having finished level 48.
    setReachLevel(49);
    open();
    for (int level = 1; level <= 48; ++level) {
        EXPECT_TRUE(thumb(level)->isEnabled()) << level;
        EXPECT_EQ(number(level)->getColor(), engine::Color3B::white()) << level;
    }
}

TEST_F(LevelScreenTest, FirstVisitSweepsDownAndBackUp)
{
    open();
    engine::ScrollView* levels = list();
    EXPECT_FALSE(levels->isTouchEnabled());
    // It jumps to the top, then runs down at an even pace.
    EXPECT_NEAR(levels->getInnerContainerPosition().y, topY * (1.0f - 1.0f / 60), 1.0f);
    // One frame had already run when the screen opened, so 30 more make 31 of the 60 frames down:
    // y is then about -1136.
    game().advance(0.5f);
    EXPECT_NEAR(levels->getInnerContainerPosition().y, topY * (1.0f - 31.0f / 60), 1.0f);
    game().advance(0.5f);
    EXPECT_EQ(levels->getInnerContainerPosition().y, 0.0f);
    // At 1.15 s the list rests at the bottom and is still closed to touches.
    game().advance(0.15f);
    EXPECT_EQ(levels->getInnerContainerPosition().y, 0.0f);
    EXPECT_FALSE(levels->isTouchEnabled());
    // At 1.25 s the way back up has begun, and touches are accepted from then on, before the list
    // reaches the top.
    game().advance(0.1f);
    EXPECT_TRUE(levels->isTouchEnabled());
    EXPECT_LT(levels->getInnerContainerPosition().y, 0.0f);
    game().advance(2.0f);
    EXPECT_EQ(levels->getInnerContainerPosition().y, topY);
}

TEST_F(LevelScreenTest, ListCannotBeDraggedUntilTheSweepTurns)
{
    open();
    // The list has reached the bottom by now but has not turned, so the drag must leave y at 0.
    game().advance(1.05f);
    drag(Vec2(320, 300), Vec2(320, 700));
    EXPECT_EQ(list()->getInnerContainerPosition().y, 0.0f);
    game().advance(3.0f);
    // Design coordinates count upwards, so this drag raises the container from -2350 and brings
    // lower rows into view.
    drag(Vec2(320, 400), Vec2(320, 700));
    EXPECT_GT(list()->getInnerContainerPosition().y, topY);
}

// On the desktop the mouse wheel moves the list once the sweep is over, and a thumb tapped then
// remembers the place the wheel left it at.
TEST_F(LevelScreenTest, TheMouseWheelScrollsTheListAndTheTapRemembersWhere)
{
    openAfterTheSweep();
    // The pointer has to be over the list for the wheel to reach it; y is given from the bottom,
    // so this is 500 below the top edge.
    auto wheel = [this](float notches) { game().director().mouseScroll(Vec2(320, 1136 - 500), notches); };
    wheel(-2);
    game().advance(0.5f);
    EXPECT_EQ(list()->getInnerContainerPosition().y, topY + 2 * engine::ScrollView::WheelStep);
    // Five notches back are more than the two scrolled away, so the list must stop at its upper
    // limit.
    wheel(5);
    EXPECT_EQ(list()->getInnerContainerPosition().y, topY) << "the top holds";
    wheel(-1);
    // Read before the tap, as the place that the tap has to store.
    Vec2 left = list()->getInnerContainerPosition();
    tapNode(thumb(1));
    EXPECT_EQ(LevelPosition, left);
}

TEST_F(LevelScreenTest, ThumbTapRemembersThePositionAndTheNextVisitRestoresIt)
{
    // Makes thumb 2 playable; on a fresh store its tap would be ignored.
    setReachLevel(3);
    openAfterTheSweep();
    drag(Vec2(320, 900), Vec2(320, 860));
    // Gives the list time to come to rest, so the position noted next is not a passing one.
    game().advance(2.0f);
    Vec2 left = list()->getInnerContainerPosition();
    tapNode(thumb(2));
    // Already stored at the tap, before the delay and the scene change.
    EXPECT_EQ(LevelPosition, left);
    EXPECT_EQ(CurrentLevel, 2);
    EXPECT_EQ(framesUntilSceneChange(), framesOfDelay(0.3f));
    finishFade();
    EXPECT_EQ(screenType(), "LevelStart");

    open();
    // With a remembered position the sweep is left out, so the list stands there and takes touches
    // at once.
    EXPECT_EQ(list()->getInnerContainerPosition(), left);
    EXPECT_TRUE(list()->isTouchEnabled());
    // A sweep that started late would have moved the list by then.
    game().advance(2.0f);
    EXPECT_EQ(list()->getInnerContainerPosition(), left);
}

TEST_F(LevelScreenTest, BackButtonRemembersThePositionAndLeavesForTheMainScreen)
{
    openAfterTheSweep();
    tapNode(findSprite(screen_, "Back.png"));
    EXPECT_EQ(LevelPosition, Vec2(0, topY));
    EXPECT_EQ(tapSounds(), 1);
    EXPECT_EQ(framesUntilSceneChange(), framesOfDelay(0.3f));
    finishFade();
    EXPECT_EQ(screenType(), "MainScreen");
}

TEST_F(LevelScreenTest, BackKeyLeavesAtOnceAndRemembersNothing)
{
    openAfterTheSweep();
    game().key(engine::KeyCode::Back);
    // A single frame is enough here, because the back key has no 0.3 s delay.
    game().step();
    EXPECT_TRUE(game().director().isInTransition());
    // (-1, -1) means that no position is remembered, which is why the visit at the end of this
    // test sweeps again.
    EXPECT_EQ(LevelPosition, Vec2(-1, -1));
    EXPECT_EQ(tapSounds(), 0);
    finishFade();
    EXPECT_EQ(screenType(), "MainScreen");
    open();
    EXPECT_FALSE(list()->isTouchEnabled());
}

// During the back button's 0.3 s delay a thumb tap must not start a second change (to the intro,
// over the main screen just built).
TEST_F(LevelScreenTest, BackButtonThenAThumbTapChangeScreenOnce)
{
    // A level other than the one tapped below, so a change made by that tap can be told apart.
    CurrentLevel = 7;
    openAfterTheSweep();
    tapNode(findSprite(screen_, "Back.png"));
    // Five frames are well inside the 18 frames of the 0.3 s delay.
    game().step(5);
    tapNode(thumb(1));
    // The back button has switched the list off, which keeps the thumb from reacting.
    EXPECT_FALSE(list()->isEnabled());
    finishFade();
    EXPECT_EQ(screenType(), "MainScreen");
    // The scene is compared by address: a second main screen would have the same type name but be
    // another object.
    engine::Scene* main = game().director().getRunningScene();
    game().advance(2.0f);
    EXPECT_EQ(game().director().getRunningScene(), main);
    EXPECT_EQ(CurrentLevel, 7);
    EXPECT_EQ(tapSounds(), 1);
}

TEST_F(LevelScreenTest, BackKeyDisablesTheListAndItsThumbs)
{
    openAfterTheSweep();
    game().key(engine::KeyCode::Back);
    EXPECT_FALSE(list()->isEnabled());
}

TEST_F(LevelScreenTest, StarSlotsSitFiftyApartOnTheThumbsFoot)
{
    open();
    std::vector<engine::Sprite*> slots = findAllSprites(thumb(1), "LevelStar_Back.png");
    ASSERT_EQ(slots.size(), 3u);
    // The middle slot is on the thumb's centre line, with the others 50 to its left and right.
    float middle = thumb(1)->getContentSize().width / 2;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i]->getPosition(), Vec2(middle - 50 + 50 * static_cast<float>(i), 38)) << "slot " << i;
    }
}

// Without the touch switched off, a second tap on the back button during its delay would build
// the main screen a second time.
TEST_F(LevelScreenTest, BackButtonTappedTwiceLeavesOnce)
{
    openAfterTheSweep();
    tapNode(findSprite(screen_, "Back.png"));
    // Puts the second tap inside the first one's 0.3 s delay.
    game().step(3);
    tapNode(findSprite(screen_, "Back.png"));
    finishFade();
    engine::Scene* main = game().director().getRunningScene();
    game().advance(2.0f);
    EXPECT_EQ(game().director().getRunningScene(), main);
    EXPECT_EQ(tapSounds(), 1);
}

TEST_F(LevelScreenTest, ThumbTapSwitchesTheBackKeyOff)
{
    openAfterTheSweep();
    tapNode(thumb(1));
    // Pressed during the thumb's delay; if it still worked, the main screen would come up instead
    // of the intro.
    game().key(engine::KeyCode::Back);
    finishFade();
    EXPECT_EQ(screenType(), "LevelStart");
}

struct LeaveCase {
    std::string name;
    // A plain function pointer is enough because the lambdas capture nothing. It takes the base
    // fixture, since the derived one is declared after this type.
    void (*leave)(LevelScreenTest& test);
    float fadeSeconds;
};

class LevelScreenFades : public LevelScreenTest, public testing::WithParamInterface<LeaveCase> {
public:
    // These wrappers are public because the lambdas in the case table stand outside the class and
    // cannot reach the protected helpers. Their downcast holds as the tests that run them are
    // built on this fixture.
    void tapThumb() { tapNode(thumb(1)); }
    void tapBack() { tapNode(findSprite(screen_, "Back.png")); }
    void pressBack() { game().key(engine::KeyCode::Back); }
};

TEST_P(LevelScreenFades, FadeLastsItsTime)
{
    openAfterTheSweep();
    GetParam().leave(*this);
    // Also rules out -1, the result when no scene change comes within the frame limit.
    ASSERT_GT(framesUntilSceneChange(), 0);
    int fading = 0;
    // The bound of 300 frames, 5 s, keeps a fade that never ends from hanging the test.
    while (game().director().isInTransition() && fading < 300) {
        game().step();
        ++fading;
    }
    // 0.5 s gives 30 frames and 1.0 s gives 60; up to two more are accepted for the start and end
    // of the fade.
    int expected = static_cast<int>(std::lround(GetParam().fadeSeconds * 60));
    EXPECT_GE(fading, expected);
    EXPECT_LE(fading, expected + 2);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LevelScreenFades,
    testing::Values(LeaveCase{"ThumbToTheIntro", [](LevelScreenTest& t) { static_cast<LevelScreenFades&>(t).tapThumb(); }, 0.5f},
                    LeaveCase{"BackButtonToTheMainScreen",
                              [](LevelScreenTest& t) { static_cast<LevelScreenFades&>(t).tapBack(); }, 1.0f},
                    LeaveCase{"BackKeyToTheMainScreen",
                              [](LevelScreenTest& t) { static_cast<LevelScreenFades&>(t).pressBack(); }, 1.0f}),
    NamedCase());

TEST_F(LevelScreenTest, DragThatStartsOnAThumbScrollsAndDoesNotChoose)
{
    CurrentLevel = 7;
    openAfterTheSweep();
    Vec2 start = centreOf(thumb(1));
    // Starts on the thumb but travels 150 units, so the list has to take the touch over and the
    // release must not count as a tap.
    drag(start, start + Vec2(0, 150));
    game().advance(1.0f);
    EXPECT_GT(list()->getInnerContainerPosition().y, topY);
    EXPECT_EQ(CurrentLevel, 7);
    EXPECT_FALSE(game().director().isInTransition());
    EXPECT_EQ(tapSounds(), 0);
}

TEST_F(LevelScreenTest, TwoQuickTapsOnDifferentThumbsChooseOnlyTheFirst)
{
    // Unlocks both thumbs, so the second tap can only be refused because of the first.
    setReachLevel(10);
    openAfterTheSweep();
    tapNode(thumb(4));
    tapNode(thumb(5));
    EXPECT_EQ(CurrentLevel, 4);
    EXPECT_EQ(tapSounds(), 1);
    finishFade();
    EXPECT_EQ(screenType(), "LevelStart");
    // Checked again after the fade, in case the second choice took effect late.
    EXPECT_EQ(CurrentLevel, 4);
}

TEST_F(LevelScreenTest, LockedThumbIgnoresTaps)
{
    CurrentLevel = 7;
    openAfterTheSweep();
    // A fresh store has only level 1 open, so this thumb is locked.
    tapNode(thumb(2));
    // Longer than the 0.3 s that an accepted tap waits before it changes the scene.
    game().advance(1.0f);
    EXPECT_EQ(CurrentLevel, 7);
    EXPECT_EQ(tapSounds(), 0);
    EXPECT_FALSE(game().director().isInTransition());
}

} // namespace
