// Scroll views: drag against tap on a button inside, timed scrolling, the touch and enabled
// switches, clipping of touches, inertia and bounce.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "support/EngineHarness.h"
#include "support/NamedCase.h"

namespace {

using engine::Button;
using engine::ScrollView;
using engine::Vec2;
using Phase = engine::Button::TouchEventType;

// A 640 x 906 list at (0, 100) over 3256 units of content, as the level list has it.
class ScrollViewTest : public ::testing::Test {
public:
    // The container's place when the top of the list shows.
    static constexpr float Top = 906.0f - 3256.0f;

protected:
    void SetUp() override
    {
        auto scene = engine::Scene::create();
        list = scene->addChild(ScrollView::create());
        list->setPosition(0, 100);
        list->setContentSize({640, 906});
        list->setInnerContainerSize({640, 3256});
        list->setBounceEnabled(true);
        list->jumpToTop();
        // In the container: y = 3056 is near the top; on screen at 3056 + Top + 100 = 806.
        button = list->addChild(Button::create("Thumb.png"));
        button->setPosition(123, 3056);
        button->setSwallowTouches(false);
        button->addTouchEventListener([this](engine::Object*, Phase phase) { phases.push_back(phase); });
        harness.runScene(scene);
    }

    float containerY() const { return list->getInnerContainerPosition().y; }

