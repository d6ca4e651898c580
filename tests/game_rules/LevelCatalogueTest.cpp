// The level table: every stored solution wins, the pieces and targets are well formed, and the level
// data globals are filled and emptied as the play screen expects.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/app/GameState.h"
#include "game/play/LevelCatalogue.h"

namespace {

// Checks the level table through its lookups, then the globals that fillLevelData copies it into.
// Solutions are proved by building each level's board and running the winning test on it, so the
// table, the window rules and the counting must all agree. The fill tests share global vectors and
// therefore call fillLevelData themselves before reading them.
TEST(LevelCatalogue, EveryStoredSolutionMeetsItsTarget)
{
    for (int level = 1; level <= levelCount; ++level) {
        EXPECT_TRUE(isBoardWon(solutionBoard(level), getLevel(level))) << "level " << level;
    }
}

TEST(LevelCatalogue, MendedSolutionsAreStored)
{
    // The table keeps signed angles as written; -90 is not folded to 270 here.
    EXPECT_EQ(findLevel(10)->pieceRotation, (std::array<int, 4>{-90, 90, 0, 90}));
    EXPECT_EQ(findLevel(46)->pieceRotation, (std::array<int, 4>{0, 180, 0, -90}));
}

TEST(LevelCatalogue, EveryLevelLaysEachPieceOnceAndAsksForThreeToSevenAnimals)
{
    // Indexed by target size, 0 to 7.
    std::array<int, 8> levelsBySize{};
    for (int level = 1; level <= levelCount; ++level) {
        const Level& entry = *findLevel(level);
        // Sorting works on a copy, so the table keeps its laying order.
        std::array<int, 4> pieces = entry.pieceIndex;
        std::sort(pieces.begin(), pieces.end());
        EXPECT_EQ(pieces, (std::array<int, 4>{1, 2, 3, 4})) << "level " << level;
        for (int rotation : entry.pieceRotation) {
            EXPECT_TRUE(rotation % 90 == 0 && rotation >= -180 && rotation <= 180) << "level " << level;
        }
        ASSERT_GE(entry.target.size(), 3u) << "level " << level;
        // This must stop the test, not just note a failure: a larger size would index past the end
        // of levelsBySize below.
        ASSERT_LE(entry.target.size(), 7u) << "level " << level;
        ++levelsBySize[entry.target.size()];
        for (int kind : entry.target) {
            EXPECT_TRUE(kind >= 1 && kind <= 5) << "level " << level;
        }
    }
    // The counts add up to the 48 levels: 7 + 6 + 10 + 8 + 17.
    EXPECT_EQ(levelsBySize, (std::array<int, 8>{0, 0, 0, 7, 6, 10, 8, 17}));
}

TEST(LevelCatalogue, TargetsAreCopiesAndEmptyOutsideTheLevels)
{
    EXPECT_EQ(getLevel(8), (std::vector<int>{5, 5, 3, 3, 3, 3, 3}));
    EXPECT_EQ(getLevel(7), (std::vector<int>{3, 4, 4}));
    EXPECT_EQ(getLevel(48), (std::vector<int>{1, 2, 2, 4}));
    for (int level : {0, 49, -1}) {
        EXPECT_TRUE(getLevel(level).empty()) << "level " << level;
        EXPECT_EQ(findLevel(level), nullptr) << "level " << level;
    }
    std::vector<int> copy = getLevel(1);
    copy.push_back(9);
    EXPECT_EQ(getLevel(1).size(), 5u);
}

TEST(LevelCatalogue, EveryBoxHasExactlyOneEmptySlot)
{
    for (const auto& animals : boardAnimals) {
        // Kind 0 marks the empty slot; box 3, holding 0, 5, 3, 1, 2, has it at slot 0.
        EXPECT_EQ(std::count(animals.begin(), animals.end(), 0), 1);
    }
}

TEST(LevelCatalogue, FillLevelDataTwiceGivesOneLevelsWorth)
{
    fillLevelData(1);
    // The second fill must replace the first; appending would leave eight pieces instead of four.
    fillLevelData(1);
    EXPECT_EQ(PieceIndex, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(PieceRotation, (std::vector<int>{0, 0, 0, 0}));
    for (int box = 0; box < boxCount; ++box) {
        EXPECT_EQ(BoxAnimal[box], std::vector<int>(boardAnimals[box].begin(), boardAnimals[box].end()));
    }
    // BoxAnimal has room beyond the boxes in use, and that entry stays empty.
    EXPECT_TRUE(BoxAnimal[4].empty());
    fillLevelData(35);
    EXPECT_EQ(PieceIndex, (std::vector<int>{1, 4, 3, 2}));
    // The globals receive the signed angles unchanged, unlike the board from solutionBoard.
    EXPECT_EQ(PieceRotation, (std::vector<int>{-90, 0, -180, 90}));
    EXPECT_EQ(BoxAnimal[3], (std::vector<int>{0, 5, 3, 1, 2}));
}

TEST(LevelCatalogue, FillLevelDataOutsideTheLevelsEmptiesEverything)
{
    for (int level : {0, 49}) {
        // A real level is loaded first, so there is something to empty and leftovers would show.
        fillLevelData(5);
        fillLevelData(level);
        EXPECT_TRUE(PieceIndex.empty()) << "level " << level;
        EXPECT_TRUE(PieceRotation.empty()) << "level " << level;
        for (const std::vector<int>& animals : BoxAnimal) {
            EXPECT_TRUE(animals.empty()) << "level " << level;
        }
    }
}

TEST(LevelCatalogue, SolutionBoardReadsNegativeAnglesAsTheirRestingAngles)
{
    Board board = solutionBoard(6);
    // The window table has no negative angles, so solutionBoard must fold them: -180 becomes 180
    // and -90 becomes 270.
    EXPECT_EQ(board.boxes[1].pieceAngle, 180.0f);
    EXPECT_EQ(board.boxes[3].pieceAngle, 270.0f);
    // A number outside the levels gives a board without pieces, not a failure.
    Board none = solutionBoard(0);
    EXPECT_TRUE(std::none_of(none.boxes.begin(), none.boxes.end(), [](const BoardBox& b) { return b.hasPiece; }));
}

} // namespace
