// The kept-aspect view in a window: where it sits, where the mouse lands in it, and the smallest
// window.
#include <gtest/gtest.h>

#include "engine/platform/ViewPlacement.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;
using engine::ViewPlacement;

// Width divided by height, about 0.563; a value below 1 means the view is taller than wide.
constexpr float Portrait = 640.0f / 1136.0f;

struct PlacementCase {
    const char* name;
    Size points;
    Size pixels;
    float aspect;
    Rect view;
};

// The side that limits the view is filled and the other follows from the aspect, rounded to a
// whole pixel. For 1280 x 720, 720 * 0.563 gives 406 columns, and the bar is (1280 - 406) / 2 =
// 437. For 400 x 1000 the width limits: 400 / 0.563 gives 710 rows and bars of 145.
TEST(ViewPlacementTest, TheViewIsTheLargestOfItsShapeCentredInWholePixels)
{
    const PlacementCase cases[] = {
        {"window of the view's own shape", {480, 852}, {480, 852}, Portrait, {0, 0, 480, 852}},
        {"landscape window: bars beside", {1280, 720}, {1280, 720}, Portrait, {437, 0, 406, 720}},
        {"full HD full screen", {1920, 1080}, {1920, 1080}, Portrait, {656, 0, 608, 1080}},
        {"tall narrow window: bars above and below", {400, 1000}, {400, 1000}, Portrait, {0, 145, 400, 710}},
        {"high-DPI: the view in drawable pixels", {640, 360}, {1280, 720}, Portrait, {437, 0, 406, 720}},
        {"landscape view in a square window", {900, 900}, {900, 900}, 1136.0f / 640.0f, {0, 196, 900, 507}},
        {"odd bar split rounds down", {101, 100}, {101, 100}, 1.0f, {0, 0, 100, 100}},
        {"a view never has no pixels", {1, 5000}, {1, 5000}, 16.0f, {0, 2499, 1, 1}},
        {"no drawable: no view", {0, 0}, {0, 0}, Portrait, {0, 0, 0, 0}},
    };
    for (const PlacementCase& c : cases) {
        EXPECT_EQ(ViewPlacement(c.points, c.pixels, c.aspect).view(), c.view) << c.name;
    }
}

// A point is scaled to pixels, then the view's corner is subtracted. Point 437 becomes 874 and
// lands on column 0. Point 843 becomes 1686, and 1686 - 874 = 812 lies past the last column, 810,
// so it is outside and clamps to 810.
TEST(ViewPlacementTest, MousePointsReachTheViewOnlyInsideIt)
{
    // 1280 x 720 points on a double-density screen: the view is 811 x 1440 pixels from x = 874.
    ViewPlacement placement(Size(1280, 720), Size(2560, 1440), Portrait);
    ASSERT_EQ(placement.view(), Rect(874, 0, 811, 1440));
    struct PointCase {
        const char* name;
        Vec2 point;
        // Empty means the point is in a bar or off the window, which must stay distinct from a hit
        // on pixel 0,0.
        std::optional<Vec2> inside;
        Vec2 clamped;
    };
    const PointCase cases[] = {
        {"left bar", {100, 300}, std::nullopt, {0, 600}},
        {"right bar", {1200, 300}, std::nullopt, {810, 600}},
        {"the view's first pixel", {437, 0}, Vec2(0, 0), {0, 0}},
        {"the middle, doubled", {640, 360}, Vec2(406, 720), {406, 720}},
        {"just past the view's right edge", {843, 10}, std::nullopt, {810, 20}},
        {"above the window", {640, -5}, std::nullopt, {406, 0}},
        {"below the window", {640, 800}, std::nullopt, {406, 1439}},
    };
    for (const PointCase& c : cases) {
        EXPECT_EQ(placement.inside(c.point), c.inside) << c.name;
        EXPECT_EQ(placement.clamped(c.point), c.clamped) << c.name;
    }
    EXPECT_EQ(ViewPlacement().inside(Vec2(0, 0)), std::nullopt) << "no view yet";
}

// The short side is the width for aspects below 1 and the height above 1. The long side is rounded
// to a whole number: 320 / 0.75 = 426.67 gives 427.
TEST(ViewPlacementTest, SmallestWindowHasAShortSideOf320)
{
    EXPECT_EQ(engine::smallestWindowFor(Portrait, 320), Size(320, 568));
    EXPECT_EQ(engine::smallestWindowFor(1136.0f / 640.0f, 320), Size(568, 320));
    EXPECT_EQ(engine::smallestWindowFor(1.0f, 320), Size(320, 320));
    EXPECT_EQ(engine::smallestWindowFor(0.75f, 320), Size(320, 427));
}

} // namespace
