// The game in a bad environment: a corrupt store, a read-only or full disk, a second running game
// on the same data folder, broken or missing asset files, no asset folder. Each gives one clear
// log line naming the problem and the game goes on (it reaches level select from the main
// screen), or, where it cannot run at all, a clear exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "GameHarness.h"
#include "GameProcess.h"
#include "NamedCase.h"
#include "engine/platform/Store.h"

namespace {

namespace fs = std::filesystem;

// Past the splash, a tap on the main screen's play button, then level select for a moment.
const std::string playScript = "wait 3\ntap 321 491\nwait 2\n";
// The host call the main screen makes when play is tapped: the game got past the menus.
const std::string reachedLevelSelect = "host: hidePrivacyPolicy";
const std::string garbage = "this is not a database, only text that an editor left behind\n";

// The folders of one case: the data folder and, when the case needs one, a copy of the game.
struct CaseFolders
{
    test::TempFolder root;
    std::string data = root.file("data");
    GameEnvironment environment;
    // A store held open by this process during the run (a second game).
    std::unique_ptr<engine::Store> heldStore;

    std::string store() const { return data + "/store.sqlite"; }
    // A normal first run, so that the data folder holds saved progress.
    void playOnce() const { runGame({"--headless", "--data-dir", data, "--script", "-"}, playScript); }
    // The launcher and its assets copied under the case's folder, with `brokenAsset` broken.
    void copyGame(const std::string& brokenAsset, bool truncate)
    {
        copyLauncher();
        if (brokenAsset.empty()) {
            return; // no asset folder at all
        }
        copyAssets();
        fs::path broken = bin() / "assets" / brokenAsset;
        truncate ? fs::resize_file(broken, 20) : static_cast<void>(fs::remove(broken));
    }

