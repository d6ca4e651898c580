// Decimal text of numbers: the accepted syntax, agreement with the standard library's exact
// conversions over many numbers, and the same text under a locale with a decimal comma.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>

#include "NamedCase.h"
#include "engine/core/NumberText.h"

namespace {

using engine::formatFixed;
using engine::formatShortest;
using engine::parseReal;

// One text and the number it must give; an empty value means that the text must be refused.
struct ParseCase {
    std::string name;
    std::string text;
    std::optional<double> value;
};

class NumberParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(NumberParseTest, ReadsTheWholeTextOrNothing)
{
    const ParseCase& c = GetParam();
    std::optional<double> read = parseReal(c.text);
    // An ASSERT, since the comparison below reads the result and must not run when one side is
    // empty.
    ASSERT_EQ(read.has_value(), c.value.has_value()) << "'" << c.text << "'";
    if (c.value) {
        // Compares bits, not values: 0.0 == -0.0 holds, so a lost minus sign would pass an
        // ordinary comparison.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(*c.value));
    }
}

// The edges are worth knowing. 9007199254740993 is 2^53 + 1, midway between two doubles, and goes
// to the even one. A zero with a huge exponent is still zero, but a nonzero text too small for a
// double is refused instead of turning into 0, just as one too large is refused instead of
// becoming infinite.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberParseTest,
    testing::Values(ParseCase{"Zero", "0", 0.0}, ParseCase{"NegativeZero", "-0", -0.0},
                    ParseCase{"Fraction", "1.5", 1.5}, ParseCase{"NoWholePart", ".5", 0.5},
                    ParseCase{"NoFraction", "5.", 5.0}, ParseCase{"Exponent", "-0.25e2", -25.0},
                    ParseCase{"CapitalExponent", "1E3", 1000.0}, ParseCase{"SignedExponent", "1e+3", 1000.0},
                    ParseCase{"NegativeExponent", "25e-2", 0.25},
                    ParseCase{"LongZeroExponent", "0e999", 0.0},
                    ParseCase{"Largest", "1.7976931348623157e308", 1.7976931348623157e308},
                    ParseCase{"SmallestSubnormal", "4.9406564584124654e-324", 4.9406564584124654e-324},
                    ParseCase{"HalfwayRoundsToEven", "9007199254740993", 9007199254740992.0},
                    ParseCase{"Empty", "", std::nullopt}, ParseCase{"SignOnly", "-", std::nullopt},
                    ParseCase{"PointOnly", ".", std::nullopt}, ParseCase{"PlusSign", "+1", std::nullopt},
                    ParseCase{"ExponentWithoutDigits", "1e", std::nullopt},
                    ParseCase{"ExponentSignOnly", "1e+", std::nullopt},
                    ParseCase{"LeadingSpace", " 1", std::nullopt},
                    ParseCase{"TrailingSpace", "1 ", std::nullopt},
                    ParseCase{"TrailingWord", "1.5s", std::nullopt},
                    ParseCase{"DecimalComma", "1,5", std::nullopt},
                    ParseCase{"Hexadecimal", "0x10", std::nullopt},
                    ParseCase{"Infinity", "inf", std::nullopt}, ParseCase{"NotANumber", "nan", std::nullopt},
                    ParseCase{"Overflow", "1e999", std::nullopt},
                    ParseCase{"NegativeOverflow", "-2e308", std::nullopt},
                    ParseCase{"UnderflowToZero", "1e-400", std::nullopt}),
    NamedCase());

// A number and the exact characters expected for it, exponent form included.
struct FormatCase {
    std::string name;
    double value;
    std::string shortest;
};

class NumberFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatTest, WritesTheShortestExactText)
{
    EXPECT_EQ(formatShortest(GetParam().value), GetParam().shortest);
}

// The shorter of plain and exponent form wins, and plain wins a tie: 0.001 and 1e-03 both take
// five characters, so it stays plain, while 0.00001 takes seven against five for 1e-05. Infinities
// can be written, although parseReal refuses to read them back.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberFormatTest,
    testing::Values(FormatCase{"Zero", 0.0, "0"}, FormatCase{"NegativeZero", -0.0, "-0"},
                    FormatCase{"Tenth", 0.1, "0.1"}, FormatCase{"Whole", 120000.0, "120000"},
                    FormatCase{"LargeWhole", 1e20, "1e+20"}, FormatCase{"Small", 0.001, "0.001"},
                    FormatCase{"Smaller", 1e-5, "1e-05"}, FormatCase{"Negative", -2.75, "-2.75"},
                    FormatCase{"ThirdNeedsSeventeenDigits", 1.0 / 3.0, "0.3333333333333333"},
                    FormatCase{"Largest", 1.7976931348623157e308, "1.7976931348623157e+308"},
                    FormatCase{"Infinity", HUGE_VAL, "inf"}, FormatCase{"NegativeInfinity", -HUGE_VAL, "-inf"}),
    NamedCase());

