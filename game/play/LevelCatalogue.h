// LevelCatalogue: the 48 levels built into the game (stored solution and target of each) and the
// board contents they all share, with the operations that hand them to the screens.
#pragma once

#include <array>
#include <vector>

#include "game/play/Board.h"

inline constexpr int levelCount = 48;

// The animals of every box, slot by slot; the same in all levels (one empty slot per box).
inline constexpr std::array<std::array<int, slotCount>, boxCount> boardAnimals{{
    {{3, 5, 0, 5, 4}},
    {{2, 0, 1, 4, 3}},
    {{0, 1, 2, 3, 3}},
    {{0, 5, 3, 1, 2}},
}};

struct Level
{
    // The stored solution: the piece kind laid on each box and its angle in degrees.
    std::array<int, boxCount> pieceIndex{};
    std::array<int, boxCount> pieceRotation{};
    // The animal kinds to leave visible, in the order they are shown.
    std::vector<int> target;
};

// The level with a 1-based number, or null outside 1-48.
const Level* findLevel(int level);

// A copy of the level's target; empty outside 1-48.
std::vector<int> getLevel(int level);

// Refills PieceIndex, PieceRotation and the four box lists of BoxAnimal for the level. They are
// emptied first, so outside 1-48 they all stay empty.
void fillLevelData(int level);

// The board with the level's stored solution laid on it, angles as stored (-90 and -180 read as
// 270 and 180); outside 1-48 the animals lie on a board with no pieces.
Board solutionBoard(int level);
