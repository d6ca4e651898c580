// Board: a plain description of the four boxes as the winning test sees them, and that test.
//
// The play screen fills one from its nodes every frame (fixed arrays, nothing allocated); the
// solution overlay, the tests and the tools build one from a level's stored solution.
#pragma once

#include <array>
#include <span>

#include "game/play/BoardRules.h"

struct BoardBox
{
    bool hasPiece = false;
    int pieceKind = 0;
    float pieceAngle = 0.0f;
    // Animal kind per slot: 0 is an empty slot, 1-5 the five animals.
    std::array<int, slotCount> animals{};
};

struct Board
{
    std::array<BoardBox, boxCount> boxes{};
};

// Counters indexed by animal kind 0-6; only kinds 1-5 are compared.
inline constexpr int kindCounterSize = 7;
using KindCounts = std::array<int, kindCounterSize>;

// The animals seen through the laid pieces, counted by kind. Boxes without a piece add nothing.
// False when a visible animal has a kind outside 0-6 (it cannot be counted).
bool countVisibleAnimals(const Board& board, KindCounts& found);

// The level is won when the visible animals match the target kind by kind (equal counts for
// kinds 1-5) and every box holds a piece. A kind outside 0-6 on a visible animal or in the target
// is never counted and makes the board not win.
bool isBoardWon(const Board& board, std::span<const int> target);