TEST(NumberTextTest, FixedDecimalsRound)
{
    EXPECT_EQ(formatFixed(2.5, 2), "2.50");
    // 0.125 is exact in binary, so this is a true tie between 0.12 and 0.13, and the even last
    // digit is chosen.
    EXPECT_EQ(formatFixed(0.125, 2), "0.12") << "ties go to the exact binary value's side";
    // The sign survives although the digits round to zero.
    EXPECT_EQ(formatFixed(-0.001, 2), "-0.00");
    // A one followed by 300 more digits: long results must not be cut to a fixed buffer.
    EXPECT_EQ(formatFixed(1e300, 0).size(), 301u);
}

// The reference for the comparison: to_chars without a precision gives the shortest text that
// reads back to the same double. Such a text has at most 24 characters, so the buffer is ample.
std::string standardShortest(double value)
{
    char text[64];
    auto [end, fault] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end);
}

// Random bit patterns cover every exponent; numbers with few digits are the common case in data.
TEST(NumberTextTest, AgreesWithTheStandardLibraryOverManyNumbers)
{
    // A fixed seed gives the same engine output in each run, so a failure can be repeated.
    std::mt19937_64 random(20261224);
    std::uniform_int_distribution<int> digits(1, 17);
    std::uniform_int_distribution<int> exponent(-330, 310);
    for (int i = 0; i < 20000; ++i) {
        double value = std::bit_cast<double>(random());
        // An exponent field of all ones means infinity or NaN, about one pattern in 2048. Such a
        // round is dropped whole, its decimal half included.
        if (!std::isfinite(value)) {
            continue;
        }
        std::string text = formatShortest(value);
        ASSERT_EQ(text, standardShortest(value));
        // Formatting and parsing must be exact inverses, down to the last bit.
        std::optional<double> back = parseReal(text);
        ASSERT_TRUE(back.has_value()) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(value)) << text;

        // At most 17 digits, then cut to a random length. The point goes in the middle: 12345
        // becomes 12.345, and a single 7 becomes .7, so texts without a whole part occur too.
        std::string decimal = std::to_string(random() % 100000000000000000ULL);
        decimal = decimal.substr(0, static_cast<std::size_t>(digits(random)));
        decimal.insert(decimal.size() / 2, ".");
        // The range runs past both ends of what a double holds, so overflow and underflow come up
        // as well as ordinary numbers.
        decimal += "e" + std::to_string(exponent(random));
        double expected = 0;
        auto [end, fault] = std::from_chars(decimal.data(), decimal.data() + decimal.size(), expected);
        std::optional<double> read = parseReal(decimal);
        // parseReal must refuse exactly the texts that from_chars reports as faulty, which for
        // this syntax are those out of range.
        ASSERT_EQ(read.has_value(), fault == std::errc()) << decimal;
        if (read) {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(expected)) << decimal;
        }
    }
}

// A locale with a decimal comma, compiled into a scratch folder; the process's own locale is
// switched to it, as a host library might do.
class CommaLocaleTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's folder.
        folder_ = std::filesystem::temp_directory_path() / ("gb-locale-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        std::string command = "localedef -i de_DE -f UTF-8 '" + (folder_ / "de_DE.UTF-8").string() + "' 2>/dev/null";
        // Skipping here prevents the test body from running; TearDown still runs and removes the
        // folder.
        if (std::system(command.c_str()) != 0) {
            GTEST_SKIP() << "localedef could not build de_DE.UTF-8 here";
        }
        // glibc looks for compiled locales in this folder, so it has to be set before setlocale is
        // called.
        setenv("LOCPATH", folder_.c_str(), 1);
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    }

    void TearDown() override
    {
        // Locale and environment belong to the whole process, so later tests would inherit them.
        // These calls also do no harm when SetUp stopped before changing either.
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path folder_;
};

TEST_F(CommaLocaleTest, TextKeepsTheDecimalPoint)
{
    char local[16];
    // Proves that the C library now writes a comma. Without this check the expectations below
    // could pass merely because the locale had no effect.
    std::snprintf(local, sizeof local, "%.1f", 2.5);
    ASSERT_STREQ(local, "2,5") << "the locale is in force";
    EXPECT_EQ(parseReal("2.5"), 2.5);
    EXPECT_EQ(parseReal("2,5"), std::nullopt);
    EXPECT_EQ(formatShortest(2.5), "2.5");
    EXPECT_EQ(formatFixed(2.5, 2), "2.50");
}

} // namespace
