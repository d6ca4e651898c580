// Sprites and labels: picture sources, the texture and frame caches, failures, lazy text rendering.
#include <gtest/gtest.h>

#include "support/EngineHarness.h"
#include "support/RecordingRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Label.h"
#include "engine/core/Sprite.h"

using namespace engine;

namespace {

// A new harness for each test, so load counts, caches and log lines start afresh and can be
// compared with exact numbers.
class SpriteTest : public ::testing::Test {
protected:
    test::EngineHarness harness_;
    test::StubGraphics& graphics() { return harness_.stubGraphics(); }
    TextureCache& textures() { return harness_.director().textureCache(); }
};

TEST_F(SpriteTest, MissingPictureGivesNullAndOneLogLineNamingIt)
{
    graphics().setMissing("Nowhere.png");
    EXPECT_EQ(Sprite::create("Nowhere.png"), nullptr);
    EXPECT_EQ(Sprite::create("Nowhere.png"), nullptr); // asked again: not tried or reported again
    // The cache remembers the failure too; otherwise a missing picture asked for in each frame
    // would be loaded and logged again and again.
    EXPECT_EQ(graphics().loadCount("Nowhere.png"), 1);
    ASSERT_EQ(harness_.logLines().size(), 1u);
    EXPECT_NE(harness_.logLines()[0].find("Nowhere.png"), std::string::npos);
}

TEST_F(SpriteTest, PictureSetsContentSizeAndName)
{
    graphics().setPictureSize("Box.png", Size(150, 90));
    Ptr<Sprite> sprite = Sprite::create("Box.png");
    EXPECT_EQ(sprite->getContentSize(), Size(150, 90));
    EXPECT_EQ(sprite->pictureName(), "Box.png");
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    graphics().setPictureSize("Lid.png", Size(40, 20));
    // A successful change takes over the new picture's size.
    EXPECT_TRUE(sprite->setPicture("Lid.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
    graphics().setMissing("Gone.png");
    // A failed change reports false and leaves the sprite with the picture it had, not half
    // changed or empty.
    EXPECT_FALSE(sprite->setPicture("Gone.png"));
    EXPECT_EQ(sprite->pictureName(), "Lid.png");
}

TEST_F(SpriteTest, EmptySpriteHasNoSizeAndDrawsNothing)
{
    Ptr<Sprite> sprite = Sprite::create();
    EXPECT_EQ(sprite->getContentSize(), Size());
    test::RecordingRenderer renderer;
    sprite->visit(renderer, AffineTransform::identity());
    // A sprite without a texture adds no quad at all, rather than one of zero size.
    EXPECT_TRUE(renderer.quads.empty());
}

TEST_F(SpriteTest, TextureCacheSharesAndRemoveAllKeepsTexturesInUse)
{
    Ptr<Sprite> first = Sprite::create("Coin.png");
    Ptr<Sprite> second = Sprite::create("Coin.png");
    // Both sprites share one texture, so the second creation finds it in the cache and loads
    // nothing.
    EXPECT_EQ(graphics().loadCount("Coin.png"), 1);
    EXPECT_EQ(first->getTexture(), second->getTexture());
    // A plain pointer adds no owner, so the sprites alone keep the texture alive once the cache is
    // emptied.
    Texture* shown = first->getTexture();
    textures().removeAllTextures();
    EXPECT_EQ(textures().size(), 0u);
    EXPECT_EQ(first->getTexture(), shown);
    EXPECT_EQ(shown->name(), "Coin.png"); // still alive through the sprites
    Ptr<Sprite> third = Sprite::create("Coin.png");
    // The cache has forgotten the name, so the third sprite causes a second load, even though the
    // old texture still exists.
    EXPECT_EQ(graphics().loadCount("Coin.png"), 2);
}

TEST_F(SpriteTest, FramesFromTheFrameCacheAndFromTextureRects)
{
    Ptr<Texture> sheet = textures().addImage("Sheet.png");
    // The frame covers a part of the sheet: its width and height become the sprite's size, and the
    // whole rectangle is the source area of the drawn quad.
    harness_.director().spriteFrameCache().addFrame("Cat.png", SpriteFrame{sheet, Rect(10, 20, 30, 40), ""});
    Ptr<Sprite> cat = Sprite::createWithSpriteFrameName("Cat.png");
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->getContentSize(), Size(30, 40));
    // The sprite goes by the name of the frame, not by that of the sheet.
    EXPECT_EQ(cat->pictureName(), "Cat.png");
    test::RecordingRenderer renderer;
    cat->visit(renderer, AffineTransform::identity());
    ASSERT_EQ(renderer.quads.size(), 1u);
    EXPECT_EQ(renderer.quads[0].source, Rect(10, 20, 30, 40));
    // An unknown frame name gives null and a log line, as a missing picture does.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("Dog.png"), nullptr);
    EXPECT_TRUE(harness_.logContains("Dog.png"));
    EXPECT_EQ(Sprite::createWithTexture(sheet, Rect(0, 0, 5, 6))->getContentSize(), Size(5, 6));
}

TEST_F(SpriteTest, LabelRendersLazilyOnceUntilItChanges)
{
    Ptr<Label> label = Label::createWithTTF("Level 12", "Font.otf", 30);
    // Creating the label renders nothing. The first need of its size does, and the result is kept
    // for the second question.
    EXPECT_EQ(graphics().renderTextCount(), 0);
    EXPECT_EQ(label->getContentSize(), graphics().measure("Level 12", 30));
    EXPECT_EQ(label->getContentSize(), graphics().measure("Level 12", 30));
    EXPECT_EQ(graphics().renderTextCount(), 1);
    EXPECT_EQ(label->getStyle().fontFile, "Font.otf");
    // Setting the same text again must not throw away the rendered picture.
    label->setString("Level 12");
    label->getContentSize();
    EXPECT_EQ(graphics().renderTextCount(), 1);
    label->setString("L\n13");
    EXPECT_EQ(label->getContentSize(), graphics().measure("L\n13", 30));
    EXPECT_EQ(graphics().renderTextCount(), 2);
}

// A tint (the grey of a disabled thumb) and a fade modulate the rendered text; only a change of
// the text's own look renders it again.
TEST_F(SpriteTest, LabelTintDrawsTheSameTextureAndStyleChangesRenderAgain)
{
    Ptr<Label> label = Label::createWithTTF("12", "Font.otf", 30);
    test::RecordingRenderer renderer;
    // This first draw is the one rendering that the count of 1 below allows for.
    label->visit(renderer, AffineTransform::identity());
    label->setColor(Color3B{128, 128, 128});
    label->setOpacity(200);
    label->visit(renderer, AffineTransform::identity());
    ASSERT_EQ(renderer.quads.size(), 2u);
    // Same texture object in both draws: tint and opacity reach the renderer as modulate values
    // and are not drawn into the text.
    EXPECT_EQ(renderer.quads[1].texture, renderer.quads[0].texture);
    EXPECT_EQ(renderer.quads[1].modulate, (Color4B{128, 128, 128, 200}));
    EXPECT_EQ(graphics().renderTextCount(), 1);

    label->setTextColor(Color4B{255, 0, 0, 255});
    // Asking for the size forces the rendering. Without it, the colour and outline changes could
    // be merged into one; with it, the count goes from 1 to 3.
    label->getContentSize();
    label->enableOutline(Color4B{0, 0, 0, 255}, 2);
    label->getContentSize();
    EXPECT_EQ(graphics().renderTextCount(), 3);
    EXPECT_EQ(label->getStyle().outlineWidth, 2);
}

TEST_F(SpriteTest, LabelShrinksIntoItsBox)
{
    Ptr<Label> label = Label::createWithSystemFont("A rather long title", "Arial Rounded MT Bold", 30);
    label->setDimensions(200, 50);
    label->setOverflowShrink(true);
    // The label reports its box, not the extent of the text inside it.
    EXPECT_EQ(label->getContentSize(), Size(200, 50));
    EXPECT_LT(label->getRenderedFontSize(), 30);
    // Measures at the reduced size to show that the smaller font really fits the width, not just
    // that it shrank.
    EXPECT_LE(graphics().measure("A rather long title", label->getRenderedFontSize()).width, 200);
}

TEST_F(SpriteTest, LabelWithoutGraphicsHasNoSizeAndDoesNotCrash)
{
    // The engine object is shared by the whole program, so the graphics have to be put back at the
    // end.
    Engine::get().setGraphics(nullptr);
    Ptr<Label> label = Label::createWithSystemFont("Hello", "Arial", 20);
    EXPECT_EQ(label->getContentSize(), Size());
    test::RecordingRenderer renderer;
    label->visit(renderer, AffineTransform::identity());
    EXPECT_TRUE(renderer.quads.empty());
    // The checks above are EXPECTs, which don't leave the test on failure, so this line is reached
    // even when one of them fails.
    Engine::get().setGraphics(&graphics());
}

} // namespace
