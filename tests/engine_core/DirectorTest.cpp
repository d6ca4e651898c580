// The director: design-to-view mapping, scene changes at once and through the fade, the frame
// order, drawing and the change counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineHarness.h"
#include "support/RecordingRenderer.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/Engine.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"

using namespace engine;

namespace {

// Checks a Director on its own and inside a harness that steps it frame by frame. A scene request
// takes effect on the next step, so the scene tests ask, step and then read the running scene, a
// journal or recorded quads. Screen scenes write their enter, exit and cleanup calls into one
// journal per test, which makes the order across scenes comparable. Frame counts rest on 60 steps
// to a second, with the first step of a fade at elapsed zero.
struct MappingCase {
    std::string name;
    Size view;
    Size design;
    Vec2 viewPixel;
    Vec2 designPoint;
};

class DesignMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(DesignMapping, StretchesEachAxisAndFlipsY)
{
    const MappingCase& c = GetParam();
    Director director(c.view);
    director.setDesignSize(c.design);
    // Each axis scales by design over view, and y is measured from the opposite edge. HalfSize: x
    // = 160 * 640 / 320 = 320 and y = 1136 - 142 * 1136 / 568 = 852.
    Vec2 design = director.convertToDesign(c.viewPixel);
    EXPECT_NEAR(design.x, c.designPoint.x, 1e-3);
    EXPECT_NEAR(design.y, c.designPoint.y, 1e-3);
    Vec2 back = director.convertToView(design);
    EXPECT_NEAR(back.x, c.viewPixel.x, 1e-3);
    EXPECT_NEAR(back.y, c.viewPixel.y, 1e-3);
    // The drawing transform has to agree with the touch mapping, or a node would be drawn in one
    // place and touched in another.
    Vec2 drawn = director.designToPixels().apply(c.designPoint);
    EXPECT_NEAR(drawn.x, c.viewPixel.x, 1e-3);
    EXPECT_NEAR(drawn.y, c.viewPixel.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Views, DesignMapping,
    ::testing::Values(MappingCase{"SameSizeTopLeft", {640, 1136}, {640, 1136}, {0, 0}, {0, 1136}},
                      MappingCase{"SameSizeBottomRight", {640, 1136}, {640, 1136}, {640, 1136}, {640, 0}},
                      MappingCase{"HalfSize", {320, 568}, {640, 1136}, {160, 142}, {320, 852}},
                      MappingCase{"WiderViewStretchesOnlyX", {1280, 1136}, {640, 1136}, {1280, 568}, {640, 568}},
                      MappingCase{"Landscape", {1136, 640}, {1136, 640}, {100, 40}, {100, 600}}),
    [](const ::testing::TestParamInfo<MappingCase>& info) { return info.param.name; });

// A scene that records when it enters and leaves, and takes touches and keys.
class Screen : public Scene {
public:
    // Not owned. It must be set before the scene enters, which make() takes care of.
    std::vector<std::string>* journal = nullptr;
    std::string name;
    int touches = 0;
    int keys = 0;

