// Sharing a screenshot from the main screen: each tap writes a fresh 640 x 1136 RGB PNG of the
// running scene in the writable folder and hands its path to the host's share sheet.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "ChildProcess.h"
#include "FileSizeLimit.h"
#include "MenuFixture.h"
#include "engine/render/sdl/SdlImages.h"
#include "game/menus/ShareFlow.h"

namespace {

// In scene points, with y counted up from the bottom edge.
const engine::Vec2 ShareButton(123, 489);

// Points of the main screen whose colour holds still: the frame and the four boxes.
const std::vector<engine::Vec2> StillPoints{{320, 30},  {8, 568},   {325, 700}, {170, 700},
                                            {481, 700}, {163, 269}, {482, 271}, {320, 1100}};

// The PNG colour type (2: RGB, 6: RGBA) from the file's header chunk.
int pngColourType(const std::string& path)
{
    // A PNG starts with an 8-byte signature, then the header chunk: 4 bytes of length, 4 of type,
    // width in bytes 16 to 19, height in 20 to 23, bit depth in 24 and colour type in 25. So 26
    // bytes are enough. A missing or shorter file fails the stream and gives -1, which equals no
    // colour type.
    std::ifstream in(path, std::ios::binary);
    char header[26] = {};
    in.read(header, sizeof header);
    return in ? static_cast<unsigned char>(header[25]) : -1;
}

// An unreadable file gives a default Image, which expectShowsTheFrame meets with its size checks
// before it reads a pixel.
engine::Image loadPng(const std::string& path)
{
    engine::SurfacePtr surface(IMG_Load(path.c_str()));
    return surface ? engine::imageFromSurface(surface.get()) : engine::Image();
}

// The sum of the channel differences of two colours.
int colourDistance(engine::Color4B a, engine::Color4B b)
{
    // Alpha is left out. For example (10, 20, 30) against (12, 19, 33) gives 2 + 1 + 3 = 6, the
    // largest distance that expectShowsTheFrame still accepts.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The size checks come first because the points below are valid only in a picture of 640 x 1136. A
// failed ASSERT returns from this helper alone; the calling test goes on.
void expectShowsTheFrame(const engine::Image& shot, const engine::Image& frame)
{
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 1136);
    std::set<int> colours;
    for (engine::Vec2 p : StillPoints) {
        int x = static_cast<int>(p.x);
        // Scene points count y from the bottom, picture rows from the top: the point (320, 30) is
        // read in row 1106 and (320, 1100) in row 36.
        int y = 1136 - static_cast<int>(p.y);
        engine::Color4B pixel = shot.pixel(x, y);
        EXPECT_LE(colourDistance(pixel, frame.pixel(x, y)), 6) << "at " << p.x << ", " << p.y;
        colours.insert(pixel.r << 16 | pixel.g << 8 | pixel.b);
    }
    // Comparing with the frame would also pass if both pictures were blank, so the still points
    // must show at least three different colours between them.
    EXPECT_GE(colours.size(), 3u) << "not a blank picture";
}

TEST(ShareFlowTest, EachTapSavesAFreshScreenshotAndHandsItToTheShareSheet)
{
    test::GameHarness game;
    menus::showMainScreen(game);
    game.runSeconds(0.5);
    // Taken before the taps, as the reference for both saved pictures; the still points look the
    // same at any of these moments.
    engine::Image frame = game.frame();

    game.tap(ShareButton);
    game.runSeconds(1.0);
    game.tap(ShareButton);

    std::vector<std::string> paths;
    for (const auto& call : game.hostCalls()) {
        if (call.method == "shareImage") {
            ASSERT_TRUE(call.argument.has_value());
            paths.push_back(*call.argument);
            EXPECT_TRUE(game.logContains("host: shareImage " + *call.argument));
        }
    }
    // Must stop the test on a wrong count, since the next line indexes both entries.
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_NE(paths[0], paths[1]) << "a freshly drawn number each time";
    EXPECT_EQ(menus::timesPlayed(game, "TpaSound2.mp3"), 2);

    const std::regex name("Image_Save_([0-9]+)\\.png");
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        std::filesystem::path file(path);
        // Compares the folders on disk rather than their spelling, so a trailing slash or another
        // form of the same path does not matter.
        EXPECT_TRUE(std::filesystem::equivalent(file.parent_path(), game.writableDir()));
        std::smatch number;
        // Needs a variable of its own: the match keeps iterators into this string, and the number
        // is read from them afterwards.
        std::string fileName = file.filename().string();
        ASSERT_TRUE(std::regex_match(fileName, number, name));
        int n = std::stoi(number[1]);
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 10000);
        EXPECT_EQ(pngColourType(path), 2) << "RGB, no alpha channel";
        expectShowsTheFrame(loadPng(path), frame);
    }
    // A default-made iterator marks the end, so the distance is the number of entries: the two
    // pictures and nothing beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game.writableDir()),
                            std::filesystem::directory_iterator()),
              2);
}

