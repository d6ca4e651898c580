// Numbers from outside at the edges of their types: data tree values, store values, the coin
// balance and the saturating conversion they share give the nearest bound, never an undefined
// result.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "NamedCase.h"
#include "engine/core/SaturatingCast.h"
#include "engine/platform/JsonReader.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlistReader.h"
#include "engine/platform/Store.h"
#include "game/app/Progress.h"

namespace {

// Feeds numbers at and beyond the limits of int and long long through three layers and compares
// each result with the nearest value the type can hold. The first suite calls the conversion
// directly, the second reaches it through numbers parsed from JSON and plist text, and the third
// through a coin balance kept in a store. Each suite takes its rows from a table, so a new edge is
// a new row. Only the coin suite touches shared state: it installs its own store in the engine and
// takes it out again.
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

// The row for two to the sixty-three matters because longMax has no exact double: converted to
// double it rounds up to 9223372036854775808.0, one more than the type holds. NaN has no nearest
// bound and is expected to give 0.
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

// The json text goes inside an array as it stands, so a string case carries its own quotes; the
// plist text is a complete element with its tags.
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
    // Element 0 is held by value, because the parsed tree is a temporary that ends with the
    // statement.
    engine::Value json = engine::parseJson("[" + GetParam().json + "]", "case")[0];
    engine::Value plist = engine::parsePlist("<plist><array>" + GetParam().plist + "</array></plist>", "case")[0];
    for (const engine::Value* value : {&json, &plist}) {
        EXPECT_EQ(value->asInt(), GetParam().asInt);
        EXPECT_EQ(value->asInt64(), GetParam().asLong);
    }
}

// 4294967301 is 2 to the 32nd plus 5, so a conversion that merely dropped the high bits would give
// 5; expecting intMax tells the two apart. The last row shows that a number written as a string
// saturates too.
INSTANTIATE_TEST_SUITE_P(
    Edges, ReadNumberTest,
    testing::Values(ReaderCase{"RealBeyondLongLong", "70977395737873957788", "<real>70977395737873957788</real>", intMax, longMax},
                    ReaderCase{"NegativeRealBeyondLongLong", "-1e39", "<real>-1e39</real>", intMin, longMin},
                    ReaderCase{"IntegerBeyondInt", "4294967301", "<integer>4294967301</integer>", intMax, 4294967301LL},
                    ReaderCase{"IntegerBelowInt", "-4294967301", "<integer>-4294967301</integer>", intMin, -4294967301LL},
                    ReaderCase{"NumericStringBeyondLongLong", "\"1e300\"", "<string>1e300</string>", intMax, longMax}),
    NamedCase());

// A negative amount is a debit.
struct CoinCase
{
    std::string name;
    int balance;
    int amount;
    int after;
};

class CoinBalanceTest : public testing::TestWithParam<CoinCase>
{
};

// A balance read from a store file can sit at the edge of int; crediting or debiting keeps it there.
TEST_P(CoinBalanceTest, StaysWithinInt)
{
    // IncCoins and getCoins take no store argument and work on the engine's, so the test's store
    // is installed before either is called.
    std::unique_ptr<engine::Store> store = engine::Store::inMemory();
    engine::Engine::get().setStore(store.get());
    store->setInt("TotalCoins", GetParam().balance);
    IncCoins(GetParam().amount);
    EXPECT_EQ(getCoins(), GetParam().after);
    // The engine holds a plain pointer, so it is cleared before the local store is destroyed.
    engine::Engine::get().setStore(nullptr);
}

// NearTheTop would pass the limit by 3 and stops at intMax. DownFromTheTop shows that a balance at
// the limit can still go down.
INSTANTIATE_TEST_SUITE_P(Edges, CoinBalanceTest,
                         testing::Values(CoinCase{"Ordinary", 100, 5, 105},
                                         CoinCase{"AtTheTop", intMax, 1, intMax},
                                         CoinCase{"NearTheTop", intMax - 2, 5, intMax},
                                         CoinCase{"AtTheBottom", intMin, -1, intMin},
                                         CoinCase{"DownFromTheTop", intMax, -1, intMax - 1}),
                         NamedCase());

} // namespace
