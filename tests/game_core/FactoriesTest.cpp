// The sprite and label factories, the hit test and the string helper, on the stub graphics.
#include <gtest/gtest.h>

#include <cstring>

#include "EngineHarness.h"
#include "GameHarness.h"
#include "NamedCase.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "game/app/GameState.h"
#include "game/toolkit/Factories.h"

namespace {

// Builds nodes through the free factory functions under one shared parent layer, then reads back
// position, scale, order, tag and text style. The parameterised font and hit tests derive from the
// same fixture, so they work on the same kind of parent. The label factories pick their font by
// the global CurrentLanguage, which a test sets before making a label and the fixture's destructor
// puts back to 10. The last test leaves the fixture for the game harness, because it measures with
// real fonts instead of the stub.
class FactoriesTest : public testing::Test {
protected:
    // The body runs after both members are set up, so the harness exists before the layer is
    // created. Being declared last, parent_ is also released before the harness goes down.
    FactoriesTest() { parent_ = engine::Layer::create(); }
    ~FactoriesTest() override { CurrentLanguage = 10; }

    test::EngineHarness harness_;
    engine::Ptr<engine::Layer> parent_;
};

TEST_F(FactoriesTest, PictureFactoriesPlaceAttachAndScale)
{
    // Width and height differ, so a swapped pair would show in the content size check.
    harness_.stubGraphics().setPictureSize("Coin.png", engine::Size(40, 20));

    // Four overloads of one name, told apart by argument order and count: parent first with a
    // point, with two coordinates and one scale, or with two scales; then picture first with a
    // z-order and a tag.
    engine::Sprite* plain = createSprite(parent_.get(), "Coin.png", engine::Vec2(10, 20), 7);
    engine::Sprite* scaled = createSprite(parent_.get(), "Coin.png", 30.0f, 40.0f, 1.5f, 1);
    engine::Sprite* stretched = createSprite(parent_.get(), "Coin.png", 50.0f, 60.0f, 2.0f, 0.5f, 0);
    engine::Sprite* tagged = createSprite("Coin.png", engine::Vec2(70, 80), parent_.get(), 4, 99);

    // The content size stays 40 x 20 for the scaled sprites too: scale is kept apart from it.
    for (engine::Sprite* sprite : {plain, scaled, stretched, tagged}) {
        EXPECT_EQ(sprite->getParent(), parent_.get());
        EXPECT_EQ(sprite->pictureName(), "Coin.png");
        EXPECT_EQ(sprite->getContentSize(), engine::Size(40, 20));
        EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    }
    EXPECT_EQ(plain->getPosition(), engine::Vec2(10, 20));
    EXPECT_EQ(plain->getLocalZOrder(), 0) << "the trailing int of the point factory is not a z-order";
    // This form takes no tag, and -1 is what an untagged node reports.
    EXPECT_EQ(plain->getTag(), -1);
    EXPECT_EQ(scaled->getPosition(), engine::Vec2(30, 40));
    EXPECT_FLOAT_EQ(scaled->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(scaled->getScaleY(), 1.5f);
    EXPECT_FLOAT_EQ(stretched->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(stretched->getScaleY(), 0.5f);
    EXPECT_EQ(tagged->getLocalZOrder(), 4);
    EXPECT_EQ(tagged->getTag(), 99);
    EXPECT_EQ(parent_->getChildByTag(99), tagged);
}

TEST_F(FactoriesTest, TrailingIntOfTheCoordinateFactoriesOnlyEverZeroesTheZOrder)
{
    for (int trailing : {0, 1, 5}) {
        // Five arguments ending in an int pick the coordinate form without a scale; a sixth would
        // turn the fifth into the scale.
        engine::Sprite* sprite = createSprite(parent_.get(), "Coin.png", 1.0f, 2.0f, trailing);
        EXPECT_EQ(sprite->getLocalZOrder(), 0) << "trailing " << trailing;
        EXPECT_EQ(sprite->getPosition(), engine::Vec2(1, 2));
    }
}

TEST_F(FactoriesTest, MissingPictureGivesAnAttachedEmptySpriteAndOneLogLine)
{
    // The stub now fails to load this name, while the factory is still asked to place, order and
    // tag the sprite.
    harness_.stubGraphics().setMissing("Animal_0.png");
    engine::Sprite* sprite = createSprite("Animal_0.png", engine::Vec2(5, 6), parent_.get(), 2, 11);

    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), parent_.get());
    EXPECT_EQ(sprite->getContentSize(), engine::Size(0, 0));
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(5, 6));
    EXPECT_EQ(sprite->getTag(), 11);
    // An assertion that stops the test, since the next line indexes the first log line.
    ASSERT_EQ(harness_.logLines().size(), 1u);
    EXPECT_NE(harness_.logLines()[0].find("Animal_0.png"), std::string::npos);
}

