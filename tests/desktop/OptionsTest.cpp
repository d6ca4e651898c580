// The launcher's flags: defaults, every flag's effect, and the exact one-line errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/Options.h"
#include "support/NamedCase.h"

namespace {

// Takes the flags by value so that it can put the program name in front, because parseOptions gets
// the usual argv layout with the name at index 0. parse({"--seed", "3"}) thus hands over three
// strings, and parse({}) hands over one. The pointers are to string literals, which outlive the
// vector.
OptionsResult parse(std::vector<const char*> args)
{
    args.insert(args.begin(), "glimmerbox");
    return parseOptions(static_cast<int>(args.size()), args.data());
}

TEST(Options, DefaultsToAWindowedRun)
{
    OptionsResult result = parse({});
    // An assertion, so the defaults below are not read from a result that failed to parse.
    ASSERT_TRUE(result.ok()) << result.error;
    const Options& o = result.options;
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.viewWidth, 480);
    EXPECT_EQ(o.viewHeight, 852);
    EXPECT_FALSE(o.seed.has_value());
    EXPECT_FALSE(o.quitAfter.has_value());
    EXPECT_TRUE(o.script.empty());
    // Five flags share one expectation: a failure says that one of them is on, not which.
    EXPECT_FALSE(o.help || o.version || o.demo || o.printStore || o.fullscreen);
}

TEST(Options, HeadlessViewIsTheDesignSizeUnlessGiven)
{
    OptionsResult headless = parse({"--headless"});
    EXPECT_EQ(headless.options.viewWidth, 640);
    EXPECT_EQ(headless.options.viewHeight, 1136);
    // Both orders are tried because the headless size may only fill in for a missing --window. A
    // parser that set 640x1136 on meeting --headless would pass the first order's mirror image
    // only, losing 320x568 when --headless comes last.
    for (auto args : {std::vector<const char*>{"--headless", "--window", "320x568"},
                      std::vector<const char*>{"--window", "320x568", "--headless"}}) {
        OptionsResult given = parse(args);
        ASSERT_TRUE(given.ok()) << given.error;
        EXPECT_EQ(given.options.viewWidth, 320);
        EXPECT_EQ(given.options.viewHeight, 568);
    }
}

TEST(Options, EveryFlagLandsInItsField)
{
    // Three values here are edge cases. 4294967295 is the largest 32-bit unsigned number, "-" has
    // to be taken as the value of --script although it starts with a dash, and --help and
    // --version must not stop the flags beside them from being recorded.
    OptionsResult result = parse({"--headless", "--fullscreen", "--data-dir", "/tmp/gb", "--lang", "es", "--seed",
                                  "4294967295", "--script", "-", "--quit-after", "2.5", "--print-store",
                                  "--store-url", "https://example.org/app", "--demo", "--help", "--version"});
    ASSERT_TRUE(result.ok()) << result.error;
    const Options& o = result.options;
    EXPECT_TRUE(o.headless && o.fullscreen && o.printStore && o.demo && o.help && o.version);
    EXPECT_EQ(o.dataDir, "/tmp/gb");
    EXPECT_EQ(o.lang, "es");
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.script, "-");
    // The field is an optional, so this also fails when no value was stored. 2.5 has an exact
    // binary form, which is why plain equality works.
    EXPECT_EQ(o.quitAfter, 2.5);
    EXPECT_EQ(o.storeUrl, "https://example.org/app");
}

struct BadOptionsCase
{
    std::string name;
    std::vector<const char*> args;
    // The complete message, compared character by character, so any change of wording in the
    // parser has to be made here too.
    std::string error;
};

class BadOptions : public testing::TestWithParam<BadOptionsCase>
{
};

TEST_P(BadOptions, NameTheFaultInOneLine)
{
    OptionsResult result = parse(GetParam().args);
    EXPECT_EQ(result.error, GetParam().error);
    EXPECT_EQ(result.error.find('\n'), std::string::npos);
}

// An unknown argument is quoted whole, so --seed=3 is not split at the equals sign. MissingValue
// ends with the flag that lacks its value. SeedTooLarge is one above the 4294967295 accepted
// earlier, and the trailing text in 3s or 640x600x2 spoils the whole value instead of being
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Options, BadOptions,
    testing::Values(
        BadOptionsCase{"UnknownFlag", {"--fast"}, "unknown option --fast"},
        BadOptionsCase{"BareWord", {"level3"}, "unknown option level3"},
        BadOptionsCase{"FlagWithEquals", {"--seed=3"}, "unknown option --seed=3"},
        BadOptionsCase{"MissingValue", {"--headless", "--seed"}, "--seed needs a value"},
        BadOptionsCase{"WindowWithoutCross", {"--window", "640"}, "bad value for --window: '640'"},
        BadOptionsCase{"WindowZero", {"--window", "0x600"}, "bad value for --window: '0x600'"},
        BadOptionsCase{"WindowNegative", {"--window", "-5x600"}, "bad value for --window: '-5x600'"},
        BadOptionsCase{"WindowHuge", {"--window", "100000x600"}, "bad value for --window: '100000x600'"},
        BadOptionsCase{"WindowTrailing", {"--window", "640x600x2"}, "bad value for --window: '640x600x2'"},
        BadOptionsCase{"SeedNegative", {"--seed", "-1"}, "bad value for --seed: '-1'"},
        BadOptionsCase{"SeedTooLarge", {"--seed", "4294967296"}, "bad value for --seed: '4294967296'"},
        BadOptionsCase{"SeedWord", {"--seed", "abc"}, "bad value for --seed: 'abc'"},
        BadOptionsCase{"QuitAfterNegative", {"--quit-after", "-1"}, "bad value for --quit-after: '-1'"},
        BadOptionsCase{"QuitAfterInfinite", {"--quit-after", "inf"}, "bad value for --quit-after: 'inf'"},
        BadOptionsCase{"QuitAfterNan", {"--quit-after", "nan"}, "bad value for --quit-after: 'nan'"},
        BadOptionsCase{"QuitAfterUnit", {"--quit-after", "3s"}, "bad value for --quit-after: '3s'"},
        BadOptionsCase{"EmptyLang", {"--lang", ""}, "bad value for --lang: ''"}),
    NamedCase());

TEST(Options, UsageNamesTheProgramAndEveryFlag)
{
    std::string usage = usageText("glimmerbox");
    // Searching backwards from position 0 can match only at position 0, so this checks that the
    // text begins with the words, not just that it contains them.
    EXPECT_EQ(usage.rfind("usage: glimmerbox", 0), 0u);
    for (const char* flag : {"--headless", "--window", "--fullscreen", "--data-dir", "--lang", "--seed", "--script",
                             "--quit-after", "--print-store", "--store-url", "--demo", "--help", "--version"}) {
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    }
}

} // namespace
