// Tests of the solution overlay: the stored pieces and angles on its copy of the board, its back
// button, the keys it ignores, and a catalogue that yields no board.
#include <array>
#include <string>

#include "FlowFixture.h"
#include "support/NamedCase.h"
#include "game/app/GameState.h"
#include "game/play/BoardRules.h"
#include "game/play/LevelCatalogue.h"
#include "game/play/Playarea.h"
#include "game/screens/HintScreen.h"

namespace {

using engine::Vec2;

// Drives the solution overlay on top of a real play screen and reads the result back from the node
// tree. A test either calls open(), which builds the play screen, pauses it and adds the overlay,
// or does those steps by hand to change the level data in between. The overlay is found again by
// the tag it was added under, and closing it is expected to resume the paused play screen. The
// level lists are globals shared by both screens, so the order of setting the level, building and
// clearing decides what the overlay sees.
class HintScreenTest : public FlowTest
{
protected:
    // Opens the overlay over a play screen as its hint button does.
    HintScreen* open(int level)
    {
        // Set before either screen is built, so that both work on the same level.
        CurrentLevel = level;
        playarea_ = runScreen<Playarea>();
        Playarea::PausePlayarea(playarea_);
        overlay_ = playarea_->addChild(HintScreen::create(), 1000, 2373);
        game().step();
        return overlay_;
    }

    // Looks only at direct children and keeps their order, because the tests use the position in
    // the result as the box number.
    std::vector<engine::Sprite*> boxes() const
    {
        std::vector<engine::Sprite*> found;
        for (const auto& child : overlay_->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            if (sprite && sprite->pictureName() == "BoardBox.png") {
                found.push_back(sprite);
            }
        }
        return found;
    }

    // Asks the parent by tag instead of touching overlay_, which must not be used once the overlay
    // has been removed.
    bool isOpen() const { return playarea_->getChildByTag(2373) != nullptr; }

    Playarea* playarea_ = nullptr;
    HintScreen* overlay_ = nullptr;
};

struct SolutionCase
{
    std::string name;
    int level;
    // The expected tag and picture number of the piece on each box: in level 2, box 1 has kind 4,
    // so UsePieces_4.png, turned by 180.
    std::array<int, 4> kinds;
    std::array<float, 4> angles;
    friend void PrintTo(const SolutionCase& c, std::ostream* os) { *os << c.name; }
};

class HintScreenSolution : public HintScreenTest, public testing::WithParamInterface<SolutionCase>
{
};

TEST_P(HintScreenSolution, LaysTheStoredPieceOnEveryBoxAtItsStoredAngle)
{
    open(GetParam().level);
    std::vector<engine::Sprite*> found = boxes();
    ASSERT_EQ(found.size(), 4u);
    for (int box = 0; box < 4; ++box) {
        engine::Sprite* boxSprite = found[box];
        EXPECT_EQ(boxSprite->getPosition(), boxPositions[box]);
        EXPECT_EQ(boxSprite->getLocalZOrder(), 2);
        // Five animal slots at indices 0 to 4 and the piece at 5; asserted so that the indexed
        // look-ups below stay in range.
        ASSERT_EQ(boxSprite->getChildrenCount(), 6u);
        for (int slot = 0; slot < 5; ++slot) {
            engine::Node* animal = boxSprite->getChildAt(slot);
            EXPECT_EQ(animal->getTag(), boardAnimals[box][slot]);
            EXPECT_EQ(animal->getPosition(), slotPositions[slot]);
        }
        // The piece is added after the animals, so it draws over them.
        auto* piece = dynamic_cast<engine::Sprite*>(boxSprite->getChildAt(5));
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->getTag(), GetParam().kinds[box]);
        EXPECT_EQ(piece->pictureName(), "UsePieces_" + std::to_string(GetParam().kinds[box]) + ".png");
        EXPECT_EQ(piece->getRotation(), GetParam().angles[box]);
        EXPECT_EQ(piece->getPosition(), Vec2(148, 160));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, HintScreenSolution,
                         testing::Values(SolutionCase{"LevelOneUnturned", 1, {1, 2, 3, 4}, {0, 0, 0, 0}},
                                         SolutionCase{"LevelTwoTurned", 2, {1, 4, 3, 2}, {-90, 180, 180, 90}}),
                         NamedCase());

TEST_F(HintScreenTest, AnimalsFitAHundredUnitSquare)
{
    open(3);
    for (engine::Sprite* box : boxes()) {
        for (int slot = 0; slot < 5; ++slot) {
            engine::Node* animal = box->getChildAt(slot);
            if (animal->getTag() == 0) {
                continue;
            }
            engine::Rect bounds = animal->getBoundingBox();
            // The longer side has to come out at 100, so a picture twice as wide as high would
            // measure 100 by 50.
            EXPECT_NEAR(std::max(bounds.size.width, bounds.size.height), 100.0f, 0.01f);
        }
    }
}

TEST_F(HintScreenTest, FillsTheLevelDataItselfWhenTheyAreEmpty)
{
    CurrentLevel = 2;
    playarea_ = runScreen<Playarea>();
    // Emptied after the play screen was built, so the overlay has to fetch the level's data again
    // to show four boxes.
    for (auto& slots : BoxAnimal) {
        slots.clear();
    }
    PieceIndex.clear();
    PieceRotation.clear();
    overlay_ = playarea_->addChild(HintScreen::create(), 1000, 2373);
    ASSERT_EQ(boxes().size(), 4u);
    // -90 is the stored angle of the first box in level 2, which shows that the refill used the
    // current level.
    EXPECT_EQ(boxes()[0]->getChildAt(5)->getRotation(), -90.0f);
}

TEST_F(HintScreenTest, BackButtonPressedTwiceResumesOnce)
{
    open(1);
    engine::Sprite* back = findSprite(overlay_, "Back.png");
    tapNode(back);
    EXPECT_EQ(back->getOpacity(), 254);
    game().advance(0.1f);
    // Falls 0.1 s after the first tap, while the overlay is still waiting to close; a second sound
    // would mean that it was accepted.
    tapNode(back);
    EXPECT_EQ(tapSounds(), 1);
    EXPECT_TRUE(playarea_->isPaused());
    game().advance(0.3f);
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(playarea_->isPaused());
}

TEST_F(HintScreenTest, BackKeyAndBoardTouchesDoNothing)
{
    open(1);
    game().key(engine::KeyCode::Back);
    game().tap(boxPositions[0]);
    // Longer than the 0.4 s within which the back button closes the overlay, so a delayed close
    // would show up too.
    game().advance(1.0f);
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(playarea_->isPaused());
    EXPECT_FALSE(game().director().isInTransition());
    EXPECT_EQ(tapSounds(), 0);
}

// A level the catalogue does not hold leaves the lists empty: the overlay shows no board and
// still closes as usual.
TEST_F(HintScreenTest, BuildsWithoutABoardWhenTheCatalogueYieldsNothing)
{
    CurrentLevel = 1;
    playarea_ = runScreen<Playarea>();
    // Changed only after the play screen was built from level 1, so the overlay alone meets a
    // level without data.
    CurrentLevel = 49;
    for (auto& slots : BoxAnimal) {
        slots.clear();
    }
    Playarea::PausePlayarea(playarea_);
    overlay_ = playarea_->addChild(HintScreen::create(), 1000, 2373);
    ASSERT_NE(overlay_, nullptr);
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(game().logContains("no stored solution"));
    tapNode(findSprite(overlay_, "Back.png"));
    game().advance(0.4f);
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(playarea_->isPaused());
}

} // namespace
