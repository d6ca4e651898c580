// The winning test over a plain board description.
#include "game/play/Board.h"

#include <algorithm>

namespace {

// Guards every index into KindCounts: its 7 entries take kinds 0 to 6, while -1 or 7 is refused.
bool isCountableKind(int kind)
{
    return kind >= 0 && kind < kindCounterSize;
}

// On false the tally stops part way, so `needed` must not be used.
bool countTarget(std::span<const int> target, KindCounts& needed)
{
    needed.fill(0);
    for (int kind : target) {
        if (!isCountableKind(kind)) {
            return false;
        }
        ++needed[kind];
    }
    return true;
}

} // namespace

bool countVisibleAnimals(const Board& board, KindCounts& found)
{
    found.fill(0);
    for (const BoardBox& box : board.boxes) {
        if (!box.hasPiece) {
            continue;
        }
        for (int slot : visibleSlots(box.pieceKind, box.pieceAngle, box.animals)) {
            int kind = box.animals[slot];
            if (!isCountableKind(kind)) {
                return false;
            }
            ++found[kind];
        }
    }
    return true;
}

bool isBoardWon(const Board& board, std::span<const int> target)
{
    KindCounts found;
    KindCounts needed;
    if (!countVisibleAnimals(board, found) || !countTarget(target, needed)) {
        return false;
    }
    for (int kind = 1; kind <= animalKindCount; ++kind) {
        if (found[kind] != needed[kind]) {
            return false;
        }
    }
    // Equal counts alone are not enough. In level 7 the solution's box 3 holds kind 1 at 0
    // degrees, which opens slot 0, an empty one. Its piece adds nothing, so the counts already
    // match before it is laid.
    return std::all_of(board.boxes.begin(), board.boxes.end(),
                       [](const BoardBox& box) { return box.hasPiece; });
}
