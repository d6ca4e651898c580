// Numbers from outside at the edges of their types: data tree values, store values and the
// saturating conversion they share give the nearest bound, never an undefined result.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "NamedCase.h"
#include "engine/core/SaturatingCast.h"
#include "engine/platform/JsonReader.h"
#include "engine/platform/PlistReader.h"

namespace {

constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();
constexpr long long longMax = std::numeric_limits<long long>::max();
constexpr long long longMin = std::numeric_limits<long long>::min();

struct CastCase
{
    std::string name;
    double value;
    int asInt;
    long long asLong;
};

class SaturatingCastTest : public testing::TestWithParam<CastCase>
{
};

TEST_P(SaturatingCastTest, GivesTheNearestValueOfTheType)
{
    EXPECT_EQ(engine::saturatingCast<int>(GetParam().value), GetParam().asInt);
    EXPECT_EQ(engine::saturatingCast<long long>(GetParam().value), GetParam().asLong);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, SaturatingCastTest,
    testing::Values(CastCase{"TruncatesTowardsZero", -2.9, -2, -2},
                    CastCase{"IntMaxExactly", 2147483647.0, intMax, 2147483647LL},
                    CastCase{"JustAboveIntMax", 2147483648.0, intMax, 2147483648LL},
                    CastCase{"IntMinExactly", -2147483648.0, intMin, -2147483648LL},
                    CastCase{"JustBelowIntMin", -2147483649.0, intMin, -2147483649LL},
                    CastCase{"TwoToTheSixtyThree", 9223372036854775808.0, intMax, longMax},
                    CastCase{"MinusTwoToTheSixtyThree", -9223372036854775808.0, intMin, longMin},
                    CastCase{"Huge", 1e300, intMax, longMax},
                    CastCase{"PlusInfinity", HUGE_VAL, intMax, longMax},
                    CastCase{"MinusInfinity", -HUGE_VAL, intMin, longMin},
                    CastCase{"NotANumber", std::nan(""), 0, 0}),
    NamedCase());

struct ReaderCase
{
    std::string name;
    std::string json;
    std::string plist;
    int asInt;
    long long asLong;
};

class ReadNumberTest : public testing::TestWithParam<ReaderCase>
{
};

// The JSON text and the plist element of each case hold the same number.
TEST_P(ReadNumberTest, JsonAndPlistNumbersSaturate)
{
    engine::Value json = engine::parseJson("[" + GetParam().json + "]", "case")[0];
    engine::Value plist = engine::parsePlist("<plist><array>" + GetParam().plist + "</array></plist>", "case")[0];
    for (const engine::Value* value : {&json, &plist}) {
        EXPECT_EQ(value->asInt(), GetParam().asInt);
        EXPECT_EQ(value->asInt64(), GetParam().asLong);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ReadNumberTest,
    testing::Values(ReaderCase{"RealBeyondLongLong", "70977395737873957788", "<real>70977395737873957788</real>", intMax, longMax},
                    ReaderCase{"NegativeRealBeyondLongLong", "-1e39", "<real>-1e39</real>", intMin, longMin},
                    ReaderCase{"IntegerBeyondInt", "4294967301", "<integer>4294967301</integer>", intMax, 4294967301LL},
                    ReaderCase{"IntegerBelowInt", "-4294967301", "<integer>-4294967301</integer>", intMin, -4294967301LL},
                    ReaderCase{"NumericStringBeyondLongLong", "\"1e300\"", "<string>1e300</string>", intMax, longMax}),
    NamedCase());

} // namespace
