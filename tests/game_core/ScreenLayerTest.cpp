// The screen base: creation, the touch point, the touch-up log line, the back key at release,
// the input switches, swallowing and the event delivery switch.
#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "NamedCase.h"
#include "engine/core/Director.h"
#include "game/toolkit/ScreenLayer.h"

namespace {

// A screen that counts what reaches it.
class ProbeScreen : public ScreenLayer {
public:
    // Static, because the creation functions take no arguments and init() runs inside them; this
    // is how a test hands its options over beforehand.
    static InputOptions nextOptions;
    static bool failInit;

    static engine::Ptr<engine::Scene> createScene() { return createScreenScene<ProbeScreen>(); }
    static engine::Ptr<ProbeScreen> create() { return createScreen<ProbeScreen>(); }

    bool init() override
    {
        // Fails before startInput(), so a screen that is given up has not asked for any input.
        if (failInit) {
            return false;
        }
        startInput(nextOptions);
        return true;
    }
    // The harness finds the screen by this text, so it must match the name used in runProbe().
    const char* typeName() const override { return "ProbeScreen"; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override
    {
        ++downs;
        // Forwards to the base after counting, so the touch point is still recorded and the base
        // decides whether the touch is taken.
        return ScreenLayer::onTouchBegan(touch, event);
    }
    // Does not forward, so a back key is only counted.
    void onBackKey() override { ++backs; }

    int downs = 0;
    int backs = 0;
};

ScreenLayer::InputOptions ProbeScreen::nextOptions;
bool ProbeScreen::failInit = false;

class ScreenLayerTest : public testing::Test {
protected:
    // Statics outlive a test; without the reset, one test's options or forced failure would carry
    // over to the next.
    ~ScreenLayerTest() override
    {
        ProbeScreen::nextOptions = {};
        ProbeScreen::failInit = false;
    }

    // Runs a scene holding one probe screen made with the given options.
    ProbeScreen* runProbe(ScreenLayer::InputOptions options = {})
    {
        // Must be set before the scene is created, because init() reads the options during
        // creation.
        ProbeScreen::nextOptions = options;
        harness_.runScene(ProbeScreen::createScene());
        // The running scene owns the screen, so the pointer holds only until another scene takes
        // over, unless the test keeps a Ptr of its own.
        return static_cast<ProbeScreen*>(harness_.findByType("ProbeScreen"));
    }

