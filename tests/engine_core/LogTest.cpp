// The debug log reaches an installed sink as whole formatted lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

// Logs printf-style text with a sink installed and with none, putting the previous sink back each
// time because the setting outlasts a test; a trailing newline in the message does not reach the
// sink, and on standard error each message ends with exactly one.
TEST(Log, FormatsIntoTheSinkAndRestores)
{
    std::vector<std::string> lines;
    engine::LogSink previous = engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
    engine::log("Vec2(%.0f,%.0f)", 12.4f, 99.6f);
    engine::log("Level Failed\n");
    engine::setLogSink(previous);
    EXPECT_EQ(lines, (std::vector<std::string>{"Vec2(12,100)", "Level Failed"}));
}

TEST(Log, WithoutASinkWritesWholeLinesToStandardError)
{
    engine::LogSink previous = engine::setLogSink({});
    // Long enough to show that a message is neither cut short nor split.
    std::string longName(3000, 'x');
    testing::internal::CaptureStderr();
    engine::log("Cannot load picture %s", longName.c_str());
    engine::log("Level %d\n", 7);
    std::string written = testing::internal::GetCapturedStderr();
    engine::setLogSink(previous);
    EXPECT_EQ(written, "Cannot load picture " + longName + "\nLevel 7\n");
}
