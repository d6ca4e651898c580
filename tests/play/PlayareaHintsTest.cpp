// The level 1 hints, the reward hand-over, the hint button and the back key.
#include "PlayFixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/NamedCase.h"
#include "game/app/GameState.h"

namespace test {
namespace {

bool near(engine::Vec2 a, engine::Vec2 b)
{
    return a.distance(b) < 0.01f;
}

class Hints : public PlayFixture {
protected:
    // The hand's position at each of the next `frames` frames.
    std::vector<engine::Vec2> handPath(int frames)
    {
        std::vector<engine::Vec2> path;
        for (int i = 0; i < frames; ++i) {
            step();
            path.push_back(hand()->getPosition());
        }
        return path;
    }
};

// 0.2 s after the start the hand jumps to the tray piece of kind 1, moves to box 0 over 1.0 s,
// rests there 1.0 s and starts again.
TEST_F(Hints, LevelOneStartsByMovingKindOneToBoxZero)
{
    startLevel(1);
    EXPECT_EQ(hand()->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    std::vector<engine::Vec2> path = handPath(200);
    engine::Vec2 tray = trayPiece(1)->getPosition();
    engine::Vec2 target = box(0)->getPosition();

    auto first = [&](std::size_t from, auto predicate) {
        for (std::size_t i = from; i < path.size(); ++i) {
            if (predicate(path[i])) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    int shown = first(0, [&](engine::Vec2 p) { return !near(p, Playarea::parkedPosition); });
    int arrived = first(0, [&](engine::Vec2 p) { return near(p, target); });
    int again = first(arrived, [&](engine::Vec2 p) { return near(p, tray); });

    ASSERT_GE(shown, 0);
    EXPECT_TRUE(near(path[shown], tray));
    EXPECT_NEAR(shown, 12, 1);
    EXPECT_NEAR(arrived - shown, 60, 1);
    EXPECT_NEAR(again - arrived, 60, 1);
}

struct HintCase
{
    std::string name;
    // Kind and angle laid on boxes 0 to 3 (kind 0: the box stays empty).
    std::array<int, boxCount> kinds{};
    std::array<float, boxCount> angles{};
    // The hand points at this box's button; -1: no hint, the hand stays parked.
    int box = -1;
    bool closeButton = false;
};

class HintChoice : public PlayFixture, public testing::WithParamInterface<HintCase> {};

TEST_P(HintChoice, HandPointsAtTheFirstApplicableHint)
{
    const HintCase& c = GetParam();
    startLevel(1);
    for (int b = 0; b < boxCount; ++b) {
        if (c.kinds[b] != 0) {
            trayPiece(c.kinds[b])->setRotation(c.angles[b]);
            layPiece(c.kinds[b], b);
        }
    }
    seconds(1.4f);

    engine::Vec2 pointed = c.box < 0 ? Playarea::parkedPosition
                                     : worldPosition(c.closeButton ? closeButton(c.box) : turnButton(c.box));
    float smallest = hand()->getScale();
    for (int i = 0; i < 36; ++i) {
        ASSERT_TRUE(near(hand()->getPosition(), pointed)) << "frame " << i;
        step();
        smallest = std::min(smallest, hand()->getScale());
    }
    EXPECT_NEAR(smallest, c.box < 0 ? 1.0f : 0.7f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    LevelOne, HintChoice,
    testing::Values(HintCase{"WrongPieceIsTakenOffFirst", {2, 0, 0, 0}, {0, 0, 0, 0}, 0, true},
                    HintCase{"TakeOffComesBeforeTurn", {1, 3, 0, 0}, {90, 0, 0, 0}, 1, true},
                    HintCase{"TurnComesBeforeMove", {1, 0, 0, 0}, {90, 0, 0, 0}, 0, false},
                    HintCase{"SolvedWithAFullTurnLeavesHandParked", {1, 2, 3, 4}, {360, 0, 0, 0}, -1, false}),
    NamedCase());

enum class Move { TrayTap, TakeOff, Turn, Drop };

struct RefreshCase
{
    std::string name;
    Move move = Move::TrayTap;
    // The hint shown once the move's animation is over: the move hint from this tray piece.
    int nextKind = 1;
    float seconds = 0;
};

class HintRefresh : public Hints, public testing::WithParamInterface<RefreshCase> {};

// Every move hides the hint at its touch and shows the next one when its animation ends.
TEST_P(HintRefresh, NextHintWhenTheMoveIsOver)
{
    const RefreshCase& c = GetParam();
    startLevel(1);
    seconds(0.5f);
    trayPiece(1)->setRotation(c.move == Move::Turn ? 270.0f : 0.0f);
    if (c.move == Move::TakeOff || c.move == Move::Turn) {
        layPiece(c.move == Move::TakeOff ? 2 : 1, 0);
        seconds(1.4f);
    }
    engine::Vec2 from = worldPosition(c.move == Move::TakeOff ? closeButton(0)
                                      : c.move == Move::Turn  ? turnButton(0)
                                                              : trayPiece(1));
    engine::Vec2 to = c.move == Move::Drop ? box(0)->getPosition() : from;
    harness_.touchDown(from);
    EXPECT_TRUE(isParked(hand()));
    harness_.touchMove(to);
    harness_.touchUp(to);

    engine::Vec2 next = trayPiece(c.nextKind)->getPosition();
    // Two frames more than the animation: it starts on the frame after the touch, and the
    // hand's own action on the frame after the hint is shown.
    int frames = framesUntil([&] { return near(hand()->getPosition(), next); }, 120);
    EXPECT_EQ(frames, static_cast<int>(std::lround(c.seconds * 60)) + 2);
}

INSTANTIATE_TEST_SUITE_P(LevelOne, HintRefresh,
                         testing::Values(RefreshCase{"TrayTapAtOnce", Move::TrayTap, 1, 0.0f},
                                         RefreshCase{"TakeOffAfterTheBounce", Move::TakeOff, 1, 0.3f},
                                         RefreshCase{"TurnHalfWayThrough", Move::Turn, 2, 0.5f},
                                         RefreshCase{"DropAfterItSettles", Move::Drop, 2, 1.3f}),
                         NamedCase());

TEST_F(Hints, NoHintOnLevelTwo)
{
    startLevel(2);
    for (engine::Vec2 p : handPath(150)) {
        ASSERT_TRUE(near(p, Playarea::parkedPosition));
    }
    layPiece(2, 0);
    seconds(1.4f);
    EXPECT_TRUE(isParked(hand()));
}

} // namespace
} // namespace test
