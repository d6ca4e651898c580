// Renders every cover piece on every box at every angle and checks which animals show through.
#include "AssetPath.h"
#include "PixelImage.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace
{

// Composes the board in memory from the real pictures and compares the results pixel by pixel. The
// fixture loads the box and the animals once, board() stacks box, animals and a turned piece, and
// the tests compare such stacks with and without the piece or the animals. Further tests measure
// the bounds of the piece, the places of its buttons and its small tray copy. Slots and button
// places count y upwards while pictures count it downwards, so each place is flipped before a
// pixel is read.
struct Point
{
    int x = 0;
    int y = 0;
};

// Slot centres in the box's own coordinates (y up) and the animals of each box.
constexpr std::array<Point, 5> slots{{{68, 73}, {68, 242}, {148, 160}, {242, 248}, {242, 73}}};
// One row per box and one column per slot, in the order of the slots above. A value is the number
// of an Animal_ picture and 0 leaves the slot empty, as slot 2 of the first box.
constexpr std::array<std::array<int, 5>, 4> boxAnimals{{
    {3, 5, 0, 5, 4}, {2, 0, 1, 4, 3}, {0, 1, 2, 3, 3}, {0, 5, 3, 1, 2}}};

// One piece at one angle; open holds indexes into slots, and the slots not listed must be covered.
struct WindowCase
{
    std::string name;
    int kind = 0;
    int angle = 0;
    std::vector<int> open;
};

void PrintTo(const WindowCase& c, std::ostream* out)
{
    *out << c.name;
}

// The window table: the slots a piece of each kind leaves open at each angle.
std::vector<WindowCase> windowCases()
{
    // Indexed by kind - 1, then by quarter turn. A clockwise turn moves a window from bottom left
    // to top left, top right and bottom right, so kind 1 goes through slots 0, 1, 3 and 4. Slot 2
    // is the centre and stays put, as kind 4 shows.
    const std::vector<std::vector<std::vector<int>>> table = {
        {{0}, {1}, {3}, {4}, {0}},
        {{1, 4}, {0, 3}, {1, 4}, {0, 3}, {1, 4}},
        {{3, 4}, {0, 4}, {0, 1}, {1, 3}, {3, 4}},
        {{0, 2}, {1, 2}, {3, 2}, {4, 2}, {0, 2}},
    };
    std::vector<WindowCase> cases;
    for (int kind = 1; kind <= 4; ++kind)
    {
        // Turn 4 is 360 degrees and must open the same slots as turn 0.
        for (int turn = 0; turn <= 4; ++turn)
        {
            const int angle = 90 * turn;
            cases.push_back({"Kind" + std::to_string(kind) + "At" + std::to_string(angle), kind,
                             angle, table[kind - 1][turn]});
        }
    }
    return cases;
}

// Reports an unreadable file at once but still returns the empty image, because a fatal assertion
// needs a function that returns void.
PixelImage picture(const std::string& name)
{
    PixelImage image = PixelImage::load(assetPath(name));
    EXPECT_FALSE(image.empty()) << name << " cannot be read";
    return image;
}

struct Bounds
{
    int left = 0;
    int top = 0;
    // Being exclusive, right - left is the width and (left + right) / 2 the middle, with no
    // correction by one.
    int right = 0; // past the last column
    int bottom = 0;
};

// The box of the pixels that are at least half opaque.
Bounds opaqueBounds(const PixelImage& image)
{
    // Starts inside out, so the first matching pixel sets all four sides. Without a match it stays
    // that way and right - left is negative.
    Bounds b{image.width(), image.height(), 0, 0};
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            if (image.at(x, y).a > 128)
            {
                b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x + 1),
                     std::max(b.bottom, y + 1)};
            }
        }
    }
    return b;
}