TEST_F(FactoriesTest, CachedFrameFactoryShowsTheNamedFrame)
{
    engine::Ptr<engine::Texture> sheet = harness_.stubGraphics().loadTexture("Sheet.png");
    // The frame is a 30 x 25 cut at (10, 10) of the sheet. The sprite must take its size from this
    // rectangle, not from the whole sheet.
    harness_.director().spriteFrameCache().addFrame("Star", {sheet, engine::Rect(10, 10, 30, 25), "Star"});

    engine::Sprite* star = createSpriteFromCache("Star", engine::Vec2(100, 200), parent_.get(), 3, 8);
    EXPECT_EQ(star->getContentSize(), engine::Size(30, 25));
    EXPECT_EQ(star->getTextureRect(), engine::Rect(10, 10, 30, 25));
    EXPECT_EQ(star->getPosition(), engine::Vec2(100, 200));
    EXPECT_EQ(star->getLocalZOrder(), 3);
    EXPECT_EQ(star->getTag(), 8);

    // A name that is not in the cache still yields a sprite, with zero size, and not a null
    // pointer.
    engine::Sprite* unknown = createSpriteFromCache("Nothing", engine::Vec2(), parent_.get(), 0, 1);
    EXPECT_EQ(unknown->getContentSize(), engine::Size(0, 0));
}

// Each row fills one of the two expected font names and leaves the other empty: a label uses
// either a font file or a system font.
struct FontCase {
    std::string name;
    int language;
    bool boxed; // the long factory (with a font file and a box) or the short one
    std::string expectedFile;
    std::string expectedSystemFont;
    float expectedSize;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one FactoriesTest already has.
class LabelFontTest : public FactoriesTest, public testing::WithParamInterface<FontCase> {};

TEST_P(LabelFontTest, FontFollowsTheLanguage)
{
    const FontCase& c = GetParam();
    // Has to come before the label is made, because the factory chooses the font while building
    // it.
    CurrentLanguage = c.language;
    // The long form gets a (0, 0) box, which means no box, so only the font choice differs here.
    // The short form takes no font file, so the serif name expected for language 10 comes from the
    // factory itself.
    engine::Label* label = c.boxed ? createLabel(parent_.get(), "Levels", "Font.otf", 30, engine::Vec2(1, 2),
                                                 engine::Vec2(0, 0))
                                   : createLabel("Levels", engine::Vec2(1, 2), parent_.get(), 30);

    const engine::TextStyle& style = label->getStyle();
    EXPECT_EQ(style.fontFile, c.expectedFile);
    EXPECT_EQ(style.systemFont, c.expectedSystemFont);
    EXPECT_FLOAT_EQ(style.fontSize, c.expectedSize);
    EXPECT_EQ(style.hAlign, engine::HAlign::Left);
    EXPECT_EQ(style.vAlign, engine::VAlign::Top);
    EXPECT_EQ(label->getParent(), parent_.get());
    EXPECT_EQ(label->getPosition(), engine::Vec2(1, 2));
    EXPECT_EQ(label->getString(), "Levels");
}

// Language 0 shows the difference between the factories: asked for 30, the long one keeps 30 while
// the short one gives 30 - 5 = 25. Both switch to the system font for it.
INSTANTIATE_TEST_SUITE_P(
    Languages, LabelFontTest,
    testing::Values(FontCase{"BoxedDefaultLanguageUsesTheFile", 10, true, "Font.otf", "", 30},
                    FontCase{"BoxedRussianUsesTheSystemFont", 3, true, "", "Arial Rounded MT Bold", 30},
                    FontCase{"BoxedChineseUsesTheSystemFont", 0, true, "", "Arial Rounded MT Bold", 30},
                    FontCase{"ShortDefaultLanguageUsesTheSerif", 10, false, "DroidSerif-Bold.ttf", "", 30},
                    FontCase{"ShortLanguageZeroIsFiveSmaller", 0, false, "", "Arial Rounded MT Bold", 25},
                    FontCase{"ShortLanguageNineIsFiveSmaller", 9, false, "", "Arial Rounded MT Bold", 25}),
    NamedCase());

TEST_F(FactoriesTest, LabelBoxIsSetOnlyWhenGivenAndShrinksToFit)
{
    engine::Label* natural =
        createLabel(parent_.get(), "A rather long text", "Font.otf", 30, engine::Vec2(), engine::Vec2(0, 0));
    EXPECT_EQ(natural->getStyle().box, engine::Size(0, 0));
    // Also proves that the text is wider than the 200 of the next label's box, so that label
    // really has to shrink.
    EXPECT_GT(natural->getContentSize().width, 200.0f) << "no box: the text keeps its natural size";

    engine::Label* boxed =
        createLabel(parent_.get(), "A rather long text", "Font.otf", 30, engine::Vec2(), engine::Vec2(200, 50));
    EXPECT_EQ(boxed->getStyle().box, engine::Size(200, 50));
    EXPECT_TRUE(boxed->getStyle().shrinkToFit);
    // With a box the content size is the box itself, whatever room the shrunken text takes.
    EXPECT_EQ(boxed->getContentSize(), engine::Size(200, 50));
    EXPECT_LT(boxed->getRenderedFontSize(), 30.0f) << "the long text is shrunk into the box";
}

TEST_F(FactoriesTest, ShortLabelHasNoBox)
{
    engine::Label* label = createLabel("01", engine::Vec2(), parent_.get(), 40);
    EXPECT_EQ(label->getStyle().box, engine::Size(0, 0));
}

// The hit test: a 100 x 100 sprite centred at (320, 568) covers 270..370 by 518..618.
struct HitCase {
    std::string name;
    engine::Vec2 point;
    bool hit;
};

class HitTest : public FactoriesTest, public testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, EdgesCountAndNestingDoesNotMatter)
{
    const HitCase& c = GetParam();
    // No size is set for this picture, so the 100 x 100 square of the cases is the stub's default.
    engine::Sprite* direct = createSprite(parent_.get(), "Button.png", engine::Vec2(320, 568), 0);

