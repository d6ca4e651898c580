// The finished desktop build from the outside: the launcher in a real window under Xvfb against
// the same moment headless, the demo, and the installed game.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "GameHarness.h"
#include "engine/render/sdl/SdlImages.h"

namespace test {
namespace {

// Runs built programs as child processes and judges them by exit code, printed text and the files
// they leave behind. Each test works in its own TempFolder, so no store, script or picture carries
// over from one test to another. For the window comparison, one script text drives two runs, and
// the two screenshots pass through loadPicture, shrink and differingShare to a single number. The
// demo and install tests search the launcher's output for store entries, which they get by passing
// --print-store.
const std::string Launcher = std::string(GB_BIN_DIR) + "/glimmerbox";

// A program (or a system tool from the PATH) with its standard error joined to its output.
ChildResult runProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    // The PATH search lets callers give bare names such as cmake or readelf. With both streams in
    // `out`, a failed assertion can print everything the program said.
    return runChild(program, arguments, "", {.searchPath = true, .errorsIntoOut = true});
}

// Level 1 opened from a fresh store and its first piece laid, then the picture.
std::string levelOneScript(const std::string& screenshot)
{
    // The script cannot see which screen is up, so each wait has to outlast the change before it;
    // a tap sent too early would miss its button. The three taps go to PLAY, the thumb of level 1
    // and Start, in design points, and the drag then carries a tray piece onto the board. The
    // waits and the drag add up to 13.5 seconds before the screenshot.
    return "wait 2.5\ntap 321 491\nwait 4.5\ntap 123 806\nwait 1.5\ntap 319 206\nwait 2.5\n"
           "drag 83 201 168 778 0.5\nwait 2.0\nscreenshot " + screenshot + "\nquit\n";
}

engine::Image loadPicture(const std::string& path)
{
    // A picture that is missing or cannot be decoded becomes an empty image, so callers must check
    // the size before they use the pixels.
    engine::SurfacePtr surface(IMG_Load(path.c_str()));
    return surface ? engine::imageFromSurface(surface.get()) : engine::Image{};
}

// The picture shrunk to a common size by averaging the pixels over each cell.
engine::Image shrink(const engine::Image& image, int width, int height)
{
    engine::Image small{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each cell ends where the next begins, so every source pixel is counted exactly once
            // even when the sizes do not divide evenly. From 480 to 80 columns, x = 79 covers
            // source columns 474 to 479.
            int x0 = x * image.width / width, x1 = (x + 1) * image.width / width;
            int y0 = y * image.height / height, y1 = (y + 1) * image.height / height;
            for (int channel = 0; channel < 4; ++channel) {
                long sum = 0;
                for (int sy = y0; sy < y1; ++sy) {
                    for (int sx = x0; sx < x1; ++sx) {
                        sum += image.rgba[(static_cast<std::size_t>(sy) * image.width + sx) * 4 + channel];
                    }
                }
                // A source smaller than the target leaves some cells without pixels; the floor of
                // 1 then avoids a division by zero and the cell becomes 0.
                small.rgba[(static_cast<std::size_t>(y) * width + x) * 4 + channel] =
                    static_cast<std::uint8_t>(sum / std::max(1, (x1 - x0) * (y1 - y0)));
            }
        }
    }
    return small;
}

// The share of pixels whose colour differs by more than a little in some channel.
double differingShare(const engine::Image& a, const engine::Image& b)
{
    // The loops take their bounds from `a`, so `b` must be at least as large. Alpha is left out of
    // the comparison.
    int differing = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            engine::Color4B p = a.pixel(x, y);
            engine::Color4B q = b.pixel(x, y);
            int most = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            // The limit is exclusive: a channel difference of 40 still counts as equal, 41 does
            // not.
            differing += most > 40 ? 1 : 0;
        }
    }
    return static_cast<double>(differing) / (a.width * a.height);
}