// The box's floor, the inner square that a laid piece must cover: the box's palest pixels.
Bounds floorBounds(const PixelImage& box)
{
    auto lightness = [](Rgba p) { return p.r + p.g + p.b; };
    int palest = 0;
    for (int y = 0; y < box.height(); ++y)
    {
        for (int x = 0; x < box.width(); ++x)
        {
            // Only fully opaque pixels count, because the colour under a transparent one is never
            // seen.
            palest = box.at(x, y).a == 255 ? std::max(palest, lightness(box.at(x, y))) : palest;
        }
    }
    Bounds b{box.width(), box.height(), 0, 0};
    for (int y = 0; y < box.height(); ++y)
    {
        for (int x = 0; x < box.width(); ++x)
        {
            // A second pass is needed since the palest value is known only after the whole box has
            // been read. The sum of the channels may fall short by 6: with a palest sum of 750,
            // pixels from 744 up belong to the floor.
            if (box.at(x, y).a == 255 && lightness(box.at(x, y)) >= palest - 6)
            {
                b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x + 1),
                     std::max(b.bottom, y + 1)};
            }
        }
    }
    return b;
}

class PieceWindowTest : public testing::TestWithParam<WindowCase>
{
protected:
    // GoogleTest runs this before the first case of the suite, so the pictures are decoded once
    // and shared. The tests only read them.
    static void SetUpTestSuite()
    {
        box_ = picture("BoardBox.png");
        for (int kind = 1; kind <= 5; ++kind)
        {
            animals_[kind] = picture("Animal_" + std::to_string(kind) + ".png");
        }
    }

    // Where the game puts slot s: its centre in picture pixels (y down).
    static Point slotPixel(int slot)
    {
        // In a box 320 high, slot 0 with y 73 has its centre in row 247.
        return {slots[slot].x, box_.height() - slots[slot].y};
    }

    static void drawAnimal(PixelImage& canvas, int kind, int slot)
    {
        const PixelImage& animal = animals_[kind];
        // The longer side becomes 100 pixels, so a 200 x 200 animal is drawn at 0.5. The sampling
        // grid in the window test relies on this size.
        const double scale = 100.0 / std::max(animal.width(), animal.height());
        canvas.drawCentred(animal, slotPixel(slot).x, slotPixel(slot).y, scale);
    }

    // Each layer is drawn over the one before, so the order box, animals, piece is what lets the
    // piece hide an animal. A null piece leaves the board uncovered.
    static PixelImage board(int box, bool withAnimals, const PixelImage* piece, int turns)
    {
        PixelImage canvas(box_.width(), box_.height());
        canvas.drawCentred(box_, box_.width() / 2.0, box_.height() / 2.0, 1.0);
        for (int slot = 0; slot < 5 && withAnimals; ++slot)
        {
            if (boxAnimals[box][slot] != 0)
            {
                drawAnimal(canvas, boxAnimals[box][slot], slot);
            }
        }
        if (piece != nullptr)
        {
            canvas.drawTurned(*piece, turns);
        }
        return canvas;
    }

    static inline PixelImage box_;
    // Index 0 stays an empty picture, so the animal numbers 1 to 5 can be used as they are.
    static inline std::array<PixelImage, 6> animals_;
};

TEST_P(PieceWindowTest, ShowsExactlyTheAnimalsOfItsWindowsOnEveryBox)
{
    const WindowCase& c = GetParam();
    const PixelImage piece = picture("UsePieces_" + std::to_string(c.kind) + ".png");
    // The piece is drawn centre on centre, and the comparisons assume that its pixels then
    // coincide with those of the box.
    ASSERT_EQ(piece.width(), box_.width());
    ASSERT_EQ(piece.height(), box_.height());
    const int turns = c.angle / 90;
    for (int box = 0; box < 4; ++box)
    {
        // At an open slot the finished board must look like the one without a piece; at a covered
        // slot it must look like the one without animals.
        const PixelImage shown = board(box, true, &piece, turns);
        const PixelImage uncovered = board(box, true, nullptr, 0);
        const PixelImage coverOnly = board(box, false, &piece, turns);
        for (int slot = 0; slot < 5; ++slot)
        {
            const int kind = boxAnimals[box][slot];
            if (kind == 0)
            {
                continue;
            }
            // The animal on an empty canvas serves as a mask: where it is transparent, a sample
            // says nothing about being shown or hidden.
            PixelImage alone(box_.width(), box_.height());
            drawAnimal(alone, kind, slot);
            const bool open = std::find(c.open.begin(), c.open.end(), slot) != c.open.end();
            int animalSamples = 0;
            int wrong = 0;
            // A 20 x 20 grid over the animal's 100 x 100 square.
            for (int gy = 0; gy < 20; ++gy)
            {
                for (int gx = 0; gx < 20; ++gx)
                {
                    // The samples run from 48 pixels before the centre to 47 after it, in steps of
                    // 5: for slot 0 at x 68, columns 20 to 115.
                    const int x = slotPixel(slot).x - 50 + 2 + 5 * gx;
                    const int y = slotPixel(slot).y - 50 + 2 + 5 * gy;
                    if (alone.at(x, y).a == 0)
                    {
                        continue;
                    }
                    ++animalSamples;
                    const Rgba expected = open ? uncovered.at(x, y) : coverOnly.at(x, y);
                    // sameColour allows a difference of 1 per channel, which absorbs rounding in
                    // the blending.
                    wrong += sameColour(shown.at(x, y), expected) ? 0 : 1;
                }
            }
            // Of the 400 samples more than 120 must hit the animal, otherwise finding no wrong
            // pixel would prove little.
            EXPECT_GT(animalSamples, 120) << "box " << box << " slot " << slot;
            EXPECT_EQ(wrong, 0) << "box " << box << " slot " << slot
                                << (open ? ": the window hides part of the animal"
                                         : ": part of the animal shows through the cover");
        }
    }
}

