// The screenshot tour: every screen and overlay of the game, played to headless and saved as
// PNG into the folder named by GB_TOUR_DIR (`./run tour` writes docs/screens/). Without that
// variable the tour is skipped, so the test suite writes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameHarness.h"
#include "Player.h"
#include "desktop/SceneQuery.h"
#include "engine/render/sdl/SdlImages.h"
#include "game/app/GameState.h"
#include "game/menus/LanguageSelection.h"
#include "game/play/LevelCatalogue.h"

namespace test {
namespace {

// Half the design size: sharp enough for the README, small enough to keep in the repository.
constexpr engine::Size TourView{320, 568};

class Tour : public ::testing::Test {
protected:
    Tour() : game_({.viewPixels = TourView}), player_(game_) {}

    void SetUp() override
    {
        const char* dir = std::getenv("GB_TOUR_DIR");
        if (!dir || !*dir) {
            GTEST_SKIP() << "GB_TOUR_DIR names no folder";
        }
        dir_ = dir;
        std::filesystem::create_directories(dir_);
    }

    void shoot(const std::string& name)
    {
        std::string path = dir_ + "/" + name + ".png";
        EXPECT_EQ(engine::savePngFile(game_.frame(), path, false, engine::ExistingFile::Replace), engine::WriteOutcome::Written) << path;
    }

    void winOpenLevel(int level)
    {
        ASSERT_TRUE(player_.solveLevel(level));
        ASSERT_TRUE(player_.waitForOverlay("LevelCompleteScreen"));
        ASSERT_TRUE(player_.waitForScreen("LevelScreen", 10.0));
    }

    // A piece lifted from the tray and held halfway to its box, then let go away from the boxes.
    void midDrag()
    {
        engine::Node* play = player_.playarea();
        engine::Sprite* piece = player_.control("PieceSelection_1.png", play);
        ASSERT_TRUE(piece);
        engine::Vec2 from = worldCentre(*piece);
        engine::Vec2 to = worldCentre(*boardBoxes(*play)[0]);
        game_.touchDown(from);
        for (int frame = 1; frame <= 20; ++frame) {
            game_.step();
            game_.touchMove(from + (to - from) * (frame / 40.0f));
        }
        game_.runSeconds(0.3);
        shoot("09-play-drag");
        game_.touchMove(from);
        game_.step();
        game_.touchUp(from);
        game_.runSeconds(1.0);
    }

    void levelOne()
    {
        ASSERT_TRUE(player_.openLevel(1));
        game_.runSeconds(0.5);
        shoot("10-play-hint");
        ASSERT_TRUE(player_.tapControl("ScorePanel_3.png"));
        game_.runSeconds(1.0);
        shoot("11-pause");
        ASSERT_TRUE(player_.tapControl("RateUs_Continue.png"));
        ASSERT_TRUE(player_.waitUntil([&] { return !player_.hasNode("PauseScreen"); }, 3.0, "the pause menu to close"));
        ASSERT_TRUE(player_.tapControl("Hint.png"));
        game_.runSeconds(0.6);
        shoot("12-solution");
        ASSERT_TRUE(player_.tapControl("Back.png", findType(*game_.director().getRunningScene(), "HintScreen")));
        ASSERT_TRUE(player_.waitUntil([&] { return !player_.hasNode("HintScreen"); }, 3.0, "the solution to close"));
        midDrag();
        ASSERT_TRUE(player_.solveLevel(1));
        ASSERT_TRUE(player_.waitForOverlay("LevelCompleteScreen"));
        game_.runSeconds(1.2);
        shoot("13-complete");
        ASSERT_TRUE(player_.waitForScreen("LevelScreen", 10.0));
    }

    std::string dir_;
    GameHarness game_;
    Player player_;
};

TEST_F(Tour, EveryScreenAndOverlay)
{
    game_.runSeconds(0.6);
    shoot("01-splash");
    ASSERT_TRUE(player_.waitForScreen("MainScreen", 3.0));
    game_.runSeconds(1.0);
    shoot("02-main");
    // No screen opens the language pop-up; the tour lays it over the main screen itself.
    engine::Ptr<LanguageSelection> languages = LanguageSelection::create();
    game_.director().getRunningScene()->addChild(languages, 100);
    game_.runSeconds(1.0);
    shoot("03-language");
    languages->removeFromParent();
    ASSERT_TRUE(player_.tapControl("Mainscreen_PLAY.png"));
    ASSERT_TRUE(player_.waitForScreen("LevelScreen"));
    game_.runSeconds(3.5);
    shoot("04-levels-fresh");
    levelOne();
    ASSERT_TRUE(player_.openLevel(2));
    game_.runSeconds(0.3);
    shoot("08-play-start");
    winOpenLevel(2);
    for (int level = 3; level <= 8; ++level) {
        ASSERT_TRUE(player_.chooseLevel(level));
        ASSERT_TRUE(player_.waitForScreen("LevelStart"));
        if (getLevel(level).size() == 3 || getLevel(level).size() == 7) {
            shoot("0" + std::to_string(getLevel(level).size() == 3 ? 6 : 7) + "-intro-" + std::to_string(getLevel(level).size()));
        }
        ASSERT_TRUE(player_.tapControl("StartButton.png"));
        ASSERT_TRUE(player_.waitForScreen("Playarea"));
        if (level == 8) {
            ASSERT_TRUE(player_.waitForOverlay("LevelFailed", 125.0));
            game_.runSeconds(0.6);
            shoot("14-failed");
            ASSERT_TRUE(player_.waitForScreen("LevelScreen", 6.0));
        } else {
            winOpenLevel(level);
        }
    }
    shoot("05-levels-progress");
}

} // namespace
} // namespace test
