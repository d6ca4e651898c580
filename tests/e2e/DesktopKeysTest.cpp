// The desktop's own keys and high-DPI arithmetic: F12 screenshots numbered in the data folder,
// the notice of where a picture went, other keys left to the game, and the text scale for
// stretched and high-DPI views.
#include <gtest/gtest.h>

#include <filesystem>

#include <SDL_image.h>

#include "ChildProcess.h"
#include "FileSizeLimit.h"
#include "GameHarness.h"
#include "desktop/DesktopKeys.h"
#include "desktop/HostStandIn.h"
#include "desktop/ScreenNotice.h"
#include "engine/core/Label.h"
#include "engine/render/sdl/SdlImages.h"
#include "host/TextScale.h"
#include "engine/core/KeyCode.h"

namespace test {
namespace {

TEST(DesktopKeys, F12SavesNumberedScreenshotsAndOtherKeysGoOn)
{
    GameHarness game;
    game.runSeconds(0.5);
    TempFolder data;
    DesktopKeys keys(nullptr, game.backend(), game.director(), data.path());
    EXPECT_TRUE(keys.keyDown(SDLK_F12));
    EXPECT_TRUE(keys.keyDown(SDLK_F12));
    EXPECT_TRUE(std::filesystem::exists(data.file("Screenshot_1.png")));
    EXPECT_TRUE(std::filesystem::exists(data.file("Screenshot_2.png")));
    EXPECT_EQ(keys.nextScreenshotPath(), data.file("Screenshot_3.png"));
    // Without a window F11 is taken and does nothing; the back key and letters reach the game.
    EXPECT_TRUE(keys.keyDown(SDLK_F11));
    EXPECT_FALSE(keys.keyDown(engine::KeyCode::Back));
    EXPECT_FALSE(keys.keyDown(SDLK_a));
}

// The rows of the view's bottom band, where the notice is drawn.
std::vector<engine::Color4B> bottomBand(const engine::Image& image)
{
    std::vector<engine::Color4B> pixels;
    for (int y = image.height - 90; y < image.height - 20; ++y) {
        for (int x = 0; x < image.width; x += 4) {
            pixels.push_back(image.pixel(x, y));
        }
    }
    return pixels;
}

engine::Image loadPicture(const std::string& path)
{
    engine::SurfacePtr surface(IMG_Load(path.c_str()));
    return surface ? engine::imageFromSurface(surface.get()) : engine::Image{};
}

// F12 and a shared picture say where they went on screen for a few seconds; the next F12's
// picture does not show the notice, and an existing screenshot is never replaced.
TEST(DesktopKeys, ThePlayerIsToldWhereAPictureWentAndTheNoticeStaysOutOfIt)
{
    GameHarness game;
    game.runSeconds(0.5);
    TempFolder data;
    ScreenNotice notice(game.director(), game.backend());
    DesktopKeys keys(nullptr, game.backend(), game.director(), data.path(), &notice);
    writeFile(data.file("Screenshot_1.png"), "a picture of the player's");
    engine::Image plain = game.frame();

    ASSERT_TRUE(keys.keyDown(SDLK_F12));
    EXPECT_EQ(readFile(data.file("Screenshot_1.png")), "a picture of the player's");
    auto* label = dynamic_cast<engine::Label*>(game.director().getOverlay());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Screenshot saved: " + data.file("Screenshot_2.png"));
    EXPECT_NE(bottomBand(game.frame()), bottomBand(plain)) << "the notice is drawn over the view";

    ASSERT_TRUE(keys.keyDown(SDLK_F12));
    engine::Image second = loadPicture(data.file("Screenshot_3.png"));
    EXPECT_EQ(bottomBand(second), bottomBand(plain)) << "the notice is not in the picture";
    EXPECT_EQ(dynamic_cast<engine::Label*>(game.director().getOverlay())->getString(),
              "Screenshot saved: " + data.file("Screenshot_3.png"));

    game.backend().advanceClock(ScreenNotice::ShownSeconds - 0.1);
    notice.update();
    EXPECT_TRUE(notice.shown());
    game.backend().advanceClock(0.1);
    notice.update();
    EXPECT_FALSE(notice.shown());
    EXPECT_EQ(game.director().getOverlay(), nullptr);
    EXPECT_EQ(bottomBand(game.frame()), bottomBand(plain));

    std::vector<std::string> told;
    HostStandIn host({.notify = [&told](const std::string& text) { told.push_back(text); }});
    host.shareImage("/d/Image_Save_7.png");
    host.addImageToGallery("/d/Image_Save_8.png");
    EXPECT_EQ(told, (std::vector<std::string>{"Picture saved: /d/Image_Save_7.png", "Picture saved: /d/Image_Save_8.png"}));
}

TEST(DesktopKeys, F12OnAFullDiskLeavesNoFileAndSaysSoOnce)
{
    GameHarness game;
    game.runSeconds(0.5);
    TempFolder data;
    DesktopKeys keys(nullptr, game.backend(), game.director(), data.path());
    game.clearLog();
    {
        FileSizeLimit fullDisk(16 * 1024);
        EXPECT_TRUE(keys.keyDown(SDLK_F12));
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path()), std::filesystem::directory_iterator()), 0);
    ASSERT_EQ(game.logLines().size(), 1u);
    EXPECT_NE(game.logLines()[0].find("Cannot write \"" + data.file("Screenshot_1.png")), std::string::npos)
        << game.logLines()[0];
}

struct ScaleCase {
    const char* name;
    engine::Size view;
    float scale;
};

TEST(TextScale, FollowsTheLargerStretch)
{
    const ScaleCase cases[] = {
        {"design size", {640, 1136}, 1.0f},
        {"default window", {480, 852}, 0.75f},
        {"double density", {1280, 2272}, 2.0f},
        {"wide window takes the landscape canvas", {2272, 1280}, 2.0f},
        {"tall narrow window", {640, 2272}, 2.0f},
    };
    for (const ScaleCase& c : cases) {
        EXPECT_FLOAT_EQ(host::textPixelScale(c.view), c.scale) << c.name;
    }
}

} // namespace
} // namespace test