// A laid piece covers the same square, centred on the box, at every angle: turned, it neither
// sticks out at the sides nor uncovers strips of the box; it covers the box's floor and stays
// inside the box's edge.
TEST_P(PieceWindowTest, CoversTheSameSquareAtEveryAngleInsideTheBox)
{
    const WindowCase& c = GetParam();
    const PixelImage piece = picture("UsePieces_" + std::to_string(c.kind) + ".png");
    PixelImage turned(box_.width(), box_.height());
    turned.drawTurned(piece, c.angle / 90);
    const Bounds at0 = opaqueBounds(piece);
    const Bounds now = opaqueBounds(turned);
    // A quarter turn swaps width and height, so only a square keeps its outline at every angle.
    EXPECT_EQ(at0.right - at0.left, at0.bottom - at0.top) << "the piece is not square";
    EXPECT_NEAR(now.left, at0.left, 1);
    EXPECT_NEAR(now.right, at0.right, 1);
    EXPECT_NEAR(now.top, at0.top, 1);
    EXPECT_NEAR(now.bottom, at0.bottom, 1);
    EXPECT_NEAR((now.left + now.right) / 2.0, box_.width() / 2.0, 1.0);
    EXPECT_NEAR((now.top + now.bottom) / 2.0, box_.height() / 2.0, 1.0);
    const Bounds floor = floorBounds(box_);
    // A few stray pale pixels could pass for a floor and make the covering check below too easy,
    // so the area found must be wider than half the box.
    EXPECT_GT(floor.right - floor.left, box_.width() / 2) << "no floor found in the box";
    EXPECT_TRUE(now.left <= floor.left && now.right >= floor.right && now.top <= floor.top &&
                now.bottom >= floor.bottom)
        << "the piece (" << now.left << ", " << now.top << ") - (" << now.right << ", " << now.bottom
        << ") leaves part of the box's floor (" << floor.left << ", " << floor.top << ") - ("
        << floor.right << ", " << floor.bottom << ") uncovered";
    int outside = 0;
    for (int y = 0; y < turned.height(); ++y)
    {
        for (int x = 0; x < turned.width(); ++x)
        {
            // Even a faint pixel of the piece counts when the box under it is not fully opaque,
            // which includes its softened rim.
            outside += turned.at(x, y).a > 0 && box_.at(x, y).a < 255 ? 1 : 0;
        }
    }
    EXPECT_EQ(outside, 0) << "pixels of the piece beyond the box's edge";
}

INSTANTIATE_TEST_SUITE_P(EveryKindAndAngle, PieceWindowTest, testing::ValuesIn(windowCases()),
                         NamedCase());

// Both points are button centres with y counted upwards; pixelsOverWindows() turns them into
// picture rows.
struct ButtonCase
{
    std::string name;
    int kind = 0;
    Point turn;
    Point close;
};

