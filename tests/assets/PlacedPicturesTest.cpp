// The pictures where the screens place them: what a player sees of each (its pixels at least a
// quarter opaque) lies where the layout needs it: the tray pieces inside the tray at every start
// angle, the level badge and its labels inside the screen, the title panel and its title whole on
// the solution overlay and hanging from the top of the intro.
#include "AssetPath.h"
#include "PixelImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/SceneQuery.h"
#include "engine/core/Label.h"
#include "engine/core/Scene.h"
#include "game/app/GameState.h"
#include "game/play/Playarea.h"
#include "game/screens/HintScreen.h"
#include "game/screens/LevelStart.h"
#include "support/GameHarness.h"

namespace
{

constexpr int SeenAlpha = 64;
constexpr float Slack = 1.0f; // design units of rounding
const engine::Rect canvas(0, 0, 640, 1136);

std::string text(const engine::Rect& r)
{
    std::ostringstream out;
    out << "(" << r.minX() << ", " << r.minY() << ") - (" << r.maxX() << ", " << r.maxY() << ")";
    return out.str();
}

bool inside(const engine::Rect& box, const engine::Rect& area)
{
    return box.minX() >= area.minX() - Slack && box.maxX() <= area.maxX() + Slack &&
           box.minY() >= area.minY() - Slack && box.maxY() <= area.maxY() + Slack;
}

// The corners of a rectangle of the node's own space, taken to world coordinates.
engine::Rect toWorld(const engine::Node& node, const engine::Rect& local)
{
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (engine::Vec2 corner :
         {engine::Vec2(local.minX(), local.minY()), engine::Vec2(local.maxX(), local.minY()),
          engine::Vec2(local.minX(), local.maxY()), engine::Vec2(local.maxX(), local.maxY())})
    {
        engine::Vec2 p = node.convertToWorldSpace(corner);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

// What shows of the sprite's picture, in world coordinates.
engine::Rect seenBox(const engine::Sprite& sprite)
{
    const PixelImage image = PixelImage::load(assetPath(sprite.pictureName()));
    EXPECT_FALSE(image.empty()) << sprite.pictureName();
    EXPECT_EQ(sprite.getContentSize(), engine::Size(image.width(), image.height())) << sprite.pictureName();
    int left = image.width(), top = image.height(), right = 0, bottom = 0;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            if (image.at(x, y).a >= SeenAlpha)
            {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    // Picture rows run down, the node's space up.
    return toWorld(sprite, engine::Rect(left, image.height() - bottom, right - left, bottom - top));
}

engine::Rect worldBox(const engine::Label& label)
{
    return toWorld(*label.getParent(), label.getBoundingBox());
}

class PlacedPicturesTest : public testing::Test
{
protected:
    PlacedPicturesTest() : harness_({.launch = false}) {}

    engine::Node& run(const engine::Ptr<engine::Scene>& scene)
    {
        harness_.engine().runScene(scene);
        harness_.step(30);
        return *scene;
    }

    engine::Node& playScreen(int level)
    {
        CurrentLevel = level;
        TotalSeconds = 120;
        return run(Playarea::createScene());
    }

    static engine::Sprite& only(engine::Node& root, const std::string& picture)
    {
        std::vector<engine::Sprite*> found = findPictures(root, picture);
        EXPECT_EQ(found.size(), 1u) << picture;
        return *found.at(0);
    }

    // Every label on the picture lies inside what shows of it.
    static void expectLabelsOn(engine::Sprite& picture, const std::string& where)
    {
        const engine::Rect seen = seenBox(picture);
        int labels = 0;
        for (const auto& child : picture.getChildren())
        {
            if (auto* label = dynamic_cast<engine::Label*>(child.get()))
            {
                ++labels;
                EXPECT_TRUE(inside(worldBox(*label), seen))
                    << where << ": \"" << label->getString() << "\" at " << text(worldBox(*label))
                    << " leaves " << text(seen);
            }
        }
        EXPECT_GT(labels, 0) << where;
    }

    test::GameHarness harness_;
};

TEST_F(PlacedPicturesTest, TrayPiecesStayInsideTheTrayAtEveryStartAngle)
{
    engine::Node& screen = playScreen(1);
    const engine::Rect tray = seenBox(only(screen, "Piece_Panel.png"));
    for (float angle : {0.0f, 90.0f, 180.0f, 360.0f})
    {
        for (int kind = 1; kind <= 4; ++kind)
        {
            engine::Sprite& piece = only(screen, "PieceSelection_" + std::to_string(kind) + ".png");
            piece.setRotation(angle);
            EXPECT_TRUE(inside(seenBox(piece), tray))
                << "tray piece " << kind << " at " << angle << ": " << text(seenBox(piece))
                << " leaves the tray " << text(tray);
        }
    }
}

TEST_F(PlacedPicturesTest, TheLevelBadgeIsInsideTheScreen)
{
    engine::Node& screen = playScreen(48);
    engine::Sprite& badge = only(screen, "ScorePanel_Timer_3.png");
    const engine::Rect seen = seenBox(badge);
    EXPECT_TRUE(inside(seen, canvas)) << text(seen);
    // The number and the caption sit on the tile (their line boxes reach past its corners).
    ASSERT_EQ(badge.getChildrenCount(), 2u);
    for (const auto& label : badge.getChildren())
    {
        EXPECT_TRUE(seen.containsPoint(badge.convertToWorldSpace(label->getPosition()))) << text(seen);
    }
}

TEST_F(PlacedPicturesTest, TheSolutionOverlayShowsItsTitlePanelWhole)
{
    engine::Node& scene = playScreen(1);
    scene.getChildAt(0)->addChild(HintScreen::create(), Playarea::overlayZ, Playarea::overlayTag);
    harness_.step(30);
    engine::Sprite& panel =
        only(*scene.getChildAt(0)->getChildByTag(Playarea::overlayTag), "ChallengePanel.png");
    EXPECT_TRUE(inside(seenBox(panel), canvas)) << text(seenBox(panel));
    expectLabelsOn(panel, "solution title");
}

// The intro hangs the same panel from the top edge: what shows of it starts at most 20 units
// below that edge.
TEST_F(PlacedPicturesTest, TheIntroHangsTheTitlePanelFromTheTop)
{
    CurrentLevel = 48;
    engine::Node& scene = run(LevelStart::createScene());
    engine::Sprite& panel = only(scene, "ChallengePanel.png");
    const engine::Rect seen = seenBox(panel);
    EXPECT_TRUE(inside(seen, canvas)) << text(seen);
    EXPECT_GE(seen.maxY(), canvas.maxY() - 20) << text(seen);
    expectLabelsOn(panel, "intro title");
}

} // namespace
