// The whole game end to end on a fresh store: every level in order, played through touches and
// keys only, with the detours a player takes (pause, solution, a lost level, the back keys).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameHarness.h"
#include "Player.h"
#include "desktop/SceneQuery.h"
#include "engine/core/Application.h"
#include "engine/platform/Store.h"
#include "game/app/GameState.h"
#include "game/bridge/KZPHelper.h"
#include "game/play/LevelCatalogue.h"

namespace test {
namespace {

// The store lives in memory-backed /dev/shm where there is one, so its flushes cost nothing.
class StoreFolder {
public:
    StoreFolder()
    {
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "glimmerbox-e2e-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            path_ = pattern;
        }
    }
    ~StoreFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string store() const { return path_ + "/store.sqlite"; }

private:
    std::string path_;
};

int starsFor(int coins)
{
    return coins >= 51 ? 3 : coins >= 31 ? 2 : 1;
}

bool calledHost(GameHarness& game, const std::string& method)
{
    for (const auto& call : game.hostCalls()) {
        if (call.method == method) {
            return true;
        }
    }
    return false;
}

class FullGame : public ::testing::Test {
protected:
    FullGame() : game_({.storePath = folder_.store()}), player_(game_) {}

    // The main screen's back key asks the host for its exit dialog; PLAY opens the level list,
    // whose back key returns to the main screen.
    void mainScreenAndLevelList()
    {
        ASSERT_TRUE(player_.waitForScreen("MainScreen", 3.0));
        game_.back();
        EXPECT_TRUE(calledHost(game_, "showExitDialog"));
        ASSERT_TRUE(player_.tapControl("Mainscreen_PLAY.png"));
        ASSERT_TRUE(player_.waitForScreen("LevelScreen"));
        game_.back();
        ASSERT_TRUE(player_.waitForScreen("MainScreen"));
        ASSERT_TRUE(player_.tapControl("Mainscreen_PLAY.png"));
        ASSERT_TRUE(player_.waitForScreen("LevelScreen"));
        game_.runSeconds(3.5); // the first visit's sweep
    }

    // The intro's back key, then the play screen's back key, each lead back to the level list.
    void backKeysAroundALevel(int level)
    {
        ASSERT_TRUE(player_.chooseLevel(level));
        ASSERT_TRUE(player_.waitForScreen("LevelStart"));
        game_.back();
        ASSERT_TRUE(player_.waitForScreen("LevelScreen"));
        ASSERT_TRUE(player_.openLevel(level));
        game_.back();
        ASSERT_TRUE(player_.waitForScreen("LevelScreen"));
    }

    // The pause menu stops the countdown, ignores the back key and gives play back on continue.
    void pauseAndContinue()
    {
        game_.runSeconds(1.0);
        ASSERT_TRUE(player_.tapControl("ScorePanel_3.png"));
        ASSERT_TRUE(player_.waitForOverlay("PauseScreen"));
        game_.runSeconds(1.0);
        int secondsLeft = TotalSeconds;
        game_.back();
        game_.runSeconds(3.0);
        EXPECT_EQ(TotalSeconds, secondsLeft);
        ASSERT_TRUE(player_.hasNode("PauseScreen"));
        ASSERT_TRUE(player_.tapControl("RateUs_Continue.png"));
        ASSERT_TRUE(player_.waitUntil([&] { return !player_.hasNode("PauseScreen"); }, 3.0, "the pause menu to close"));
        game_.runSeconds(2.0);
        EXPECT_LT(TotalSeconds, secondsLeft);
    }

    // A minimised window sends the game to the background: nothing moves and nothing sounds
    // until it comes back.
    void minimiseAndRestore()
    {
        int secondsLeft = TotalSeconds;
        engine::Application::getInstance()->applicationDidEnterBackground();
        game_.runSeconds(5.0);
        EXPECT_EQ(TotalSeconds, secondsLeft);
        EXPECT_EQ(game_.audio().getBackgroundMusicVolume(), 0.0f);
        engine::Application::getInstance()->applicationWillEnterForeground();
        game_.runSeconds(2.0);
        EXPECT_LT(TotalSeconds, secondsLeft);
        EXPECT_GT(game_.audio().getBackgroundMusicVolume(), 0.0f);
    }

