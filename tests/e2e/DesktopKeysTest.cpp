// The desktop's own keys and high-DPI arithmetic: F12 screenshots numbered in the data folder,
// other keys left to the game, and the text scale for stretched and high-DPI views.
#include <gtest/gtest.h>

#include <filesystem>

#include "FileSizeLimit.h"
#include "GameHarness.h"
#include "desktop/DesktopKeys.h"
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
