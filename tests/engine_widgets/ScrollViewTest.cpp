// Scroll views: drag against tap on a button inside, timed scrolling, the touch and enabled
// switches, clipping of touches, inertia and bounce.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "support/EngineHarness.h"

namespace {

using engine::Button;
using engine::ScrollView;
using engine::Vec2;
using Phase = engine::Button::TouchEventType;

// A 640 x 906 list at (0, 100) over 3256 units of content, as the level list has it.
class ScrollViewTest : public ::testing::Test {
protected:
    static constexpr float Top = 906.0f - 3256.0f;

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

TEST_F(ScrollViewTest, TapOnAButtonChoosesIt)
{
    harness.touchDown({123, 806});
    harness.touchMove({126, 809}); // inside the drag threshold
    harness.touchUp({126, 809});
    EXPECT_EQ(phases.back(), Phase::Ended);
    EXPECT_FLOAT_EQ(containerY(), Top);
}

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

TEST_F(ScrollViewTest, TimedScrollToBottomIsLinearAndExact)
{
    list->scrollToBottom(1.0f, false);
    harness.advance(0.5f);
    EXPECT_NEAR(containerY(), Top / 2, 30.0f);
    harness.advance(0.5f);
    EXPECT_FLOAT_EQ(containerY(), 0.0f);
    list->scrollToTop(0.0f, true);
    EXPECT_FLOAT_EQ(containerY(), Top);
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
