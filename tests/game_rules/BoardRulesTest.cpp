// The window table, the visible slots of a box, the turn rule, the button places, and a won
// level's coins and stars.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "game/play/BoardRules.h"
#include "support/NamedCase.h"
#include "game/play/LevelCatalogue.h"

namespace {

// Checks the board rules as pure functions against literal expected values. The window and visible
// slots come from tables of named cases fed to one parameterised test body each, while turning,
// button places, coins and stars use short lists of input and result. Slot lists are turned into
// vectors first, so a comparison also checks their order unless a test sorts both sides. The
// visible slot cases read the shared boardAnimals table, so a change to that table also changes
// what they should expect.
std::vector<int> toVector(const SlotList& slots)
{
    return {slots.begin(), slots.end()};
}

struct WindowCase
{
    std::string name;
    int kind;
    int angle;
    std::vector<int> slots;
};

class WindowTable : public testing::TestWithParam<WindowCase>
{
};

TEST_P(WindowTable, OpensTheListedSlotsInOrder)
{
    const WindowCase& c = GetParam();
    // Order counts here: kind 4 at 180 must give 3 then 2, and a list of 2 then 3 would fail.
    EXPECT_EQ(toVector(windowSlots(c.kind, c.angle)), c.slots);
}

// Angles are looked up, not wrapped: 360 opens the same slots as 0, but 450, 720 and the negative
// angles open none. A caller holding such an angle has to fold it first. Kinds outside 1 to 4 also
// give an empty list.
INSTANTIATE_TEST_SUITE_P(
    Board, WindowTable,
    testing::Values(
        WindowCase{"Kind1At0", 1, 0, {0}}, WindowCase{"Kind1At90", 1, 90, {1}},
        WindowCase{"Kind1At180", 1, 180, {3}}, WindowCase{"Kind1At270", 1, 270, {4}},
        WindowCase{"Kind2At0", 2, 0, {1, 4}}, WindowCase{"Kind2At90", 2, 90, {0, 3}},
        WindowCase{"Kind2At180SameAs0", 2, 180, {1, 4}}, WindowCase{"Kind2At270SameAs90", 2, 270, {0, 3}},
        WindowCase{"Kind3At0", 3, 0, {3, 4}}, WindowCase{"Kind3At90", 3, 90, {0, 4}},
        WindowCase{"Kind3At180", 3, 180, {0, 1}}, WindowCase{"Kind3At270", 3, 270, {1, 3}},
        WindowCase{"Kind4At0", 4, 0, {0, 2}}, WindowCase{"Kind4At90", 4, 90, {1, 2}},
        WindowCase{"Kind4At180", 4, 180, {3, 2}}, WindowCase{"Kind4At270", 4, 270, {4, 2}},
        WindowCase{"Kind3At360AsAt0", 3, 360, {3, 4}}, WindowCase{"Kind4At360AsAt0", 4, 360, {0, 2}},
        WindowCase{"At450None", 1, 450, {}}, WindowCase{"AtMinus90None", 2, -90, {}},
        WindowCase{"AtMinus180None", 3, -180, {}}, WindowCase{"At45None", 4, 45, {}},
        WindowCase{"At720None", 1, 720, {}}, WindowCase{"Kind0None", 0, 0, {}},
        WindowCase{"Kind5None", 5, 90, {}}, WindowCase{"KindMinus1None", -1, 0, {}}),
    NamedCase());

// Turning a piece a quarter clockwise moves each corner window one corner on and keeps the centre
// (the listed order is the table's own, so the windows are compared as sets).
TEST(Board, WindowTableIsTheClockwiseTurnOfAngleZero)
{
    // The corners run 0, 1, 3, 4 and back to 0, since slot 2 is the centre. Kind 3 at 0 opens 3
    // and 4, which turn into 4 and 0; sorted, that is the row for 90.
    auto turned = [](int slot) {
        switch (slot) {
        case 0: return 1;
        case 1: return 3;
        case 3: return 4;
        case 4: return 0;
        default: return slot;
        }
    };
    for (int kind = 1; kind <= pieceKindCount; ++kind) {
        // The last start is 180, so angle + 90 reaches 270 at most and 360 is left to the table
        // above.
        for (int angle = 0; angle < 270; angle += 90) {
            std::vector<int> expected;
            for (int slot : windowSlots(kind, angle)) {
                expected.push_back(turned(slot));
            }
            std::vector<int> actual = toVector(windowSlots(kind, angle + 90));
            std::sort(expected.begin(), expected.end());
            std::sort(actual.begin(), actual.end());
            EXPECT_EQ(actual, expected) << "kind " << kind << " at " << angle;
        }
    }
}

struct VisibleCase
{
    std::string name;
    int box;
    int kind;
    float angle;
    std::vector<int> slots;
};

class VisibleSlots : public testing::TestWithParam<VisibleCase>
{
};

TEST_P(VisibleSlots, DropsEmptySlotsAndKeepsWindowOrder)
{
    const VisibleCase& c = GetParam();
    EXPECT_EQ(toVector(visibleSlots(c.kind, c.angle, boardAnimals[c.box])), c.slots);
}

// The float angle is cut to a whole number before the lookup: 90.9 becomes 90 and opens slots 0
// and 4, 89.99 becomes 89 and opens none, and -0.5 becomes 0. Empty slots are then dropped: kind 4
// at 0 opens 0 and 2, and on box 2, where slot 0 is empty, 2 remains.
INSTANTIATE_TEST_SUITE_P(
    Board, VisibleSlots,
    testing::Values(
        VisibleCase{"Kind4At0OnBox2HidesEmptySlot0", 2, 4, 0.0f, {2}},
        VisibleCase{"Kind1At0OnBox3SeesOnlyTheEmptySlot", 3, 1, 0.0f, {}},
        VisibleCase{"Kind4At180OnBox0LosesTheEmptyCentre", 0, 4, 180.0f, {3}},
        VisibleCase{"Kind2At90OnBox1", 1, 2, 90.0f, {0, 3}},
        VisibleCase{"Kind4At180OnBox3KeepsOrder", 3, 4, 180.0f, {3, 2}},
        VisibleCase{"AngleTruncatedTowardsZero", 1, 3, 90.9f, {0, 4}},
        VisibleCase{"JustBelow90TruncatesTo89", 1, 3, 89.99f, {}},
        VisibleCase{"SmallNegativeTruncatesTo0", 0, 1, -0.5f, {0}},
        VisibleCase{"Angle360", 0, 3, 360.0f, {3, 4}},
        VisibleCase{"NegativeAngle", 0, 3, -90.0f, {}},
        VisibleCase{"HugeAngle", 0, 1, 1.0e20f, {}}),
    NamedCase());

TEST(Board, NotANumberAngleShowsNothing)
{
    // C++ leaves converting a NaN to int undefined, so the angle must be rejected before it is cut
    // to a whole number. The same holds for 1.0e20 above, which is too large for an int.
    EXPECT_TRUE(visibleSlots(1, std::numeric_limits<float>::quiet_NaN(), boardAnimals[0]).empty());
}

TEST(Board, QuarterTurnEndsOnExactAngles)
{
    // A turn ends on 360 rather than 0, and the turn after that ends on 90. Going on to 450 would
    // leave the piece with no window at all.
    const std::vector<std::pair<float, float>> turns{{0, 90}, {90, 180}, {180, 270}, {270, 360}, {360, 90}};
    for (auto [before, after] : turns) {
        EXPECT_EQ(angleAfterTurn(before), after) << "from " << before;
    }
}

TEST(Board, RestingAngleIsTheSameTurnWithin0To270)
{
    // The remainder operator keeps the sign in C++, so -90 stays -90 until a full turn is added,
    // giving 270. Unlike a turn, which may end on 360, a resting angle folds 360 to 0.
    const std::vector<std::pair<int, int>> angles{{0, 0}, {90, 90}, {180, 180}, {270, 270}, {360, 0},
                                                  {-90, 270}, {-180, 180}, {-270, 90}, {450, 90}};
    for (auto [stored, resting] : angles) {
        EXPECT_EQ(restingAngle(stored), resting) << stored;
    }
}

TEST(Board, ButtonPlacesByKind)
{
    // Each pair holds the turn button's place, then the close button's, and kind 1 is at index 0.
    const std::vector<std::pair<engine::Vec2, engine::Vec2>> places{
        {{243, 246}, {250, 52}}, {{243, 246}, {60, 52}}, {{64, 247}, {60, 52}}, {{243, 246}, {250, 52}}};
    for (int kind = 1; kind <= pieceKindCount; ++kind) {
        // An empty optional never equals a plain value, so a missing place fails here without
        // being dereferenced.
        EXPECT_EQ(turnButtonPosition(kind), places[kind - 1].first) << "kind " << kind;
        EXPECT_EQ(closeButtonPosition(kind), places[kind - 1].second) << "kind " << kind;
    }
    for (int kind : {0, 5, -1}) {
        EXPECT_FALSE(turnButtonPosition(kind).has_value());
        EXPECT_FALSE(closeButtonPosition(kind).has_value());
    }
}

TEST(Board, AWonLevelEarnsACoinForEveryTwoSecondsLeft)
{
    // Halves are rounded down: 61 seconds give 30 coins, and a single second gives none.
    const std::vector<std::pair<int, int>> coins{
        {timeAllowedSeconds, 60}, {119, 59}, {62, 31}, {61, 30}, {3, 1}, {1, 0}, {0, 0}};
    for (auto [secondsLeft, earned] : coins) {
        EXPECT_EQ(coinsForTimeLeft(secondsLeft), earned) << secondsLeft << " s left";
    }
}

TEST(Board, StarsComeFromTheCoinsAtTheirThresholds)
{
    // Both sides of each threshold are listed: the second star starts at 31 coins and the third at
    // 51. With the coin rule, 62 seconds left give 31 coins and two stars, while 61 give 30 and
    // one. No coins still earn one star.
    const std::vector<std::pair<int, int>> stars{{0, 1}, {30, 1}, {31, 2}, {50, 2}, {51, 3}, {60, 3}};
    for (auto [coins, earned] : stars) {
        EXPECT_EQ(starsForCoins(coins), earned) << coins << " coins";
    }
}

} // namespace
