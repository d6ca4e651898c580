// The random source: one seed, one sequence, over the whole 32-bit range.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/platform/Random.h"

namespace {

// Checks that the random source repeats its sequence for the same seed and spreads its numbers
// over 32 bits. This helper advances the generator it is given, so successive calls on one
// generator continue its sequence.
std::vector<std::uint32_t> draws(engine::Random& random, int count)
{
    std::vector<std::uint32_t> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(random.next());
    }
    return out;
}

TEST(RandomTest, ASeedGivesItsOwnSequenceAndReseedingStartsItAgain)
{
    engine::Random first(42);
    engine::Random second(42);
    std::vector<std::uint32_t> sequence = draws(first, 100);
    EXPECT_EQ(draws(second, 100), sequence);
    // This generator is already 100 numbers further on, so it must not repeat itself.
    EXPECT_NE(draws(first, 100), sequence);
    first.seed(42);
    EXPECT_EQ(draws(first, 100), sequence);
    engine::Random other(43);
    EXPECT_NE(draws(other, 100), sequence);
}

TEST(RandomTest, NumbersCoverTheWholeRangeEvenly)
{
    engine::Random random(7);
    int quarters[4] = {};
    for (std::uint32_t value : draws(random, 4000)) {
        // The top two bits pick the quarter, so 0x80000000 counts in quarter 2. About 1000 of the
        // 4000 draws belong in each, and the limits below allow 150 either way.
        ++quarters[value >> 30];
    }
    for (int count : quarters) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

} // namespace