    // The same sprite inside a panel scaled by 2 about its own origin at (120, 418): the panel maps
    // its (100, 75) to the screen's (320, 568) and halves nothing, so the child is 50 x 50 there;
    // scaling the child by 2 again brings it back to 100 x 100 on the screen.
    engine::Ptr<engine::Node> panel = engine::Node::create();
    panel->setPosition(120, 418);
    panel->setScale(2.0f);
    parent_->addChild(panel);
    // By the numbers: 120 + 2 x 100 = 320, 418 + 2 x 75 = 568, and 100 x 0.5 x 2 = 100. The nested
    // sprite covers the same square as the direct one, so one expected answer serves both.
    engine::Sprite* nested = createSprite(panel.get(), "Button.png", 100.0f, 75.0f, 0.5f, 0);

    EXPECT_EQ(isTapped(direct, parent_.get(), c.point), c.hit);
    // The nested sprite's own position is (100, 75), so comparing that with the point would miss.
    // The answer has to take the panel's offset and scale into account.
    EXPECT_EQ(isTapped(nested, parent_.get(), c.point), c.hit);
}

// The square reaches 50 to each side of the centre, 320 - 50 = 270 for instance. Points on the
// border are hits; the misses lie one unit outside, one for each side.
INSTANTIATE_TEST_SUITE_P(Points, HitTest,
                         testing::Values(HitCase{"Centre", {320, 568}, true},
                                         HitCase{"LowerLeftCorner", {270, 518}, true},
                                         HitCase{"UpperRightCorner", {370, 618}, true},
                                         HitCase{"LeftEdge", {270, 600}, true},
                                         HitCase{"OneLeftOfTheLeftEdge", {269, 568}, false},
                                         HitCase{"OneRightOfTheRightEdge", {371, 568}, false},
                                         HitCase{"OneBelowTheBottom", {320, 517}, false},
                                         HitCase{"OneAboveTheTop", {320, 619}, false}),
                         NamedCase());

TEST_F(FactoriesTest, HitTestTakesThePointFromTheGivenSpace)
{
    // A screen moved by (100, 0): its point (220, 568) is the world's (320, 568).
    engine::Ptr<engine::Layer> screen = engine::Layer::create();
    screen->setPosition(100, 0);
    // The button hangs under parent_, which stays at the origin, and not under the screen that the
    // point belongs to.
    engine::Sprite* button = createSprite(parent_.get(), "Button.png", engine::Vec2(320, 568), 0);
    EXPECT_TRUE(isTapped(button, screen.get(), engine::Vec2(220, 568)));
    // 100 + 300 = 400 lies past the right edge at 370. Taken without the screen's offset, 300
    // would fall inside 270..370 and count as a hit.
    EXPECT_FALSE(isTapped(button, screen.get(), engine::Vec2(300, 568))) << "the world's (400, 568)";
}

TEST(ConcatStringTest, AppendsInPlaceAndReturnsTheHead)
{
    // The helper writes into the caller's buffer, which must have room for both parts and the
    // terminator: 5 + 4 + 1 = 10 of the 32 here.
    char text[32] = "Level";
    char* result = getConcatString(text, "Star");
    // Compares addresses, not text: the result is the same buffer and no new string to free.
    EXPECT_EQ(result, text);
    EXPECT_STREQ(text, "LevelStar");
    EXPECT_STREQ(getConcatString(text, ""), "LevelStar");
}

} // namespace

namespace {

TEST(FactoriesFontTest, RealFontsShrinkALongTextIntoItsBox)
{
    // Without the launch there is no game start-up; the test only needs the harness's fonts.
    test::GameHarness game({.launch = false});
    engine::Ptr<engine::Layer> parent = engine::Layer::create();
    // Language 10 goes through the font file and 3 through the system font, so both font routes
    // have to shrink.
    for (int language : {10, 3}) {
        CurrentLanguage = language;
        engine::Label* label = createLabel(parent.get(), "A long sentence that cannot fit", "Font.otf", 30,
                                           engine::Vec2(320, 568), engine::Vec2(200, 50));
        engine::Size size = label->getContentSize();
        EXPECT_LE(size.width, 200.0f) << "language " << language;
        EXPECT_LE(size.height, 50.0f) << "language " << language;
        EXPECT_LT(label->getRenderedFontSize(), 30.0f) << "language " << language;
    }
    // No fixture destructor resets the language here. The checks in the loop do not stop the test,
    // so this line is reached even when one fails.
    CurrentLanguage = 10;
}

} // namespace
