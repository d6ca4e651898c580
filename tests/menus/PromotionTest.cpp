// The promotion widgets: the more-games button's four-frame cycle and the privacy-policy label,
// both placed in their parent's space.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/core/Layer.h"
#include "game/toolkit/Promotion.h"

namespace {

TEST(PromotionTest, MoreGamesShowsFramesOneTwoThreeTwoThenOneAgain)
{
    // Without the launch the game puts up no screen of its own, and the widgets can be tested on
    // an empty scene.
    test::GameHarness game({.launch = false});
    game.engine().runScene(engine::Scene::create());
    engine::Sprite* more = AddMore(game.director().getRunningScene(), engine::Vec2(100, 200));
    // The first picture is there before any step, so the button is never blank while its animation
    // waits to start.
    EXPECT_EQ(more->pictureName(), "Vx_More_1.png");
    EXPECT_EQ(more->getPosition(), engine::Vec2(100, 200));
    EXPECT_EQ(more->getLocalZOrder(), 0);

    // The animation starts on the next frame; look half-way through each 0.3 s frame.
    game.step(1 + 9);
    // A cycle is four pictures of 18 frames, 72 in all. The looks come after 10, 28, 46, 64, 82
    // and 100 steps, so the last two fall into the second cycle and prove that it repeats.
    for (const char* expected : {"Vx_More_1.png", "Vx_More_2.png", "Vx_More_3.png", "Vx_More_2.png",
                                 "Vx_More_1.png", "Vx_More_2.png"}) {
        EXPECT_EQ(more->pictureName(), expected) << "after " << game.director().frameCount() << " frames";
        game.step(18);
    }
}

TEST(PromotionTest, WidgetsScaleWithTheirParent)
{
    test::GameHarness game({.launch = false});
    game.engine().runScene(engine::Scene::create());
    engine::Layer* panel = game.director().getRunningScene()->addChild(engine::Layer::create());
    // Only the panel is scaled; the widgets are given points in the panel's own space.
    panel->setScale(0.5f);

    engine::Sprite* more = AddMore(panel, engine::Vec2(200, 400));
    engine::Label* privacy = AddPrivacy(panel, engine::Vec2(300, 100));
    EXPECT_EQ(more->getParent(), panel);
    EXPECT_EQ(privacy->getParent(), panel);
    // At half scale the panel's point (200, 400) lies at (100, 200) in the world.
    engine::Vec2 centre = panel->convertToWorldSpace(engine::Vec2(200, 400));
    EXPECT_FLOAT_EQ(centre.x, 100);
    EXPECT_FLOAT_EQ(centre.y, 200);
    // The box is in the panel's space, so its corner needs the same conversion as the centre. For
    // a picture 120 wide the corner is 60 left of the centre in the panel and 30 in the world, a
    // quarter of the width.
    engine::Vec2 corner = panel->convertToWorldSpace(more->getBoundingBox().origin);
    EXPECT_FLOAT_EQ(centre.x - corner.x, more->getContentSize().width / 4) << "half of the half-size width";
}

TEST(PromotionTest, PrivacyLabelIsWhiteOutlinedSystemText)
{
    test::GameHarness game({.launch = false});
    game.engine().runScene(engine::Scene::create());
    engine::Label* label = AddPrivacy(game.director().getRunningScene(), engine::Vec2(320, 60));
    EXPECT_EQ(label->getString(), "Privacy Policy");
    const engine::TextStyle& style = label->getStyle();
    EXPECT_EQ(style.systemFont, "Arial Rounded MT Bold");
    EXPECT_FLOAT_EQ(style.fontSize, 25);
    EXPECT_EQ(style.textColor, (engine::Color4B{255, 255, 255, 255}));
    EXPECT_EQ(style.outlineColor, (engine::Color4B{0, 0, 0, 255}));
    EXPECT_FLOAT_EQ(style.outlineWidth, 2);
    // An empty box means that the text has no fixed area to be fitted into.
    EXPECT_EQ(style.box, engine::Size());
    EXPECT_EQ(style.hAlign, engine::HAlign::Left);
    EXPECT_EQ(style.vAlign, engine::VAlign::Top);
    EXPECT_EQ(label->getPosition(), engine::Vec2(320, 60));
    // The checks above only read back settings; a width above zero needs text that was really
    // measured.
    EXPECT_GT(label->getContentSize().width, 0) << "rendered through a real font";
}

} // namespace
