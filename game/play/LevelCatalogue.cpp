// The level table and the operations over it.
#include "game/play/LevelCatalogue.h"

#include "game/app/GameState.h"

namespace {

// Pieces and angles per box 0-3, then the target. Levels 10 and 46 store box 2 at 0 and box 1 at
// 180: those are the arrangements that show exactly their targets.
const std::array<Level, levelCount> levels{{
    {{1, 2, 3, 4}, {0, 0, 0, 0}, {3, 3, 3, 3, 3}}, // 1
    {{1, 4, 3, 2}, {-90, 180, 180, 90}, {4, 4, 1, 1, 1}}, // 2
    {{3, 1, 4, 2}, {-90, 90, 0, 0}, {5, 5, 5, 2, 2}}, // 3
    {{4, 2, 1, 3}, {-90, 90, 0, 90}, {2, 4, 2, 4}}, // 4
    {{1, 4, 3, 2}, {-90, 90, 180, 90}, {1, 1, 1, 4}}, // 5
    {{2, 4, 1, 3}, {0, -180, 90, -90}, {4, 4, 5, 5, 1, 1, 1}}, // 6
    {{4, 3, 2, 1}, {-90, -90, 90, 0}, {3, 4, 4}}, // 7
    {{2, 1, 3, 4}, {90, -90, 0, 90}, {5, 5, 3, 3, 3, 3, 3}}, // 8
    {{1, 4, 3, 2}, {0, 90, 180, 90}, {1, 1, 1, 3}}, // 9
    {{1, 2, 4, 3}, {-90, 90, 0, 90}, {2, 2, 2, 4, 4}}, // 10
    {{3, 4, 1, 2}, {-90, 90, 90, 90}, {1, 1, 1, 5, 5}}, // 11
    {{4, 3, 1, 2}, {-90, -90, 0, -90}, {4, 4, 1}}, // 12
    {{1, 2, 3, 4}, {0, 0, 0, 180}, {3, 3, 3, 3, 3, 1}}, // 13
    {{3, 4, 2, 1}, {90, 180, 0, 180}, {1, 1, 1, 4, 4, 3, 3}}, // 14
    {{1, 2, 4, 3}, {-90, 90, 90, 0}, {1, 1, 2, 2, 2, 4, 4}}, // 15
    {{1, 4, 3, 2}, {0, -90, -90, -90}, {1, 1, 1, 3, 3, 3}}, // 16
    {{4, 2, 3, 1}, {0, 0, 90, 0}, {3, 3, 3}}, // 17
    {{3, 4, 1, 2}, {-90, 0, 90, 90}, {1, 1, 1, 5, 5, 2}}, // 18
    {{3, 2, 4, 1}, {0, 90, 90, -90}, {1, 2, 2, 2, 4, 4, 5}}, // 19
    {{2, 1, 3, 4}, {90, -90, 0, -90}, {3, 3, 3, 3, 3, 2, 5}}, // 20
    {{1, 4, 2, 3}, {-90, 0, 0, 0}, {1, 1, 1, 4, 3, 2, 2}}, // 21
    {{1, 2, 4, 3}, {0, -90, 90, 0}, {1, 1, 3, 2, 2, 2, 4}}, // 22
    {{4, 3, 1, 2}, {0, 180, 0, -90}, {1, 3, 2}}, // 23
    {{1, 4, 2, 3}, {-90, 180, 0, 0}, {2, 3, 1, 1, 1, 4, 4}}, // 24
    {{1, 4, 2, 3}, {0, -90, 0, 0}, {1, 1, 1, 2, 3, 3, 3}}, // 25
    {{1, 3, 4, 2}, {0, -180, 0, 90}, {1, 2, 2, 3}}, // 26
    {{4, 1, 3, 2}, {0, 90, 180, 90}, {1, 1, 3}}, // 27
    {{1, 3, 4, 2}, {-90, 180, 90, 90}, {1, 1, 2, 2, 4}}, // 28
    {{1, 3, 2, 4}, {0, 90, 90, -90}, {3, 3, 3, 3, 2, 2}}, // 29
    {{1, 3, 2, 4}, {0, 90, 0, 180}, {3, 3, 3, 3, 1, 1, 2}}, // 30
    {{3, 2, 4, 1}, {90, 90, 90, 180}, {1, 1, 2, 2, 3, 4, 4}}, // 31
    {{4, 3, 1, 2}, {-90, 180, 0, 90}, {1, 2, 4}}, // 32
    {{3, 2, 4, 1}, {0, 90, 0, -90}, {4, 4, 2, 2, 2, 5}}, // 33
    {{2, 4, 1, 3}, {0, 0, 90, 0}, {2, 2, 1, 1, 1, 5, 4}}, // 34
    {{1, 4, 3, 2}, {-90, 0, -180, 90}, {4, 1, 1, 1, 2}}, // 35
    {{4, 1, 3, 2}, {-90, 90, 180, 90}, {4, 1, 1}}, // 36
    {{3, 4, 2, 1}, {-90, 180, 90, 90}, {1, 5, 5, 5, 4, 3}}, // 37
    {{2, 4, 1, 3}, {0, 90, 0, 180}, {5, 5, 4, 1}}, // 38
    {{1, 2, 3, 4}, {0, 90, 0, -90}, {3, 3, 3, 3, 4, 2, 2}}, // 39
    {{2, 3, 1, 4}, {0, -90, 0, 90}, {5, 5, 4, 4, 3}}, // 40
    {{2, 4, 1, 3}, {0, 0, 90, -90}, {1, 1, 1, 5, 5, 2, 4}}, // 41
    {{4, 2, 1, 3}, {-90, 90, 90, 0}, {4, 4, 1, 1, 2, 2}}, // 42
    {{2, 4, 1, 3}, {0, 180, 0, 180}, {5, 5, 1, 4, 4}}, // 43
    {{3, 4, 2, 1}, {90, 0, 0, -90}, {1, 1, 2, 2, 3, 3, 4}}, // 44
    {{1, 3, 4, 2}, {0, -180, 90, 90}, {1, 1, 2, 2, 3}}, // 45
    {{1, 3, 2, 4}, {0, 180, 0, -90}, {1, 2, 2, 3, 3, 3}}, // 46
    {{2, 1, 4, 3}, {-90, 0, 90, 0}, {1, 1, 2, 2, 2, 3, 5}}, // 47
    {{1, 3, 4, 2}, {-90, 180, 0, 90}, {1, 2, 2, 4}}, // 48
}};

} // namespace

