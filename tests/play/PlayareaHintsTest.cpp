// The level 1 hints, the reward hand-over, the hint button and the back key.
#include "PlayFixture.h"

#include <algorithm>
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

// 0.5 s into the turn that puts the piece right, the hint moves on to the next tray piece.
TEST_F(Hints, TurnRefreshesTheHint)
{
    startLevel(1);
    trayPiece(1)->setRotation(270);
    layPiece(1, 0);
    seconds(1.4f);
    ASSERT_TRUE(near(hand()->getPosition(), worldPosition(turnButton(0))));

    tap(worldPosition(turnButton(0)));
    EXPECT_TRUE(isParked(hand()));
    int frames = framesUntil([&] { return near(hand()->getPosition(), trayPiece(2)->getPosition()); }, 60);
    EXPECT_NEAR(frames, 30, 1);
}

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
