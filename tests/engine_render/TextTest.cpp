// Text rasterising: sizes, lines, outline, shadow, alignment, shrink-to-fit, fonts and fallbacks.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/NamedCase.h"
#include "RenderTestSupport.h"
#include "engine/render/sdl/SdlTextRenderer.h"

namespace rendertest {
namespace {

using engine::HAlign;
using engine::TextStyle;
using engine::VAlign;

// Rasterises text with SdlTextRenderer and checks the size and pixels of the result. The tests
// start from a plain style or from fileStyle, which sets the test font and a size, then change a
// few fields and render. Expectations mostly compare two renders or measure ink by its alpha, so
// they do not depend on exact glyph shapes. The last test goes through the graphics of the
// headless backend instead and checks the texture made from the text.
TextStyle fileStyle(float size)
{
    TextStyle style;
    style.fontFile = "Test.ttf";
    style.fontSize = size;
    return style;
}

class TextTest : public testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so a machine without the font
    // gets this message and not a row of puzzling size mismatches.
    void SetUp() override { ASSERT_FALSE(testFontPath().empty()) << "DejaVu Sans (fonts-dejavu-core) is not installed"; }
    engine::RenderedText render(const std::string& text, const TextStyle& style) { return text_.render(text, style); }

    TempFolder folder_;
    // Must be declared after folder_: members are built in order, and the resolver takes its path
    // from the folder.
    engine::SdlTextRenderer text_{testResolver(folder_.path())};
};

TEST_F(TextTest, NaturalSizeFollowsTheTextAndItsLines)
{
    engine::RenderedText one = render("Hello", fileStyle(30));
    engine::RenderedText three = render("Hello\nHello\nHello", fileStyle(30));
    engine::RenderedText wide = render("Hello Hello Hello", fileStyle(30));
    EXPECT_EQ(one.fontSize, 30);
    EXPECT_GT(one.size.height, 30);
    EXPECT_LT(one.size.height, 45);
    EXPECT_EQ(one.size, Size(one.image.width, one.image.height));
    EXPECT_EQ(three.size.width, one.size.width);
    // The bound is 2.5 and not 3 because the distance between lines need not equal the height of a
    // single line.
    EXPECT_GT(three.size.height, 2.5f * one.size.height);
    // Three words and the two spaces between them, hence more than three times the width.
    EXPECT_GT(wide.size.width, 3 * one.size.width);
    EXPECT_EQ(wide.size.height, one.size.height);
}

TEST_F(TextTest, OutlineSurroundsTheFillInItsOwnColour)
{
    TextStyle plain = fileStyle(40);
    plain.textColor = white;
    TextStyle outlined = plain;
    outlined.outlineColor = red;
    outlined.outlineWidth = 3;
    engine::RenderedText without = render("OX", plain);
    engine::RenderedText with = render("OX", outlined);
    // The outline adds its width on both sides: 2 * 3 = 6.
    EXPECT_EQ(with.size.width, without.size.width + 6);
    EXPECT_EQ(with.size.height, without.size.height + 6);
    // The fill must stay on top of the outline; the half leaves room for edge pixels that mix with
    // red.
    EXPECT_GT(countNear(with.image, white, 10), countNear(without.image, white, 10) / 2);
    EXPECT_GT(countNear(with.image, red, 10), 100);
    EXPECT_EQ(countNear(without.image, red, 10), 0);
}

TEST_F(TextTest, HardShadowFallsBelowRightOfTheText)
{
    TextStyle style = fileStyle(40);
    style.textColor = white;
    style.shadow = true;
    style.shadowColor = blue;
    style.shadowOffset = Vec2(5, -5); // right and down, y up
    // Only the shape and size of this render are used, so its text colour need not match.
    engine::RenderedText plain = render("I", fileStyle(40));
    engine::RenderedText shadowed = render("I", style);
    // The shadow falls to one side only, so the image grows by the offset once in each direction,
    // not twice.
    EXPECT_EQ(shadowed.size, Size(plain.size.width + 5, plain.size.height + 5));
    Rect fill = opaqueBounds(plain.image);
    // Right of the stroke's right edge and below its foot only the shadow shows.
    int x = static_cast<int>(fill.maxX()) + 2;
    // maxX and maxY are the first column and row past the ink, so the point is just outside the
    // letter but within the 5 pixels the shadow reaches beyond it.
    int y = static_cast<int>(fill.maxY()) + 2;
    EXPECT_TRUE(near(shadowed.image.pixel(x, y), blue, 10)) << describe(shadowed.image.pixel(x, y));
    // One pixel in from the corner; the shadow must lie under the text, so this pixel is plain
    // white with no blue mixed in.
    EXPECT_EQ(shadowed.image.pixel(static_cast<int>(fill.minX()) + 1, static_cast<int>(fill.minY()) + 1),
              (Color4B{255, 255, 255, 255}));
}

TEST_F(TextTest, SoftShadowSpreadsFurtherThanAHardOne)
{
    TextStyle hard = fileStyle(40);
    hard.shadow = true;
    // Both styles share this offset, so a difference in coverage comes from the blur alone.
    hard.shadowOffset = Vec2(0, -6);
    TextStyle soft = hard;
    soft.shadowBlur = 3;
    auto coverage = [](const Image& image) {
        int count = 0;
        // Alpha is the fourth byte of each pixel, so the walk starts at 3; even the faintest trace
        // of blur counts.
        for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
            count += image.rgba[i] > 0 ? 1 : 0;
        }
        return count;
    };
    EXPECT_GT(coverage(render("Soft", soft).image), coverage(render("Soft", hard).image));
}

