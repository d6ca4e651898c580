// The input script: every command's arguments, comments and blank lines, and the exact errors.
#include <gtest/gtest.h>

#include <string>

#include "desktop/Script.h"
#include "support/NamedCase.h"

namespace {

using Type = ScriptCommand::Type;

// The script mixes in what the reader must skip: a comment line, a blank line, a comment after a
// command, leading spaces and a carriage return before the last newline. The 17 lines therefore
// give 15 commands.
TEST(Script, ReadsEveryCommand)
{
    ScriptResult result = parseScript(
        "# a level 1 run\n"
        "\n"
        "wait 2.5\n"
        "tap 320 568   # the play button\n"
        "down 1 2\nmove -3 4.5\nup 5 6\n"
        "drag 10 20 30 40\n"
        "drag 10 20 30 40 1.25\n"
        "back\nkey 6\nbackground\nforeground\nreward\n"
        "screenshot shots/main.png\ntree out/tree.txt\n"
        "   quit\r\n");
    ASSERT_TRUE(result.ok()) << result.error;
    const auto& c = result.commands;
    ASSERT_EQ(c.size(), 15u);
    EXPECT_EQ(c[0].type, Type::Wait);
    EXPECT_EQ(c[0].seconds, 2.5);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].type, Type::Tap);
    EXPECT_EQ(c[1].point, engine::Vec2(320, 568));
    EXPECT_EQ(c[1].line, 4);
    EXPECT_EQ(c[2].type, Type::Down);
    EXPECT_EQ(c[3].type, Type::Move);
    EXPECT_EQ(c[3].point, engine::Vec2(-3, 4.5f));
    EXPECT_EQ(c[4].type, Type::Up);
    EXPECT_EQ(c[5].type, Type::Drag);
    EXPECT_EQ(c[5].point, engine::Vec2(10, 20));
    EXPECT_EQ(c[5].to, engine::Vec2(30, 40));
    // A drag with four numbers gets the default duration; the next one gives its own as a fifth.
    EXPECT_EQ(c[5].seconds, defaultDragSeconds);
    EXPECT_EQ(c[6].seconds, 1.25);
    EXPECT_EQ(c[7].type, Type::Back);
    EXPECT_EQ(c[8].type, Type::Key);
    EXPECT_EQ(c[8].keyCode, 6);
    EXPECT_EQ(c[9].type, Type::Background);
    EXPECT_EQ(c[10].type, Type::Foreground);
    EXPECT_EQ(c[11].type, Type::Reward);
    EXPECT_EQ(c[12].type, Type::Screenshot);
    EXPECT_EQ(c[12].file, "shots/main.png");
    EXPECT_EQ(c[13].type, Type::Tree);
    EXPECT_EQ(c[13].file, "out/tree.txt");
    EXPECT_EQ(c[14].type, Type::Quit);
    EXPECT_EQ(c[14].line, 17);
}

// A recording's lines: frame steps read back bit for bit, touches in view pixels, keys pressed and
// released apart, answers and the run's set-up.
TEST(Script, ReadsARecording)
{
    ScriptResult result = parseScript(
        "seed 4294967295\nview 480 852\nlang es\nstore ReachLevel int 3\nstore isOn bool true\n"
        "store adScaleRation float 0.30000001192092896\n"
        "frame 0.016666668280959129\nfinger down 0 240.5 426\nfinger cancel 1 0 0\npress 6\nrelease 6\n"
        "answer keep\nanswer quit\nresize 1280 720\n");
    ASSERT_TRUE(result.ok()) << result.error;
    const auto& c = result.commands;
    ASSERT_EQ(c.size(), 14u);
    EXPECT_EQ(c[0].seed, 4294967295u);
    EXPECT_EQ(c[1].point, engine::Vec2(480, 852));
    EXPECT_EQ(c[2].word, "es");
    EXPECT_EQ(c[3].word, "ReachLevel");
    EXPECT_EQ(c[3].storeType, "int");
    EXPECT_EQ(c[3].storeValue, 3);
    // The value is numeric for each store type, so a bool's true reads back as 1; storeType tells
    // them apart.
    EXPECT_EQ(c[4].storeValue, 1);
    // The long decimal in the script is 0.3f written out with enough digits that narrowing it
    // gives the very same float.
    EXPECT_EQ(static_cast<float>(c[5].storeValue), 0.3f);
    // Store lines belong to the run's set-up, while the frame line below does not.
    EXPECT_TRUE(isSetup(c[5]));
    EXPECT_EQ(c[6].type, Type::Frame);
    EXPECT_EQ(static_cast<float>(c[6].seconds), 1.0f / 60.0f);
    EXPECT_FALSE(isSetup(c[6]));
    EXPECT_EQ(c[7].phase, ScriptCommand::Phase::Down);
    EXPECT_EQ(c[7].point, engine::Vec2(240.5f, 426));
    EXPECT_EQ(c[8].phase, ScriptCommand::Phase::Cancel);
    EXPECT_EQ(c[8].finger, 1);
    EXPECT_EQ(c[9].type, Type::Press);
    EXPECT_EQ(c[10].type, Type::Release);
    EXPECT_FALSE(c[11].quit);
    EXPECT_TRUE(c[12].quit);
    EXPECT_EQ(c[13].type, Type::Resize);
    EXPECT_EQ(c[13].point, engine::Vec2(1280, 720));
}

TEST(Script, EmptyAndCommentOnlyScriptsHaveNoCommands)
{
    // A script without commands is valid, so ok() has to hold as well as the list being empty.
    for (const char* text : {"", "\n\n", "# nothing\n   # at all\n"}) {
        ScriptResult result = parseScript(text);
        EXPECT_TRUE(result.ok()) << result.error;
        EXPECT_TRUE(result.commands.empty());
    }
}

