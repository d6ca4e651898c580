// The language pop-up over the main screen: every button saves its language and rebuilds the main
// screen after 0.3 s without a fade; the layout in screen factors; the lower index winning where
// buttons overlap; the close button; and no touch ever reaching the screen beneath.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "NamedCase.h"
#include "game/app/GameState.h"

namespace {

using menus::hostCalls;
using menus::showLanguagePopUp;
using menus::timesPlayed;

const engine::Vec2 CloseButton(626, 839);
const engine::Vec2 SoundButtonBeneath(520, 490);

struct ButtonCase {
    // Becomes part of the test's name through NamedCase().
    std::string name;
    engine::Vec2 position;
    // The number expected in both the store and CurrentLanguage; it is the button's index too.
    int language;
};

class LanguageButtonTest : public testing::TestWithParam<ButtonCase> {};

TEST_P(LanguageButtonTest, SavesItsLanguageAndRebuildsTheMainScreenAfterAThirdOfASecond)
{
    test::GameHarness game;
    showLanguagePopUp(game);
    // Kept to tell a rebuilt main screen from the present one, as both contain a node of the same
    // type.
    engine::Scene* before = game.director().getRunningScene();

    game.tap(GetParam().position);
    // The choice is stored and made current at the tap itself; only the rebuilding of the screen
    // waits.
    EXPECT_EQ(game.store().getInt("CurrentLanguage"), GetParam().language);
    EXPECT_EQ(CurrentLanguage, GetParam().language);
    EXPECT_EQ(timesPlayed(game, "TapButton.mp3"), 1);
    EXPECT_TRUE(isPlaySond) << "the touch does not reach the main screen's buttons beneath";
    EXPECT_EQ(hostCalls(game, "hidePrivacyPolicy"), 0);

    // The two waits lie on either side of the 0.3 s delay: nothing may have changed after 0.25 s,
    // and the new scene must be there after 0.35 s.
    game.runSeconds(0.25);
    EXPECT_EQ(game.director().getRunningScene(), before);
    game.runSeconds(0.1);
    EXPECT_NE(game.director().getRunningScene(), before);
    // Checked so soon after the change that a fade would still be running.
    EXPECT_FALSE(game.director().isInTransition()) << "no fade";
    EXPECT_NE(game.findByType("MainScreen"), nullptr);
    EXPECT_EQ(game.findByType("LanguageSelection"), nullptr);
}

// Button i sits at (240 + 150 (i mod 3), row height) on the design-sized window.
INSTANTIATE_TEST_SUITE_P(
    Buttons, LanguageButtonTest,
    testing::Values(ButtonCase{"Chinese", {240, 747}, 0}, ButtonCase{"French", {390, 747}, 1},
                    ButtonCase{"Dutch", {540, 747}, 2}, ButtonCase{"Russian", {240, 595}, 3},
                    ButtonCase{"Japanese", {390, 595}, 4}, ButtonCase{"Arabic", {540, 595}, 5},
                    ButtonCase{"German", {240, 452}, 6}, ButtonCase{"Korean", {390, 452}, 7},
                    ButtonCase{"Spanish", {540, 452}, 8}, ButtonCase{"Portuguese", {240, 305}, 9},
                    ButtonCase{"English", {390, 305}, 10}),
    NamedCase());

TEST(LanguageSelectionTest, ChoiceSurvivesARestart)
{
    test::TempFolder folder;
    const std::string store = folder.file("store.db");
    {
        // The inner block ends this game before the next one opens the same store file. The
        // delayed rebuild never gets to run, so the choice has to be saved without it.
        test::GameHarness game({.storePath = store});
        showLanguagePopUp(game);
        game.tap(engine::Vec2(240, 305));
    }
    test::GameHarness game({.storePath = store});
    EXPECT_EQ(CurrentLanguage, 9);
}

// A window twice as wide as high: the design is 1136 x 640, so sx = 1136 / 640 and sy = 640 / 1136.
constexpr engine::Size Landscape{1136, 640};
// Sx is 1.775 and Sy about 0.563, far enough from 1 and from each other that a factor left out or
// swapped moves a button well beyond the tolerance of 0.01.
constexpr float Sx = 1136.0f / 640.0f;
constexpr float Sy = 640.0f / 1136.0f;

TEST(LanguageSelectionTest, LayoutFollowsTheScreenFactorsButNotInTheColumnOffsets)
{
    test::GameHarness game({.viewPixels = Landscape});
    // Run as a scene of its own, with no main screen beneath it, because only the pop-up's layout
    // matters here.
    game.engine().runScene(LanguageSelection::createScene());
    struct Expected {
        int tag;
        engine::Vec2 position;
    };
    // The four buttons together cover all four rows and all three columns. Button 4, for example,
    // belongs at x = 240 * 1.775 + 150 = 576; had the column offset been scaled too, it would be
    // at 692.25.
    for (Expected e : {Expected{0, {240 * Sx, 747 * Sy}}, Expected{4, {240 * Sx + 150, 595 * Sy}},
                       Expected{8, {240 * Sx + 300, 452 * Sy}}, Expected{10, {240 * Sx + 150, 305 * Sy}}}) {
        // The buttons are tagged with their index, which is how they are found without knowing
        // their pictures.
        engine::Node* button = game.findByTag(e.tag);
        ASSERT_NE(button, nullptr) << e.tag;
        EXPECT_NEAR(button->getPositionX(), e.position.x, 0.01f) << e.tag;
        EXPECT_NEAR(button->getPositionY(), e.position.y, 0.01f) << e.tag;
        EXPECT_FLOAT_EQ(button->getScaleX(), Sx);
        EXPECT_FLOAT_EQ(button->getScaleY(), Sy);
    }
    engine::Sprite* panel = menus::spriteShowing(game, "Language_Popup.png");
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->getScaleY(), 1.2f * Sy);
    EXPECT_FLOAT_EQ(panel->getRotation(), 90.0f);
    engine::Sprite* close = menus::spriteShowing(game, "PopUp_Close.png");
    ASSERT_NE(close, nullptr);
    EXPECT_NEAR(close->getPositionX(), 626 * Sx, 0.01f);
    EXPECT_NEAR(close->getPositionY(), 839 * Sy, 0.01f);
}

