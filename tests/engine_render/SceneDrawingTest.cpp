// Scene graphs drawn on the headless backend: the pixels follow the nodes' transforms, draw order
// and opacity, the stretch of the design over the view, labels in boxes and render targets.
#include <gtest/gtest.h>

#include "support/EngineHarness.h"
#include "RenderTestSupport.h"
#include "engine/core/Label.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/render/sdl/SdlImages.h"
#include "engine/widgets/ScrollView.h"

namespace rendertest {
namespace {

using engine::Ptr;
using engine::Sprite;

class SceneDrawingTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        for (auto [file, image] : {std::pair{"Quarters.png", quarteredImage(20)}, std::pair{"Red.png", solidImage(20, 20, red)},
                                   std::pair{"Green.png", solidImage(20, 20, green)},
                                   std::pair{"Blue.png", solidImage(20, 20, blue)},
                                   std::pair{"White.png", solidImage(20, 20, white)}}) {
            ASSERT_EQ(engine::savePngFile(image, (folder_.path() / file).string(), true, engine::ExistingFile::Replace), engine::WriteOutcome::Written);
        }
        test::HarnessOptions options;
        options.viewPixels = viewPixels();
        options.designSize = designSize();
        options.graphics = &graphics();
        harness_ = std::make_unique<test::EngineHarness>(options);
        scene_ = engine::Scene::create();
        harness_->runScene(scene_);
    }
    void TearDown() override
    {
        scene_.reset();
        harness_.reset();
    }
    virtual Size designSize() const { return viewPixels(); }

    Sprite* addSprite(engine::Node* parent, const std::string& file, Vec2 position, int z = 0)
    {
        Ptr<Sprite> sprite = Sprite::create(file);
        EXPECT_TRUE(sprite) << file;
        sprite->setPosition(position);
        return parent->addChild(sprite, z);
    }
    Image frame()
    {
        backend().drawFrame(harness_->director());
        return backend().readFrame();
    }

    std::unique_ptr<test::EngineHarness> harness_;
    Ptr<engine::Scene> scene_;
};

struct Probe {
    int x, y;
    Color4B expected;
};

void expectPixels(const Image& image, std::initializer_list<Probe> probes)
{
    for (const Probe& p : probes) {
        EXPECT_TRUE(near(image.pixel(p.x, p.y), p.expected, 4))
            << "at (" << p.x << ", " << p.y << "): " << describe(image.pixel(p.x, p.y)) << " not "
            << describe(p.expected);
    }
}

constexpr Color4B half(Color4B c)
{
    return {static_cast<std::uint8_t>(c.r / 2), static_cast<std::uint8_t>(c.g / 2), static_cast<std::uint8_t>(c.b / 2),
            255};
}

// A 20 x 20 four-colour sprite, scaled 1.5 and faded to half, inside a parent scaled by 2 at the
// centre: 60 pixels wide around (100, 100).
TEST_F(SceneDrawingTest, TurnedScaledFadedSpriteInAScaledParentLandsWhereTheTransformsSay)
{
    engine::Node* parent = scene_->addChild(engine::Node::create());
    parent->setPosition(100, 100);
    parent->setScale(2);
    Sprite* sprite = addSprite(parent, "Quarters.png", Vec2(0, 0));
    sprite->setScale(1.5f);
    sprite->setOpacity(128);
    sprite->setRotation(90);
    Image turned = frame();
    expectPixels(turned, {{85, 85, half(blue)}, {115, 85, half(red)}, {85, 115, half(white)},
                          {115, 115, half(green)}, {66, 100, black}, {134, 100, black}});

    sprite->setRotation(45);
    Image diagonal = frame();
    // The corners of a 60-pixel square turned by 45 degrees sit 42 pixels from its centre; the
    // top-left (red) quarter turns clockwise to the top.
    expectPixels(diagonal, {{100, 62, half(red)}, {138, 100, half(green)}, {100, 138, half(white)},
                            {62, 100, half(blue)}, {100, 54, black}, {75, 75, black}});
}

TEST_F(SceneDrawingTest, ZOrderThenArrivalDecidesWhatIsOnTop)
{
    // The parent: 80 x 80 pixels around (100, 100), its local unit 4 pixels, its origin at (60, 60).
    Sprite* base = addSprite(scene_.get(), "White.png", Vec2(100, 100));
    base->setScale(4);
    // Behind its parent, poking out at the lower left.
    addSprite(base, "Blue.png", Vec2(0, 0), -1)->setScale(2);
    // 20 x 20 pixels each: red over x 110..130, green over x 120..140, both around y 100.
    addSprite(base, "Red.png", Vec2(15, 10), 1)->setScale(0.25f);
    Sprite* greenSprite = addSprite(base, "Green.png", Vec2(17.5f, 10), 1);
    greenSprite->setScale(0.25f);
    Image first = frame();
    expectPixels(first, {{50, 150, blue}, {70, 130, white}, {114, 100, red}, {125, 100, green}, {135, 100, green}});

    greenSprite->setLocalZOrder(0); // now under red, still above the parent
    Image second = frame();
    expectPixels(second, {{114, 100, red}, {125, 100, red}, {135, 100, green}, {70, 130, white}});
}

class StretchTest : public SceneDrawingTest {
protected:
    Size viewPixels() const override { return Size(1136, 640); }
    Size designSize() const override { return Size(640, 1136); }
};

