// Checks that every picture the game names is built, decodes, and has the size its layout needs.
#include "AssetPath.h"
#include "PixelImage.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

// Checks the built picture files against the numbers the screens rely on. The size list feeds one
// parameterised test that decodes each picture in turn, while the other tests look at the pixels
// of a few pictures: where the main screen's frame is open, how grey the disabled states are,
// where the hand points and how dark the dimmer is. They load through picture(), which returns an
// empty image on failure, so a test that would pass on transparent pixels must first assert that
// the image is not empty.
struct PictureCase
{
    std::string name;
    int width = 0;
    int height = 0;
    // Stays false for the entries that give only a name and two sizes; those are compared with a
    // tolerance.
    bool exact = false;
};

// Sizes the screens' layouts imply; the board and full-screen pictures must match exactly.
std::vector<PictureCase> pictureCases()
{
    std::vector<PictureCase> cases = {
        {"BoardBox", 296, 320, true}, {"Splash", 640, 1136, true},
        {"Background", 640, 1136, true}, {"Mainscreen_Bg", 640, 1136, true},
        {"Shape_BG_Black", 640, 1136, true}, {"Piece_Panel", 620, 200},
        {"Rotation", 84, 84}, {"BoxClose", 84, 84}, {"Hand", 96, 120},
        {"Mainscreen_Title1", 560, 150}, {"Mainscreen_Title2", 460, 86},
        {"Mainscreen_PLAY", 200, 140}, {"Mainscreen_share", 116, 116}, {"SoundOn", 116, 116},
        {"SoundOff", 116, 116}, {"Thumb_Select", 172, 180}, {"Thumb_Deselect", 172, 180},
        {"LevelStar_Back", 44, 44}, {"Level_Star", 44, 44}, {"Back", 80, 80},
        {"LevelBack", 380, 104}, {"Questionpanel", 640, 250}, {"ChallengePanel", 520, 104},
        {"TimerPanel", 348, 112}, {"StartButton", 374, 136}, {"ScorePanel_1", 520, 100},
        {"ScorePanel_2", 254, 84}, {"ScorePanel_3", 80, 80}, {"ScorePanel_4", 254, 84},
        {"ScorePanel_Timer_3", 176, 150}, {"Hint", 82, 82}, {"VideoButton", 44, 30},
        {"SubPanel_1", 410, 170}, {"SubPanel_2", 90, 76}, {"Coin", 50, 50},
        {"rateus_panel", 520, 500}, {"RateUs_Pause", 320, 90}, {"OnBack", 184, 126},
        {"OffBack", 184, 126}, {"Soud", 76, 76}, {"Pause_Back", 280, 90},
        {"RateUs_Level", 170, 110}, {"RateUs_Continue", 170, 110},
        {"Language_Popup", 640, 500}, {"PopUp_Close", 72, 72}, {"Particle_Star", 32, 32},
    };
    for (int i = 1; i <= 5; ++i)
    {
        cases.push_back({"Animal_" + std::to_string(i), 200, 200});
    }
    for (int i = 1; i <= 4; ++i)
    {
        cases.push_back({"UsePieces_" + std::to_string(i), 296, 320, true});
        cases.push_back({"PieceSelection_" + std::to_string(i), 140, 150});
        cases.push_back({"Mainscreen_Box" + std::to_string(i), 270, 240});
    }
    for (int i = 0; i <= 10; ++i)
    {
        cases.push_back({"Language_" + std::to_string(i), 130, 130});
    }
    for (int i = 1; i <= 3; ++i)
    {
        cases.push_back({"Vx_More_" + std::to_string(i), 120, 120});
    }
    // Dot_1 to Dot_5 each have their own size, so this array must keep as many entries as the loop
    // below has steps.
    const int dots[] = {28, 36, 24, 44, 32};
    for (int i = 1; i <= 5; ++i)
    {
        cases.push_back({"Dot_" + std::to_string(i), dots[i - 1], dots[i - 1]});
    }
    return cases;
}

PixelImage picture(const std::string& name)
{
    return PixelImage::load(assetPath(name + ".png"));
}

class PictureFileTest : public testing::TestWithParam<PictureCase>
{
};

TEST_P(PictureFileTest, DecodesWithTheSizeItsLayoutNeeds)
{
    const PictureCase& c = GetParam();
    const PixelImage image = picture(c.name);
    ASSERT_FALSE(image.empty()) << c.name << ".png is missing or does not decode";
    if (c.exact)
    {
        EXPECT_EQ(image.width(), c.width);
        EXPECT_EQ(image.height(), c.height);
        return;
    }
    // Each side may differ by 15 percent: Piece_Panel, listed as 620 x 200, passes with a width of
    // 527 to 713 and a height of 170 to 230.
    EXPECT_NEAR(image.width(), c.width, c.width * 0.15);
    EXPECT_NEAR(image.height(), c.height, c.height * 0.15);
}

INSTANTIATE_TEST_SUITE_P(EveryPicture, PictureFileTest, testing::ValuesIn(pictureCases()),
                         NamedCase());