    // The solution overlay ignores the back key and closes with its own back button.
    void closeSolution()
    {
        ASSERT_TRUE(player_.waitForOverlay("HintScreen"));
        game_.back();
        game_.runSeconds(0.5);
        ASSERT_TRUE(player_.hasNode("HintScreen"));
        engine::Scene* scene = game_.director().getRunningScene();
        ASSERT_TRUE(player_.tapControl("Back.png", findType(*scene, "HintScreen")));
        ASSERT_TRUE(player_.waitUntil([&] { return !player_.hasNode("HintScreen"); }, 3.0, "the solution to close"));
    }

    // Levels 1 to 5 show the solution at the hint button's tap.
    void freeSolution()
    {
        ASSERT_TRUE(player_.tapControl("Hint.png"));
        closeSolution();
    }

    // Later levels ask the host for a rewarded video; the solution comes with the reward.
    void rewardedSolution()
    {
        ASSERT_TRUE(player_.tapControl("Hint.png"));
        EXPECT_TRUE(calledHost(game_, "showVideoAd"));
        game_.runSeconds(1.0);
        EXPECT_FALSE(player_.hasNode("HintScreen"));
        KZPHelper::Bridge::giveReward();
        closeSolution();
    }

    // The countdown runs out: the failed overlay ignores the back key and leaves on its own.
    void loseLevel()
    {
        ASSERT_TRUE(player_.waitForOverlay("LevelFailed", 125.0));
        EXPECT_TRUE(game_.logContains("Level Failed"));
        game_.back();
        ASSERT_TRUE(player_.waitForScreen("LevelScreen", 5.0));
    }

    // Solves the open level and returns the coins it awarded, once back at the level list.
    int winLevel(int level)
    {
        EXPECT_TRUE(player_.solveLevel(level));
        if (!player_.waitForOverlay("LevelCompleteScreen", 5.0)) {
            return 0;
        }
        int award = TotalSeconds / 2;
        EXPECT_TRUE(player_.waitForScreen("LevelScreen", 2.0 + 0.03 * award + 3.0));
        return award;
    }

    // The back key while the coins of a replayed level fly does not cut the flight short: the
    // overlay leaves on its own timer and every coin is credited.
    void backKeyWhileCoinsFly(int coinsBefore)
    {
        ASSERT_TRUE(player_.openLevel(1));
        ASSERT_TRUE(player_.solveLevel(1));
        ASSERT_TRUE(player_.waitForOverlay("LevelCompleteScreen"));
        int award = TotalSeconds / 2;
        game_.runSeconds(0.5);
        game_.back();
        game_.runSeconds(1.0);
        EXPECT_EQ(player_.screen(), "Playarea");
        ASSERT_TRUE(player_.waitForScreen("LevelScreen", 2.0 + 0.03 * award + 3.0));
        EXPECT_EQ(game_.store().getInt("TotalCoins"), coinsBefore + award);
    }

    StoreFolder folder_;
    GameHarness game_;
    Player player_;
};

TEST_F(FullGame, EveryLevelInOrderFromAFreshStore)
{
    ASSERT_TRUE(player_.waitForScreen("SplashScreen", 0.5));
    game_.back(); // the splash has no back action: it hands over on its own
    mainScreenAndLevelList();
    int coins = 100;
    for (int level = 1; level <= levelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        if (level == 2) {
            backKeysAroundALevel(level);
        }
        if (level == 3) {
            ASSERT_TRUE(player_.openLevel(level));
            loseLevel();
            EXPECT_EQ(game_.store().getInt("ReachLevel"), 3);
        }
        ASSERT_TRUE(player_.openLevel(level));
        if (level == 1) {
            pauseAndContinue();
            minimiseAndRestore();
        }
        if (level == 1 || level == 5) {
            freeSolution();
        }
        if (level == 6 || level == levelCount) {
            rewardedSolution();
        }
        int award = winLevel(level);
        ASSERT_FALSE(HasFailure());
        coins += award;
        EXPECT_EQ(game_.store().getInt((std::to_string(level) + "LevelStar")), starsFor(award));
    }
    EXPECT_EQ(game_.store().getInt("ReachLevel"), levelCount + 1);
    EXPECT_EQ(game_.store().getInt("TotalCoins"), coins);
    backKeyWhileCoinsFly(coins);
}

} // namespace
} // namespace test
