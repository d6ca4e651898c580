// Play that never gets stuck: turns that rest on quarter angles at any frame step, drags that end
// however the finger is taken away, a release and a pick-up in the same frame, and drops that set
// the angle anew. Each case names the behaviour that once failed.
#include "PlayFixture.h"

#include <cmath>

#include "game/app/GameState.h"
#include "support/FramePatterns.h"
#include "support/NamedCase.h"

namespace test {
namespace {

class PlayInterruption : public PlayFixture {
protected:
    // Each kind lies in exactly one place: the tray, one box, or the hand (the drag image shows it).
    void expectEveryKindInOnePlace() const
    {
        for (int kind = 1; kind <= pieceKindCount; ++kind) {
            EXPECT_EQ(view().placesOf(kind), 1) << "piece kind " << kind;
        }
    }

    void settle() { framesUntil([&] { return !anyPieceBusy(); }, 600); }

    bool anyPieceBusy() const
    {
        for (int b = 0; b < boxCount; ++b) {
            if (piece(b)->getNumberOfRunningActions() > 0 || turnButton(b)->getNumberOfRunningActions() > 0) {
                return true;
            }
        }
        return false;
    }

    void pickUp(int kind, int finger = 0)
    {
        harness_.touchDown(worldPosition(trayPiece(kind)), finger);
        step();
        harness_.touchMove(engine::Vec2(320, 300), finger);
        step();
    }
};

// A tap that reaches the turn button while the piece is still turning (the press lock over a
// frame early) goes on from where the running turn ends, not from the angle it has reached.
TEST_F(PlayInterruption, TurnTappedMidRotationStillRestsOnAQuarter)
{
    startLevel(3);
    setTrayAngles(0);
    layPiece(1, 0);
    settle();
    tap(worldPosition(turnButton(0)));
    framesUntil([&] { return piece(0)->getRotation() > 45.0f; }, 120);
    ASSERT_LT(piece(0)->getRotation(), 90.0f);
    turnButton(0)->stopAllActions();
    tap(worldPosition(turnButton(0)));
    settle();
    EXPECT_EQ(piece(0)->getRotation(), 180.0f);
}

TEST_F(PlayInterruption, TappingAnEmptyBoxsHiddenCloseButtonChangesNothing)
{
    startLevel(3);
    layPiece(2, 1);
    settle();
    tap(worldPosition(closeButton(0)));
    settle();
    EXPECT_FALSE(piece(0)->isVisible());
    EXPECT_TRUE(piece(1)->isVisible());
    expectEveryKindInOnePlace();
}

TEST_F(PlayInterruption, CancelledTouchReturnsTheDraggedPieceToTheTray)
{
    startLevel(3);
    pickUp(2);
    ASSERT_FALSE(trayPiece(2)->isVisible());
    harness_.touchCancel(engine::Vec2(320, 300));
    EXPECT_TRUE(trayPiece(2)->isVisible());
    EXPECT_TRUE(isParked(dragImage()));
    step();
    expectEveryKindInOnePlace();
    pickUp(3); // the next pick-up starts afresh and loses nothing
    harness_.touchUp(box(0)->getPosition());
    step();
    EXPECT_EQ(piece(0)->getTag(), 3);
    expectEveryKindInOnePlace();
}

TEST_F(PlayInterruption, PauseMidDragShowsThePieceInTheTrayAtOnce)
{
    startLevel(3);
    pickUp(1);
    engine::Vec2 pause = worldPosition(topPanelSprite("ScorePanel_3.png"));
    harness_.touchDown(pause, 1); // a second finger
    harness_.touchUp(pause, 1);
    step();
    ASSERT_NE(overlay(Playarea::overlayTag), nullptr);
    EXPECT_TRUE(trayPiece(1)->isVisible());
    EXPECT_TRUE(isParked(dragImage()));
    harness_.touchUp(box(0)->getPosition()); // the paused screen hears nothing of it
    step();
    EXPECT_FALSE(piece(0)->isVisible());
    expectEveryKindInOnePlace();
}

TEST_F(PlayInterruption, RewardArrivingMidDragReturnsThePiece)
{
    startLevel(7);
    pickUp(4);
    isGiveRewards = true;
    step();
    ASSERT_NE(overlay(Playarea::overlayTag), nullptr);
    EXPECT_TRUE(trayPiece(4)->isVisible());
    expectEveryKindInOnePlace();
}

// A release away from the boxes and another pick-up in the same input batch: the first piece is
// back in the tray, the second is in the hand.
TEST_F(PlayInterruption, ReleaseAndPickUpInOneBatchLoseNothing)
{
    startLevel(3);
    pickUp(1);
    harness_.touchUp(engine::Vec2(320, 300));
    harness_.touchDown(worldPosition(trayPiece(2)));
    step();
    EXPECT_TRUE(trayPiece(1)->isVisible());
    EXPECT_FALSE(trayPiece(2)->isVisible());
    expectEveryKindInOnePlace();
    harness_.touchUp(worldPosition(trayPiece(2)));
    seconds(1.0f);
    expectEveryKindInOnePlace();
}

TEST_F(PlayInterruption, SecondFingerPicksUpNothingWhileOneDrags)
{
    startLevel(3);
    pickUp(1, 0);
    harness_.touchDown(worldPosition(trayPiece(2)), 1);
    step();
    EXPECT_TRUE(trayPiece(2)->isVisible());
    harness_.touchUp(worldPosition(trayPiece(2)), 1); // the other finger's lift ends no drag
    step();
    EXPECT_FALSE(trayPiece(1)->isVisible());
    harness_.touchMove(box(3)->getPosition(), 0);
    harness_.touchUp(box(3)->getPosition(), 0);
    step();
    EXPECT_EQ(piece(3)->getTag(), 1);
    expectEveryKindInOnePlace();
}

struct LeftoverTurnCase {
    std::string name;
    void (*startTurn)(PlayInterruption& test);
};

class DropAfterATurn : public PlayInterruption, public testing::WithParamInterface<LeftoverTurnCase> {
public:
    void tapHiddenTurnButton() { tap(worldPosition(turnButton(0))); }
    void takeOffMidTurn()
    {
        layPiece(3, 0);
        settle();
        tap(worldPosition(turnButton(0)));
        seconds(0.3f);
        tap(worldPosition(closeButton(0)));
    }
};

// A turn still running on a box must not carry into the next piece dropped there.
TEST_P(DropAfterATurn, DropSetsTheAngleAnew)
{
    startLevel(3);
    setTrayAngles(180);
    GetParam().startTurn(*this);
    ASSERT_FALSE(piece(0)->isVisible());
    layPiece(2, 0);
    settle();
    EXPECT_EQ(piece(0)->getRotation(), 180.0f);
}

INSTANTIATE_TEST_SUITE_P(
    LeftoverTurns, DropAfterATurn,
    testing::Values(LeftoverTurnCase{"EmptyBoxsHiddenTurnButtonTapped",
                                     [](PlayInterruption& t) { static_cast<DropAfterATurn&>(t).tapHiddenTurnButton(); }},
                    LeftoverTurnCase{"PieceTakenOffMidTurn",
                                     [](PlayInterruption& t) { static_cast<DropAfterATurn&>(t).takeOffMidTurn(); }}),
    NamedCase());

// Double taps on the turn button, each second tap on the first frame the button takes one again:
// at every frame step the piece rests on quarter angles only.
class TurnAtAnyStepFixture : public PlayFixture, public testing::WithParamInterface<FramePattern> {
protected:
    TurnAtAnyStepFixture() : PlayFixture(GetParam().times) {}
};

TEST_P(TurnAtAnyStepFixture, QuickDoubleTapsRestOnQuarterAngles)
{
    startLevel(3);
    setTrayAngles(0);
    layPiece(1, 0);
    framesUntil([&] { return piece(0)->getNumberOfRunningActions() == 0; }, 600);
    for (int round = 0; round < 10; ++round) {
        tap(worldPosition(turnButton(0)));
        framesUntil([&] { return turnButton(0)->getNumberOfRunningActions() == 0; }, 600);
        tap(worldPosition(turnButton(0)));
        framesUntil([&] {
            return turnButton(0)->getNumberOfRunningActions() == 0 && piece(0)->getNumberOfRunningActions() == 0;
        }, 600);
        float angle = piece(0)->getRotation();
        EXPECT_EQ(std::fmod(angle, 90.0f), 0.0f) << "round " << round << " angle " << angle;
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, TurnAtAnyStepFixture, testing::ValuesIn(framePatterns()), NamedCase());

} // namespace
} // namespace test