    test::EngineHarness harness;
    ScrollView* list = nullptr;
    Button* button = nullptr;
    std::vector<Phase> phases;
};

struct SmallMoveCase {
    std::string name;
    float rise;     // how far the finger moves up before it is lifted
    Phase last;     // what the button hears last
    float scrolled; // how far the list moves with it
};

class SmallMoveTest : public ScrollViewTest, public ::testing::WithParamInterface<SmallMoveCase> {};

// The drag threshold is small: a finger that wobbles within it taps; one that moves a little past
// it drags the list by the whole move and cancels the button.
TEST_P(SmallMoveTest, TapsWithinTheThresholdAndDragsPastIt)
{
    const SmallMoveCase& c = GetParam();
    harness.touchDown({123, 806});
    harness.touchMove({123, 806 + c.rise});
    harness.touchUp({123, 806 + c.rise});
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(phases.front(), Phase::Began);
    EXPECT_EQ(phases.back(), c.last);
    EXPECT_FLOAT_EQ(containerY(), Top + c.scrolled);
}

INSTANTIATE_TEST_SUITE_P(Moves, SmallMoveTest, ::testing::Values(
    SmallMoveCase{"WithinTheThreshold", 8, Phase::Ended, 0},
    SmallMoveCase{"ExactlyTheThreshold", ScrollView::DragThreshold, Phase::Ended, 0},
    SmallMoveCase{"JustPastTheThreshold", 14, Phase::Canceled, 14}),
    NamedCase());

TEST_F(ScrollViewTest, DragFromAButtonScrollsAndCancelsIt)
{
    harness.touchDown({123, 806});
    for (int i = 1; i <= 10; ++i) {
        harness.touchMove({123, 806.0f + 20.0f * i});
        harness.step();
    }
    harness.touchUp({123, 1006});
    EXPECT_EQ(phases.back(), Phase::Canceled);
    EXPECT_GT(containerY(), Top + 150.0f);
}

struct TimedScrollCase {
    std::string name;
    bool attenuated;
    float shareAtQuarter; // of the way covered after a quarter and half of the time
    float shareAtHalf;
};

class TimedScrollTest : public ScrollViewTest, public ::testing::WithParamInterface<TimedScrollCase> {};

// Over one second from the top to the bottom: the eased scroll runs ahead of the even one and
// slows down; both arrive on the 60th frame exactly, not before.
TEST_P(TimedScrollTest, FollowsItsCurveAndArrivesOnTime)
{
    const TimedScrollCase& c = GetParam();
    list->scrollToBottom(1.0f, c.attenuated);
    harness.advance(0.25f);
    EXPECT_NEAR(containerY(), Top * (1.0f - c.shareAtQuarter), 2.0f);
    harness.advance(0.25f);
    EXPECT_NEAR(containerY(), Top * (1.0f - c.shareAtHalf), 2.0f);
    harness.step(29);
    EXPECT_LT(containerY(), 0.0f);
    EXPECT_TRUE(list->isScrolling());
    harness.step();
    EXPECT_FLOAT_EQ(containerY(), 0.0f);
    EXPECT_FALSE(list->isScrolling());
    harness.step(10);
    EXPECT_FLOAT_EQ(containerY(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Curves, TimedScrollTest, ::testing::Values(
    TimedScrollCase{"EvenSpeed", false, 0.25f, 0.5f},
    TimedScrollCase{"EasedOut", true, 1.0f - 0.75f * 0.75f * 0.75f, 1.0f - 0.5f * 0.5f * 0.5f}),
    NamedCase());

TEST_F(ScrollViewTest, JumpsAndZeroTimeScrollsMoveAtOnceAndStopATimedOne)
{
    list->scrollToBottom(1.0f, true);
    harness.step(10);
    list->jumpToTop();
    EXPECT_FLOAT_EQ(containerY(), Top);
    harness.step(60);
    EXPECT_FLOAT_EQ(containerY(), Top);
    list->scrollToBottom(0.0f, true);
    EXPECT_FLOAT_EQ(containerY(), 0.0f);
    list->setInnerContainerPosition({0, -500});
    harness.step(5);
    EXPECT_FLOAT_EQ(containerY(), -500.0f);
}

TEST_F(ScrollViewTest, TouchOffStopsDraggingButNotButtons)
{
    list->setTouchEnabled(false);
    harness.touchDown({400, 500});
    harness.touchMove({400, 700});
    harness.touchUp({400, 700});
    EXPECT_FLOAT_EQ(containerY(), Top);
    harness.tap({123, 806});
    EXPECT_EQ(phases.back(), Phase::Ended);
}

// Touch switched off while the list is pulled past its top: it lets go and settles back, and the
// rest of that finger's moves do nothing.
TEST_F(ScrollViewTest, TouchOffMidDragLetsGoAndSettles)
{
    harness.touchDown({400, 500});
    for (int i = 1; i <= 5; ++i) {
        harness.touchMove({400, 500.0f - 40.0f * i});
        harness.step();
    }
    ASSERT_LT(containerY(), Top);
    list->setTouchEnabled(false);
    float pulled = containerY();
    harness.touchMove({400, 100});
    EXPECT_FLOAT_EQ(containerY(), pulled);
    harness.advance(2.0f);
    harness.touchUp({400, 100});
    EXPECT_FLOAT_EQ(containerY(), Top);
}

TEST_F(ScrollViewTest, DragStartingOutsideTheListDoesNotScrollIt)
{
    harness.touchDown({400, 60}); // below the list's window, which starts at y = 100
    for (int i = 1; i <= 5; ++i) {
        harness.touchMove({400, 60.0f + 60.0f * i});
        harness.step();
    }
    harness.touchUp({400, 360});
    harness.advance(1.0f);
    EXPECT_FLOAT_EQ(containerY(), Top);
}

TEST_F(ScrollViewTest, DisabledListsButtonsTakeNoTouch)
{
    list->setEnabled(false);
    harness.tap({123, 806});
    EXPECT_TRUE(phases.empty());
}

TEST_F(ScrollViewTest, ButtonsOutsideTheVisibleRectangleCannotBeTouched)
{
    button->setPosition(123, 3256 + 60); // above the content's top, so above the list's window
    harness.tap({123, 806 + 260});
    EXPECT_TRUE(phases.empty());
}

TEST_F(ScrollViewTest, ReleasedDragGlidesOnAndOverscrollBouncesBack)
{
    harness.touchDown({400, 500});
    for (int i = 1; i <= 6; ++i) {
        harness.touchMove({400, 500.0f + 30.0f * i});
        harness.step();
    }
    harness.touchUp({400, 680});
    float released = containerY();
    harness.advance(0.5f);
    EXPECT_GT(containerY(), released);

    list->jumpToTop();
    harness.touchDown({400, 700});
    for (int i = 1; i <= 6; ++i) {
        harness.touchMove({400, 700.0f - 30.0f * i});
        harness.step();
    }
    EXPECT_LT(containerY(), Top); // dragged past the top
    harness.touchUp({400, 520});
    harness.advance(2.0f);
    EXPECT_FLOAT_EQ(containerY(), Top);
}

} // namespace

namespace {

struct WheelCase {
    std::string name;
    std::vector<float> notches; // turns of the wheel over the list, one a frame
    float from;                 // the container's place before them, Top or a number
    float to;
};

class WheelTest : public ScrollViewTest, public ::testing::WithParamInterface<WheelCase> {
protected:
    // A turn with the pointer at a design point (the harness's view is the design size).
    void wheel(Vec2 design, float notches) { harness.director().mouseScroll(Vec2(design.x, 1136 - design.y), notches); }
};

// Towards the player (negative) the list moves on to what is below, away back up; a notch is
// WheelStep, fractions scale it, and the ends hold without bouncing.
TEST_P(WheelTest, TheWheelOverTheListMovesItAndStopsAtItsEnds)
{
    const WheelCase& c = GetParam();
    list->setInnerContainerPosition({0, c.from});
    for (float notches : c.notches) {
        wheel({400, 500}, notches);
        harness.step();
    }
    EXPECT_FLOAT_EQ(containerY(), c.to);
    harness.advance(1.0f);
    EXPECT_FLOAT_EQ(containerY(), c.to) << "no glide or bounce after a turn";
}

INSTANTIATE_TEST_SUITE_P(Turns, WheelTest, ::testing::Values(
    WheelCase{"DownOneNotch", {-1}, ScrollViewTest::Top, ScrollViewTest::Top + ScrollView::WheelStep},
    WheelCase{"DownThreeInABurst", {-1, -1, -1}, ScrollViewTest::Top, ScrollViewTest::Top + 3 * ScrollView::WheelStep},
    WheelCase{"FineTouchpadTurn", {-0.25f}, ScrollViewTest::Top, ScrollViewTest::Top + 0.25f * ScrollView::WheelStep},
    WheelCase{"UpAtTheTopStays", {1}, ScrollViewTest::Top, ScrollViewTest::Top},
    WheelCase{"DownPastTheBottomStopsThere", {-5}, -300, 0},
    WheelCase{"UpFromTheBottom", {2}, 0, -2 * ScrollView::WheelStep}),
    NamedCase());

TEST_F(WheelTest, TheWheelElsewhereOrOnALockedListDoesNothing)
{
    wheel({400, 60}, -1); // below the list's window
    EXPECT_FLOAT_EQ(containerY(), Top);
    list->setTouchEnabled(false);
    wheel({400, 500}, -1);
    EXPECT_FLOAT_EQ(containerY(), Top);
    list->setTouchEnabled(true);
    list->scrollToBottom(1.0f, true);
    harness.step(10);
    float sweeping = containerY();
    wheel({400, 500}, 1);
    EXPECT_FLOAT_EQ(containerY(), sweeping) << "a scroll of its own goes first";
    harness.advance(1.0f);
    harness.touchDown({400, 500});
    wheel({400, 500}, 1);
    EXPECT_FLOAT_EQ(containerY(), 0.0f) << "a finger on the list goes first";
    harness.touchUp({400, 500});
}

} // namespace