    static Ptr<Screen> make(std::vector<std::string>& journal, std::string name)
    {
        Ptr<Screen> screen = engine::make<Screen>();
        screen->journal = &journal;
        screen->name = std::move(name);
        return screen;
    }
    void onEnter() override
    {
        Scene::onEnter();
        journal->push_back(name + " enter");
        Ptr<EventListenerTouchOneByOne> touch = EventListenerTouchOneByOne::create();
        // The counter is raised before the comparison, so the answer is true and the touch is
        // claimed.
        touch->onTouchBegan = [this](Touch*, Event*) { return ++touches > 0; };
        Ptr<EventListenerKeyboard> key = EventListenerKeyboard::create();
        key->onKeyReleased = [this](KeyCode, Event*) { ++keys; };
        Director* director = Engine::get().director();
        // Tying the listeners to this scene makes them follow its state: they are heard while it
        // runs and go with its cleanup.
        director->eventDispatcher().addEventListener(touch, this);
        director->eventDispatcher().addEventListener(key, this);
    }
    void onExit() override
    {
        Scene::onExit();
        journal->push_back(name + " exit");
    }
    void cleanup() override
    {
        Scene::cleanup();
        journal->push_back(name + " cleanup");
    }
};

class SceneChange : public ::testing::Test {
protected:
    std::vector<std::string> journal_; // outlives the harness, whose scenes still write to it
    test::EngineHarness harness_;
};

TEST_F(SceneChange, ReplaceAtOnceTakesEffectOnTheNextStep)
{
    Ptr<Screen> a = Screen::make(journal_, "A");
    harness_.director().runWithScene(a);
    EXPECT_EQ(harness_.director().getRunningScene(), nullptr);
    harness_.step();
    harness_.director().replaceScene(Screen::make(journal_, "B"));
    EXPECT_EQ(harness_.director().getRunningScene(), a.get());
    harness_.step();
    // Without a fade the old scene is fully torn down before the new one enters; with a fade the
    // new one enters first.
    EXPECT_EQ(journal_, (std::vector<std::string>{"A enter", "A exit", "A cleanup", "B enter"}));
    EXPECT_EQ(a->referenceCount(), 1); // only the test's handle is left
}

TEST_F(SceneChange, FadeKeepsTheOldSceneUntilItEndsAndBlocksInput)
{
    Ptr<Screen> a = Screen::make(journal_, "A");
    harness_.runScene(a);
    Ptr<Screen> b = Screen::make(journal_, "B");
    harness_.director().replaceScene(b, 1.0f);
    // This input arrives while the replacement is still pending, and the zero total below shows
    // that it is already blocked.
    harness_.tap(Vec2(10, 10));
    harness_.key(KeyCode::Back);
    harness_.step();
    EXPECT_EQ(harness_.director().getRunningScene(), b.get());
    EXPECT_TRUE(a->isRunning());
    // The first step starts the fade at elapsed 0, so frame n stands at (n - 1) / 60 s. Frame 60
    // is at 59/60 s, just short of the end.
    for (int frame = 2; frame <= 60; ++frame) {
        harness_.tap(Vec2(10, 10));
        harness_.key(KeyCode::Back);
        harness_.step();
    }
    EXPECT_TRUE(a->isRunning());
    EXPECT_TRUE(harness_.director().isInTransition());
    harness_.step(); // elapsed reaches 1.0 s
    EXPECT_FALSE(a->isRunning());
    EXPECT_EQ(journal_, (std::vector<std::string>{"A enter", "B enter", "A exit", "A cleanup"}));
    EXPECT_EQ(a->touches + a->keys + b->touches + b->keys, 0);
    // Input returns with the step that ends the fade; B hears it without a further step.
    harness_.tap(Vec2(10, 10));
    harness_.key(KeyCode::Back);
    EXPECT_EQ(b->touches, 1);
    EXPECT_EQ(b->keys, 1);
}

TEST_F(SceneChange, ActionsOfTheIncomingSceneRunDuringTheFade)
{
    harness_.runScene(Screen::make(journal_, "A"));
    Ptr<Screen> b = Screen::make(journal_, "B");
    int fired = 0;
    // Added before B runs, so the action waits and then fires on the fade's first frame.
    b->runAction(CallFunc::create([&] { ++fired; }));
    harness_.director().replaceScene(b, 1.0f);
    harness_.step();
    EXPECT_EQ(fired, 1);
}

TEST_F(SceneChange, LatestReplacementWinsWhilePendingOrFading)
{
    harness_.runScene(Screen::make(journal_, "A"));
    harness_.director().replaceScene(Screen::make(journal_, "B"), 1.0f);
    // B is still pending here, so C takes its place and B never enters.
    harness_.director().replaceScene(Screen::make(journal_, "C"), 1.0f);
    harness_.step(10);
    Ptr<Screen> d = Screen::make(journal_, "D");
    // Ten steps in, A is still fading out to C. The next change finishes that fade first: A exits
    // and is cleaned up before D enters, and C becomes the old scene.
    harness_.director().replaceScene(d, 0.5f);
    // One step starts the fade and 30 more make 0.5 s, which ends it and takes C down.
    harness_.step(31);
    EXPECT_EQ(harness_.director().getRunningScene(), d.get());
    EXPECT_EQ(journal_, (std::vector<std::string>{"A enter", "C enter", "A exit", "A cleanup", "D enter", "C exit",
                                                  "C cleanup"}));
}

TEST_F(SceneChange, FadeDrawsTheOldSceneThenTheNewUnderABlackVeil)
{
    Ptr<Scene> a = Scene::create();
    a->addChild(Sprite::create("Old.png"));
    harness_.runScene(a);
    Ptr<Scene> b = Scene::create();
    b->addChild(Sprite::create("New.png"));
    harness_.director().replaceScene(b, 1.0f);
    // Every 15 frames (a quarter of the fade): the scene drawn and the veil's alpha.
    const std::vector<std::pair<std::string, int>> expected{{"Old.png", 0}, {"Old.png", 128}, {"New.png", 255}, {"New.png", 128}};
    // The first pass steps once to reach elapsed 0, and each later pass adds 0.25 s. Alpha climbs
    // to 255 at half time and falls again: at 0.25 s it is 0.25 * 2 * 255 = 127.5, hence the
    // tolerance of 1. The scenes swap where the veil is opaque, so the cut is hidden.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        harness_.step(i == 0 ? 1 : 15);
        test::RecordingRenderer renderer;
        harness_.director().drawScene(renderer);
        ASSERT_EQ(renderer.quads.size(), 2u);
        EXPECT_EQ(renderer.quads[0].texture, expected[i].first);
        EXPECT_EQ(renderer.quads[1].modulate.r, 0);
        EXPECT_EQ(renderer.quads[1].size, Size(640, 1136));
        EXPECT_NEAR(renderer.quads[1].modulate.a, expected[i].second, 1) << "quarter " << i;
    }
    harness_.step(15);
    test::RecordingRenderer after;
    harness_.director().drawScene(after);
    EXPECT_EQ(after.names(), (std::vector<std::string>{"New.png"}));
}

TEST(DirectorDrawing, QuadsLandOnViewPixels)
{
    test::EngineHarness harness({.viewPixels = {320, 568}});
    Ptr<Scene> scene = Scene::create();
    Sprite* coin = scene->addChild(Sprite::create("Coin.png")); // 100 x 100, centred
    // The coin spans 270 to 370 by 518 to 618 in design units. Halving x gives 135 to 185; y is
    // flipped and halved, (1136 - 618) / 2 = 259 and (1136 - 518) / 2 = 309.
    coin->setPosition(320, 568);
    harness.runScene(scene);
    test::RecordingRenderer renderer;
    harness.director().drawScene(renderer);
    ASSERT_EQ(renderer.quads.size(), 1u);
    Rect pixels = renderer.quads[0].pixelBounds();
    EXPECT_NEAR(pixels.minX(), 135, 1e-3);
    EXPECT_NEAR(pixels.maxX(), 185, 1e-3);
    EXPECT_NEAR(pixels.minY(), 259, 1e-3);
    EXPECT_NEAR(pixels.maxY(), 309, 1e-3);
}

TEST(DirectorRevision, GoesUpOnVisibleChangesOnly)
{
    test::EngineHarness harness;
    Ptr<Scene> scene = Scene::create();
    Node* node = scene->addChild(Node::create());
    harness.runScene(scene);
    std::uint64_t before = harness.director().revision();
    harness.step(5);
    EXPECT_EQ(harness.director().revision(), before);
    // The rise is read without a step, so the setter itself has to count the change.
    node->setPosition(1, 2);
    EXPECT_GT(harness.director().revision(), before);
}

TEST(DirectorSettings, AreStored)
{
    Director director;
    director.setAnimationInterval(1.0 / 30);
    director.setContentScaleFactor(2);
    director.setDepthTest(true);
    director.setProjection(Projection::ThreeD);
    director.setDisplayStats(true);
    director.setSurfaceAttributes({.red = 5, .green = 6, .blue = 5, .alpha = 0, .depth = 16, .stencil = 0, .samples = 4});
    // Compared exactly, so the interval must keep double precision: 1.0 / 30 narrowed to float
    // would not match.
    EXPECT_EQ(director.getAnimationInterval(), 1.0 / 30);
    EXPECT_EQ(director.getContentScaleFactor(), 2);
    EXPECT_TRUE(director.isDepthTest());
    EXPECT_EQ(director.getProjection(), Projection::ThreeD);
    EXPECT_TRUE(director.isDisplayStats());
    EXPECT_EQ(director.getSurfaceAttributes().samples, 4);
    EXPECT_EQ(director.getSurfaceAttributes().green, 6);
}

} // namespace