    test::EngineHarness harness_;
};

TEST_F(ScreenLayerTest, CreateBuildsOrGivesNull)
{
    engine::Ptr<ProbeScreen> screen = ProbeScreen::create();
    ASSERT_TRUE(screen);
    // Before any touch the point is the origin.
    EXPECT_EQ(screen->getTouchPoint(), engine::Vec2(0, 0));

    ProbeScreen::failInit = true;
    EXPECT_FALSE(ProbeScreen::create());
    engine::Ptr<engine::Scene> scene = ProbeScreen::createScene();
    ASSERT_TRUE(scene) << "a failed screen still gives a scene to run";
    // The scene comes back empty, so a caller of createScene() sees no null and has to look at the
    // children to notice the failure.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ScreenLayerTest, SceneHoldsTheScreenAsItsOnlyChild)
{
    engine::Ptr<engine::Scene> scene = ProbeScreen::createScene();
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_STREQ(scene->getChildAt(0)->typeName(), "ProbeScreen");
}

TEST_F(ScreenLayerTest, TouchPointIsInTheScreensOwnSpace)
{
    ProbeScreen* screen = runProbe();
    // The screen's offset is taken off every point: (150 - 100, 80 - 50) = (50, 30). Down, move
    // and up each update it.
    screen->setPosition(100, 50);
    harness_.touchDown(engine::Vec2(150, 80));
    EXPECT_EQ(screen->getTouchPoint(), engine::Vec2(50, 30));
    harness_.touchMove(engine::Vec2(160, 90));
    EXPECT_EQ(screen->getTouchPoint(), engine::Vec2(60, 40));
    harness_.touchUp(engine::Vec2(170, 100));
    EXPECT_EQ(screen->getTouchPoint(), engine::Vec2(70, 50));
}

TEST_F(ScreenLayerTest, TouchUpWritesThePointOnlyWhenAsked)
{
    runProbe({.logTouchUp = true});
    // Drops whatever was logged while the screen was built, so only the tap's own lines remain.
    harness_.clearLog();
    // The fractions show rounding to the nearest whole number: 320.4 gives 320 and 567.6 gives
    // 568, where cutting off would give 567.
    harness_.tap(engine::Vec2(320.4f, 567.6f));
    EXPECT_EQ(harness_.logLines(), std::vector<std::string>{"Vec2(320,568)"});

    runProbe({.logTouchUp = false});
    harness_.clearLog();
    harness_.tap(engine::Vec2(10, 10));
    EXPECT_TRUE(harness_.logLines().empty());
}

// The key events are played in the listed order, so a row can leave a key held or press it again.
struct KeyCase {
    std::string name;
    std::vector<std::pair<bool, int>> keys; // (pressed, code)
    int expectedBacks;
};

class BackKeyTest : public ScreenLayerTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(BackKeyTest, ActsOnReleaseOfCodeSixOnly)
{
    ProbeScreen* screen = runProbe();
    for (auto [pressed, code] : GetParam().keys) {
        pressed ? harness_.keyDown(code) : harness_.keyUp(code);
    }
    EXPECT_EQ(screen->backs, GetParam().expectedBacks);
}

// Codes 5 and 7 are the neighbours of 6, and a full press of either does nothing. A key held down
// without a release counts as no back at all.
INSTANTIATE_TEST_SUITE_P(Keys, BackKeyTest,
                         testing::Values(KeyCase{"HeldDown", {{true, 6}}, 0},
                                         KeyCase{"PressedAndReleased", {{true, 6}, {false, 6}}, 1},
                                         KeyCase{"ReleasedTwice", {{true, 6}, {false, 6}, {true, 6}, {false, 6}}, 2},
                                         KeyCase{"OtherKey", {{true, 5}, {false, 5}, {true, 7}, {false, 7}}, 0}),
                         NamedCase());

TEST_F(ScreenLayerTest, SwitchesStopAndRestartInput)
{
    ProbeScreen* screen = runProbe();
    screen->DisabledTouch();
    screen->DisabledKeyBack();
    harness_.tap(engine::Vec2(10, 10));
    harness_.key(6);
    EXPECT_EQ(screen->downs, 0);
    EXPECT_EQ(screen->backs, 0);

    screen->EnabledTouch();
    screen->EnabledKeyBack();
    harness_.tap(engine::Vec2(10, 10));
    harness_.key(6);
    // Exactly one, so the tap made while touch was off was dropped and not delivered late.
    EXPECT_EQ(screen->downs, 1);
    EXPECT_EQ(screen->backs, 1);
}

TEST_F(ScreenLayerTest, WithoutKeyListenerTheBackKeyReachesNothing)
{
    // With this option no key listener is made, so the switch further down has nothing to turn on.
    ProbeScreen* screen = runProbe({.keyListener = false});
    harness_.key(6);
    EXPECT_EQ(screen->backs, 0);
    screen->EnabledKeyBack(); // nothing to switch: harmless
    harness_.key(6);
    EXPECT_EQ(screen->backs, 0);
}

TEST_F(ScreenLayerTest, SwallowingOverlayHidesTouchesFromTheScreenBelow)
{
    for (bool swallow : {true, false}) {
        ProbeScreen* below = runProbe();
        // Changed only after runProbe() has built the lower screen, so the option applies to the
        // overlay alone.
        ProbeScreen::nextOptions = {.swallowTouches = swallow};
        // Added beside the lower screen with a higher order, so the overlay is offered the touch
        // first.
        ProbeScreen* overlay = below->getParent()->addChild(ProbeScreen::create(), 1000);
        harness_.tap(engine::Vec2(300, 300));
        EXPECT_EQ(overlay->downs, 1);
        EXPECT_EQ(below->downs, swallow ? 0 : 1) << "swallow " << swallow;
    }
}

TEST_F(ScreenLayerTest, InitSwitchesEventDeliveryOnUnlessTold)
{
    engine::EventDispatcher& events = harness_.director().eventDispatcher();
    // Turned off by hand first, so the two runs show whether a screen's init leaves the switch
    // alone or sets it.
    events.setEnabled(false);
    runProbe({.enableEventDelivery = false});
    EXPECT_FALSE(events.isEnabled());
    runProbe();
    EXPECT_TRUE(events.isEnabled());
}

TEST_F(ScreenLayerTest, SwitchesAreSafeAfterTheScreenHasLeft)
{
    // A second owner keeps the screen alive when its scene is replaced; the plain pointer from
    // runProbe() would not.
    engine::Ptr<ProbeScreen> kept(runProbe());
    harness_.runScene(engine::Scene::create());
    // Gives the harness a frame to complete the change of scene before the switches are used.
    harness_.step();
    // One switch off and one on, both called on a screen that is no longer running: neither may
    // fail or bring it back to running.
    kept->DisabledTouch();
    kept->EnabledKeyBack();
    EXPECT_FALSE(kept->isRunning());
}

} // namespace
