// The launcher in a landscape window on a real X server (Xvfb), driven by real mouse clicks
// (xdotool) at the places where the buttons are seen: from the main screen through the level
// list and the challenge intro into level 1. The window shows the game's icon. The window is resized to 1200 x 600 after it
// opens, so the portrait view sits between bars, and every click must land on the button drawn
// under it.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "GameHarness.h"
#include "VirtualDisplay.h"

namespace test {
namespace {

const std::string Launcher = std::string(GB_BIN_DIR) + "/glimmerbox";
constexpr int WindowWidth = 1200;
constexpr int WindowHeight = 600;
// The portrait view in that window, worked out by hand: 600 high, 600 x 640 / 1136 = 338 wide,
// (1200 - 338) / 2 = 431 from the left.
constexpr int ViewLeft = 431;
constexpr int ViewWidth = 338;
constexpr int ViewHeight = 600;

std::string xdotool(const std::vector<std::string>& arguments)
{
    ChildResult run = runChild("xdotool", arguments, "", {.searchPath = true});
    return run.exitCode == 0 ? run.out : "";
}

// Polls `ready` every 100 ms for at most `seconds`.
template <class Ready>
bool waitFor(Ready ready, double seconds)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (ready()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return ready();
}

// The launcher's script writes the scene tree every quarter second, whole files only, numbered;
// the newest one tells the running screen.
class TreeWatch {
public:
    explicit TreeWatch(const TempFolder& folder) : folder_(folder) {}

    std::string script(double seconds) const
    {
        std::string text;
        for (int n = 1; n <= static_cast<int>(seconds * 4); ++n) {
            text += "wait 0.25\ntree " + folder_.file(std::to_string(n) + ".txt") + "\n";
        }
        return text;
    }

    // The number of the newest tree (0 before the first), a quarter second of game time each.
    int newest() const
    {
        int newest = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
            std::string stem = entry.path().stem().string();
            if (entry.path().extension() == ".txt" && std::regex_match(stem, std::regex("[0-9]+"))) {
                newest = std::max(newest, std::stoi(stem));
            }
        }
        return newest;
    }

    // The newest tree's text, "" before the first.
    std::string tree() const
    {
        int n = newest();
        return n == 0 ? "" : readFile(folder_.file(std::to_string(n) + ".txt"));
    }

    // The type of the running scene's screen (the tree's second line), or "" before the first tree.
    std::string screen() const
    {
        std::istringstream tree(this->tree());
        std::string line;
        std::getline(tree, line);
        std::string type;
        tree >> type;
        return type;
    }

private:
    const TempFolder& folder_;
};

struct WindowGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

WindowGeometry geometry(const std::string& window)
{
    WindowGeometry g;
    std::istringstream lines(xdotool({"getwindowgeometry", "--shell", window}));
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_match(line, m, std::regex("(X|Y|WIDTH|HEIGHT)=(-?[0-9]+)"))) {
            int value = std::stoi(m[2]);
            (m[1] == "X" ? g.x : m[1] == "Y" ? g.y : m[1] == "WIDTH" ? g.width : g.height) = value;
        }
    }
    return g;
}

// A left click at a design point (y up), on the screen where the view shows it.
void click(const WindowGeometry& window, engine::Vec2 design)
{
    int x = window.x + ViewLeft + static_cast<int>(std::lround(design.x * ViewWidth / 640.0));
    int y = window.y + static_cast<int>(std::lround((1136.0 - design.y) * ViewHeight / 1136.0));
    xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y), "click", "1"});
}

TEST(LandscapeWindow, ClicksAtTheVisibleButtonsReachLevelOne)
{
    if (!onPath("xdotool")) {
        GTEST_SKIP() << "no xdotool to click with";
    }
    VirtualDisplay display("1280x720x24");
    if (!display.running()) {
        GTEST_SKIP() << "no X server could be started (is Xvfb installed?)";
    }
    TempFolder data;
    TempFolder trees;
    TreeWatch watch(trees);
    writeFile(data.file("run.txt"), watch.script(60));
    ChildResult run;
    std::thread game([&] {
        // The time limit ends the run should the window never be found to close.
        run = runChild(Launcher, {"--data-dir", data.path(), "--lang", "en", "--script", data.file("run.txt"),
                                  "--quit-after", "90"});
    });
    std::string window;
    bool opened = waitFor(
        [&] {
            std::istringstream found(xdotool({"search", "--name", "^Glimmerbox$"}));
            found >> window;
            return !window.empty();
        },
        20);
    WindowGeometry placed;
    std::string icon;
    if (opened) {
        // The window's icon as X has it (xprop draws it, after its size).
        icon = runChild("xprop", {"-id", window, "_NET_WM_ICON"}, "", {.searchPath = true}).out;
        xdotool({"windowsize", window, std::to_string(WindowWidth), std::to_string(WindowHeight)});
        waitFor([&] { placed = geometry(window); return placed.width == WindowWidth && placed.height == WindowHeight; }, 10);
    }
    // Waits are in game time, told by the trees, so a slow machine clicks as late as it must.
    auto reach = [&](const std::string& screen, double seconds) {
        return waitFor([&] { return watch.screen() == screen; }, seconds);
    };
    auto gameSecondsPass = [&](double seconds) {
        int until = watch.newest() + static_cast<int>(seconds * 4);
        return waitFor([&] { return watch.newest() >= until; }, 30);
    };
    bool reached = opened && reach("MainScreen", 20) && gameSecondsPass(0.5);
    if (reached) {
        click(placed, {321, 491}); // PLAY
        // The list sweeps down and back up to rest with its top showing.
        reached = reach("LevelScreen", 10) &&
                  waitFor([&] { return watch.tree().find("Node tag=-1 z=0 pos=0,-2350 ") != std::string::npos; }, 30);
    }
    if (reached) {
        click(placed, {123, 806}); // level 1
        reached = reach("LevelStart", 10) && gameSecondsPass(1.5);
    }
    if (reached) {
        click(placed, {319, 206}); // Start
        reached = reach("Playarea", 10);
    }
    std::string screen = watch.screen();
    // SDL turns SIGTERM into a quit request: the run ends as if the window were closed.
    std::string pid = opened ? xdotool({"getwindowpid", window}) : "";
    if (!pid.empty()) {
        kill(std::stoi(pid), SIGTERM);
    }
    game.join();

    ASSERT_TRUE(opened) << "no window appeared\n" << run.err;
    EXPECT_NE(icon.find("Icon (64 x 64)"), std::string::npos) << "the game's own 64 x 64 icon: " << icon.substr(0, 80);
    EXPECT_EQ(placed.width, WindowWidth);
    EXPECT_EQ(placed.height, WindowHeight);
    EXPECT_TRUE(reached) << "stopped on " << screen << "\n" << run.err;
    EXPECT_EQ(screen, "Playarea");
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

} // namespace
} // namespace test
