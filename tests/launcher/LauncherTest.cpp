// The glimmerbox launcher end to end, as a child process: headless scripted runs, the tree dump
// and the screenshot, the printed store, the rate button's address, and the errors for bad flags
// and bad scripts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include <SDL_image.h>
#include <sqlite3.h>

#include "ChildProcess.h"
#include "GameHarness.h"
#include "NamedCase.h"
#include "VirtualDisplay.h"
#include "engine/platform/Store.h"
#include "game/app/Settings.h"

namespace {

const std::string Launcher = std::string(GB_BIN_DIR) + "/glimmerbox";

class LauncherTest : public testing::Test {
protected:
    // A headless run on the test's data folder, playing `script` from standard input.
    test::ChildResult play(const std::string& script, std::vector<std::string> extra = {})
    {
        std::vector<std::string> arguments{"--headless", "--data-dir", data_.path(), "--seed", "7", "--script", "-"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return test::runChild(Launcher, arguments, script);
    }

    test::TempFolder data_;
    test::TempFolder out_;
};

TEST_F(LauncherTest, SplashHandsOverAfterTwoSecondsInATreeDump)
{
    std::string script = "wait 1\ntree " + out_.file("splash.txt") + "\ntap 320 568\nwait 1.5\ntree " +
                         out_.file("main.txt") + "\n";
    test::ChildResult run = play(script);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    std::string splash = test::readFile(out_.file("splash.txt"));
    EXPECT_EQ(splash.rfind("Scene ", 0), 0u) << splash;
    EXPECT_NE(splash.find("\n  SplashScreen "), std::string::npos) << splash;
    EXPECT_NE(splash.find("image=Splash.png"), std::string::npos) << splash;

    std::string main = test::readFile(out_.file("main.txt"));
    EXPECT_NE(main.find("\n  MainScreen "), std::string::npos) << main;
    EXPECT_EQ(main.find("SplashScreen"), std::string::npos) << main;
}

TEST_F(LauncherTest, ScriptedTapsDriveTheMenusAndReachTheHost)
{
    // Back on the main screen asks for the exit dialog (a headless run goes on), share hands a
    // saved screenshot to the share sheet, play leads to the level list.
    std::string script = "wait 2.5\nback\ntap 123 489\nwait 0.5\ntap 321 491\nwait 2.5\ntree " +
                         out_.file("levels.txt") + "\n";
    test::ChildResult run = play(script);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    EXPECT_NE(run.err.find("host: showPrivacyPolicy\n"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("host: showExitDialog\n"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("host: hidePrivacyPolicy\n"), std::string::npos) << run.err;
    std::size_t share = run.err.find("host: shareImage " + data_.path() + "/Image_Save_");
    ASSERT_NE(share, std::string::npos) << run.err;
    std::size_t start = share + std::string("host: shareImage ").size();
    std::string shot = run.err.substr(start, run.err.find('\n', start) - start);
    EXPECT_FALSE(test::readFile(shot).empty()) << shot;

    std::string levels = test::readFile(out_.file("levels.txt"));
    EXPECT_NE(levels.find("\n  LevelScreen "), std::string::npos) << levels;
}

// Sound switched off on the main screen is not saved: the next process starts with sound on.
TEST_F(LauncherTest, SoundSwitchedOffDoesNotOutliveTheProcess)
{
    test::ChildResult off = play("wait 2.5\ntap 520 490\nwait 0.5\ntree " + out_.file("off.txt") + "\n", {"--print-store"});
    ASSERT_EQ(off.exitCode, 0) << off.err;
    ASSERT_NE(test::readFile(out_.file("off.txt")).find("image=SoundOff.png"), std::string::npos);
    EXPECT_EQ(off.out.find("ound"), std::string::npos) << "no sound key saved:\n" << off.out;
    test::ChildResult next = play("wait 2.5\ntree " + out_.file("next.txt") + "\n");
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_NE(test::readFile(out_.file("next.txt")).find("image=SoundOn.png"), std::string::npos);
}

TEST_F(LauncherTest, ScreenshotIsAnRgbPictureOfTheView)
{
    test::ChildResult run = play("wait 0.5\nscreenshot " + out_.file("shot.png") + "\n", {"--window", "320x568"});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    SDL_Surface* picture = IMG_Load(out_.file("shot.png").c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 320);
    EXPECT_EQ(picture->h, 568);
    EXPECT_EQ(picture->format->BytesPerPixel, 3) << "saved without alpha";
    // The splash picture covers the view: the middle is not the black of an empty frame.
    const auto* middle = static_cast<const Uint8*>(picture->pixels) + (picture->h / 2) * picture->pitch +
                         (picture->w / 2) * 3;
    EXPECT_GT(middle[0] + middle[1] + middle[2], 0);
    SDL_FreeSurface(picture);
}

TEST_F(LauncherTest, FirstLaunchStoreIsPrintedSortedAfterTheRun)
{
    test::ChildResult run = play("wait 0.1\n", {"--lang", "es", "--print-store"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string expected = "CurrentLanguage int 8\n"
                           "IsInit bool true\n"
                           "ReachLevel int 1\n"
                           "TotalCoins int 100\n"
                           "adScaleRation float 1\n"
                           "isGameLaunchFirstTime bool true\n"
                           "isLevelLocked1 bool true\n"
                           "isLevelLocked10 bool true\n"
                           "isLevelLocked11 bool true\n"
                           "isLevelLocked2 bool true\n"
                           "isLevelLocked3 bool true\n"
                           "isLevelLocked4 bool true\n"
                           "isLevelLocked5 bool true\n"
                           "isLevelLocked6 bool true\n"
                           "isLevelLocked7 bool true\n"
                           "isLevelLocked8 bool true\n"
                           "isLevelLocked9 bool true\n";
    EXPECT_EQ(run.out, expected);

    // Printing alone shows the saved store without running the game.
    test::ChildResult printed = test::runChild(Launcher, {"--data-dir", data_.path(), "--print-store"});
    EXPECT_EQ(printed.exitCode, 0) << printed.err;
    EXPECT_EQ(printed.out, expected);
    EXPECT_EQ(printed.err.find("Portrait"), std::string::npos) << "the game did not run";
}

// Runs SQL on the data folder's store file, as another program (or damage) would leave it.
void runSqlOnStore(const std::string& dataDir, const std::string& sql)
{
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((dataDir + "/store.sqlite").c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(database);
}

TEST_F(LauncherTest, PrintedStoreIsWhatTheGameReadsEvenWhileAnotherGameHoldsIt)
{
    runSqlOnStore(data_.path(), "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                                "value REAL NOT NULL); INSERT INTO entries VALUES ('ReachLevel', 1, 12), "
                                "('TotalCoins', 1, 1e308), ('IsInit', 0, 1)");
    const std::string expected = "IsInit bool true\nReachLevel int 12\nTotalCoins int 2147483647\n";
    test::ChildResult alone = test::runChild(Launcher, {"--data-dir", data_.path(), "--print-store"});
    EXPECT_EQ(alone.exitCode, 0) << alone.err;
    EXPECT_EQ(alone.out, expected) << "the coins as the game reads them: saturated, not wrapped";

    std::unique_ptr<engine::Store> otherGame = engine::Store::open(data_.path() + "/store.sqlite");
    test::ChildResult held = test::runChild(Launcher, {"--data-dir", data_.path(), "--print-store"});
    EXPECT_EQ(held.exitCode, 0) << held.err;
    EXPECT_EQ(held.out, expected);
    EXPECT_EQ(held.errLinesWith("in use by another running game").size(), 1u) << held.err;
}

struct DemoCase {
    std::string name;
    // SQL that leaves the store the demo starts from; empty: a fresh folder.
    std::string store;
    int exitCode;
    // In the printed store after the run (exit 0), or in the one line of a demo that gave up.
    std::string expected;
};

class DemoTest : public LauncherTest, public testing::WithParamInterface<DemoCase> {};

// The demo ends whatever the store holds, and --print-store prints the store after it.
TEST_P(DemoTest, EndsWhateverTheStoreHoldsAndThenPrintsTheStore)
{
    const DemoCase& c = GetParam();
    if (!c.store.empty()) {
        runSqlOnStore(data_.path(), "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                                    "value REAL NOT NULL); " + c.store);
    }
    std::vector<std::string> arguments{"--headless", "--demo", "--print-store", "--data-dir", data_.path()};
    if (!c.store.empty()) {
        // Only a guard of the test against a demo that never ends on such a store.
        arguments.insert(arguments.end(), {"--quit-after", "400"});
    }
    test::ChildResult run = test::runChild(Launcher, arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    if (c.exitCode == 0) {
        EXPECT_NE(run.out.find(c.expected), std::string::npos) << run.out;
        EXPECT_EQ(run.errLinesWith("demo: level 1 won").size(), 1u) << run.err;
    } else {
        EXPECT_EQ(run.errLinesWith(c.expected).size(), 1u) << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stores, DemoTest,
    testing::Values(DemoCase{"FreshStore", "", 0, "ReachLevel int 2\n"},
                    DemoCase{"ReachedLevelZero",
                             "INSERT INTO entries VALUES ('IsInit', 0, 1), ('ReachLevel', 1, 0), "
                             "('isGameLaunchFirstTime', 0, 1)",
                             0, "ReachLevel int 2\n"},
                    DemoCase{"NoLevelOpen", "INSERT INTO entries VALUES ('IsInit', 0, 1), ('isGameLaunchFirstTime', 0, 1)",
                             1, "demo: level 1 not won within 300 s"}),
    NamedCase());

TEST_F(LauncherTest, HeadlessRunLogsItsLaunchAndEndsWithTheScript)
{
    test::ChildResult run = play("wait 0.2\n", {"--window", "1136x640"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Landscape"), std::string::npos) << run.err;
}

struct UnwritableCase {
    std::string name;
    // The script line that writes, with FILE for a path in the output folder.
    std::string command;
    // The file size limit of the run; RLIM_INFINITY: none.
    rlim_t fileSizeLimit = RLIM_INFINITY;
};

class UnwritableFileTest : public LauncherTest, public testing::WithParamInterface<UnwritableCase> {};

// A picture or tree the script asked for that cannot be written is never reported as written: the
// run ends there with exit 1 and one line naming the file, and nothing is left under its name.
TEST_P(UnwritableFileTest, EndsTheRunWithExitOneAndOneLine)
{
    const UnwritableCase& c = GetParam();
    std::string command = c.command;
    std::string file = out_.file("asked-for");
    if (std::size_t at = command.find("FILE"); at != std::string::npos) {
        command.replace(at, 4, file);
    } else {
        file = command.substr(command.find(' ') + 1);
    }
    std::string script = "wait 0.5\n" + command + "\ntree " + out_.file("after.txt") + "\n";
    test::ChildOptions options;
    options.fileSizeLimit = c.fileSizeLimit;
    test::ChildResult run = test::runChild(
        Launcher, {"--headless", "--data-dir", data_.path(), "--seed", "7", "--script", "-"}, script, options);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.errLinesWith(file).size(), 1u) << run.err;
    EXPECT_TRUE(run.errLinesWith("script: screenshot").empty()) << run.err;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out_.path()), std::filesystem::directory_iterator()), 0)
        << "no partial file, no temporary file, and the script stopped there";
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnwritableFileTest,
    testing::Values(UnwritableCase{"ScreenshotOnAFullDisk", "screenshot FILE", 16 * 1024},
                    UnwritableCase{"TreeOnAFullDisk", "tree FILE", 1},
                    UnwritableCase{"TreeToAFullDevice", "tree /dev/full"},
                    UnwritableCase{"ScreenshotIntoAMissingFolder", "screenshot FILE/shot.png"}),
    NamedCase());

struct StoreUrlCase {
    std::string name;
    std::vector<std::string> flags;
    std::string expected; // the line the rate button's address gives
};

class StoreUrlTest : public LauncherTest, public testing::WithParamInterface<StoreUrlCase> {};

// Through the menus into level 1, its pause overlay and the rate button: the address comes from
// --store-url (or the built-in default); any other than a web address is refused at start.
TEST_P(StoreUrlTest, RateButtonOpensTheAddressOfTheFlag)
{
    const StoreUrlCase& c = GetParam();
    std::string script = "wait 2.5\ntap 321 491\nwait 6\ntap 123 806\nwait 2\ntap 319 206\nwait 2.5\n"
                         "tap 590 1087\nwait 1.2\ntap 323 637\nwait 0.2\n";
    test::ChildResult run = play(script, c.flags);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("\n" + c.expected + "\n"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("url: "), run.err.rfind("url: ")) << "one address, once: " << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, StoreUrlTest,
    testing::Values(StoreUrlCase{"BuiltInDefault", {}, "url: open " + GameSettings{}.storePageUrl},
                    StoreUrlCase{"FromTheFlag", {"--store-url", "https://example.org/rate"},
                                 "url: open https://example.org/rate"}),
    NamedCase());

// Window runs on an X server of the test's own; the time limits only bound a failure.
class WindowedLauncherTest : public LauncherTest {
protected:
    void SetUp() override
    {
        if (!display_.running()) {
            GTEST_SKIP() << "no X server could be started (is Xvfb installed?)";
        }
    }

    test::ChildResult show(const std::string& script, const std::string& quitAfter)
    {
        test::writeFile(out_.file("run.txt"), script);
        return test::runChild(Launcher, {"--data-dir", data_.path(), "--script", out_.file("run.txt"),
                                         "--quit-after", quitAfter});
    }

    test::VirtualDisplay display_;
};

TEST_F(WindowedLauncherTest, RunEndsAtTheExitDialog)
{
    test::ChildResult run = show("wait 2.5\nback\nwait 1\ntree " + out_.file("after.txt") + "\n", "8");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("host: showExitDialog"), std::string::npos) << run.err;
    EXPECT_TRUE(test::readFile(out_.file("after.txt")).empty()) << "the run went on after the exit dialog";
}

TEST_F(WindowedLauncherTest, RunGoesOnAfterTheScript)
{
    // The script ends at 0.5 s; the main screen, which asks for the privacy policy, comes at 2 s.
    test::ChildResult run = show("wait 0.5\n", "2.5");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("host: showPrivacyPolicy"), std::string::npos) << run.err;
}

TEST(LauncherInfoTest, HelpAndVersion)
{
    test::ChildResult help = test::runChild(Launcher, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("usage: glimmerbox", 0), 0u) << help.out;
    EXPECT_EQ(test::runChild(Launcher, {"-h"}).out, help.out) << "-h is --help";
    test::ChildResult version = test::runChild(Launcher, {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("glimmerbox ", 0), 0u) << version.out;
}

struct BadCase {
    std::string name;
    std::vector<std::string> arguments;
    std::string script; // fed to standard input
    std::string firstLine;
    bool withUsage;
};

class LauncherErrorTest : public testing::TestWithParam<BadCase> {};

TEST_P(LauncherErrorTest, OneLineNamingTheFaultThenExitTwo)
{
    const BadCase& c = GetParam();
    test::ChildResult run = test::runChild(Launcher, c.arguments, c.script);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.firstLine);
    EXPECT_EQ(run.err.find("usage: glimmerbox") != std::string::npos, c.withUsage) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LauncherErrorTest,
    testing::Values(
        BadCase{"UnknownFlag", {"--bogus"}, "", "glimmerbox: unknown option --bogus", true},
        BadCase{"BadWindowSize", {"--headless", "--window", "12"}, "", "glimmerbox: bad value for --window: '12'", true},
        BadCase{"MissingValue", {"--headless", "--seed"}, "", "glimmerbox: --seed needs a value", true},
        BadCase{"BadScriptLine", {"--headless", "--script", "-"}, "wait 1\ntap 10\n",
                "script:2: tap needs 2 arguments, got 1", false},
        BadCase{"MissingScriptFile", {"--headless", "--script", "/nonexistent/run.txt"}, "",
                "glimmerbox: cannot read the script /nonexistent/run.txt: No such file or directory", false},
        BadCase{"ScriptIsAFolder", {"--headless", "--script", "/"}, "", "glimmerbox: cannot read the script /: it is a folder",
                false},
        BadCase{"ScriptThatNeverEnds", {"--headless", "--script", "/dev/zero"}, "",
                "glimmerbox: cannot read the script /dev/zero: it is longer than 64 MiB", false},
        BadCase{"StoreUrlNotAWebAddress", {"--headless", "--store-url", "ftp://example.org/rate"}, "",
                "glimmerbox: --store-url must be an http or https address: 'ftp://example.org/rate'", false},
        BadCase{"StoreUrlWithASpace", {"--headless", "--store-url", "https://example.org/a b"}, "",
                "glimmerbox: --store-url must be an http or https address: 'https://example.org/a b'", false}),
    NamedCase());

} // namespace
