// Buttons: the touch phases, the three pictures, and disabled buttons taking no touch.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/widgets/Button.h"
#include "support/EngineHarness.h"

namespace {

using engine::Button;
using Phase = engine::Button::TouchEventType;

// The fixture puts one button in a running scene and appends each touch phase its listener hears
// to a list. The tests drive a finger through the harness and compare that whole list, so an extra
// or missing phase fails as surely as a wrong one.
class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With the position below, this size makes the button cover x 270 to 370 and y 470 to 530.
        harness.stubGraphics().setPictureSize("Normal.png", {100, 60});
        auto scene = engine::Scene::create();
        button = scene->addChild(Button::create("Normal.png", "Pressed.png", "Disabled.png"));
        button->setPosition(320, 500);
        button->addTouchEventListener([this](engine::Object*, Phase phase) { phases.push_back(phase); });
        harness.runScene(scene);
    }

    test::EngineHarness harness;
    Button* button = nullptr;
    std::vector<Phase> phases;
};

TEST_F(ButtonTest, PressAndReleaseInsideEnds)
{
    harness.touchDown({320, 500});
    EXPECT_EQ(button->pictureName(), "Pressed.png");
    harness.touchMove({330, 505});
    harness.touchUp({330, 505});
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::Began, Phase::Moved, Phase::Ended}));
    EXPECT_EQ(button->pictureName(), "Normal.png");
}

TEST_F(ButtonTest, ReleaseOutsideCancels)
{
    harness.touchDown({320, 500});
    harness.touchMove({320, 700});
    harness.touchUp({320, 700});
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::Began, Phase::Moved, Phase::Canceled}));
}

TEST_F(ButtonTest, EdgesCountAndOutsideMisses)
{
    harness.tap({370, 530}); // top-right corner of the 100 x 60 picture
    // One unit past the right edge at 370, so the list holds the first tap's phases alone.
    harness.tap({371, 500});
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::Began, Phase::Ended}));
}

TEST_F(ButtonTest, DisabledShowsItsPictureAndTakesNoTouch)
{
    button->setEnabled(false);
    EXPECT_EQ(button->pictureName(), "Disabled.png");
    harness.tap({320, 500});
    EXPECT_TRUE(phases.empty());
}

TEST_F(ButtonTest, DisabledWhilePressedReportsNoEnd)
{
    harness.touchDown({320, 500});
    // The press has already reported Began; from here the same finger's move and release go
    // unheard, without even a Canceled.
    button->setEnabled(false);
    harness.touchMove({322, 502});
    harness.touchUp({322, 502});
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::Began}));
}

} // namespace
