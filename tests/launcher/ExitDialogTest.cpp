// The exit dialog through the desktop host, in a whole run of the launcher's GameRun, with
// SDL_ShowMessageBox stubbed: the main screen's back key shows the box; Quit ends the run with
// the progress on disk, and Keep playing, Escape or closing the box, or a box that cannot be
// shown, leaves the game as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "GameHarness.h"
#include "desktop/ExitDialog.h"
#include "desktop/GameRun.h"
#include "desktop/Script.h"
#include "host/StorePrinter.h"
#include "engine/core/Log.h"
#include "engine/platform/Store.h"

namespace test {
namespace {

// Stands in for SDL_ShowMessageBox: answers with the next button id (-1: the box was closed),
// or fails when told to, and keeps what each box showed.
struct MessageBoxStub {
    struct Shown {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
        int escapeButton = -2;
        int returnButton = -2;
    };

    std::vector<int> answers;
    bool fails = false;
    std::vector<Shown> shown{};

    ExitDialog dialog()
    {
        return ExitDialog([this](const SDL_MessageBoxData* box, int* chosen) { return show(*box, *chosen); });
    }

    int show(const SDL_MessageBoxData& box, int& chosen)
    {
        Shown seen{box.title, box.message, {}};
        for (int i = 0; i < box.numbuttons; ++i) {
            const SDL_MessageBoxButtonData& button = box.buttons[i];
            seen.buttons.push_back(std::to_string(button.buttonid) + " " + button.text);
            if (button.flags & SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT) {
                seen.escapeButton = button.buttonid;
            }
            if (button.flags & SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT) {
                seen.returnButton = button.buttonid;
            }
        }
        shown.push_back(seen);
        if (fails) {
            SDL_SetError("no message boxes here");
            return -1;
        }
        chosen = shown.size() <= answers.size() ? answers[shown.size() - 1] : ExitDialog::KeepPlaying;
        return 0;
    }
};

class ExitDialogTest : public testing::Test {
protected:
    ExitDialogTest()
    {
        GameHarness::resetGameState();
        previous_ = engine::setLogSink([this](const std::string& line) { log_.push_back(line); });
    }
    ~ExitDialogTest() override { engine::setLogSink(previous_); }

    // A headless run of the script on the data folder, answering the exit dialog with the stub.
    void run(const std::string& script, MessageBoxStub& stub)
    {
        Options options;
        options.headless = true;
        options.viewWidth = 640;
        options.viewHeight = 1136;
        options.dataDir = data_.path();
        options.seed = 1;
        options.lang = "en";
        options.script = "given";
        ScriptResult parsed = parseScript(script);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        GameRun run(options, parsed.commands, stub.dialog());
        ASSERT_EQ(run.run(), 0);
    }

    bool logged(const std::string& line) const { return std::find(log_.begin(), log_.end(), line) != log_.end(); }

    TempFolder data_;
    TempFolder out_;
    std::vector<std::string> log_;
    engine::LogSink previous_;
};

// Back on the main screen twice, a tree after each.
std::string twoBacks(const TempFolder& out)
{
    return "wait 2.5\nback\nwait 1\ntree " + out.file("first.txt") + "\nback\nwait 1\ntree " + out.file("second.txt") +
           "\n";
}

TEST_F(ExitDialogTest, QuitEndsTheRunWithTheProgressOnDisk)
{
    MessageBoxStub stub{.answers = {ExitDialog::KeepPlaying, ExitDialog::Quit}};
    run(twoBacks(out_), stub);

    ASSERT_EQ(stub.shown.size(), 2u);
    const MessageBoxStub::Shown& box = stub.shown[0];
    EXPECT_EQ(box.title, "Glimmerbox");
    EXPECT_EQ(box.message, "Quit Glimmerbox?");
    EXPECT_EQ(box.buttons, (std::vector<std::string>{"0 Keep playing", "1 Quit"}));
    EXPECT_EQ(box.escapeButton, ExitDialog::KeepPlaying);
    EXPECT_EQ(box.returnButton, ExitDialog::Quit);

    EXPECT_NE(readFile(out_.file("first.txt")).find("MainScreen"), std::string::npos) << "kept playing";
    EXPECT_FALSE(std::filesystem::exists(out_.file("second.txt"))) << "the run went on after Quit";
    EXPECT_TRUE(logged("host: exit dialog: keep playing"));
    EXPECT_TRUE(logged("host: exit dialog: quit"));

    // The run has closed its store: what it saved is on disk for the next launch.
    std::unique_ptr<engine::Store> saved = engine::Store::open(storePath(data_.path()));
    EXPECT_TRUE(saved->getBool("isGameLaunchFirstTime"));
    EXPECT_EQ(saved->getInt("ReachLevel"), 1);
}

struct PlayOnCase {
    std::string name;
    int answer;
    bool boxFails;
};

class ExitDialogPlayOnTest : public ExitDialogTest, public testing::WithParamInterface<PlayOnCase> {};

TEST_P(ExitDialogPlayOnTest, EveryOtherAnswerLeavesTheGameAsItWas)
{
    MessageBoxStub stub{.answers = {GetParam().answer, GetParam().answer}, .fails = GetParam().boxFails};
    run(twoBacks(out_), stub);
    EXPECT_EQ(stub.shown.size(), 2u);
    std::string first = readFile(out_.file("first.txt"));
    EXPECT_NE(first.find("MainScreen"), std::string::npos);
    EXPECT_NE(readFile(out_.file("second.txt")).find("MainScreen"), std::string::npos) << "the run ended";
    EXPECT_FALSE(logged("host: exit dialog: quit"));
    EXPECT_TRUE(logged("host: exit dialog: keep playing"));
}

INSTANTIATE_TEST_SUITE_P(Answers, ExitDialogPlayOnTest,
                         testing::Values(PlayOnCase{"KeepPlaying", ExitDialog::KeepPlaying, false},
                                         PlayOnCase{"BoxClosed", -1, false},
                                         PlayOnCase{"BoxCannotBeShown", ExitDialog::Quit, true}),
                         [](const testing::TestParamInfo<PlayOnCase>& info) { return info.param.name; });

} // namespace
} // namespace test
