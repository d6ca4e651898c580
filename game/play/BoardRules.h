// The fixed rules of the puzzle board: where boxes, slots and buttons sit, which slots a piece's
// windows leave open at each angle, the angle a piece holds after a quarter turn, the time a
// level allows, and the coins and stars a won level earns.
//
// Plain values only: no nodes, no allocation. The play screen, the solution overlay, the level
// screens, the winning test and the tools all read the board through these functions.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>

#include "engine/core/Geometry.h"

inline constexpr int boxCount = 4;
inline constexpr int slotCount = 5;
inline constexpr int pieceKindCount = 4;
// Animal kinds are 1-5; 0 marks an empty slot.
inline constexpr int animalKindCount = 5;

// Box centres on the play screen, boxes 0 (upper left), 1 (upper right), 2 (lower left), 3 (lower right).
inline constexpr std::array<engine::Vec2, boxCount> boxPositions{
    engine::Vec2(168, 778), engine::Vec2(481, 778), engine::Vec2(168, 464), engine::Vec2(481, 464)};

// Slot centres in a box's own coordinates (from its lower-left corner).
inline constexpr std::array<engine::Vec2, slotCount> slotPositions{
    engine::Vec2(68, 73), engine::Vec2(68, 242), engine::Vec2(148, 160), engine::Vec2(242, 248),
    engine::Vec2(242, 73)};

// The slots a piece leaves open: at most two, in the order its windows are listed.
class SlotList
{
public:
    constexpr SlotList() = default;
    constexpr SlotList(std::initializer_list<int> slots)
    {
        for (int slot : slots) {
            push(slot);
        }
    }

    constexpr void push(int slot) { slots_[size_++] = slot; }
    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr int operator[](std::size_t i) const { return slots_[i]; }
    constexpr const int* begin() const { return slots_.data(); }
    constexpr const int* end() const { return slots_.data() + size_; }
    constexpr bool operator==(const SlotList& other) const
    {
        return size_ == other.size_ && std::equal(begin(), end(), other.begin());
    }

private:
    std::array<int, 2> slots_{};
    std::size_t size_ = 0;
};

// The window slots of a piece kind (1-4) at an exact angle (0, 90, 180, 270 or 360); any other
// kind or angle has no windows.
SlotList windowSlots(int kind, int angle);

// The slots of a box seen through a piece of the given kind and angle: its window slots without
// the empty ones (animal kind 0), in window order. The angle is truncated towards zero first, as
// a piece only ever rests on exact quarter turns.
SlotList visibleSlots(int kind, float angle, const std::array<int, slotCount>& animals);

// The angle a piece holds once a quarter turn ends: (angle mod 360) + 90, so 0, 90, 180, 270 and
// 360 become 90, 180, 270, 360 and 90.
float angleAfterTurn(float angle);

// The quarter angle a piece is turning to, read from its angle at any moment: a resting angle (a
// multiple of 90) stays, an angle part way through a clockwise turn gives the quarter it turns to.
float turnEndAngle(float angle);

// The angle in 0-270 at which a piece shows the same windows as at a stored rotation that is a
// multiple of 90 (-90 as 270, -180 as 180, 360 as 0).
int restingAngle(int rotation);

// Where the turn and close buttons sit on a piece of the given kind, in the piece's own
// coordinates; nothing for a kind outside 1-4 (the button then stays where it is).
std::optional<engine::Vec2> turnButtonPosition(int kind);
std::optional<engine::Vec2> closeButtonPosition(int kind);

// The countdown every level starts from, in seconds.
inline constexpr int timeAllowedSeconds = 120;

// The coins a won level earns: one for every two whole seconds left on the countdown.
constexpr int coinsForTimeLeft(int secondsLeft)
{
    return secondsLeft / 2;
}

// The stars a won level earns for its coins: 3 from 51 coins, 2 from 31, else 1.
constexpr int starsForCoins(int coins)
{
    if (coins >= 51) {
        return 3;
    }
    return coins >= 31 ? 2 : 1;
}