    // The whole game copied out of the checkout, which may sit under a folder the user nobody
    // cannot enter (a home folder of mode 0700, /root). An empty text when it worked, else why not.
    std::string copyGameForNobody()
    {
        std::error_code failed;
        fs::create_directories(bin(), failed);
        if (!failed) {
            fs::copy_file(fs::path(GB_BIN_DIR) / "glimmerbox", bin() / "glimmerbox", failed);
        }
        if (!failed) {
            fs::copy(fs::path(GB_BIN_DIR) / "assets", bin() / "assets", fs::copy_options::recursive, failed);
        }
        if (failed) {
            return "cannot copy the game to " + bin().string() + ": " + failed.message();
        }
        environment.program = (bin() / "glimmerbox").string();
        fs::permissions(root.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
        GameEnvironment asNobody;
        asNobody.program = environment.program;
        asNobody.unprivileged = true;
        if (runGame({"--version"}, "", asNobody).exitCode != 0) {
            return "the user nobody cannot run the copy at " + environment.program +
                   " (is the temporary folder " + fs::temp_directory_path().string() + " open to everyone?)";
        }
        return "";
    }

private:
    fs::path bin() const { return fs::path(root.path()) / "bin"; }
    void copyLauncher()
    {
        fs::create_directories(bin());
        fs::copy_file(fs::path(GB_BIN_DIR) / "glimmerbox", bin() / "glimmerbox");
        environment.program = (bin() / "glimmerbox").string();
    }
    void copyAssets() { fs::copy(fs::path(GB_BIN_DIR) / "assets", bin() / "assets", fs::copy_options::recursive); }
};

std::vector<fs::path> keptAside(const std::string& folder)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

struct EnvironmentCase
{
    std::string name;
    std::function<void(CaseFolders&)> prepare;
    // A part of the one log line that names the problem.
    std::string problem;
    int exitCode = 0;
    bool runs = true;
    // Checks of the folders after the run.
    std::function<void(const CaseFolders&)> verify = [](const CaseFolders&) {};
};

class BadEnvironmentTest : public testing::TestWithParam<EnvironmentCase>
{
};

TEST_P(BadEnvironmentTest, OneLineNamesTheProblemAndTheGameGoesOn)
{
    const EnvironmentCase& c = GetParam();
    CaseFolders setup;
    c.prepare(setup);
    if (IsSkipped()) {
        return;
    }
    // The tree dump lays the labels out, which opens their fonts.
    std::string script = playScript + "tree /dev/null\n";
    test::ChildResult run = runGame({"--headless", "--data-dir", setup.data, "--seed", "3", "--script", "-"}, script,
                                    setup.environment);
    setup.heldStore.reset();

    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_EQ(run.errLinesWith(c.problem).size(), 1u) << run.err;
    EXPECT_EQ(run.errLinesWith(reachedLevelSelect).size(), c.runs ? 1u : 0u) << run.err;
    c.verify(setup);
}

// Run as the user nobody, from a copy of the game that nobody can reach wherever the checkout is.
void makeReadOnly(CaseFolders& setup)
{
    if (std::string failed = setup.copyGameForNobody(); !failed.empty()) {
        GTEST_SKIP() << failed;
    }
    setup.playOnce();
    fs::permissions(setup.root.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                           fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(setup.store(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(setup.data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
    setup.environment.unprivileged = true;
}

// The store opens in this process without a word and still holds the first run's progress.
void progressKept(const CaseFolders& setup)
{
    fs::permissions(setup.data, fs::perms::owner_all);
    std::vector<std::string> lines;
    engine::LogSink previous = engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    std::unique_ptr<engine::Store> store = engine::Store::open(setup.store());
    engine::setLogSink(previous);
    EXPECT_TRUE(lines.empty()) << lines.front();
    EXPECT_TRUE(store->getBool("IsInit"));
    EXPECT_EQ(store->getInt("ReachLevel"), 1);
    EXPECT_TRUE(keptAside(setup.data).empty());
}

EnvironmentCase brokenAsset(const std::string& name, const std::string& file, bool truncate, const std::string& problem)
{
    return {name, [file, truncate](CaseFolders& setup) { setup.copyGame(file, truncate); }, problem};
}

INSTANTIATE_TEST_SUITE_P(
    Environments, BadEnvironmentTest,
    testing::Values(
        EnvironmentCase{"CorruptStoreIsKeptAside",
                        [](CaseFolders& setup) {
                            fs::create_directories(setup.data);
                            std::ofstream(setup.store()) << garbage;
                        },
                        "is unreadable (file is not a database); kept it as", 0, true,
                        [](const CaseFolders& setup) {
                            std::vector<fs::path> aside = keptAside(setup.data);
                            ASSERT_EQ(aside.size(), 1u);
                            EXPECT_EQ(test::readFile(aside[0].string()), garbage);
                        }},
        EnvironmentCase{"ReadOnlyFolderKeepsProgressReadable", makeReadOnly,
                        "cannot be written (a read-only folder); showing its saved progress", 0, true,
                        progressKept},
        EnvironmentCase{"DiskFullDuringFlush",
                        [](CaseFolders& setup) { setup.environment.fileSizeLimit = 32 * 1024; },
                        "store: cannot save", 0, true,
                        [](const CaseFolders& setup) { EXPECT_TRUE(keptAside(setup.data).empty()); }},
        EnvironmentCase{"DiskFullAtOpenLeavesTheFileAlone",
                        [](CaseFolders& setup) {
                            setup.playOnce();
                            setup.environment.fileSizeLimit = 1024;
                        },
                        "cannot be written (disk I/O error); showing its saved progress, and saving again", 0, true,
                        progressKept},
        EnvironmentCase{"SecondGameOnTheSameFolder",
                        [](CaseFolders& setup) {
                            fs::create_directories(setup.data);
                            setup.heldStore = engine::Store::open(setup.store());
                        },
                        "is in use by another running game"},
        brokenAsset("MissingPicture", "Mainscreen_Bg.png", false, "Mainscreen_Bg.png"),
        brokenAsset("TruncatedPicture", "Splash.png", true, "Cannot load picture \"Splash.png\""),
        brokenAsset("MissingFont", "Font.otf", false, "Font.otf"),
        brokenAsset("TruncatedFont", "Font.otf", true, "Font.otf"),
        brokenAsset("MissingCatalogue", "Multilanguage.json", false, "Multilanguage.json"),
        brokenAsset("TruncatedCatalogue", "Multilanguage.json", true, "Multilanguage.json"),
        EnvironmentCase{"NoAssetFolder", [](CaseFolders& setup) { setup.copyGame("", false); }, "no asset folder", 1,
                        false}),
    NamedCase());

} // namespace
