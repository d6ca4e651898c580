// The main screen: the sound switch and its picture, the play button's single hand-over, the
// title fade, the twinkling dots, the privacy-policy calls and the back key.
#include <gtest/gtest.h>

#include <set>

#include "MenuFixture.h"
#include "NamedCase.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/KeyCode.h"
#include "game/app/GameState.h"

namespace {

using menus::hostCalls;
using menus::showMainScreen;
using menus::spriteShowing;
using menus::timesPlayed;

const engine::Vec2 PlayButton(321, 491);
const engine::Vec2 SoundButton(520, 490);
const engine::Vec2 Title(320, 1015);

struct SoundPictureCase {
    std::string name;
    bool soundOn;
    // The two pictures are checked as a pair: one must be on the screen and the other absent, so a
    // button drawn with both would fail.
    std::string shown;
    std::string notShown;
};

class SoundPictureTest : public testing::TestWithParam<SoundPictureCase> {};

TEST_P(SoundPictureTest, SoundButtonShowsTheSettingFromTheStart)
{
    test::GameHarness game;
    // Set after the harness has started the game and before the screen is built, because the
    // screen chooses the button's picture while it is being built.
    isPlaySond = GetParam().soundOn;
    showMainScreen(game);
    engine::Sprite* button = spriteShowing(game, GetParam().shown);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getPosition(), SoundButton);
    EXPECT_EQ(spriteShowing(game, GetParam().notShown), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Settings, SoundPictureTest,
                         testing::Values(SoundPictureCase{"On", true, "SoundOn.png", "SoundOff.png"},
                                         SoundPictureCase{"Off", false, "SoundOff.png", "SoundOn.png"}),
                         NamedCase());

TEST(MainScreenTest, SoundOffThenOnSetsBothVolumesToFullWithoutSaving)
{
    test::GameHarness game;
    showMainScreen(game);
    // A volume other than 0 and 1 tells setting to full from restoring: after off and on the music
    // must be at 1.0, not back at 0.3.
    game.audio().setBackgroundMusicVolume(0.3f); // as after a return from the background

    game.tap(SoundButton);
    EXPECT_FALSE(isPlaySond);
    EXPECT_FLOAT_EQ(game.audio().getBackgroundMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(game.audio().getEffectsVolume(), 0.0f);
    EXPECT_NE(spriteShowing(game, "SoundOff.png"), nullptr);

    // The second tap comes while the first press pulse still runs: no second pulse, but the switch.
    game.tap(SoundButton);
    EXPECT_TRUE(isPlaySond);
    EXPECT_FLOAT_EQ(game.audio().getBackgroundMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(game.audio().getEffectsVolume(), 1.0f);
    EXPECT_NE(spriteShowing(game, "SoundOn.png"), nullptr);
    EXPECT_EQ(timesPlayed(game, "TpaSound2.mp3"), 2) << "played at volume 0 too, never skipped";
    // Searching for "ound" finds a key with either "Sound" or "sound" in it.
    for (const auto& entry : game.store().entries()) {
        EXPECT_EQ(entry.key.find("ound"), std::string::npos) << entry.key << " is not a sound setting";
    }
}

TEST(MainScreenTest, TwoQuickPlayTapsChangeTheScreenOnceThroughAFade)
{
    test::GameHarness game;
    showMainScreen(game);
    // Collects the distinct running scenes, starting with the main screen, so its size at the end
    // tells how many changes took place.
    std::set<engine::Scene*> scenes{game.director().getRunningScene()};

    game.tap(PlayButton);
    // Lets the first tap take effect, yet keeps the second one well within the 1.0 s wait before
    // the change.
    game.step(5);
    game.tap(PlayButton);
    game.back();
    EXPECT_EQ(hostCalls(game, "hidePrivacyPolicy"), 1);
    EXPECT_EQ(hostCalls(game, "showExitDialog"), 0) << "the key listener is off";
    EXPECT_EQ(timesPlayed(game, "TpaSound2.mp3"), 1);

    // With the 5 frames above this makes 53 of the 60 frames in the wait, plus those the taps
    // take, so the fade must not have begun. More steps before this line could push the check past
    // the start of the fade.
    game.runSeconds(0.8);
    EXPECT_FALSE(game.director().isInTransition()) << "the change waits 1.0 s";
    for (int frame = 0; frame < 4 * 60; ++frame) {
        game.step();
        scenes.insert(game.director().getRunningScene());
        // By now at least 84 frames have gone by since the first tap, between the start of the
        // fade at about 60 and its end at about 120.
        if (frame == 30) {
            EXPECT_TRUE(game.director().isInTransition()) << "a fade of 1.0 s";
        }
    }
    // The fade must not appear as a running scene of its own either, as that would make three.
    EXPECT_EQ(scenes.size(), 2u) << "one change only";
    EXPECT_NE(game.findByType("LevelScreen"), nullptr);
    EXPECT_EQ(game.findByType("MainScreen"), nullptr);
}

TEST(MainScreenTest, TitleTapDuringItsFadeDoesNotRestartIt)
{
    test::GameHarness game;
    showMainScreen(game);
    engine::Sprite* title1 = spriteShowing(game, "Mainscreen_Title1.png");
    engine::Sprite* title2 = spriteShowing(game, "Mainscreen_Title2.png");
    ASSERT_TRUE(title1 && title2);

    game.tap(Title);
    game.runSeconds(0.5);
    // The limit is loose on purpose: it proves that the title is clearly fading without fixing the
    // exact curve.
    EXPECT_LT(title1->getOpacity(), 200) << "fading out";
    // A fade restarted here would last until about 2.5 s after the first tap, while the checks
    // below come at about 2.05 s.
    game.tap(Title);
    // Both steps of the first fade end 2.0 s after the first tap; a restart would still be running.
    game.runSeconds(1.55);
    EXPECT_EQ(title1->getNumberOfRunningActions(), 0);
    EXPECT_EQ(title2->getNumberOfRunningActions(), 0);
    EXPECT_EQ(title1->getOpacity(), 255);
    EXPECT_EQ(title2->getOpacity(), 255);

    // Whatever blocks a second fade has to be released when the first one ends.
    game.tap(Title);
    game.runSeconds(0.5);
    EXPECT_LT(title1->getOpacity(), 200) << "once finished, the fade can run again";
}

TEST(MainScreenTest, BackKeyOnlyAsksTheHostForItsExitDialog)
{
    test::GameHarness game;
    showMainScreen(game);
    engine::Scene* scene = game.director().getRunningScene();
    // Press and release are sent apart here, with half a second between them, to show which of the
    // two the screen answers.
    game.engine().keyDown(engine::KeyCode::Back);
    game.step(30);
    EXPECT_EQ(hostCalls(game, "showExitDialog"), 0) << "acted on at release";
    game.engine().keyUp(engine::KeyCode::Back);
    game.back();
    game.runSeconds(3.0);
    // One call for the separate release and one for back(), which presses and releases in one go.
    EXPECT_EQ(hostCalls(game, "showExitDialog"), 2);
    EXPECT_TRUE(game.logContains("host: showExitDialog"));
    EXPECT_EQ(game.director().getRunningScene(), scene);
    EXPECT_FALSE(game.director().isInTransition());
}

TEST(MainScreenTest, BuildingItShowsThePrivacyPolicyAndWritesNoTouchLines)
{
    test::GameHarness game;
    showMainScreen(game);
    EXPECT_EQ(hostCalls(game, "showPrivacyPolicy"), 1);
    // A touch has to be made first, or the missing log line would prove nothing.
    game.tap(engine::Vec2(320, 100));
    EXPECT_FALSE(game.logContains("Vec2("));
}

// The length in frames of each dot's first stretch at full opacity, watched over six seconds.
std::vector<int> firstLitFrames(test::GameHarness& game, const std::vector<engine::Node*>& dots)
{
    // One count for each dot, in the order of the dots passed in. Counting starts with this call,
    // so it must come before any dot is fully lit, or the count is too short.
    std::vector<int> lit(dots.size(), 0);
    std::vector<bool> ended(dots.size(), false);
    // Six seconds have to hold a dot's late start, its 0.5 s and the longest hold of 3 s; a
    // stretch cut off by the end would be counted too short.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        game.step();
        for (std::size_t i = 0; i < dots.size(); ++i) {
            bool full = dots[i]->getOpacity() == 255;
            lit[i] += full && !ended[i] ? 1 : 0;
            // Darkness before the first light does not end the stretch; only a drop after at least
            // one full frame does, and then for good. Opacities of 0, 120, 255, 255, 200, 255 give
            // 2.
            ended[i] = ended[i] || (!full && lit[i] > 0);
        }
    }
    return lit;
}

TEST(MainScreenTest, DotsFadeInInTurnAndStayLitForOneToThreeSeconds)
{
    test::GameHarness game;
    showMainScreen(game);
    std::vector<engine::Node*> dots = game.engine().findAll([](engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        // rfind with position 0 can only match at the very start, so this tests for the prefix.
        return sprite && sprite->pictureName().rfind("Dot_", 0) == 0;
    });
    ASSERT_EQ(dots.size(), 6u);
    for (engine::Node* dot : dots) {
        EXPECT_EQ(dot->getLocalZOrder(), 12);
    }
    // 0.3 s in: the first two dots are lighting up, the last has not started.
    game.runSeconds(0.3);
    // Relies on findAll returning the dots in the order in which they light up.
    EXPECT_GT(dots[0]->getOpacity(), dots[1]->getOpacity());
    EXPECT_EQ(dots[5]->getOpacity(), 0);

    // A dot is first lit for 0.5 s (the twinkle's fade-in from full) plus its hold d in [1, 3).
    std::set<int> holds;
    for (int lit : firstLitFrames(game, dots)) {
        // Takes off the 0.5 s, which is 30 frames at 60 a second. A dot lit for 95 frames has a
        // hold of 65, about 1.08 s. The two frames of slack below allow for rounding at either
        // end.
        int hold = lit - 30;
        EXPECT_GE(hold, 60 - 2);
        EXPECT_LE(hold, 3 * 60 + 2);
        holds.insert(hold);
    }
    // Six separate draws from a range of about 120 frames are very unlikely to be all the same,
    // while one shared draw would leave a single value or two at most from rounding.
    EXPECT_GT(holds.size(), 1u) << "each dot draws its own hold";
}

} // namespace
