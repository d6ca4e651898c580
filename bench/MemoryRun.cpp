// MemoryRun: the 48 levels in the child, and reading its report.
#include "MemoryRun.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "RunningProcess.h"
#include "GameHarness.h"
#include "Player.h"
#include "engine/core/Log.h"

namespace {

// The same program plays both sides: measureMemory starts its own executable again with
// --memory-run, and that child drives the game through playAll, printing a line as it finishes a
// level. The parent collects the numbers until the child's output ends, then takes the exit
// status. A report counts only when all the levels arrived and the child exited with 0.
constexpr int levelCount = 48;
// Long enough for the level complete overlay's coins, its return and the fade.
constexpr double levelListPatience = 12.0;

// A field of /proc/self/status in kilobytes ("VmRSS", "VmHWM"), 0 when it cannot be read.
long statusKb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            // stol skips the padding and stops at the unit, so "VmRSS:    51200 kB" gives 51200.
            return std::stol(line.substr(field.size() + 1));
        }
    }
    return 0;
}

bool playAll(test::GameHarness& game, test::Player& player)
{
    if (!player.waitForScreen("MainScreen", 3.0) || !player.tapControl("Mainscreen_PLAY.png") ||
        !player.waitForScreen("LevelScreen")) {
        return false;
    }
    for (int level = 1; level <= levelCount; ++level) {
        if (!player.openLevel(level) || !player.solveLevel(level) ||
            !player.waitForScreen("LevelScreen", levelListPatience)) {
            std::printf("failed %d\n", level);
            return false;
        }
        game.clearLog();
        std::printf("level %d %ld\n", level, statusKb("VmRSS"));
        // Standard output is a pipe here, which stdio buffers in blocks; flushing hands each level
        // over even if a later one crashes.
        std::fflush(stdout);
    }
    return true;
}

} // namespace

int runMemoryChild()
{
    test::TempFolder folder;
    test::GameHarness game({.storePath = folder.file("store.sqlite")});
    test::Player player(game);
    bool played = playAll(game, player);
    std::printf("peak %ld\n", statusKb("VmHWM"));
    return played ? 0 : 1;
}

std::optional<MemoryFigures> measureMemory()
{
    RunningProcess child({selfPath(), "--memory-run"}, {"SDL_AUDIODRIVER=dummy"});
    MemoryFigures figures;
    while (std::optional<std::string> line = child.readLine()) {
        std::istringstream words(*line);
        std::string key;
        long a = 0, b = 0;
        words >> key >> a;
        // Only level lines carry a second number; "failed 7" matches neither branch and shows up
        // as a short list.
        if (key == "level" && words >> b) {
            figures.afterLevel.push_back(b);
        } else if (key == "peak") {
            figures.peakKb = a;
        }
    }
    if (!child.wait() || figures.afterLevel.size() != levelCount) {
        engine::log("bench: the 48-level run stopped after %zu levels", figures.afterLevel.size());
        return std::nullopt;
    }
    return figures;
}