// On that window the buttons are 230 units wide, 150 apart: neighbours overlap by 80.
class OverlapTest : public testing::TestWithParam<ButtonCase> {};

// Each tap is midway between two neighbours. Button 0 is centred on x = 426 and spans 311 to 541,
// button 1 is centred on 576 and spans 461 to 691, and the tap at 501 is inside both.
TEST_P(OverlapTest, LowerIndexWins)
{
    test::GameHarness game({.viewPixels = Landscape});
    game.engine().runScene(LanguageSelection::createScene());
    game.tap(GetParam().position);
    EXPECT_EQ(game.store().getInt("CurrentLanguage"), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(Pairs, OverlapTest,
                         testing::Values(ButtonCase{"ZeroOverOne", {240 * Sx + 75, 747 * Sy}, 0},
                                         ButtonCase{"FourOverFive", {240 * Sx + 225, 595 * Sy}, 4},
                                         ButtonCase{"NineOverTen", {240 * Sx + 75, 305 * Sy}, 9}),
                         NamedCase());

struct BeneathCase {
    std::string name;
    engine::Vec2 position; // on the panel, clear of every pop-up button, over a main-screen button
};

class EmptyPanelTest : public testing::TestWithParam<BeneathCase> {};

TEST_P(EmptyPanelTest, TouchIsKeptFromTheScreenBeneath)
{
    test::GameHarness game;
    // The pointer is kept to check that this same pop-up, and not a rebuilt one, is still there at
    // the end.
    LanguageSelection* popUp = showLanguagePopUp(game);
    engine::Scene* scene = game.director().getRunningScene();
    game.tap(GetParam().position);
    // Long enough for any delayed effect to show: the pop-up acts after 0.3 s, and the play button
    // beneath needs 1.0 s of waiting and 1.0 s of fading.
    game.runSeconds(2.5);
    EXPECT_TRUE(isPlaySond);
    EXPECT_EQ(hostCalls(game, "hidePrivacyPolicy"), 0);
    EXPECT_EQ(hostCalls(game, "shareImage"), 0);
    EXPECT_EQ(game.audio().effectsPlayed().size(), 0u);
    EXPECT_EQ(game.director().getRunningScene(), scene);
    EXPECT_EQ(game.findByType("LanguageSelection"), popUp);
    // Shows that the pop-up did receive the touch, so the silence checked above is not due to a
    // tap that went nowhere.
    EXPECT_EQ(popUp->getTouchPoint(), GetParam().position);
}

// Here the buttons are about 130 wide (230 / 1.775) around x = 240, 390 and 540. That leaves gaps
// at about 305 to 325 and 455 to 475, which hold 315 and 468, while 170 is left of the first
// button's edge at about 175. Moving a point or a button can break this.
INSTANTIATE_TEST_SUITE_P(Points, EmptyPanelTest,
                         testing::Values(BeneathCase{"OverTheSoundButton", {468, 525}},
                                         BeneathCase{"OverThePlayButton", {315, 524}},
                                         BeneathCase{"OverTheShareButton", {170, 520}}),
                         NamedCase());

TEST(LanguageSelectionTest, FurtherTouchesAreIgnoredWhileTheChoiceWaits)
{
    test::GameHarness game;
    showLanguagePopUp(game);
    game.tap(engine::Vec2(240, 305));
    // These three taps try another language, the close button and the screen beneath, all before
    // the 0.3 s of the first choice are over.
    game.tap(engine::Vec2(540, 747));
    game.tap(CloseButton);
    game.tap(SoundButtonBeneath);
    EXPECT_EQ(game.store().getInt("CurrentLanguage"), 9);
    EXPECT_EQ(CurrentLanguage, 9);
    EXPECT_TRUE(isPlaySond);
    // The ignored taps make no sound either.
    EXPECT_EQ(timesPlayed(game, "TapButton.mp3"), 1);
    game.runSeconds(0.3);
    EXPECT_NE(game.findByType("MainScreen"), nullptr);
    EXPECT_EQ(game.findByType("LanguageSelection"), nullptr);
}

TEST(LanguageSelectionTest, CloseButtonRemovesThePopUpAfterAThirdOfASecondAndChangesNothing)
{
    test::GameHarness game;
    showLanguagePopUp(game);
    engine::Scene* scene = game.director().getRunningScene();
    // Read and not assumed, so the test holds whatever language the game starts with.
    int language = CurrentLanguage;

    game.tap(CloseButton);
    game.tap(engine::Vec2(240, 305));
    game.tap(SoundButtonBeneath);
    EXPECT_TRUE(isPlaySond) << "the pop-up still takes every touch while it waits";
    // This is 15 of the 18 frames in 0.3 s, so the taps since the close button must fit into the
    // few that are left. Adding another tap above could let the pop-up go before the next check.
    game.runSeconds(0.25);
    EXPECT_NE(game.findByType("LanguageSelection"), nullptr);
    game.runSeconds(0.1);
    EXPECT_EQ(game.findByType("LanguageSelection"), nullptr);
    EXPECT_EQ(game.director().getRunningScene(), scene);
    EXPECT_EQ(CurrentLanguage, language);
    EXPECT_EQ(game.store().getInt("CurrentLanguage"), language);

    // The same point was tapped without effect while the pop-up was up; that it works now shows
    // the earlier tap was blocked and had not missed the button.
    game.tap(SoundButtonBeneath);
    EXPECT_FALSE(isPlaySond) << "the main screen takes touches again";
}

TEST(LanguageSelectionTest, BackKeyDoesNotDismissThePopUp)
{
    test::GameHarness game;
    LanguageSelection* popUp = showLanguagePopUp(game);
    game.back();
    game.runSeconds(1.0);
    EXPECT_EQ(game.findByType("LanguageSelection"), popUp);
    // A key press that had started a delayed close would leave the pop-up deaf to touches, so a
    // working button rules that out too.
    game.tap(engine::Vec2(540, 595));
    EXPECT_EQ(CurrentLanguage, 5) << "still answering";
}

} // namespace