TEST_F(TextTest, BoldIsWider)
{
    TextStyle bold = fileStyle(30);
    bold.bold = true;
    EXPECT_GT(render("Glimmer", bold).size.width, render("Glimmer", fileStyle(30)).size.width);
}

// A face that is bold already is drawn as it is: emboldening it again only thickens and blurs it.
// Both kinds of bold face: one that marks itself bold (DejaVu Sans Bold) and an extra-bold one
// that only its style name calls bold (Cantarell Extra Bold, the labels' Font.otf).
TEST_F(TextTest, BoldOnABoldFaceDrawsTheFaceAsItIs)
{
    for (const std::filesystem::path boldFace : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                                 "/usr/share/fonts/opentype/cantarell/Cantarell-ExtraBold.otf"}) {
        ASSERT_TRUE(std::filesystem::exists(boldFace)) << boldFace;
        const std::string file = boldFace.filename().string();
        // The resolver finds files by name in the temporary folder, so the installed face has to
        // be copied there first.
        std::filesystem::copy_file(boldFace, folder_.path() / file);
        TextStyle plain = fileStyle(30);
        plain.fontFile = file;
        TextStyle bold = plain;
        bold.bold = true;
        engine::RenderedText asItIs = render("Start", plain);
        engine::RenderedText asked = render("Start", bold);
        EXPECT_EQ(asked.image.width, asItIs.image.width) << file;
        // Together with the equal widths, equal bytes mean the very same picture, so even a slight
        // thickening fails.
        EXPECT_EQ(asked.image.rgba, asItIs.image.rgba) << file;
    }
}

struct Alignment {
    std::string name;
    HAlign h;
    VAlign v;
    float expectedMidX; // of the ink, in a 300 x 120 box; < 0 for "near the left edge" etc.
    float expectedMidY;
};

class AlignmentTest : public TextTest, public testing::WithParamInterface<Alignment> {};

TEST_P(AlignmentTest, InkSitsWhereTheAlignmentPutsIt)
{
    const Alignment& c = GetParam();
    TextStyle style = fileStyle(30);
    style.box = Size(300, 120);
    style.hAlign = c.h;
    style.vAlign = c.v;
    engine::RenderedText text = render("HH", style);
    // The expected midpoints are measured in the full box, so they mean nothing if the image has
    // another size.
    ASSERT_EQ(text.size, Size(300, 120));
    Rect ink = opaqueBounds(text.image);
    // Half of the 44 wide ink gives 22 at the left and 300 - 22 = 278 at the right. Down the box,
    // 7 + 22 / 2 = 18 at the top and 120 - 18 = 102 at the bottom.
    EXPECT_NEAR(ink.midX(), c.expectedMidX, 6) << "ink x " << ink.minX() << ".." << ink.maxX();
    EXPECT_NEAR(ink.midY(), c.expectedMidY, 8) << "ink y " << ink.minY() << ".." << ink.maxY();
}

// "HH" at 30 is about 44 wide and its capitals about 22 high, sitting some 7 below the line top.
INSTANTIATE_TEST_SUITE_P(Boxes, AlignmentTest,
                         testing::Values(Alignment{"TopLeft", HAlign::Left, VAlign::Top, 22, 18},
                                         Alignment{"Centre", HAlign::Center, VAlign::Center, 150, 60},
                                         Alignment{"BottomRight", HAlign::Right, VAlign::Bottom, 278, 102}),
                         NamedCase());

// Blanks at the ends of centred or right-aligned lines do not push them aside.
TEST_F(TextTest, AlignedLinesLineUpOnTheirVisibleCharacters)
{
    for (HAlign align : {HAlign::Center, HAlign::Right}) {
        TextStyle style = fileStyle(30);
        style.hAlign = align;
        // The empty line in the middle puts half the image height in a blank band, so the split
        // below cuts through no letters.
        engine::RenderedText text = render("HH  \n\n  HH", style);
        ASSERT_FALSE(text.image.empty());
        engine::Image top = text.image;
        engine::Image bottom = text.image;
        const int middle = text.image.height / 2;
        // Each copy loses the other half: rows above the middle are made transparent in `bottom`,
        // the rest in `top`, so opaqueBounds then sees one line of text at a time.
        for (int y = 0; y < text.image.height; ++y) {
            for (int x = 0; x < text.image.width; ++x) {
                (y < middle ? bottom : top).rgba[(static_cast<std::size_t>(y) * text.image.width + x) * 4 + 3] = 0;
            }
        }
        // The trailing blanks of the first line and the leading blanks of the last would shift
        // them in opposite ways if they counted; one pixel is left for rounding.
        EXPECT_NEAR(opaqueBounds(top).minX(), opaqueBounds(bottom).minX(), 1);
        EXPECT_NEAR(opaqueBounds(top).maxX(), opaqueBounds(bottom).maxX(), 1);
    }
}