// Paths in the order of the calls. A call without an argument counts as an empty path, so the
// number of shares stays right.
std::vector<std::string> sharedPaths(test::GameHarness& game)
{
    std::vector<std::string> paths;
    for (const auto& call : game.hostCalls()) {
        if (call.method == "shareImage") {
            paths.push_back(call.argument.value_or(""));
        }
    }
    return paths;
}

TEST(ShareFlowTest, APictureThatCannotBeWrittenIsNeitherLeftBehindNorShared)
{
    test::GameHarness game;
    menus::showMainScreen(game);
    game.runSeconds(0.5);
    // Drops what the launch and the main screen logged, so that the one line counted below comes
    // from the failed share.
    game.clearLog();
    {
        // Holds for this block alone. The picture has to be larger than 16384 bytes for its write
        // to fail; once the block ends, the second share can write in full.
        test::FileSizeLimit fullDisk(16 * 1024);
        game.tap(ShareButton);
    }
    EXPECT_TRUE(sharedPaths(game).empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game.writableDir()),
                            std::filesystem::directory_iterator()),
              0)
        << "no truncated picture, no temporary file";
    ASSERT_EQ(game.logLines().size(), 1u);
    EXPECT_NE(game.logLines()[0].find("Image_Save_"), std::string::npos) << game.logLines()[0];

    game.runSeconds(0.5);
    game.tap(ShareButton);
    ASSERT_EQ(sharedPaths(game).size(), 1u) << "the next share, with room on the disk, goes through";
    EXPECT_EQ(pngColourType(sharedPaths(game)[0]), 2);
}

// Every name but one already holds a picture of the player's: the share draws until it finds the
// free one, and replaces nothing; with none free it saves and shares nothing, with one line.
TEST(ShareFlowTest, ASharedPictureNeverReplacesAnEarlierOne)
{
    test::GameHarness game;
    menus::showMainScreen(game);
    game.runSeconds(0.5);
    // Spelled exactly as the shared path must be, because the two are compared as strings below.
    auto earlier = [&](int n) { return game.writableDir() + "/Image_Save_" + std::to_string(n) + ".png"; };
    constexpr int Free = 4242;
    // Fills 9999 of the 10000 names, each file with its own number as content, so that a replaced
    // or swapped picture is noticed.
    for (int n = 1; n <= 10000; ++n) {
        if (n != Free) {
            test::writeFile(earlier(n), "earlier " + std::to_string(n));
        }
    }
    game.tap(ShareButton);
    // A single draw would hit the free name once in 10000 times, so this passes reliably only if a
    // taken name leads to another try.
    ASSERT_EQ(sharedPaths(game), std::vector<std::string>{earlier(Free)});
    EXPECT_EQ(pngColourType(earlier(Free)), 2);
    for (int n = 1; n <= 10000; ++n) {
        if (n != Free) {
            ASSERT_EQ(test::readFile(earlier(n)), "earlier " + std::to_string(n)) << "picture " << n << " replaced";
        }
    }

    std::string shared = test::readFile(earlier(Free));
    game.clearLog();
    game.runSeconds(0.5);
    game.tap(ShareButton);
    // Clearing the log leaves the host calls in place, so the one path here is still that of the
    // first share.
    EXPECT_EQ(sharedPaths(game).size(), 1u) << "every name taken: nothing more is shared";
    EXPECT_EQ(test::readFile(earlier(Free)), shared);
    ASSERT_EQ(game.logLines().size(), 1u);
    EXPECT_NE(game.logLines()[0].find("no free Image_Save_<n>.png name"), std::string::npos) << game.logLines()[0];
    // The 9999 earlier files and the one shared picture.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game.writableDir()),
                            std::filesystem::directory_iterator()),
              10000)
        << "no temporary file left";
}

TEST(ShareFlowTest, DrawsAtFullHeightAndRestoresTheScenesVerticalScale)
{
    test::GameHarness game;
    menus::showMainScreen(game);
    engine::Image frame = game.frame();
    engine::Scene* scene = game.director().getRunningScene();
    // At half height the scene would no longer match the frame taken above. The saved picture must
    // still match it, and the scene must be back at 0.5 after the call.
    scene->setScaleY(0.5f);

    std::string path = ShareFlow::saveScreenshot();
    ASSERT_FALSE(path.empty());
    EXPECT_FLOAT_EQ(scene->getScaleY(), 0.5f);
    expectShowsTheFrame(loadPng(path), frame);
}

TEST(ShareFlowTest, EmptiesTheTextureCacheWhileTheScreenKeepsItsPictures)
{
    test::GameHarness game;
    menus::showMainScreen(game);
    engine::Image before = game.frame();
    // Without this, an empty cache after the tap would prove nothing.
    ASSERT_GT(game.director().textureCache().size(), 0u);

    game.tap(ShareButton);
    EXPECT_EQ(game.director().textureCache().size(), 0u);
    // Draws further frames after the cache was emptied: the nodes on the screen must still have
    // their pictures without it.
    game.runSeconds(0.5);
    expectShowsTheFrame(game.frame(), before);
}

} // namespace
