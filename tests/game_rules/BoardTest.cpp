// The winning test: equal counts per kind and every box covered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/play/Board.h"
#include "game/play/LevelCatalogue.h"
#include "support/NamedCase.h"

namespace {

// Level 1's solution: pieces 1-4 on boxes 0-3 at angle 0 show five kind-3 animals.
Board levelOneSolution()
{
    return solutionBoard(1);
}

const std::vector<int> fiveOfKind3{3, 3, 3, 3, 3};

TEST(BoardWin, LevelOneSolutionWins)
{
    EXPECT_TRUE(isBoardWon(levelOneSolution(), fiveOfKind3));
    KindCounts found;
    ASSERT_TRUE(countVisibleAnimals(levelOneSolution(), found));
    EXPECT_EQ(found, (KindCounts{0, 0, 0, 5, 0, 0, 0}));
}

struct NoWinCase
{
    std::string name;
    std::vector<int> target;
};

class BoardNoWin : public testing::TestWithParam<NoWinCase>
{
};

// Counts must be equal, not at least: one animal too many or too few of any kind loses.
TEST_P(BoardNoWin, CountsMustMatchExactly)
{
    EXPECT_FALSE(isBoardWon(levelOneSolution(), GetParam().target));
}

INSTANTIATE_TEST_SUITE_P(
    BoardWin, BoardNoWin,
    testing::Values(NoWinCase{"OneKind3Fewer", {3, 3, 3, 3}}, NoWinCase{"OneKind3More", {3, 3, 3, 3, 3, 3}},
                    NoWinCase{"AnotherKindMissing", {3, 3, 3, 3, 3, 1}},
                    NoWinCase{"EmptyTarget", {}},
                    NoWinCase{"TargetKindMinus1", {3, 3, 3, 3, 3, -1}},
                    NoWinCase{"TargetKind7", {3, 3, 3, 3, 3, 7}},
                    NoWinCase{"TargetKindHuge", {3, 3, 3, 3, 3, 1000000}}),
    NamedCase());

TEST(BoardWin, ExtraVisibleAnimalOfTheTargetKindLoses)
{
    Board board = levelOneSolution();
    // Box 1 at 0 under piece 2 shows slots 1 (empty) and 4; filling slot 1 with a kind 3 adds one.
    board.boxes[1].animals[1] = 3;
    EXPECT_FALSE(isBoardWon(board, fiveOfKind3));
    EXPECT_TRUE(isBoardWon(board, std::vector<int>{3, 3, 3, 3, 3, 3}));
}

TEST(BoardWin, ExtraVisibleAnimalOfAnotherKindLoses)
{
    Board board = levelOneSolution();
    board.boxes[1].animals[1] = 5;
    EXPECT_FALSE(isBoardWon(board, fiveOfKind3));
}

// Kinds 0 and 6 are counted but never compared.
TEST(BoardWin, KindSixIsNotCompared)
{
    Board board = levelOneSolution();
    board.boxes[1].animals[1] = 6;
    EXPECT_TRUE(isBoardWon(board, fiveOfKind3));
    EXPECT_TRUE(isBoardWon(levelOneSolution(), std::vector<int>{3, 3, 3, 3, 3, 6, 0}));
}

TEST(BoardWin, ThreeCoveredBoxesNeverWin)
{
    for (int open = 0; open < boxCount; ++open) {
        Board board = levelOneSolution();
        board.boxes[open].hasPiece = false;
        KindCounts found;
        ASSERT_TRUE(countVisibleAnimals(board, found));
        std::vector<int> target(found[3], 3);
        EXPECT_FALSE(isBoardWon(board, target)) << "box " << open << " open";
    }
}

// An uncovered box's leftover piece shows nothing, whatever kind and angle it holds.
TEST(BoardWin, BoxWithoutPieceCountsNothing)
{
    Board board = levelOneSolution();
    board.boxes[0].hasPiece = false;
    KindCounts found;
    ASSERT_TRUE(countVisibleAnimals(board, found));
    EXPECT_EQ(found, (KindCounts{0, 0, 0, 4, 0, 0, 0}));
}

struct BadAnimalCase
{
    std::string name;
    int kind;
};

class BoardBadAnimal : public testing::TestWithParam<BadAnimalCase>
{
};

// A visible animal kind beyond the counters is not counted and the board cannot win.
TEST_P(BoardBadAnimal, VisibleOutOfRangeKindNeverWins)
{
    Board board = levelOneSolution();
    board.boxes[0].animals[0] = GetParam().kind;
    KindCounts found;
    EXPECT_FALSE(countVisibleAnimals(board, found));
    EXPECT_FALSE(isBoardWon(board, std::vector<int>{3, 3, 3, 3}));
    EXPECT_FALSE(isBoardWon(board, fiveOfKind3));
}

INSTANTIATE_TEST_SUITE_P(BoardWin, BoardBadAnimal,
                         testing::Values(BadAnimalCase{"Minus1", -1}, BadAnimalCase{"Seven", 7},
                                         BadAnimalCase{"Huge", 1 << 30}),
                         NamedCase());

// A hidden slot is never read for counting, so its kind does not matter.
TEST(BoardWin, HiddenOutOfRangeKindIsIgnored)
{
    Board board = levelOneSolution();
    board.boxes[0].animals[3] = 99;
    EXPECT_TRUE(isBoardWon(board, fiveOfKind3));
}

} // namespace
