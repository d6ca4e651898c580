// The board's window table, turn rule and button places.
#include "game/play/BoardRules.h"

#include <cmath>

namespace {

// Rows by piece kind 1-4, columns by angle 0, 90, 180, 270. Each quarter turn clockwise moves a
// corner window one corner on (0 -> 1 -> 3 -> 4 -> 0) and leaves the centre window in place.
constexpr std::array<std::array<SlotList, 4>, pieceKindCount> windowTable{{
    {{SlotList{0}, SlotList{1}, SlotList{3}, SlotList{4}}},
    {{SlotList{1, 4}, SlotList{0, 3}, SlotList{1, 4}, SlotList{0, 3}}},
    {{SlotList{3, 4}, SlotList{0, 4}, SlotList{0, 1}, SlotList{1, 3}}},
    {{SlotList{0, 2}, SlotList{1, 2}, SlotList{3, 2}, SlotList{4, 2}}},
}};

constexpr std::array<engine::Vec2, pieceKindCount> turnButtonPositions{
    engine::Vec2(243, 246), engine::Vec2(243, 246), engine::Vec2(64, 247), engine::Vec2(243, 246)};
constexpr std::array<engine::Vec2, pieceKindCount> closeButtonPositions{
    engine::Vec2(250, 52), engine::Vec2(60, 52), engine::Vec2(60, 52), engine::Vec2(250, 52)};

bool isPieceKind(int kind)
{
    return kind >= 1 && kind <= pieceKindCount;
}

} // namespace

SlotList windowSlots(int kind, int angle)
{
    if (!isPieceKind(kind) || angle < 0 || angle > 360 || angle % 90 != 0) {
        return {};
    }
    return windowTable[kind - 1][(angle / 90) % 4];
}

SlotList visibleSlots(int kind, float angle, const std::array<int, slotCount>& animals)
{
    // Only angles near the window angles can match; the check also keeps the conversion to int
    // defined for huge or not-a-number angles.
    if (!(std::fabs(angle) < 1000.0f)) {
        return {};
    }
    SlotList visible;
    for (int slot : windowSlots(kind, static_cast<int>(angle))) {
        if (animals[slot] != 0) {
            visible.push(slot);
        }
    }
    return visible;
}

float angleAfterTurn(float angle)
{
    return std::fmod(angle, 360.0f) + 90.0f;
}

float turnEndAngle(float angle)
{
    return std::ceil(angle / 90.0f) * 90.0f;
}

int restingAngle(int rotation)
{
    return (rotation % 360 + 360) % 360;
}

std::optional<engine::Vec2> turnButtonPosition(int kind)
{
    if (!isPieceKind(kind)) {
        return std::nullopt;
    }
    return turnButtonPositions[kind - 1];
}

std::optional<engine::Vec2> closeButtonPosition(int kind)
{
    if (!isPieceKind(kind)) {
        return std::nullopt;
    }
    return closeButtonPositions[kind - 1];
}