// Each axis is scaled by itself: 640 design units fill 1136 pixels across, 1136 fill 640 down.
TEST_F(StretchTest, PortraitDesignFillsALandscapeView)
{
    Sprite* lowerLeft = addSprite(scene_.get(), "Red.png", Vec2(0, 0));
    lowerLeft->setAnchorPoint(Vec2(0, 0));
    lowerLeft->setScale(320.0f / 20, 568.0f / 20);
    Sprite* upperRight = addSprite(scene_.get(), "Green.png", Vec2(320, 568));
    upperRight->setAnchorPoint(Vec2(0, 0));
    upperRight->setScale(320.0f / 20, 568.0f / 20);
    Image image = frame();
    EXPECT_EQ(image.width, 1136);
    EXPECT_EQ(image.height, 640);
    auto boundsOf = [&](Color4B colour) {
        Image only = image;
        for (std::size_t i = 0; i < only.rgba.size(); i += 4) {
            Color4B c{only.rgba[i], only.rgba[i + 1], only.rgba[i + 2], only.rgba[i + 3]};
            if (!near(c, colour, 8)) {
                std::fill_n(&only.rgba[i], 3, 0);
            }
        }
        return inkBounds(only);
    };
    EXPECT_EQ(boundsOf(red), Rect(0, 320, 568, 320));
    EXPECT_EQ(boundsOf(green), Rect(568, 0, 568, 320));
}

class LabelDrawingTest : public SceneDrawingTest {
protected:
    Size viewPixels() const override { return Size(300, 300); }
};

TEST_F(LabelDrawingTest, OutlinedShrunkLabelStaysInsideItsBox)
{
    Ptr<engine::Label> label = engine::Label::createWithTTF("Find every animal in time", "Test.ttf", 60,
                                                            Size(240, 60), engine::HAlign::Center,
                                                            engine::VAlign::Center);
    label->enableOutline(red, 4);
    label->setOverflowShrink(true);
    label->setPosition(150, 150);
    scene_->addChild(label);
    Image image = frame();
    Rect ink = inkBounds(image);
    EXPECT_GT(ink.size.width, 100);
    EXPECT_GE(ink.minX(), 30);
    EXPECT_LE(ink.maxX(), 270);
    EXPECT_GE(ink.minY(), 120);
    EXPECT_LE(ink.maxY(), 180);
    EXPECT_LT(label->getRenderedFontSize(), 60);
    EXPECT_GT(countNear(image, red, 40), 50);
}

TEST_F(SceneDrawingTest, NodeTreeDrawsIntoARenderTarget)
{
    Sprite* sprite = addSprite(scene_.get(), "Quarters.png", Vec2(32, 32));
    sprite->setScale(2);
    auto target = graphics().createRenderTarget(64, 64);
    ASSERT_TRUE(target);
    sprite->visit(target->begin(), yUpToPixels(64));
    target->end();
    Image image = target->readImage();
    expectPixels(image, {{20, 20, red}, {44, 20, green}, {20, 44, blue}, {44, 44, white}});
}

// A 100 x 100 list at (40, 60), its content a white sprite far larger than the view, scrolled:
// only the list's rectangle shows white (y up, so it covers pixel rows 40..140).
TEST_F(SceneDrawingTest, ScrollViewShowsItsContentOnlyInsideItsRectangle)
{
    engine::ScrollView* list = scene_->addChild(engine::ScrollView::create());
    list->setPosition(40, 60);
    list->setContentSize({100, 100});
    list->setInnerContainerSize({100, 300});
    addSprite(list->getInnerContainer(), "White.png", Vec2(50, 150))->setScale(30);
    list->setInnerContainerPosition({0, -120});
    Image clipped = frame();
    EXPECT_EQ(inkBounds(clipped), Rect(40, 40, 100, 100));
    expectPixels(clipped, {{41, 41, white}, {139, 139, white}, {39, 90, black}, {90, 141, black}});

    list->setClippingEnabled(false);
    EXPECT_EQ(inkBounds(frame()), Rect(0, 0, 200, 200));
}

// The fade veil is the director's 1 x 1 white texture tinted black and stretched over the view.
TEST_F(SceneDrawingTest, FadeDarkensToBlackHalfWayAndBack)
{
    Sprite* backdrop = addSprite(scene_.get(), "White.png", Vec2(100, 100));
    backdrop->setScale(10);
    Ptr<engine::Scene> next = engine::Scene::create();
    addSprite(next.get(), "White.png", Vec2(100, 100))->setScale(10);
    harness_->director().replaceScene(next, 1.0f);
    struct Moment {
        int frames; // since the previous moment
        int lowest, highest; // grey level at the centre
    };
    for (const Moment& m : {Moment{16, 100, 160}, Moment{15, 0, 12}, Moment{29, 240, 255}}) {
        harness_->step(m.frames);
        Color4B centre = frame().pixel(100, 100);
        EXPECT_GE(centre.r, m.lowest) << describe(centre) << " after " << harness_->director().frameCount();
        EXPECT_LE(centre.r, m.highest) << describe(centre) << " after " << harness_->director().frameCount();
    }
}

TEST_F(SceneDrawingTest, SpriteOfAMissingOrBrokenPictureIsNullWithOneLogLine)
{
    std::filesystem::resize_file(folder_.path() / "Red.png", 30);
    for (const std::string file : {"Missing.png", "Red.png"}) {
        harness_->clearLog();
        EXPECT_FALSE(Sprite::create(file)) << file;
        ASSERT_EQ(harness_->logLines().size(), 1u) << file;
        EXPECT_NE(harness_->logLines()[0].find(file), std::string::npos) << harness_->logLines()[0];
    }
}

} // namespace
} // namespace rendertest