TEST(Script, AByteOrderMarkAtTheStartIsSkippedAndTheLongestDragIsTaken)
{
    // The bytes EF BB BF are the UTF-8 byte order mark. The command after them must not begin with
    // a letter from a to f, as the compiler would read it as part of the last hex escape; wait is
    // fine, back would not be. 35791394 is the longest drag taken, and 3.4e38 lies just under the
    // largest float, about 3.4028e38.
    ScriptResult result = parseScript("\xEF\xBB\xBFwait 1\ndrag 1 2 3 4 35791394\ntap 3.4e38 -3.4e38\n");
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.commands.size(), 3u);
    EXPECT_EQ(result.commands[0].type, ScriptCommand::Type::Wait);
    EXPECT_EQ(result.commands[1].seconds, longestDragSeconds);
    EXPECT_EQ(result.commands[2].point, engine::Vec2(3.4e38f, -3.4e38f));
    // On a later line the mark is not skipped and becomes part of the word, so the command is
    // unknown.
    EXPECT_EQ(parseScript("wait 1\n\xEF\xBB\xBFwait 1\n").error, "script:2: unknown command '\xEF\xBB\xBFwait'")
        << "only at the start of the script";
}

struct BadLineCase
{
    std::string name;
    std::string text;
    // The full message with its script:line: prefix, so a case pins down the reported line as well
    // as the wording.
    std::string error;
};

class BadScript : public testing::TestWithParam<BadLineCase>
{
};

// A bad line anywhere gives its error and no commands at all, so nothing runs.
TEST_P(BadScript, StopsWithTheLineAndTheFault)
{
    ScriptResult result = parseScript(GetParam().text);
    EXPECT_EQ(result.error, GetParam().error);
    // Checked apart from the error, because a script such as UnknownCommand has a good first line
    // that must not be handed back.
    EXPECT_TRUE(result.commands.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Script, BadScript,
    testing::Values(
        BadLineCase{"UnknownCommand", "wait 1\njump 3\n", "script:2: unknown command 'jump'"},
        BadLineCase{"CommandsAreLowerCase", "Tap 1 2", "script:1: unknown command 'Tap'"},
        BadLineCase{"WaitWithoutTime", "wait", "script:1: wait needs 1 argument, got 0"},
        BadLineCase{"WaitNegative", "\n\nwait -1", "script:3: wait time must not be negative"},
        BadLineCase{"WaitInfinite", "wait inf", "script:1: 'inf' is not a finite number"},
        BadLineCase{"WaitNan", "wait nan", "script:1: 'nan' is not a finite number"},
        BadLineCase{"WaitUnit", "wait 2s", "script:1: '2s' is not a finite number"},
        BadLineCase{"TapOneNumber", "tap 3", "script:1: tap needs 2 arguments, got 1"},
        BadLineCase{"TapThreeNumbers", "tap 3 4 5", "script:1: tap needs 2 arguments, got 3"},
        BadLineCase{"MoveWord", "move 3 y", "script:1: 'y' is not a finite number"},
        BadLineCase{"UpHugeNumber", "up 1e999 0", "script:1: '1e999' is not a finite number"},
        BadLineCase{"DragShort", "drag 1 2 3", "script:1: drag needs 4 or 5 arguments, got 3"},
        BadLineCase{"DragNegativeTime", "drag 1 2 3 4 -0.5", "script:1: drag time must not be negative"},
        BadLineCase{"DragPastTheFrameCounter", "drag 1 2 3 4 35791395",
                    "script:1: drag time must be at most 35791394 seconds"},
        BadLineCase{"TapPastAFloat", "tap 1e39 2", "script:1: '1e39' is beyond the range of a coordinate"},
        BadLineCase{"DragEndPastAFloat", "drag 1 2 3 -4e38", "script:1: '-4e38' is beyond the range of a coordinate"},
        BadLineCase{"BackWithArgument", "back now", "script:1: back takes no arguments"},
        BadLineCase{"QuitWithArgument", "quit 1", "script:1: quit takes no arguments"},
        BadLineCase{"KeyFraction", "key 6.5", "script:1: '6.5' is not a key code"},
        BadLineCase{"KeyMissing", "key", "script:1: key needs 1 argument, got 0"},
        BadLineCase{"ScreenshotWithoutFile", "screenshot", "script:1: screenshot needs 1 argument, got 0"},
        BadLineCase{"TreeTwoFiles", "tree a b", "script:1: tree needs 1 argument, got 2"},
        BadLineCase{"CommentedOutArgument", "wait # 3", "script:1: wait needs 1 argument, got 0"},
        BadLineCase{"FrameNegative", "frame -0.01", "script:1: frame time must not be negative"},
        BadLineCase{"FingerPhase", "finger press 0 1 2", "script:1: 'press' is not down, move, up or cancel"},
        BadLineCase{"FingerId", "finger up -1 1 2", "script:1: '-1' is not a whole number from 0 to 1000"},
        BadLineCase{"AnswerWord", "answer maybe", "script:1: 'maybe' is not quit or keep"},
        BadLineCase{"AnswerMissing", "answer", "script:1: answer needs 1 argument, got 0"},
        BadLineCase{"SeedPastThirtyTwoBits", "seed 4294967296",
                    "script:1: '4294967296' is not a whole number from 0 to 4294967295"},
        BadLineCase{"ViewZero", "view 0 10", "script:1: '0' is not a whole number from 1 to 16384"},
        BadLineCase{"StoreType", "store Key text 1", "script:1: 'text' is not bool, int or float"},
        BadLineCase{"StoreBool", "store Key bool yes", "script:1: 'yes' is not true or false"}),
    NamedCase());

} // namespace
