// The plist reader: every element kind, malformed lists refused with a position, files.
#include <gtest/gtest.h>

#include "NamedCase.h"
#include "PlatformFixture.h"
#include "engine/platform/PlistReader.h"

namespace {

using engine::Value;

// Feeds property lists to the plist reader and compares the Value it builds or the one line it
// logs. This helper wraps a body in the usual XML header and root element, so most cases spell out
// only what they are about. Malformed texts form a table run through one test body, and separate
// tests cover the nesting limit, paths that cannot be read and one packaged particle file.
std::string plist(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">" + body + "</plist>\n";
}

class PlistReaderTest : public PlatformFixture {};

TEST_F(PlistReaderTest, ReadsEveryElementKind)
{
    std::string file = write("particle.plist", plist(R"(
<dict>
    <!-- a comment is skipped -->
    <key>name</key><string>Burst &amp; glow</string>
    <key>count</key><integer> 40 </integer>
    <key>negative</key><integer>-3</integer>
    <key>duration</key><real>0.5</real>
    <key>flags</key><array><true/><false/></array>
    <key>made</key><date>2024-01-02T03:04:05Z</date>
    <key>blob</key><data>AAEC</data>
    <key>empty</key><string/>
    <key>spaces</key><string>  </string>
    <key>nested</key><dict><key>levels</key><array><dict/><array/></array></dict>
</dict>)"));
    // Numbers may have blanks around them, but a string keeps its own, so the two spaces survive.
    // Dates and data stay as the text between their tags: AAEC is not decoded. An empty string
    // element gives an empty string and not null.
    Value expected(Value::Dictionary{
        {"name", "Burst & glow"},
        {"count", 40},
        {"negative", -3},
        {"duration", 0.5},
        {"flags", Value::Array{true, false}},
        {"made", "2024-01-02T03:04:05Z"},
        {"blob", "AAEC"},
        {"empty", ""},
        {"spaces", "  "},
        {"nested", Value::Dictionary{{"levels", Value::Array{Value::Dictionary{}, Value::Array{}}}}}});
    EXPECT_EQ(engine::readPlist(file), expected);
    EXPECT_TRUE(log().empty()) << log().front();
}

TEST_F(PlistReaderTest, ATopLevelArrayIsFine)
{
    // The second argument is the source name used in log lines.
    EXPECT_EQ(engine::parsePlist(plist("<array><integer>1</integer><string>b</string></array>"), "t"),
              Value(Value::Array{1, "b"}));
}

struct BadPlist {
    std::string name;
    std::string text;
    // A fragment the log line must contain, not the whole message.
    std::string reason;
};

class PlistBadTest : public PlatformFixture, public testing::WithParamInterface<BadPlist> {};

TEST_P(PlistBadTest, GivesNullAndOneLineNamingTheSource)
{
    EXPECT_TRUE(engine::parsePlist(GetParam().text, "levels.plist").isNull());
    EXPECT_TRUE(loggedOnce({"levels.plist", GetParam().reason, "offset"})) << (log().empty() ? "" : log()[0]);
}

// A dictionary must alternate keys and values. A key left alone is reported by its own text, a
// value without a key by its tag. Numbers are strict: 1.5 as an integer is refused and not cut
// down to 1, and an empty real is refused and not read as zero.
INSTANTIATE_TEST_SUITE_P(
    Texts, PlistBadTest,
    testing::Values(
        BadPlist{"NotXml", "plain words", "document element"},
        BadPlist{"UnclosedTag", plist("<dict><key>a</key><string>b</dict>"), ""},
        BadPlist{"NotAPlist", "<html><body/></html>", "<plist>"},
        BadPlist{"EmptyPlist", plist(""), "empty"},
        BadPlist{"KeyWithoutValue", plist("<dict><key>lonely</key></dict>"), "lonely"},
        BadPlist{"ValueWithoutKey", plist("<dict><string>x</string></dict>"), "<string>"},
        BadPlist{"UnknownElement", plist("<array><float>1</float></array>"), "<float>"},
        BadPlist{"WordForInteger", plist("<integer>ten</integer>"), "<integer>"},
        BadPlist{"RealForInteger", plist("<integer>1.5</integer>"), "<integer>"},
        BadPlist{"EmptyReal", plist("<real/>"), "<real>"}),
    NamedCase());

TEST_F(PlistBadTest, NestingIsBounded)
{
    // A depth of 2 gives two opening tags followed by two closing ones. The text is well formed at
    // any depth, so the limit is the only reason to refuse it.
    auto nested = [](int depth) {
        std::string open;
        std::string close;
        for (int i = 0; i < depth; ++i) {
            open += "<array>";
            close += "</array>";
        }
        return plist(open + close);
    };
    // The surrounding plist element does not count towards the limit, since this many arrays
    // inside it are still accepted.
    EXPECT_FALSE(engine::parsePlist(nested(engine::MaxPlistDepth), "ok").isNull());
    // Must be empty here, or the single line expected after the deep text could not be told apart.
    EXPECT_TRUE(log().empty());
    EXPECT_TRUE(engine::parsePlist(nested(20000), "deep.plist").isNull());
    EXPECT_TRUE(loggedOnce({"deep.plist", "nesting"}));
}

TEST_F(PlistBadTest, AMissingFileOrAFolderIsNamed)
{
    EXPECT_TRUE(engine::readPlist(path("gone.plist")).isNull());
    EXPECT_TRUE(loggedOnce({"gone.plist", "cannot read"}));
    // A folder can be found but not read, and it must give the same "cannot read" message as a
    // missing file.
    std::filesystem::create_directories(path("folder.plist"));
    EXPECT_TRUE(engine::readPlist(path("folder.plist")).isNull());
    ASSERT_EQ(log().size(), 2u);
    EXPECT_NE(log()[1].find("cannot read " + path("folder.plist")), std::string::npos) << log()[1];
}

TEST(PlistPackagedTest, TheCompletionBurstReads)
{
    engine::Value burst = engine::readPlist(std::string(GB_ASSET_DIR) + "/Tool_Completion_Particle.plist");
    // These figures repeat what the packaged file holds, so retuning the effect means changing
    // them here too.
    EXPECT_EQ(burst["maxParticles"].asInt(), 60);
    EXPECT_DOUBLE_EQ(burst["duration"].asReal(), 0.5);
}

} // namespace
