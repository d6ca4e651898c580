// Tests of the level complete overlay: stars from the coin count, the coin flight with its
// credits, the timed return to level select and the touches it keeps from the play screen.
#include <string>

#include "FlowFixture.h"
#include "support/NamedCase.h"
#include "engine/platform/Random.h"
#include "game/app/GameState.h"
#include "game/app/Progress.h"
#include "game/screens/LevelCompleteScreen.h"

namespace {

using engine::Node;

// Adds the overlay to a plain touch-counting layer, hands it a coin count and then watches saved
// progress, child nodes and scene changes frame by frame. The star rating is saved as soon as the
// count is given, while the coins are credited one at a time as their sprites land. The same count
// also sets how long the overlay stays before it leaves for level select. Time is counted in
// frames of 1/60 s, so the expected delays are built up the way the helper below does it.
class LevelCompleteTest : public FlowTest
{
protected:
    // The overlay joins the running layer before it gets its coins; addCoins() then saves the
    // stars and starts the flights and the timed return.
    LevelCompleteScreen* addOverlay(int coins)
    {
        auto* overlay = beneath()->addChild(LevelCompleteScreen::create(), 6000, 555);
        overlay->addCoins(coins);
        return overlay;
    }

    // The coins still in flight: the overlay's sprites in front of its panel.
    static int coinsInFlight(LevelCompleteScreen* overlay)
    {
        int count = 0;
        for (const auto& child : overlay->getChildren()) {
            count += child->getLocalZOrder() == 100 ? 1 : 0;
        }
        return count;
    }

    // 1.0 s before the first coin, 0.03 s more per coin (a single-precision sum), 1.0 s after.
    static float returnDelay(int coins)
    {
        float delay = 1.0f;
        // Adds step by step because one multiplication could round differently and move the result
        // by a frame. Five coins give about 2.15 s; zero or a negative count skips the loop and
        // gives 2.0 s.
        for (int i = 0; i < coins; ++i) {
            delay += 0.03f;
        }
        return delay + 1.0f;
    }

    // Takes the first label found below the overlay. Without one it returns "", which matches no
    // number.
    static std::string counterText(LevelCompleteScreen* overlay)
    {
        auto* label = findLabel(overlay, [](const engine::Label*) { return true; });
        return label ? label->getString() : "";
    }
};

struct StarCase
{
    std::string name;
    // The cases sit on both sides of the limits: 30 gives one star and 31 two, 50 two and 51
    // three. Zero and negative counts still earn one.
    int coins;
    int stars;
    friend void PrintTo(const StarCase& c, std::ostream* os) { *os << c.name; }
};

class LevelCompleteStars : public LevelCompleteTest, public testing::WithParamInterface<StarCase>
{
};

TEST_P(LevelCompleteStars, SavesTheStarsOfTheCoinCountAtOnce)
{
    CurrentLevel = 4;
    addOverlay(GetParam().coins);
    // Read without stepping a frame, so the stars must be saved inside addCoins().
    EXPECT_EQ(getNumberOfStar(4), GetParam().stars);
    // The neighbouring level stays at 0, which would catch an index that is off by one.
    EXPECT_EQ(getNumberOfStar(3), 0);
}

INSTANTIATE_TEST_SUITE_P(Counts, LevelCompleteStars,
                         testing::Values(StarCase{"Thirty", 30, 1}, StarCase{"ThirtyOne", 31, 2},
                                         StarCase{"Fifty", 50, 2}, StarCase{"FiftyOne", 51, 3},
                                         StarCase{"Zero", 0, 1}, StarCase{"Negative", -7, 1}),
                         NamedCase());

TEST_F(LevelCompleteTest, NeverLowersSavedStars)
{
    CurrentLevel = 9;
    setNumberOfStar(9, 3);
    // Ten coins earn one star by themselves, less than the three already saved.
    addOverlay(10);
    EXPECT_EQ(getNumberOfStar(9), 3);
}

TEST_F(LevelCompleteTest, CountsUpAsEachCoinLandsAndSavesIt)
{
    constexpr int coins = 12;
    int before = getCoins();
    LevelCompleteScreen* overlay = addOverlay(coins);
    EXPECT_EQ(counterText(overlay), std::to_string(before));
    EXPECT_EQ(coinsInFlight(overlay), coins);

    int lastSaved = before;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        game().step();
        int saved = getCoins();
        EXPECT_GE(saved, lastSaved);
        EXPECT_EQ(counterText(overlay), std::to_string(saved));
        // A coin is either in flight or credited, never both or neither: after five landings, 7 in
        // flight and 5 saved make 12.
        EXPECT_EQ(coinsInFlight(overlay) + (saved - before), coins) << "frame " << frame;
        lastSaved = saved;
    }
    EXPECT_EQ(getCoins(), before + coins);
}

