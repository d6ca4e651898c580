// The splash: the hard cut to the main screen exactly once, 2.0 s after it was built, whatever
// the player taps or presses meanwhile; and the general fading scene change.
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "engine/core/Sprite.h"
#include "game/app/Navigation.h"

namespace {

// Frames until the splash's one-shot timer fires: the first frame (the scene enters, elapsed 0)
// plus 2.0 s of frames; the cut itself applies at the start of the frame after.
constexpr int FramesToHandOver = 1 + 120;

TEST(SplashScreenTest, HandsOverOnceAfterTwoSecondsWithoutAFade)
{
    test::GameHarness game;
    game.step(FramesToHandOver);
    EXPECT_NE(game.findByType("SplashScreen"), nullptr);
    game.step();
    EXPECT_EQ(game.findByType("SplashScreen"), nullptr);
    EXPECT_NE(game.findByType("MainScreen"), nullptr);
    EXPECT_FALSE(game.director().isInTransition()) << "a hard cut";

    engine::Scene* main = game.director().getRunningScene();
    game.runSeconds(3.0);
    EXPECT_EQ(game.director().getRunningScene(), main) << "no second hand-over";
}

// A landscape view (1136 x 640 design units) is covered whole, as a portrait one is.
TEST(SplashScreenTest, PictureCoversTheViewInBothOrientations)
{
    for (engine::Size view : {engine::Size(640, 1136), engine::Size(1136, 640)}) {
        test::GameHarness game(test::GameOptions{.viewPixels = view});
        game.step();
        engine::Node* splash = game.engine().find([](engine::Node* node) {
            auto* sprite = dynamic_cast<engine::Sprite*>(node);
            return sprite && sprite->pictureName() == "Splash.png";
        });
        ASSERT_NE(splash, nullptr);
        engine::Rect box = splash->getBoundingBox();
        engine::Size design = game.director().getDesignSize();
        EXPECT_NEAR(box.origin.x, 0.0f, 0.5f) << view.width << "x" << view.height;
        EXPECT_NEAR(box.origin.y, 0.0f, 0.5f) << view.width << "x" << view.height;
        EXPECT_NEAR(box.size.width, design.width, 0.5f) << view.width << "x" << view.height;
        EXPECT_NEAR(box.size.height, design.height, 0.5f) << view.width << "x" << view.height;
    }
}

TEST(SplashScreenTest, TapsAndBackKeyChangeNothing)
{
    test::GameHarness game;
    game.step();
    engine::Scene* splash = game.director().getRunningScene();
    ASSERT_NE(splash, nullptr);
    // A tap (one frame held) and a back key every ten frames, up to the hand-over.
    constexpr int Rounds = FramesToHandOver / 10;
    for (int round = 0; round < Rounds; ++round) {
        game.tap(engine::Vec2(320, 568));
        game.back();
        game.step(9);
    }
    game.step(FramesToHandOver - 1 - Rounds * 10);
    EXPECT_EQ(game.director().getRunningScene(), splash);
    game.step();
    EXPECT_NE(game.findByType("MainScreen"), nullptr);
    EXPECT_FALSE(game.logContains("Vec2(")) << "the splash writes no touch line";
}

TEST(NavigationTest, FadesToTheSceneInHalfASecond)
{
    test::GameHarness game;
    game.step();
    engine::Ptr<engine::Scene> next = engine::Scene::create();
    Navigation(next.get());
    game.step();
    EXPECT_TRUE(game.director().isInTransition());
    game.runSeconds(0.5);
    EXPECT_FALSE(game.director().isInTransition());
    EXPECT_EQ(game.director().getRunningScene(), next.get());
}

} // namespace
