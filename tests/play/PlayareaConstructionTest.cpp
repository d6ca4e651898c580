// What the play screen shows when it is built: target icons, top panel, tray and boxes.
#include "PlayFixture.h"

#include <algorithm>

#include "game/app/GameState.h"
#include "game/play/LevelCatalogue.h"
#include "game/play/PlayareaTargetIcons.h"
#include "support/NamedCase.h"

namespace test {
namespace {

// Checks the freshly built play screen by walking its node tree and comparing positions, tags,
// sizes and angles with the level and board tables. Target icons are tested per list length
// through a parameterised fixture, and once directly on a bare layer with a list that is too long.
// The remaining tests start a level and look at the board, the visible animals and the drawing
// order. This helper gives an icon's size whatever the shape of its picture.
float largerSide(const engine::Node* node)
{
    engine::Rect box = node->getBoundingBox();
    return std::max(box.size.width, box.size.height);
}

// For one length of target list: a level that has it, the larger side of each icon and the
// distance between neighbouring icons.
struct IconCase
{
    std::string name;
    int level = 0;
    float size = 0;
    float step = 0;
};

class TargetIcons : public PlayFixture, public testing::WithParamInterface<IconCase> {
protected:
    std::vector<engine::Sprite*> icons() const
    {
        std::vector<engine::Sprite*> found;
        // The icons are found as children of the nodes at z order 999. The cast below relies on
        // all children of those nodes being sprites.
        for (engine::Node* node : harness_.findAll([](engine::Node* n) { return n->getLocalZOrder() == 999; })) {
            for (const engine::Ptr<engine::Node>& child : node->getChildren()) {
                auto* sprite = static_cast<engine::Sprite*>(child.get());
                // rfind from position 0 tests for a prefix, which leaves out the other pictures on
                // the panel.
                if (sprite->pictureName().rfind("Animal_", 0) == 0) {
                    found.push_back(sprite);
                }
            }
        }
        return found;
    }
};

TEST_P(TargetIcons, OnePerTargetEntryInListOrder)
{
    const IconCase& c = GetParam();
    startLevel(c.level);
    std::vector<int> target = getLevel(c.level);
    std::vector<engine::Sprite*> shown = icons();
    // Must stop the test on a mismatch, because the loop indexes the target list by icon.
    ASSERT_EQ(shown.size(), target.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // With four icons the step is 83, so they stand at x 352, 435, 518 and 601.
        EXPECT_EQ(shown[i]->getPosition(), engine::Vec2(352 + c.step * static_cast<float>(i), 997)) << i;
        EXPECT_EQ(shown[i]->getTag(), target[i]);
        EXPECT_FLOAT_EQ(largerSide(shown[i]), c.size);
    }
}

// The step shrinks as the list grows, so the last icon stays near the same place: 352 + 4 * 63 =
// 604 for five, 352 + 6 * 42 = 604 for seven.
INSTANTIATE_TEST_SUITE_P(Count, TargetIcons,
                         testing::Values(IconCase{"Three", 7, 65, 115}, IconCase{"Four", 4, 55, 83},
                                         IconCase{"Five", 1, 55, 63}, IconCase{"Six", 13, 45, 50},
                                         IconCase{"Seven", 6, 38, 42}),
                         NamedCase());

class Construction : public PlayFixture {};

// The panel holds ten icons; a longer list shows its first ten and keeps the rest for the check.
TEST_F(Construction, AtMostTenTargetIcons)
{
    engine::Ptr<engine::Layer> panel = engine::Layer::create();
    // One element more than the span handed over. It starts null and must stay null, which shows
    // that nothing was written past the tenth icon.
    std::array<engine::Sprite*, Playarea::maxTargetIcons + 1> icons{};
    std::vector<int> target(12, 3);
    std::size_t built = addTargetIcons(panel.get(), target, std::span(icons).first(Playarea::maxTargetIcons));

    EXPECT_EQ(built, 10u);
    EXPECT_EQ(panel->getChildrenCount(), 10u);
    EXPECT_EQ(icons.back(), nullptr);
    EXPECT_EQ(icons[9]->getPosition(), engine::Vec2(352 + 9 * 50, 997));
}

TEST_F(Construction, BoardStartsEmptyWithEveryPieceInTheTray)
{
    startLevel(2);
    for (int b = 0; b < boxCount; ++b) {
        EXPECT_EQ(box(b)->getPosition(), boxPositions[b]);
        EXPECT_FALSE(piece(b)->isVisible());
        // The hidden piece already carries the kind of the stored solution, so a tag alone does
        // not mean that the box is occupied; visibility does.
        EXPECT_EQ(piece(b)->getTag(), PieceIndex[b]);
        EXPECT_EQ(piece(b)->getRotation(), 0.0f);
        // Button places depend on the kind of piece. Before any drop, box b has those of kind b +
        // 1, whatever its hidden piece is.
        EXPECT_EQ(turnButton(b)->getPosition(), *turnButtonPosition(b + 1));
        EXPECT_EQ(closeButton(b)->getPosition(), *closeButtonPosition(b + 1));
        for (int s = 0; s < slotCount; ++s) {
            engine::Node* animal = box(b)->getChildAt(s);
            EXPECT_EQ(animal->getTag(), boardAnimals[b][s]);
            EXPECT_EQ(animal->getPosition(), slotPositions[s]);
            // The empty slot's picture does not exist: an empty sprite, not an infinite scale.
            EXPECT_FLOAT_EQ(largerSide(animal), boardAnimals[b][s] == 0 ? 0.0f : 100.0f);
        }
    }
    for (int kind = 1; kind <= pieceKindCount; ++kind) {
        engine::Sprite* tray = trayPiece(kind);
        EXPECT_TRUE(tray->isVisible());
        EXPECT_EQ(tray->getTag(), kind);
        float angle = tray->getRotation();
        // 270 is not among the accepted start angles, while 360 is, although it looks the same as
        // 0.
        EXPECT_TRUE(angle == 0 || angle == 90 || angle == 180 || angle == 360) << angle;
    }
}

// The slots seen through a box's piece, read from the nodes; an empty box answers from its hidden
// piece (level 1: kind 1 at 0 on box 0).
TEST_F(Construction, VisibleAnimalsComeFromThePieceNodes)
{
    startLevel(1);
    // Which slots show depends on the angle, so the random start angles are removed before the
    // drops.
    setTrayAngles(0);
    layPiece(4, 2);
    layPiece(1, 3);

    EXPECT_EQ(screen_->getVisibleAnimals(2), std::vector<int>{2});
    // A laid piece can leave no animal in view, and the answer is then an empty list.
    EXPECT_EQ(screen_->getVisibleAnimals(3), std::vector<int>{});
    EXPECT_EQ(screen_->getVisibleAnimals(0), std::vector<int>{0});
}

TEST_F(Construction, TopPanelAndDrawOrder)
{
    startLevel(12);
    EXPECT_EQ(timerLabel()->getString(), "02:00");
    EXPECT_TRUE(harness_.find([](engine::Node* n) {
        auto* label = dynamic_cast<engine::Label*>(n);
        return label && label->getString() == "12";
    }));
    // Full opacity means not won yet, as won() looks for 254.
    EXPECT_EQ(background()->getOpacity(), 255);
    EXPECT_TRUE(isParked(hand()));

    const auto& children = screen_->getChildren();
    EXPECT_EQ(children.front().get(), background());
    // Gives a child's place in the list, so that comparing two places compares drawing order: the
    // hand lies over the boxes and the dragged picture over the hand.
    auto at = [&](const engine::Node* node) {
        return std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == node; });
    };
    EXPECT_LT(at(box(3)), at(hand()));
    EXPECT_LT(at(hand()), at(dragImage()));
    EXPECT_EQ(children.back()->getLocalZOrder(), 1000);
}

} // namespace
} // namespace test