// Coin i lands 1.0 s + 0.03 s x i after the overlay was shown, plus its 0.5 s flight.
TEST_F(LevelCompleteTest, CoinsLandOneAfterAnotherFromOneAndAHalfSeconds)
{
    constexpr int coins = 3;
    int before = getCoins();
    addOverlay(coins);
    std::vector<int> landings;
    for (int frame = 1; frame <= 3 * 60; ++frame) {
        game().step();
        // A loop, because coins start only 0.03 s (1.8 frames) apart; should two be credited in
        // one frame, that frame is recorded twice.
        while (before + static_cast<int>(landings.size()) < getCoins()) {
            landings.push_back(frame);
        }
    }
    ASSERT_EQ(landings.size(), static_cast<std::size_t>(coins));
    for (int i = 0; i < coins; ++i) {
        // Allows one and a half frames either way: coin 2 is due at 1.56 s, frame 93.6, so frames
        // 93 to 95 pass.
        EXPECT_NEAR(landings[i] / 60.0, 1.5 + 0.03 * i, 1.5 / 60) << "coin " << i;
    }
}

// A coin shrinks to 0.6 over the first 0.3 s of its 0.5 s flight, which starts 1.0 s in.
TEST_F(LevelCompleteTest, CoinShrinksOverTheFirstThreeTenthsOfItsFlight)
{
    LevelCompleteScreen* overlay = addOverlay(1);
    engine::Node* coin = nullptr;
    for (const auto& child : overlay->getChildren()) {
        coin = child->getLocalZOrder() == 100 ? child.get() : coin;
    }
    ASSERT_NE(coin, nullptr);
    float start = coin->getScale();
    game().step(framesOfDelay(1.0f) + 9); // 0.15 s into the flight
    EXPECT_LT(coin->getScale(), start);
    EXPECT_GT(coin->getScale(), 0.6f);
    game().step(9); // 0.3 s in
    EXPECT_EQ(coin->getScale(), 0.6f);
    EXPECT_EQ(coinsInFlight(overlay), 1) << "still on its way";
}

TEST_F(LevelCompleteTest, CoinsStartFromRandomPointsDrawnXFirst)
{
    // Seeded before the overlay exists, so its draws start at the beginning of the sequence that
    // the second generator replays. A further draw in between would shift every point.
    engine::Engine::get().random()->seed(2024);
    engine::Random expected(2024);
    LevelCompleteScreen* overlay = addOverlay(4);
    for (const auto& child : overlay->getChildren()) {
        if (child->getLocalZOrder() != 100) {
            continue;
        }
        // Drawn in separate statements because C++ leaves the order of constructor arguments open.
        // The remainders give x from 30 to 640 and y from 120 to 600.
        std::uint32_t x = expected.next();
        std::uint32_t y = expected.next();
        EXPECT_EQ(child->getPosition(), engine::Vec2(30.0f + x % 611, 120.0f + y % 481));
    }
}

struct ReturnCase
{
    std::string name;
    int coins;
    friend void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.name; }
};

class LevelCompleteReturn : public LevelCompleteTest, public testing::WithParamInterface<ReturnCase>
{
};

TEST_P(LevelCompleteReturn, LeavesForLevelSelectAfterTheLastCoin)
{
    addOverlay(GetParam().coins);
    // Sixty coins take about 3.8 s: 1.0 s, then 1.8 s for the coins, then 1.0 s.
    EXPECT_EQ(framesUntilSceneChange(), framesOfDelay(returnDelay(GetParam().coins)));
    finishFade();
    EXPECT_EQ(screenType(), "LevelScreen");
}

INSTANTIATE_TEST_SUITE_P(Counts, LevelCompleteReturn,
                         testing::Values(ReturnCase{"Zero", 0}, ReturnCase{"Negative", -3},
                                         ReturnCase{"One", 1}, ReturnCase{"Sixty", 60}),
                         NamedCase());

TEST_F(LevelCompleteTest, TouchesReachNothingBeneathAndOnlyLog)
{
    addOverlay(5);
    game().advance(0.5f);
    pokeAround();
    EXPECT_EQ(beneathTouches(), 0);
    EXPECT_TRUE(game().logContains("Vec2(320,568)"));
}

// The back key only switches the overlay's input off; the return still comes on time.
TEST_F(LevelCompleteTest, BackKeyDoesNotStopTheReturn)
{
    addOverlay(5);
    game().advance(0.5f);
    game().key(engine::KeyCode::Back);
    // The count starts now, so the 30 frames already stepped in the 0.5 s above are added back.
    EXPECT_EQ(framesUntilSceneChange() + 30, framesOfDelay(returnDelay(5)));
}

} // namespace
