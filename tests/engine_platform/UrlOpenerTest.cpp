// The open-URL service: which addresses pass, the recording opener, and the desktop opener
// starting its program with the address as one argument and no shell.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "NamedCase.h"
#include "PlatformFixture.h"
#include "engine/platform/DesktopUrlOpener.h"
#include "engine/platform/RecordingUrlOpener.h"

namespace {

// Checks the rule for addresses on its own, through an opener that only records, and through one
// that starts a real program. The rule comes first in both openers: a refused address returns
// false, leaves one log line and is neither recorded nor handed to a program. For the desktop
// opener a small shell script takes the place of the program and writes down its arguments, which
// the test waits for because openUrl returns without waiting.
struct UrlCase {
    std::string name;
    std::string url;
    bool accepted;
};

class UrlRuleTest : public PlatformFixture, public testing::WithParamInterface<UrlCase> {};

TEST_P(UrlRuleTest, RecordingOpenerAppliesTheRule)
{
    engine::RecordingUrlOpener opener;
    EXPECT_EQ(engine::UrlOpener::isAcceptableUrl(GetParam().url), GetParam().accepted);
    EXPECT_EQ(opener.openUrl(GetParam().url), GetParam().accepted);
    if (GetParam().accepted) {
        EXPECT_EQ(opener.openedUrls(), std::vector<std::string>{GetParam().url});
        EXPECT_TRUE(log().empty());
    } else {
        EXPECT_TRUE(opener.openedUrls().empty());
        EXPECT_TRUE(loggedOnce({"refused"}));
        // Some refused cases contain a newline, a tab or a delete character, which must not reach
        // the log as they are.
        EXPECT_EQ(log()[0].find_first_of("\n\r\t\x7f"), std::string::npos) << "a refused address stays one line";
    }
}

// Accepted are http and https in upper or lower case with something after the slashes, and without
// spaces or control characters. Shell characters pass, as the address is handed over as plain
// text.
INSTANTIATE_TEST_SUITE_P(
    Urls, UrlRuleTest,
    testing::Values(UrlCase{"Https", "https://example.org/privacy?lang=en&x=1#top", true},
                    UrlCase{"Http", "http://example.org", true},
                    UrlCase{"UpperCaseScheme", "HTTPS://example.org", true},
                    UrlCase{"SchemeOnly", "https://", false},
                    UrlCase{"File", "file:///etc/passwd", false},
                    UrlCase{"JavaScript", "javascript:alert(1)", false},
                    UrlCase{"Option", "--help", false},
                    UrlCase{"NoScheme", "example.org", false},
                    UrlCase{"Space", "https://example.org/a b", false},
                    UrlCase{"Newline", "https://example.org/\nrm -rf", false},
                    UrlCase{"Tab", "https://example.org/\t", false},
                    UrlCase{"Delete", "https://example.org/\x7f", false},
                    UrlCase{"ShellCharactersStayText", "https://example.org/$(id);`id`|x", true},
                    UrlCase{"Empty", "", false}),
    NamedCase());

class DesktopUrlOpenerTest : public PlatformFixture {
protected:
    // A stand-in opener program that writes its argument count and arguments to `out`.
    std::string fakeOpener(const std::string& out)
    {
        // The script writes to a ".part" file and renames it when done, so the awaited name
        // appears only with its full content.
        std::string program = write("fake-opener",
            "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > '" + out +
            ".part'\nmv '" + out + ".part' '" + out + "'\n");
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        return program;
    }
    // The file the program writes, once it is there (the opener does not wait for it).
    static std::string awaitFile(const std::string& file)
    {
        // Waits at most 500 times 10 ms, about five seconds. If the file never comes, the result
        // is empty and the caller's comparison fails.
        for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(file);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }
};

TEST_F(DesktopUrlOpenerTest, PassesTheAddressAsOneArgumentWithoutAShell)
{
    std::string out = path("args.txt");
    std::string marker = path("injected");
    engine::DesktopUrlOpener opener({.program = fakeOpener(out)});
    std::string url = "https://example.org/?q=$(touch%20" + marker + ");touch%20" + marker + "&r='x'";
    ASSERT_TRUE(opener.openUrl(url));
    // The leading 1 is the script's argument count: the address arrived in one piece, with its
    // quotes, semicolon and dollar sign unchanged.
    EXPECT_EQ(awaitFile(out), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
    EXPECT_TRUE(log().empty());
}

TEST_F(DesktopUrlOpenerTest, ARefusedAddressStartsNothing)
{
    std::string out = path("args.txt");
    engine::DesktopUrlOpener opener({.program = fakeOpener(out)});
    EXPECT_FALSE(opener.openUrl("file:///etc/passwd"));
    EXPECT_TRUE(loggedOnce({"refused", "file:///etc/passwd"}));
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(DesktopUrlOpenerTest, AMissingProgramIsReported)
{
    engine::DesktopUrlOpener opener({.program = "gb-no-such-opener"});
    // The failed start has to be known before openUrl returns, although a program that does start
    // is not waited for.
    EXPECT_FALSE(opener.openUrl("https://example.org"));
    EXPECT_TRUE(loggedOnce({"gb-no-such-opener"}));
}

} // namespace
