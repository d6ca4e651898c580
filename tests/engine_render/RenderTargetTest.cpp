// Off-screen render targets: drawing into them, reading back, saving and drawing them elsewhere.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "RenderTestSupport.h"
#include "engine/render/sdl/SdlImages.h"

namespace rendertest {
namespace {

// Drawing goes to the target between begin and end, through the renderer that begin returns. The
// last check reads the backend's own frame to show that none of it landed there.
TEST_F(HeadlessTest, TargetKeepsWhatWasDrawnIntoItAndLeavesTheViewAlone)
{
    auto target = graphics().createRenderTarget(64, 32);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->pixelSize(), Size(64, 32));
    auto texture = graphics().createTexture(solidImage(16, 16, red), "red");
    engine::Renderer& r = target->begin();
    r.drawTexture(*texture, Rect(0, 0, 16, 16), yUpToPixels(32) * translation(0, 0), Size(16, 16), white);
    target->end();

    Image image = target->readImage();
    ASSERT_EQ(image.width, 64);
    ASSERT_EQ(image.height, 32);
    // The square covers 0 to 16 with y up in a target 32 high, which is rows 16 to 31 counted from
    // the top.
    EXPECT_TRUE(near(image.pixel(8, 24), red));              // the lower-left corner, y up
    EXPECT_TRUE(near(image.pixel(40, 8), Color4B{0, 0, 0, 0})); // cleared to transparent
    EXPECT_EQ(inkBounds(backend().readFrame()), Rect());     // the view saw nothing
}

TEST_F(HeadlessTest, BeginClearsToTheGivenColour)
{
    auto target = graphics().createRenderTarget(8, 8);
    target->begin(Color4B{0, 0, 255, 255});
    target->end();
    target->begin(Color4B{0, 255, 0, 255});
    target->end();
    // All 8 x 8 = 64 pixels must match with no tolerance, so any blue left from the first pass
    // would lower the count.
    EXPECT_EQ(countNear(target->readImage(), green, 0), 64);
}

TEST_F(HeadlessTest, TargetSavedWithAndWithoutAlphaHasFourAndThreeChannels)
{
    auto target = graphics().createRenderTarget(20, 10);
    auto texture = graphics().createTexture(solidImage(4, 4, Color4B{255, 255, 255, 255}), "white");
    engine::Renderer& r = target->begin();
    // The 4 x 4 texture is stretched to 10 x 10 and fills the left half of the 20 x 10 target; the
    // right half stays as cleared.
    r.drawTexture(*texture, Rect(0, 0, 4, 4), yUpToPixels(10), Size(10, 10), white);
    target->end();
    struct Save {
        std::string file;
        bool alpha;
        int bytesPerPixel;
    };
    for (const Save& s : {Save{"with.png", true, 4}, Save{"without.png", false, 3}}) {
        std::string path = (folder_.path() / s.file).string();
        ASSERT_EQ(target->savePng(path, s.alpha, engine::ExistingFile::Replace), engine::WriteOutcome::Written);
        // The pointer owns the loaded surface and frees it at the end of each round.
        engine::SurfacePtr loaded(IMG_Load(path.c_str()));
        ASSERT_TRUE(loaded) << s.file;
        EXPECT_EQ(loaded->format->BytesPerPixel, s.bytesPerPixel) << s.file;
        Image image = engine::imageFromSurface(loaded.get());
        EXPECT_TRUE(near(image.pixel(5, 5), white)) << s.file;
        // This pixel is in the half that was not drawn: transparent when alpha is saved, and
        // opaque when read back from a file without an alpha channel.
        EXPECT_EQ(image.pixel(15, 5).a, s.alpha ? 0 : 255) << s.file;
    }
}

TEST_F(HeadlessTest, TargetTextureDrawsLikeAPicture)
{
    auto target = graphics().createRenderTarget(40, 40);
    auto quarters = graphics().createTexture(quarteredImage(40), "quarters");
    target->begin().drawTexture(*quarters, Rect(0, 0, 40, 40), yUpToPixels(40), Size(40, 40), white);
    target->end();
    // Fetched after end, when the drawing into the target is finished.
    auto texture = target->texture();
    Image frame = draw([&](engine::Renderer& r) {
        r.drawTexture(*texture, Rect(0, 0, 40, 40), yUpToPixels(200), Size(200, 200), white);
    });
    // Scaled by five, the quarters are 100 pixels wide. Red at the upper left and white at the
    // lower right show that the target's content is not turned over when it is drawn again.
    EXPECT_TRUE(near(frame.pixel(50, 50), red));
    EXPECT_TRUE(near(frame.pixel(150, 150), white));
}

// One side of zero is enough for a null result, even though the other is valid, and the caller
// gets a log line instead of a crash.
TEST_F(HeadlessTest, TargetOfNoPixelsIsNullAndLogged)
{
    LogCapture log;
    EXPECT_FALSE(graphics().createRenderTarget(0, 10));
    EXPECT_EQ(log.lines().size(), 1u);
}

} // namespace
} // namespace rendertest