TEST_F(TextTest, BoxWrapsBetweenWords)
{
    TextStyle style = fileStyle(30);
    style.box = Size(120, 200);
    engine::RenderedText text = render("one two three four", style);
    Rect ink = opaqueBounds(text.image);
    EXPECT_LE(ink.maxX(), 120);
    EXPECT_GT(ink.size.height, 3 * 22); // at least three lines of capitals' height
}

TEST_F(TextTest, ShrinkToFitKeepsOutlinedTextInsideItsBox)
{
    TextStyle style = fileStyle(60);
    style.outlineColor = red;
    style.outlineWidth = 4;
    style.box = Size(240, 60);
    style.shrinkToFit = true;
    const std::string words = "Find every animal in time";
    engine::RenderedText shrunk = render(words, style);
    EXPECT_EQ(shrunk.size, Size(240, 60));
    EXPECT_LT(shrunk.fontSize, 60);
    // Guards against a search that passes the other checks by collapsing to a tiny size.
    EXPECT_GT(shrunk.fontSize, 5);
    // At the size it chose, the text laid out in a box of the same width and open height is at
    // most as high as the box; one size up it is higher.
    auto heightAt = [&](float size) {
        // The copy keeps the outline, so the measured height includes it just as the shrunk text
        // does.
        TextStyle open = style;
        open.fontSize = size;
        open.box = Size(240, 0);
        open.shrinkToFit = false;
        return render(words, open).size.height;
    };
    EXPECT_LE(heightAt(shrunk.fontSize), 60);
    // Together the two checks pin the choice from both sides: a size too large fails the first,
    // and one that gave up too early would still fit one step up and fail here.
    EXPECT_GT(heightAt(shrunk.fontSize + 1), 60);
    TextStyle unshrunk = style;
    unshrunk.shrinkToFit = false;
    // Without shrinking the size asked for is kept, even though the text is too high for the box.
    EXPECT_EQ(render(words, unshrunk).fontSize, 60);
}

TEST_F(TextTest, ShrinkToFitLeavesFittingTextAlone)
{
    TextStyle style = fileStyle(20);
    style.box = Size(300, 100);
    style.shrinkToFit = true;
    // Shrinking only lowers the size: short text in a roomy box is not enlarged to fill it.
    EXPECT_EQ(render("Level 12", style).fontSize, 20);
}

TEST_F(TextTest, UnknownSystemFontStillDrawsWithoutComplaint)
{
    TextStyle style;
    // No font file is set, so the name alone has to lead to a usable face.
    style.systemFont = "NoSuchTypefaceAnywhere";
    style.fontSize = 24;
    LogCapture log;
    engine::RenderedText text = render("Play", style);
    EXPECT_FALSE(text.image.empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(TextTest, MissingFontFileFallsBackAndIsReportedOnce)
{
    TextStyle style = fileStyle(24);
    style.fontFile = "Missing.otf";
    LogCapture log;
    engine::RenderedText first = render("Play", style);
    // A different text, so a result kept from the first render could not hide a second report.
    engine::RenderedText second = render("Again", style);
    EXPECT_FALSE(first.image.empty());
    EXPECT_FALSE(second.image.empty());
    // Fatal on purpose, as the next check reads the first line.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("Missing.otf"), std::string::npos);
}

TEST_F(TextTest, PixelScaleSharpensWithoutChangingTheDesignSize)
{
    engine::RenderedText normal = render("Coins", fileStyle(30));
    // This changes the fixture's renderer for later calls, so the normal render must come first;
    // the next test gets a new renderer.
    text_.setPixelScale(2);
    engine::RenderedText sharp = render("Coins", fileStyle(30));
    // The image has twice the pixels while size stays in design units. Widths are only near
    // because glyph measures are rounded separately at each scale.
    EXPECT_NEAR(sharp.image.width, 2 * normal.image.width, 3);
    EXPECT_NEAR(sharp.size.width, normal.size.width, 2);
    EXPECT_NEAR(sharp.size.height, normal.size.height, 2);
    EXPECT_EQ(sharp.fontSize, 30);
}

TEST_F(HeadlessTest, GraphicsTurnsTextIntoATextureOfItsSize)
{
    engine::TextImage text = graphics().renderText("Levels", fileStyle(50));
    ASSERT_TRUE(text.texture);
    EXPECT_EQ(text.texture->pixelSize(), text.size);
    EXPECT_EQ(text.fontSizeUsed, 50);
    TextStyle boxed = fileStyle(50);
    boxed.box = Size(200, 80);
    // Empty text gives no texture but still reports its box, so callers must check the texture
    // before drawing and can still rely on the size for layout.
    EXPECT_EQ(graphics().renderText("", boxed).texture, nullptr);
    EXPECT_EQ(graphics().renderText("", boxed).size, Size(200, 80));
}

} // namespace
} // namespace rendertest
