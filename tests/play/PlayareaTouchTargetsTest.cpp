// The play screen's small buttons are large enough for a finger (at least 80 design units across,
// about 46 dp on a phone) and no button's touch area covers another's, with the pieces laid at
// every angle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlayFixture.h"

namespace test {
namespace {

// Lays the four pieces of level 6 into boxes 0 to 3, turns all four to each quarter angle and
// measures the buttons as world rectangles. The rectangles are gathered afresh for each angle, so
// they follow whatever the turn moved, then checked for size and against one another. A second
// test looks at the hint button's child.
constexpr float FingerSize = 80;

struct Target {
    std::string name;
    engine::Rect box; // world coordinates
};

// Bounds all four converted corners, because a turned node's own origin and size no longer give
// its extent: at 90 degrees an unscaled 100 by 40 node yields a 40 by 100 box.
engine::Rect worldBox(const engine::Node* node)
{
    const engine::Size size = node->getContentSize();
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (engine::Vec2 corner : {engine::Vec2(0, 0), engine::Vec2(size.width, 0), engine::Vec2(0, size.height),
                                engine::Vec2(size.width, size.height)}) {
        engine::Vec2 p = node->convertToWorldSpace(corner);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

bool overlap(const engine::Rect& a, const engine::Rect& b)
{
    // Strict comparisons let boxes share an edge: spans 0 to 80 and 80 to 160 do not overlap.
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

class PlayareaTouchTargetsTest : public PlayFixture {
protected:
    std::vector<Target> targets() const
    {
        std::vector<Target> result{{"pause", worldBox(topPanelSprite("ScorePanel_3.png"))},
                                   {"hint", worldBox(topPanelSprite("Hint.png"))}};
        for (int b = 0; b < 4; ++b) {
            result.push_back({"turn " + std::to_string(b), worldBox(turnButton(b))});
            result.push_back({"close " + std::to_string(b), worldBox(closeButton(b))});
        }
        return result;
    }
};

TEST_F(PlayareaTouchTargetsTest, ButtonsAreFingerSizedAndApartAtEveryAngle)
{
    startLevel(6);
    for (int kind = 1; kind <= 4; ++kind) {
        layPiece(kind, kind - 1);
    }
    for (int angle : {0, 90, 180, 270}) {
        for (int b = 0; b < 4; ++b) {
            turnTo(b, angle);
        }
        const std::vector<Target> all = targets();
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_GE(all[i].box.size.width, FingerSize) << all[i].name << " at " << angle;
            EXPECT_GE(all[i].box.size.height, FingerSize) << all[i].name << " at " << angle;
            // Starting at i + 1 skips a button against itself and takes each pair once, 45 pairs
            // for the ten targets.
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                EXPECT_FALSE(overlap(all[i].box, all[j].box)) << all[i].name << " covers " << all[j].name
                                                              << " at " << angle;
            }
        }
    }
}

TEST_F(PlayareaTouchTargetsTest, TheVideoBadgeStaysInTheHintButton)
{
    startLevel(6);
    engine::Sprite* hint = topPanelSprite("Hint.png");
    ASSERT_EQ(hint->getChildrenCount(), 1u);
    const engine::Node* badge = hint->getChildAt(0);
    EXPECT_EQ(badge->getPosition(), engine::Vec2(43, 17));
    // The badge's position is in the hint button's own space, so the room starts at 0, 0 and not
    // at the button's place on screen.
    const engine::Rect room(0, 0, hint->getContentSize().width, hint->getContentSize().height);
    EXPECT_TRUE(room.containsPoint(badge->getPosition()));
}

} // namespace
} // namespace test
