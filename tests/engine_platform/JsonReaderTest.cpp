// The JSON reader: the values it builds, the faults it refuses with their position, files.
#include <gtest/gtest.h>

#include "NamedCase.h"
#include "PlatformFixture.h"
#include "engine/platform/JsonReader.h"

namespace {

using engine::Value;

// Runs the JSON parser over two tables, one of texts that must give an exact Value and log
// nothing, one of texts that must give null and a single line with the source name and the
// position. Single tests then cover the nesting limit, reading from disk, repeated keys and a
// packaged catalogue. The fixture's captured log is how the faults are observed, so the tests that
// check messages derive from it, while the last two look at values alone.
struct GoodJson {
    std::string name;
    std::string text;
    Value expected;
};

class JsonGoodTest : public PlatformFixture, public testing::WithParamInterface<GoodJson> {};

TEST_P(JsonGoodTest, BuildsTheValue)
{
    EXPECT_EQ(engine::parseJson(GetParam().text), GetParam().expected);
    EXPECT_TRUE(log().empty()) << (log().empty() ? "" : log()[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonGoodTest,
    testing::Values(
        GoodJson{"Object",
                 " {\"a\": 1, \"b\": [true, false, null], \"c\": {\"d\": \"e\"}} ",
                 Value(Value::Dictionary{{"a", 1},
                                         {"b", Value::Array{true, false, Value()}},
                                         {"c", Value::Dictionary{{"d", "e"}}}})},
        GoodJson{"EmptyContainers", "[[], {}]", Value::Array{Value::Array{}, Value::Dictionary{}}},
        GoodJson{"Integers", "[0, -7, 9223372036854775807]", Value::Array{0, -7, 9223372036854775807LL}},
        GoodJson{"Reals", "[1.5, -0.25e2, 1E3]", Value::Array{1.5, -25.0, 1000.0}},
        GoodJson{"HugeIntegerBecomesReal", "18446744073709551616", Value(18446744073709551616.0)},
        GoodJson{"Escapes", R"("q\" b\\ s\/ \b\f\n\r\t")", Value("q\" b\\ s/ \b\f\n\r\t")},
        GoodJson{"UnicodeEscapes", R"("\u00e9\u20AC\ud83d\ude00")", Value("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80")},
        GoodJson{"RawUtf8", "\"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC\"", Value("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC")},
        GoodJson{"ScalarDocument", "\t\r\n\"x\"\n", Value("x")}),
    NamedCase());

struct BadJson {
    std::string name;
    std::string text;
    std::string where; // the position the log line must give
};

class JsonBadTest : public PlatformFixture, public testing::WithParamInterface<BadJson> {};

TEST_P(JsonBadTest, GivesNullAndOneLineWithThePosition)
{
    EXPECT_TRUE(engine::parseJson(GetParam().text, "levels.json").isNull());
    // The message guards against an empty log because this check also fails when nothing was
    // logged, and there would be no first line to print.
    EXPECT_TRUE(loggedOnce({"levels.json", GetParam().where})) << (log().empty() ? "" : log()[0]);
}

// Columns count from 1 and point at the character that cannot be accepted. In {"a":1,} that is the
// closing brace, the eighth character. Text that ends too soon is reported one past its end, so
// "1." gives column 3. A misspelled word or an oversized number is reported where it starts, hence
// column 1 for "tru" and 1e999. For a lone surrogate the position is after the escape, at the
// closing quote in column 8.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonBadTest,
    testing::Values(
        BadJson{"Empty", "", "line 1, column 1"},
        BadJson{"TrailingComma", "[1,\n 2,\n]", "line 3, column 1"},
        BadJson{"TrailingCommaInObject", "{\"a\":1,}", "column 8"},
        BadJson{"Comment", "// no\n1", "line 1, column 1"},
        BadJson{"TextAfterTheValue", "{} x", "column 4"},
        BadJson{"SingleQuotes", "['a']", "column 2"},
        BadJson{"UnquotedKey", "{a:1}", "column 2"},
        BadJson{"MissingColon", "{\"a\" 1}", "column 6"},
        BadJson{"LeadingZero", "01", "column 2"},
        BadJson{"BarePoint", "1.", "column 3"},
        BadJson{"PlusSign", "+1", "column 1"},
        BadJson{"UnterminatedString", "\"abc", "column 5"},
        BadJson{"RawNewlineInString", "\"a\nb\"", "column 3"},
        BadJson{"UnknownEscape", R"("\x")", "column 3"},
        BadJson{"ShortUnicodeEscape", R"("\u12")", "column 6"},
        BadJson{"LoneHighSurrogate", R"("\ud83d")", "column 8"},
        BadJson{"LoneLowSurrogate", R"("\ude00")", "column 8"},
        BadJson{"BadUtf8Byte", "\"\xFF\"", "column 2"},
        BadJson{"OverlongUtf8", "\"\xE0\x80\xAF\"", "column 2"},
        BadJson{"TruncatedUtf8", "\"\xC3\"", "column 2"},
        BadJson{"MisspelledWord", "tru", "column 1"},
        BadJson{"HugeExponent", "1e999", "column 1"}),
    NamedCase());

