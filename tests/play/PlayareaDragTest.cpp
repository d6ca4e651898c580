// Piece handling by touch: the drop threshold, occupied boxes, taps in the tray, take-off and the
// turn button's press lock.
#include "PlayFixture.h"

#include "support/NamedCase.h"
#include "game/play/BoardRules.h"

namespace test {
namespace {

struct DropCase
{
    std::string name;
    // Where the finger lets go, relative to the centre of box 0.
    engine::Vec2 offset;
    bool drops = false;
};

class DropThreshold : public PlayFixture, public testing::WithParamInterface<DropCase> {};

TEST_P(DropThreshold, DropsOnlyCloserThan90Units)
{
    const DropCase& c = GetParam();
    startLevel(3);
    float trayAngle = trayPiece(2)->getRotation();
    drag(worldPosition(trayPiece(2)), box(0)->getPosition() + c.offset);

    EXPECT_EQ(piece(0)->isVisible(), c.drops);
    EXPECT_EQ(trayPiece(2)->isVisible(), !c.drops);
    EXPECT_TRUE(isParked(dragImage()));
    if (c.drops) {
        EXPECT_EQ(piece(0)->getTag(), 2);
        EXPECT_EQ(piece(0)->pictureName(), "UsePieces_2.png");
        EXPECT_EQ(piece(0)->getRotation(), trayAngle);
        EXPECT_EQ(turnButton(0)->getPosition(), *turnButtonPosition(2));
        EXPECT_EQ(closeButton(0)->getPosition(), *closeButtonPosition(2));
    }
}

INSTANTIATE_TEST_SUITE_P(Release, DropThreshold,
                         testing::Values(DropCase{"Exactly90Across", {90, 0}, false},
                                         DropCase{"JustInsideAcross", {89.9f, 0}, true},
                                         DropCase{"Exactly90Diagonal", {-54, -72}, false},
                                         DropCase{"JustInsideDiagonal", {-54, -71.9f}, true},
                                         DropCase{"OnTheCentre", {0, 0}, true}),
                         NamedCase());

class PieceHandling : public PlayFixture {};

TEST_F(PieceHandling, BoxHoldingAPieceIsSkipped)
{
    startLevel(3);
    layPiece(1, 0);
    layPiece(2, 0);

    EXPECT_EQ(piece(0)->getTag(), 1);
    EXPECT_TRUE(trayPiece(2)->isVisible());
    EXPECT_TRUE(isParked(dragImage()));
}

TEST_F(PieceHandling, PickUpDropAndTurnSounds)
{
    startLevel(3);
    layPiece(1, 0);
    seconds(1.5f);
    tapTurn(0);
    tap(worldPosition(closeButton(0)));

    std::vector<std::string> files;
    for (const engine::AudioPlayer::Effect& effect : game_.audio().effectsPlayed()) {
        files.push_back(effect.file);
        EXPECT_FALSE(effect.loop);
        EXPECT_EQ(effect.pitch, 1.0f);
        EXPECT_EQ(effect.pan, 0.0f);
        EXPECT_EQ(effect.gain, 1.0f);
    }
    EXPECT_EQ(files, (std::vector<std::string>{"TpaSound1.mp3", "ObjectJoint.mp3", "TpaSound2.mp3", "TpaSound2.mp3"}));
}

// A kind lying on a box is not in the tray: a tap on its empty tray place picks nothing up.
TEST_F(PieceHandling, LaidPieceIsNotPickedUpFromTheTray)
{
    startLevel(3);
    engine::Vec2 trayPlace = worldPosition(trayPiece(1));
    layPiece(1, 0);
    drag(trayPlace, box(1)->getPosition());

    EXPECT_FALSE(trayPiece(1)->isVisible());
    EXPECT_FALSE(piece(1)->isVisible());
    EXPECT_EQ(piece(0)->getTag(), 1);
}

// The drag ends where it began, far from every box: the tray piece shows again on the next
// frame, the drag image is off screen from then on, and the touch-up is logged.
TEST_F(PieceHandling, TapOnTrayPieceReturnsItAtOnce)
{
    startLevel(3);
    engine::Vec2 at = worldPosition(trayPiece(3));
    harness_.touchDown(at);
    harness_.touchUp(at);
    EXPECT_FALSE(trayPiece(3)->isVisible());
    step();

    EXPECT_TRUE(trayPiece(3)->isVisible());
    EXPECT_TRUE(isParked(dragImage()));
    EXPECT_TRUE(harness_.logContains("Vec2(403,201)"));
    seconds(1.0f);
    EXPECT_TRUE(isParked(dragImage()));
}

TEST_F(PieceHandling, TakeOffShowsTheAngleOfThePickUp)
{
    startLevel(3);
    float pickedUpAt = trayPiece(2)->getRotation();
    layPiece(2, 1);
    seconds(1.5f);
    tapTurn(1);
    ASSERT_EQ(piece(1)->getRotation(), angleAfterTurn(pickedUpAt));

    tap(worldPosition(closeButton(1)));
    EXPECT_FALSE(piece(1)->isVisible());
    seconds(0.4f);
    EXPECT_TRUE(trayPiece(2)->isVisible());
    EXPECT_EQ(trayPiece(2)->getRotation(), pickedUpAt);
    EXPECT_FLOAT_EQ(trayPiece(2)->getScale(), 1.0f);
}

// The button's press pulse lasts 0.5 s; a second tap within it is ignored, one after it turns.
TEST_F(PieceHandling, TwoTapsWithinHalfASecondTurnOnce)
{
    startLevel(3);
    layPiece(1, 0);
    seconds(1.5f);
    float start = piece(0)->getRotation();

    tap(worldPosition(turnButton(0)));
    seconds(0.4f);
    tap(worldPosition(turnButton(0)));
    seconds(1.0f);
    EXPECT_EQ(piece(0)->getRotation(), angleAfterTurn(start));

    tapTurn(0);
    EXPECT_EQ(piece(0)->getRotation(), angleAfterTurn(angleAfterTurn(start)));
}

} // namespace
} // namespace test