// The places of the turn and close buttons on each kind of piece, in its own coordinates.
const std::vector<ButtonCase> buttonCases = {
    {"Kind1", 1, {243, 246}, {250, 52}},
    {"Kind2", 2, {243, 246}, {60, 52}},
    {"Kind3", 3, {64, 247}, {60, 52}},
    {"Kind4", 4, {243, 246}, {250, 52}},
};

class PieceButtonTest : public testing::TestWithParam<ButtonCase>
{
};

// Every pixel of the button must sit on the cover, so that no button hides a window.
int pixelsOverWindows(const PixelImage& piece, const PixelImage& button, Point at)
{
    // Finds the top left corner of the button from its centre: an 84 x 84 button at (243, 246) on
    // a piece 320 high starts at column 201, row 32.
    const int left = at.x - button.width() / 2;
    const int top = piece.height() - at.y - button.height() / 2;
    int count = 0;
    for (int y = 0; y < button.height(); ++y)
    {
        for (int x = 0; x < button.width(); ++x)
        {
            // Pixels beyond the piece read as transparent, so a button that sticks out over its
            // edge is counted as well.
            if (button.at(x, y).a != 0 && piece.at(left + x, top + y).a != 255)
            {
                ++count;
            }
        }
    }
    return count;
}

TEST_P(PieceButtonTest, ButtonsSitOnTheCoverAndNeverOverAWindow)
{
    const ButtonCase& c = GetParam();
    const PixelImage piece = picture("UsePieces_" + std::to_string(c.kind) + ".png");
    // An empty button picture would also count 0, but picture() has then already failed the test.
    EXPECT_EQ(pixelsOverWindows(piece, picture("Rotation.png"), c.turn), 0);
    EXPECT_EQ(pixelsOverWindows(piece, picture("BoxClose.png"), c.close), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PieceButtonTest, testing::ValuesIn(buttonCases), NamedCase());

// The tray piece is the board piece's square made small and centred in its picture.
TEST(TrayPieceTest, IsTheBoardPieceMadeSmall)
{
    for (int kind = 1; kind <= 4; ++kind)
    {
        const PixelImage big = picture("UsePieces_" + std::to_string(kind) + ".png");
        const PixelImage small = picture("PieceSelection_" + std::to_string(kind) + ".png");
        const Bounds b = opaqueBounds(big);
        const Bounds s = opaqueBounds(small);
        EXPECT_NEAR((s.left + s.right) / 2.0, small.width() / 2.0, 1.0) << "tray piece " << kind;
        EXPECT_NEAR((s.top + s.bottom) / 2.0, small.height() / 2.0, 1.0) << "tray piece " << kind;
        // The ratio of the widths; the ratio of the heights must agree within 0.02, or the square
        // was stretched.
        const double scale = static_cast<double>(s.right - s.left) / (b.right - b.left);
        EXPECT_NEAR(scale, static_cast<double>(s.bottom - s.top) / (b.bottom - b.top), 0.02)
            << "tray piece " << kind << " is not the same shape";
        int differing = 0;
        int samples = 0;
        // Two pixels are left out along each side, where shrinking blurs the edge, and every
        // second pixel is enough for the rest.
        for (int y = s.top + 2; y < s.bottom - 2; y += 2)
        {
            for (int x = s.left + 2; x < s.right - 2; x += 2)
            {
                ++samples;
                const Rgba sp = small.at(x, y);
                // Maps the centre of a tray pixel back to the board piece: at scale 0.5, the pixel
                // 2 columns inside the small square reads the one 5 columns inside the big one.
                const Rgba bp = big.at(b.left + static_cast<int>((x + 0.5 - s.left) / scale),
                                       b.top + static_cast<int>((y + 0.5 - s.top) / scale));
                // Only covered against open is compared, not the colour, since scaling may change
                // shades.
                differing += (sp.a > 128) == (bp.a > 128) ? 0 : 1;
            }
        }
        // Fewer than one sample in twenty may differ: of 3600 samples at most 179. With no samples
        // the check fails, as 0 is not less than 0.
        EXPECT_LT(differing, samples / 20) << "tray piece " << kind;
    }
}

} // namespace
