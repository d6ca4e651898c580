// RedrawCheck: counting revision changes on a still screen.
#include "RedrawCheck.h"

#include <cstdint>

#include "GameHarness.h"
#include "Player.h"

namespace {

// Touches bring a headless game to the wanted screen, and time is run there to let its motion end.
// The director's revision is then compared after each step with the last value seen. Counting
// starts only after that wait, so the arrival itself adds nothing.
constexpr double sweepSeconds = 3.5;
constexpr double settleSeconds = 1.0;

bool reach(test::GameHarness& game, test::Player& player, const std::string& scene)
{
    if (!player.waitForScreen("MainScreen", 3.0) || !player.tapControl("Mainscreen_PLAY.png") ||
        !player.waitForScreen("LevelScreen")) {
        return false;
    }
    game.runSeconds(sweepSeconds);
    if (scene == "pause") {
        if (!player.openLevel(1) || !player.tapControl("ScorePanel_3.png") ||
            !player.waitForOverlay("PauseScreen")) {
            return false;
        }
    }
    game.runSeconds(settleSeconds);
    return true;
}

} // namespace

std::optional<int> framesDrawnWhileStill(const std::string& scene)
{
    test::GameHarness game;
    test::Player player(game);
    if (!reach(game, player, scene)) {
        return std::nullopt;
    }
    int drawn = 0;
    std::uint64_t seen = game.director().revision();
    for (int frame = 0; frame < redrawCheckFrames; ++frame) {
        game.step();
        // Compared for change, not size: a step that moves the revision by 3 still counts as one
        // frame.
        if (game.director().revision() != seen) {
            seen = game.director().revision();
            ++drawn;
        }
    }
    return drawn;
}
