// Pixel tests of the SDL renderer: placement, mirroring and rotation of quads, tint and opacity,
// drawing order and nested clips, on the headless backend.
#include <gtest/gtest.h>

#include "support/NamedCase.h"
#include "RenderTestSupport.h"

namespace rendertest {
namespace {

// Draws textured quads through the renderer on a 200 x 200 headless view and checks the pixels
// read back. Two tables of cases drive parameterised tests: one for where a transform puts the
// quarters of a picture, one for how a colour and opacity change a white texture. Single tests
// then cover draw order, source rectangles and nested clips. Quads are placed in y-up space and
// yUpToPixels, as the left factor, flips them to pixel rows; clips and probed points are already
// in pixels with y down.
struct Placement {
    std::string name;
    AffineTransform local; // node space to the 200 x 200 view's y-up space
    // Colours seen at the four quarter centres of the view square (50, 50)-(150, 150), by pixel:
    // top-left, top-right, bottom-left, bottom-right.
    Color4B topLeft, topRight, bottomLeft, bottomRight;
};

// HeadlessTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PlacementTest : public HeadlessTest, public testing::WithParamInterface<Placement> {};

// A 100 x 100 quad of the four-colour picture, laid so that it covers view pixels (50..150).
TEST_P(PlacementTest, QuartersLandWhereTheTransformSays)
{
    const Placement& c = GetParam();
    auto texture = graphics().createTexture(quarteredImage(40), "quarters");
    ASSERT_TRUE(texture);
    Image frame = draw([&](engine::Renderer& r) {
        // The right factor applies first: local places the quad, then the flip turns it to pixels.
        // For "Upright" the quad's top-left corner (0, 100) goes to (50, 150) and then to pixel
        // (50, 50).
        r.drawTexture(*texture, Rect(0, 0, 40, 40), yUpToPixels(200) * c.local, Size(100, 100), white);
    });
    struct Probe {
        int x, y;
        Color4B expected;
    };
    // The first four points lie 25 pixels from the nearest colour edge, so filtering there cannot
    // matter; the last two lie 10 pixels outside the square and must stay black.
    for (const Probe& p : {Probe{75, 75, c.topLeft}, Probe{125, 75, c.topRight}, Probe{75, 125, c.bottomLeft},
                           Probe{125, 125, c.bottomRight}, Probe{40, 40, black}, Probe{160, 160, black}}) {
        EXPECT_TRUE(near(frame.pixel(p.x, p.y), p.expected))
            << "at (" << p.x << ", " << p.y << "): " << describe(frame.pixel(p.x, p.y));
    }
}

// Mirroring works about the quad's origin, so its translation starts at the far edge:
// "MirroredAcross" takes x 0..100 to 0..-100 and then to 150..50. Turns first move the quad's
// centre to the origin with (-50, -50). The "Exact" matrices hold true zeros, where rotation(90)
// leaves a tiny remainder from the cosine, so both forms of a right angle are drawn.
INSTANTIATE_TEST_SUITE_P(
    Quads, PlacementTest,
    testing::Values(
        Placement{"Upright", translation(50, 50), red, green, blue, white},
        Placement{"MirroredAcross", translation(150, 50) * scaling(-1, 1), green, red, white, blue},
        Placement{"MirroredUpDown", translation(50, 150) * scaling(1, -1), blue, white, red, green},
        Placement{"HalfTurnAsDoubleMirror", translation(150, 150) * scaling(-1, -1), white, blue, green, red},
        Placement{"QuarterTurnClockwise", translation(100, 100) * rotation(90) * translation(-50, -50), blue, red,
                  white, green},
        Placement{"ThreeQuarterTurn", translation(100, 100) * rotation(270) * translation(-50, -50), green, white,
                  red, blue},
        Placement{"QuarterTurnExact", translation(100, 100) * AffineTransform{0, -1, 1, 0, 0, 0} * translation(-50, -50),
                  blue, red, white, green},
        Placement{"ThreeQuarterTurnExact",
                  translation(100, 100) * AffineTransform{0, 1, -1, 0, 0, 0} * translation(-50, -50), green, white,
                  red, blue},
        Placement{"QuarterTurnMirrored",
                  translation(100, 100) * rotation(90) * scaling(-1, 1) * translation(-50, -50), white, green, blue,
                  red},
        Placement{"ScaledUpFromQuarterSize", translation(50, 50) * scaling(2, 2) * scaling(0.5f, 0.5f), red, green,
                  blue, white}),
    NamedCase());

struct Modulation {
    std::string name;
    float degrees; // 0 takes the axis-aligned path, others the geometry path
    Color4B modulate;
    Color4B expected; // over the black view
};

class ModulationTest : public HeadlessTest, public testing::WithParamInterface<Modulation> {};

TEST_P(ModulationTest, TintAndOpacityModulateTheTexture)
{
    const Modulation& c = GetParam();
    auto texture = graphics().createTexture(solidImage(8, 8, white), "white");
    Image frame = draw([&](engine::Renderer& r) {
        // Shifting by half of 120 puts the quad's centre on (100, 100) at any angle, so the probed
        // pixel is deep inside the quad, turned or not.
        AffineTransform local = translation(100, 100) * rotation(c.degrees) * translation(-60, -60);
        r.drawTexture(*texture, Rect(0, 0, 8, 8), yUpToPixels(200) * local, Size(120, 120), c.modulate);
    });
    EXPECT_TRUE(near(frame.pixel(100, 100), c.expected, 4)) << describe(frame.pixel(100, 100));
}

// On black only the quad's share remains, tint times alpha / 255: 200 * 128 / 255 is about 100,
// and 100 gives about 50. The view itself stays opaque, so the expected alpha is 255. The same
// tint is listed straight and turned because both must give the same colour.
INSTANTIATE_TEST_SUITE_P(
    Colours, ModulationTest,
    testing::Values(Modulation{"TintStraight", 0, {255, 128, 0, 255}, {255, 128, 0, 255}},
                    Modulation{"HalfOpacityStraight", 0, {255, 255, 255, 128}, {128, 128, 128, 255}},
                    Modulation{"TintAndOpacityStraight", 0, {200, 100, 0, 128}, {100, 50, 0, 255}},
                    Modulation{"TintAndOpacityTurned", 30, {200, 100, 0, 128}, {100, 50, 0, 255}},
                    Modulation{"InvisibleTurned", 30, {255, 255, 255, 0}, {0, 0, 0, 255}}),
    NamedCase());

TEST_F(HeadlessTest, LaterQuadsCoverEarlierOnes)
{
    auto redTexture = graphics().createTexture(solidImage(4, 4, red), "red");
    auto greenTexture = graphics().createTexture(solidImage(4, 4, green), "green");
    Image frame = draw([&](engine::Renderer& r) {
        // In pixels the first quad covers x 20..120 and rows 80..180, the second x 80..180 and
        // rows 20..120, the third 90..110 both ways. Red is used again after green, so grouping
        // the quads by texture would break the expected order.
        r.drawTexture(*redTexture, Rect(0, 0, 4, 4), yUpToPixels(200) * translation(20, 20), Size(100, 100), white);
        r.drawTexture(*greenTexture, Rect(0, 0, 4, 4), yUpToPixels(200) * translation(80, 80), Size(100, 100), white);
        r.drawTexture(*redTexture, Rect(0, 0, 4, 4), yUpToPixels(200) * translation(90, 90), Size(20, 20), white);
    });
    EXPECT_TRUE(near(frame.pixel(50, 150), red));   // only the first
    EXPECT_TRUE(near(frame.pixel(110, 90), green)); // the overlap of the first two
    EXPECT_TRUE(near(frame.pixel(100, 100), red));  // the third on top of both
}

TEST_F(HeadlessTest, SourceRectanglePicksPartOfTheTexture)
{
    auto texture = graphics().createTexture(quarteredImage(40), "quarters");
    Image frame = draw([&](engine::Renderer& r) {
        // The source is in texture pixels with y down, so (20, 20) to (40, 40) is the white
        // bottom-right quarter, stretched ten times to fill the view.
        r.drawTexture(*texture, Rect(20, 20, 20, 20), yUpToPixels(200) * translation(0, 0), Size(200, 200), white);
    });
    // Every pixel must be white, so colour drawn in from the neighbouring quarters at the edges
    // would fail the count.
    EXPECT_EQ(countNear(frame, white, 4), 200 * 200);
}

// Clips are pixel rectangles (y down); each push intersects with the one around it. (The picture
// is drawn at its own size: SDL's software renderer loses thin clipped slices of a magnified one.)
TEST_F(HeadlessTest, ClipsNestByIntersectionAndPopBack)
{
    auto texture = graphics().createTexture(solidImage(200, 200, white), "white");
    auto fill = [&](engine::Renderer& r) {
        // The quad covers the whole view, so the ink that remains shows exactly the clip in force.
        r.drawTexture(*texture, Rect(0, 0, 200, 200), yUpToPixels(200), Size(200, 200), white);
    };
    struct Step {
        std::string name;
        std::vector<Rect> clips;
        Rect expected;
    };
    // "Nested" runs from x max(20, 60) = 60 to min(120, 260) = 120 and from row max(30, 0) = 30 to
    // min(110, 50) = 50, which is 60 x 20. "Disjoint" leaves no area, and inkBounds gives an empty
    // Rect when it finds no ink.
    for (const Step& s : {Step{"Outer", {Rect(20, 30, 100, 80)}, Rect(20, 30, 100, 80)},
                          Step{"Nested", {Rect(20, 30, 100, 80), Rect(60, 0, 200, 50)}, Rect(60, 30, 60, 20)},
                          Step{"Disjoint", {Rect(0, 0, 50, 50), Rect(100, 100, 50, 50)}, Rect()}}) {
        Image frame = draw([&](engine::Renderer& r) {
            for (const Rect& clip : s.clips) {
                r.pushClip(clip);
            }
            fill(r);
            for (std::size_t i = 0; i < s.clips.size(); ++i) {
                r.popClip();
            }
        });
        EXPECT_EQ(inkBounds(frame), s.expected) << s.name;
    }
    Image afterPops = draw([&](engine::Renderer& r) {
        // The second clip does not meet the first, so the area is empty until the pop brings back
        // the outer one. The last fill comes after both pops and must reach the whole view; a clip
        // left behind would lower the count.
        r.pushClip(Rect(20, 30, 100, 80));
        r.pushClip(Rect(0, 0, 10, 10));
        r.popClip();
        fill(r);
        r.popClip();
        fill(r);
    });
    EXPECT_EQ(countNear(afterPops, white, 4), 200 * 200);
}

} // namespace
} // namespace rendertest