const Level* findLevel(int level)
{
    // Levels count from 1 and the table from 0, so this check must come before the subtraction
    // below: level 1 reads entry 0 and level 48 reads entry 47.
    if (level < 1 || level > levelCount) {
        return nullptr;
    }
    // Points into the constant table, so the caller neither frees it nor changes it.
    return &levels[level - 1];
}

std::vector<int> getLevel(int level)
{
    const Level* entry = findLevel(level);
    return entry ? entry->target : std::vector<int>();
}

// Works on the shared lists of the game state, not on a result of its own. Playarea::InitData
// calls it before the boxes are built, because createBox indexes BoxAnimal and PieceIndex directly
// and relies on them being filled for a level in 1-48.
void fillLevelData(int level)
{
    // Clearing comes before the lookup so that an unknown level cannot leave the previous level's
    // pieces behind.
    PieceIndex.clear();
    PieceRotation.clear();
    for (int box = 0; box < boxCount; ++box) {
        BoxAnimal[box].clear();
    }
    const Level* entry = findLevel(level);
    if (!entry) {
        return;
    }
    PieceIndex.assign(entry->pieceIndex.begin(), entry->pieceIndex.end());
    // Rotations are copied as stored, so -90 and -180 stay negative here; solutionBoard is the one
    // that converts them.
    PieceRotation.assign(entry->pieceRotation.begin(), entry->pieceRotation.end());
    for (int box = 0; box < boxCount; ++box) {
        BoxAnimal[box].assign(boardAnimals[box].begin(), boardAnimals[box].end());
    }
}

// Builds its board from the constant tables and leaves the shared lists alone, so it can be called
// while a level is being played. For level 2, box 0 holds kind 1 at -90, read as 270, which opens
// slot 4 and shows a 4. Box 1 shows 4 and 1 through slots 3 and 2. Boxes 2 and 3 each open one
// empty slot and show a single 1. Together that is 4, 4, 1, 1, 1, the stored target.
Board solutionBoard(int level)
{
    Board board;
    const Level* entry = findLevel(level);
    for (int box = 0; box < boxCount; ++box) {
        BoardBox& target = board.boxes[box];
        target.animals = boardAnimals[box];
        // Without an entry hasPiece keeps its default of false, so isBoardWon refuses the board.
        if (entry) {
            target.hasPiece = true;
            target.pieceKind = entry->pieceIndex[box];
            // The conversion is needed because windowSlots gives no windows for a negative angle:
            // -90 becomes (-90 + 360) % 360 = 270, whereas the raw value would show no animals at
            // all.
            target.pieceAngle = static_cast<float>(restingAngle(entry->pieceRotation[box]));
        }
    }
    return board;
}
