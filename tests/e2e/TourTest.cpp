// The screenshot tour: every screen and overlay of the game, played to headless and saved as
// PNG into the folder named by GB_TOUR_DIR (`./run tour` writes docs/screens/). Without that
// variable the tour is skipped, so the test suite writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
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

    // The frame's rows [top, bottom) pasted at (left, y) of the sheet.
    static void paste(engine::Image& sheet, const engine::Image& frame, int left, int y, int top, int bottom)
    {
        for (int row = top; row < bottom; ++row) {
            std::copy_n(&frame.rgba[static_cast<std::size_t>(row) * frame.width * 4], frame.width * 4,
                        &sheet.rgba[(static_cast<std::size_t>(y + row - top) * sheet.width + left) * 4]);
        }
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

// The board with every piece laid and turned to each resting angle (top row), and the tray with
// every piece at each angle (bottom row). The pieces are set directly, not played, so that no
// win or countdown gets in the way.
TEST_F(Tour, EveryPieceAtEveryAngle)
{
    ASSERT_TRUE(player_.waitForScreen("MainScreen", 3.0));
    ASSERT_TRUE(player_.tapControl("Mainscreen_PLAY.png"));
    ASSERT_TRUE(player_.waitForScreen("LevelScreen"));
    game_.runSeconds(3.5);
    ASSERT_TRUE(player_.openLevel(1));
    game_.runSeconds(0.5);
    engine::Node* play = player_.playarea();
    ASSERT_TRUE(play);
    std::vector<engine::Sprite*> boxes = boardBoxes(*play);
    ASSERT_EQ(boxes.size(), 4u);
    // Rows of the half-size frame from below the top bar to below the tray.
    const int top = 88;
    const int bottom = 526;
    const int angles[] = {0, 90, 180, 270};
    engine::Image sheet;
    sheet.width = 4 * static_cast<int>(TourView.width);
    sheet.height = 2 * (bottom - top);
    sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 255);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            for (int kind = 1; kind <= 4; ++kind) {
                engine::Sprite* tray = findPictures(*play, "PieceSelection_" + std::to_string(kind) + ".png").at(0);
                engine::Sprite* laid = pieceOn(*boxes[kind - 1]);
                tray->setVisible(row == 1);
                tray->setRotation(static_cast<float>(angles[column]));
                laid->setVisible(row == 0);
                laid->setRotation(static_cast<float>(angles[column]));
            }
            game_.step();
            paste(sheet, game_.frame(), column * static_cast<int>(TourView.width), row * (bottom - top), top,
                  bottom);
        }
    }
    std::string path = dir_ + "/15-pieces-every-angle.png";
    EXPECT_EQ(engine::savePngFile(sheet, path, false, engine::ExistingFile::Replace), engine::WriteOutcome::Written)
        << path;
}

// The intro and the play screen in languages of other scripts: their labels are drawn with the
// bundled rounded bold faces, as in English.
TEST_F(Tour, OtherLanguages)
{
    ASSERT_TRUE(player_.waitForScreen("MainScreen", 3.0));
    for (int language : {3, 0}) {
        CurrentLanguage = language;
        ASSERT_TRUE(player_.tapControl("Mainscreen_PLAY.png"));
        ASSERT_TRUE(player_.waitForScreen("LevelScreen"));
        game_.runSeconds(3.5);
        ASSERT_TRUE(player_.chooseLevel(1));
        ASSERT_TRUE(player_.waitForScreen("LevelStart"));
        game_.runSeconds(1.0);
        shoot("16-intro-lang" + std::to_string(language));
        ASSERT_TRUE(player_.tapControl("StartButton.png"));
        ASSERT_TRUE(player_.waitForScreen("Playarea"));
        game_.runSeconds(0.5);
        shoot("17-play-lang" + std::to_string(language));
        game_.back();
        ASSERT_TRUE(player_.waitForScreen("LevelScreen"));
        game_.back();
        ASSERT_TRUE(player_.waitForScreen("MainScreen"));
    }
}

} // namespace
} // namespace test