TEST(DesktopBuild, WindowShowsWhatHeadlessShows)
{
    if (!onPath("xvfb-run") || !onPath("Xvfb") || !onPath("xauth")) {
        GTEST_SKIP() << "no Xvfb here";
    }
    TempFolder folder;
    writeFile(folder.file("window.txt"), levelOneScript(folder.file("window.png")));
    writeFile(folder.file("headless.txt"), levelOneScript(folder.file("headless.png")));
    // The seed is the same for both runs, but each has its own data folder: the script expects a
    // fresh store, and a shared one would hand the first run's progress to the second.
    ChildResult window = runProgram("xvfb-run", {"-a", "-s", "-screen 0 800x1000x24", Launcher, "--window", "480x852",
                                                 "--seed", "7", "--data-dir", folder.file("w"), "--script",
                                                 folder.file("window.txt")});
    // Skips only when the run failed and also left no picture. A clean exit without a picture goes
    // on and fails at the width check below.
    if (window.exitCode != 0 && !std::filesystem::exists(folder.file("window.png"))) {
        GTEST_SKIP() << "no window could be opened under Xvfb:\n" << window.out;
    }
    ChildResult headless = runProgram(Launcher, {"--headless", "--seed", "7", "--data-dir", folder.file("h"),
                                                 "--script", folder.file("headless.txt")});
    ASSERT_EQ(headless.exitCode, 0) << headless.out;

    engine::Image shown = loadPicture(folder.file("window.png"));
    engine::Image drawn = loadPicture(folder.file("headless.png"));
    ASSERT_EQ(shown.width, 480) << window.out;
    ASSERT_EQ(shown.height, 852);
    // These size checks also stop the test on an empty image before shrink reads it. Both pictures
    // then come down to 80 x 142 = 11360 cells, so at most 454 of them may differ under the 0.04
    // limit.
    ASSERT_EQ(drawn.width, 640);
    // The level 1 hint hand moves with real frame times in the window: a small share may differ.
    EXPECT_LT(differingShare(shrink(shown, 80, 142), shrink(drawn, 80, 142)), 0.04);
}

TEST(DesktopBuild, DemoWinsLevelOneAndComesBack)
{
    TempFolder folder;
    ChildResult demo = runProgram(Launcher, {"--headless", "--demo", "--seed", "3", "--data-dir", folder.path(),
                                             "--quit-after", "120", "--print-store"});
    ASSERT_EQ(demo.exitCode, 0) << demo.out;
    EXPECT_NE(demo.out.find("demo: level 1 won, back at the level list"), std::string::npos) << demo.out;
    // Winning level 1 moves the reached level on to 2. For the stars, only the presence of the
    // entry is checked, not its value.
    EXPECT_NE(demo.out.find("ReachLevel int 2"), std::string::npos);
    EXPECT_NE(demo.out.find("1LevelStar int"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder.file("demo/demo-01-MainScreen.png")));
}

TEST(DesktopBuild, InstalledGameFindsItsAssets)
{
    if (!onPath("cmake")) {
        GTEST_SKIP() << "no cmake to install with";
    }
    TempFolder prefix;
    // Installs from the build tree, the parent of the binary folder, into a temporary prefix, so
    // the system's own folders stay untouched.
    ChildResult install = runProgram("cmake", {"--install", std::string(GB_BIN_DIR) + "/..", "--prefix", prefix.path()});
    ASSERT_EQ(install.exitCode, 0) << install.out;
    for (const char* file : {"share/applications/glimmerbox.desktop", "share/icons/hicolor/scalable/apps/glimmerbox.svg",
                             "share/icons/hicolor/256x256/apps/glimmerbox.png", "share/glimmerbox/assets/Font.otf"}) {
        // A non-fatal check, so one run names every missing file.
        EXPECT_TRUE(std::filesystem::exists(prefix.file(file))) << file;
    }
    // Stripped: no symbol table, no debug sections.
    ChildResult sections = runProgram("readelf", {"-S", "-W", prefix.file("bin/glimmerbox")});
    ASSERT_EQ(sections.exitCode, 0) << sections.out;
    // Only the full symbol table is ruled out; the dynamic one is called .dynsym and does not
    // match this search.
    EXPECT_EQ(sections.out.find(".symtab"), std::string::npos) << sections.out;
    EXPECT_EQ(sections.out.find(".debug_"), std::string::npos) << sections.out;
    writeFile(prefix.file("script.txt"), "wait 2.5\ntree " + prefix.file("tree.txt") + "\n");
    ChildResult run = runProgram(prefix.file("bin/glimmerbox"), {"--headless", "--data-dir", prefix.file("data"),
                                                                   "--script", prefix.file("script.txt"),
                                                                   "--print-store"});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // The tree is written after 2.5 seconds of play, so finding MainScreen in it shows that the
    // installed copy started and got past its splash.
    EXPECT_NE(readFile(prefix.file("tree.txt")).find("MainScreen"), std::string::npos);
    EXPECT_EQ(run.out.find("Cannot find picture"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("ReachLevel int 1"), std::string::npos);
}

} // namespace
} // namespace test
