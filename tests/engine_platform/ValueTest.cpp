// The data tree: safe look-ups through missing parts, and conversions between kinds.
#include <gtest/gtest.h>

#include "NamedCase.h"
#include "engine/platform/Value.h"

namespace {

using engine::Value;

// Look-ups chain without checks because a missing part reads as a null value that can itself be
// indexed. The cases cover an index past the end, a negative index, an unknown key, and a look-up
// of the wrong sort for the container.
TEST(ValueTest, MissingPartsReadAsNullAllTheWayDown)
{
    Value tree(Value::Dictionary{{"levels", Value::Array{Value::Dictionary{{"time", 90}}}}});
    EXPECT_EQ(tree["levels"][0]["time"].asInt(), 90);
    EXPECT_TRUE(tree["levels"][1]["time"].isNull());
    EXPECT_TRUE(tree["levels"][-1].isNull());
    EXPECT_TRUE(tree["nothing"]["deeper"][3].isNull());
    EXPECT_TRUE(tree[0].isNull()) << "a dictionary has no index";
    EXPECT_TRUE(tree["levels"]["time"].isNull()) << "an array has no keys";
    EXPECT_EQ(tree.size(), 1u);
    EXPECT_TRUE(tree.contains("levels"));
    EXPECT_FALSE(tree["levels"].contains("levels"));
    // Asking for the wrong container gives an empty array, so a caller can loop over the result
    // without testing the kind first.
    EXPECT_TRUE(Value("text").asArray().empty());
}

struct Conversion {
    std::string name;
    Value value;
    bool asBool;
    int asInt;
    double asReal;
    std::string asString;
};

class ValueConversionTest : public testing::TestWithParam<Conversion> {};

// One row is read as all four kinds, so a change to one conversion shows beside the other three.
TEST_P(ValueConversionTest, ReadsAsEveryKind)
{
    const Conversion& c = GetParam();
    EXPECT_EQ(c.value.asBool(), c.asBool);
    EXPECT_EQ(c.value.asInt(), c.asInt);
    EXPECT_DOUBLE_EQ(c.value.asReal(), c.asReal);
    EXPECT_EQ(c.value.asString(), c.asString);
}

// Reals lose their fraction as integers (2.75 gives 2) and stop at the largest int (1e30 gives
// 2147483647). Text counts as true when it is a non-zero number or "true", so "yes" is false. The
// word "true" still reads as 0, whereas the boolean true reads as 1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ValueConversionTest,
    testing::Values(Conversion{"Null", Value(), false, 0, 0.0, ""},
                    Conversion{"True", Value(true), true, 1, 1.0, "true"},
                    Conversion{"Int", Value(-12), true, -12, -12.0, "-12"},
                    Conversion{"Real", Value(2.75), true, 2, 2.75, "2.75"},
                    Conversion{"RealWithoutAnExactBinaryForm", Value(0.1), true, 0, 0.1, "0.1"},
                    Conversion{"RealBeyondInt", Value(1e30), true, 2147483647, 1e30, "1e+30"},
                    Conversion{"NumericString", Value("42"), true, 42, 42.0, "42"},
                    Conversion{"RealString", Value("2.5"), true, 2, 2.5, "2.5"},
                    Conversion{"WordString", Value("yes"), false, 0, 0.0, "yes"},
                    Conversion{"TrueString", Value("true"), true, 0, 0.0, "true"},
                    Conversion{"Array", Value(Value::Array{1}), false, 0, 0.0, ""}),
    NamedCase());

} // namespace
