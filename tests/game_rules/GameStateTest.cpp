// The game state globals start from their documented values, and getRandom skips its excluded value.
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Engine.h"
#include "engine/platform/Random.h"
#include "game/app/GameState.h"
#include "game/play/BoardRandom.h"

namespace {

// Checks the starting values of the game's globals, then the spread of getRandom over many draws.
// The globals belong to the whole process, so the first test needs them unwritten when it runs.
// The draw tests share a fixture that lends the engine a seeded generator.
TEST(GameState, StartsFromTheInitialValues)
{
    EXPECT_EQ(CurrentLevel, 1);
    EXPECT_EQ(TotalSeconds, 120);
    EXPECT_EQ(CurrentLanguage, 10);
    EXPECT_TRUE(isPlaySond);
    EXPECT_FALSE(isGiveRewards.load());
    EXPECT_EQ(dict_Multilanguage, nullptr);
    EXPECT_EQ(LevelPosition, engine::Vec2(-1, -1));
    EXPECT_TRUE(isGiveRewards.is_lock_free());
}

class RandomDraw : public testing::Test
{
protected:
    void SetUp() override { engine::Engine::get().setRandom(&random_); }
    // The engine holds a plain pointer to random_, so it is taken back before the fixture is
    // destroyed.
    void TearDown() override { engine::Engine::get().setRandom(nullptr); }

    // Counts of each value 0-5 over many draws.
    std::array<int, 6> histogram(int excluded)
    {
        std::array<int, 6> counts{};
        for (int i = 0; i < 6000; ++i) {
            int value = getRandom(excluded);
            EXPECT_TRUE(value >= 0 && value <= 5) << value;
            // A failed EXPECT does not stop the loop, so the index is checked again.
            if (value >= 0 && value <= 5) {
                ++counts[value];
            }
        }
        return counts;
    }

    // The fixed seed repeats the same draws on each run.
    engine::Random random_{12345};
};

TEST_F(RandomDraw, NeverReturnsTheExcludedValueAndSpreadsOverTheRest)
{
    std::array<int, 6> counts = histogram(5);
    EXPECT_EQ(counts[5], 0);
    for (int value = 0; value < 5; ++value) {
        // 6000 draws over five values average 1200 each.
        EXPECT_NEAR(counts[value], 1200, 150) << value;
    }
}

TEST_F(RandomDraw, AnExcludedValueOutsideTheRangeExcludesNothing)
{
    std::array<int, 6> counts = histogram(7);
    for (int value = 0; value < 6; ++value) {
        EXPECT_NEAR(counts[value], 1000, 150) << value;
    }
}

} // namespace