TEST_F(JsonBadTest, NestingIsBounded)
{
    // Exactly as deep as permitted, so the limit itself is inclusive. The size is 1 because the
    // outermost array holds just the next one.
    std::string allowed = std::string(engine::MaxJsonDepth, '[') + std::string(engine::MaxJsonDepth, ']');
    EXPECT_EQ(engine::parseJson(allowed).size(), 1u);
    std::string deep(100000, '[');
    EXPECT_TRUE(engine::parseJson(deep, "deep.json").isNull());
    // The column is written out while the accepted text follows MaxJsonDepth, so the two must
    // change together: 101 is the first bracket past a limit of 100. The error must come from
    // there and not from the missing closing brackets at the far end.
    EXPECT_TRUE(loggedOnce({"deep.json", "nesting", "column 101"})) << log().back();
}

TEST_F(JsonBadTest, ReadsFilesAndNamesTheMissingOrUnreadableOne)
{
    std::string file = write("data/config.json", "{\n  \"speed\": 2.5\n}\n");
    EXPECT_DOUBLE_EQ(engine::readJson(file)["speed"].asReal(), 2.5);
    EXPECT_TRUE(log().empty());

    EXPECT_TRUE(engine::readJson(path("data/none.json")).isNull());
    EXPECT_TRUE(loggedOnce({"none.json"}));
    // A folder exists but has no text to read, so it must be reported as unreadable and not parsed
    // as an empty document.
    std::filesystem::create_directories(path("data/folder.json"));
    EXPECT_TRUE(engine::readJson(path("data/folder.json")).isNull());
    // An ASSERT, since the next line indexes the second entry.
    ASSERT_EQ(log().size(), 2u);
    EXPECT_NE(log()[1].find("cannot read " + path("data/folder.json")), std::string::npos) << log()[1];

    // On the second line two spaces, "speed" in quotes, a colon and a space fill columns 1 to 11,
    // which puts the stray comma at column 12.
    std::string broken = write("data/broken.json", "{\n  \"speed\": ,\n}");
    EXPECT_TRUE(engine::readJson(broken).isNull());
    EXPECT_EQ(log().size(), 3u);
    EXPECT_NE(log().back().find(broken + ": "), std::string::npos);
    EXPECT_NE(log().back().find("line 2, column 12"), std::string::npos) << log().back();
}

TEST(JsonDuplicateKeyTest, TheLastOneWins)
{
    // A repeated key is accepted, and the later value replaces the earlier one.
    EXPECT_EQ(engine::parseJson(R"({"k": 1, "k": 2})")["k"].asInt(), 2);
}

TEST(JsonPackagedTest, TheTextCatalogueReads)
{
    engine::Value catalogue = engine::readJson(std::string(GB_ASSET_DIR) + "/Multilanguage.json");
    EXPECT_EQ(catalogue["Play"]["Lang10"].asString(), "Play");
    // Spelled as UTF-8 bytes, so the check does not depend on how this source file is encoded.
    EXPECT_EQ(catalogue["Play"]["Lang3"].asString(), "\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0\xD1\x82\xD1\x8C");
}

} // namespace