TEST(PictureFilesTest, TheEmptySlotHasNoPicture)
{
    // The numbered animals in the size list start at 1; a file for number 0 must not appear among
    // the assets.
    EXPECT_FALSE(std::filesystem::exists(assetPath("Animal_0.png")));
}

struct Opening
{
    std::string name;
    int x = 0;
    int y = 0;
};

// The main screen's frame is drawn above its boxes and buttons: it must be open over each.
TEST(PictureFilesTest, MainScreenFrameIsOpenOverTheBoxesAndButtonsOnly)
{
    const PixelImage frame = picture("Mainscreen_Bg");
    // Pixels outside a picture read as transparent, so an empty frame would pass all the opening
    // checks below.
    ASSERT_FALSE(frame.empty());
    const std::vector<Opening> openings = {
        {"box 1", 170, 700}, {"box 2", 481, 700}, {"box 3", 163, 269}, {"box 4", 482, 271},
        {"share", 123, 489}, {"play", 321, 491}, {"sound", 520, 490}};
    for (const Opening& o : openings)
    {
        // Samples a cross of 80 pixels each way around the centre. The layout counts y upwards and
        // the picture downwards, hence 1136 - y: box 1 at (170, 700) is checked in columns 130 to
        // 210 and rows 396 to 476.
        for (int d = -40; d <= 40; d += 20)
        {
            EXPECT_EQ(frame.at(o.x + d, 1136 - o.y).a, 0) << o.name;
            EXPECT_EQ(frame.at(o.x, 1136 - o.y + d).a, 0) << o.name;
        }
    }
    // The counterpart of the openings: these points must be fully opaque, so a frame that is
    // transparent everywhere fails.
    const std::vector<Opening> covered = {
        {"top", 320, 1100}, {"between the upper boxes", 325, 700}, {"bottom", 320, 30},
        {"between buttons", 202, 490}, {"left edge", 8, 568}};
    for (const Opening& o : covered)
    {
        EXPECT_EQ(frame.at(o.x, 1136 - o.y).a, 255) << o.name;
    }
}

double meanSaturation(const PixelImage& image)
{
    double sum = 0.0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            const Rgba p = image.at(x, y);
            // Mostly transparent pixels are left out, so soft edges and the empty surroundings do
            // not shift the mean.
            if (p.a > 200)
            {
                const int high = std::max({p.r, p.g, p.b});
                const int low = std::min({p.r, p.g, p.b});
                // Saturation is the spread of the channels over the highest one: (200, 100, 50)
                // gives 150 / 200 = 0.75. Black has no highest channel to divide by and counts as
                // 0.
                sum += high == 0 ? 0.0 : (high - low) / static_cast<double>(high);
                ++count;
            }
        }
    }
    return count == 0 ? 0.0 : sum / count;
}

TEST(PictureFilesTest, DisabledStatesLookGreyedOut)
{
    // The comparison is relative and strict: the disabled picture needs less than half the mean
    // saturation of its enabled partner, and a partner without any colour fails too.
    EXPECT_LT(meanSaturation(picture("Thumb_Deselect")), 0.5 * meanSaturation(picture("Thumb_Select")));
    EXPECT_LT(meanSaturation(picture("SoundOff")), 0.5 * meanSaturation(picture("SoundOn")));
    EXPECT_LT(meanSaturation(picture("OffBack")), 0.5 * meanSaturation(picture("OnBack")));
}

TEST(PictureFilesTest, HandPointsFromItsTopCentre)
{
    const PixelImage hand = picture("Hand");
    ASSERT_FALSE(hand.empty());
    int top = 0;
    // Only the first row with a visible pixel is judged, and it must lie in the upper quarter. For
    // a picture 96 wide, a fingertip from column 44 to 52 has its middle at 48, right on the
    // centre line; up to 4 pixels off is accepted.
    while (top < hand.height() / 4)
    {
        int first = -1;
        int last = -1;
        for (int x = 0; x < hand.width(); ++x)
        {
            if (hand.at(x, top).a > 128)
            {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        if (first >= 0)
        {
            EXPECT_NEAR((first + last) / 2.0, hand.width() / 2.0, 4.0);
            return;
        }
        ++top;
    }
    FAIL() << "no fingertip near the top of the hand";
}

TEST(PictureFilesTest, DimmerIsTranslucentBlack)
{
    const PixelImage dimmer = picture("Shape_BG_Black");
    ASSERT_FALSE(dimmer.empty());
    // The two opposite corners and the centre of a 640 x 1136 picture. A smaller picture would
    // read as transparent at the last corner and fail the alpha check.
    for (const auto& [x, y] : {std::pair{0, 0}, {320, 568}, {639, 1135}})
    {
        const Rgba p = dimmer.at(x, y);
        EXPECT_EQ(p.r + p.g + p.b, 0);
        EXPECT_GT(p.a, 100);
        EXPECT_LT(p.a, 230);
    }
}

} // namespace
