// Tests of the pause overlay: its slide, the sound switch and its volumes, the rate, levels and
// continue buttons, and the keys it ignores.
#include <string>

#include "FlowFixture.h"
#include "support/NamedCase.h"
#include "engine/audio/AudioPlayer.h"
#include "game/app/GameState.h"
#include "game/app/Settings.h"
#include "game/play/Playarea.h"
#include "game/screens/PauseScreen.h"

namespace {

using engine::Vec2;

// Opens the pause overlay over a running play screen and checks what its controls do and when.
// open() pauses the play screen, attaches the overlay and starts the slide; most tests then wait
// the slide out, since the controls do not react before it ends. Pictures and labels are looked up
// in the overlay by name or text at the moment of use, so a tap lands where the control is just
// then. The outcome is read from the global sound flag, the audio volumes, the play screen's
// paused state and the director.
class PauseScreenTest : public FlowTest
{
protected:
    // Opens the overlay over a play screen as its pause button does.
    PauseScreen* open()
    {
        playarea_ = runScreen<Playarea>();
        Playarea::PausePlayarea(playarea_);
        // The tag 2373 is the one isOpen() looks for, so the two have to change together.
        overlay_ = playarea_->addChild(PauseScreen::create(), 1000, 2373);
        overlay_->ShowPopup();
        return overlay_;
    }

    void openAndWaitForTheSlide()
    {
        open();
        // The slide test finds the panel at rest after one frame, 0.8 s and 0.25 s, about 1.07 s
        // in all; 1.1 s is just beyond that.
        game().advance(1.1f);
    }

    engine::Sprite* picture(const std::string& name) const { return findSprite(overlay_, name); }
    void tapPicture(const std::string& name) { tapNode(picture(name)); }
    engine::Label* stateLabel() const
    {
        // Takes the first label that is not the fixed caption, whatever it says, so that it can be
        // found in both the "ON" and the "OFF" state.
        return findLabel(overlay_, [](const engine::Label* l) { return l->getString() != "SOUND"; });
    }

    // The overlay is still attached to the play screen.
    bool isOpen() const { return playarea_->getChildByTag(2373) != nullptr; }

    Playarea* playarea_ = nullptr;
    // A plain pointer that does not keep the overlay alive. After closing, ask isOpen(), which
    // goes through the play screen, instead of using this.
    PauseScreen* overlay_ = nullptr;
};

TEST_F(PauseScreenTest, DropsThePanelInAndFadesTheBackdropLate)
{
    open();
    // The panel picture's parent is the node that slides, so its position is the one to follow.
    engine::Node* popup = picture("rateus_panel.png")->getParent();
    engine::Sprite* backdrop = picture("Shape_BG_Black.png");
    game().step();
    EXPECT_EQ(popup->getPosition(), Vec2(0, 1136));
    EXPECT_EQ(backdrop->getOpacity(), 0);
    // Still clear after 0.8 s and fully opaque 0.25 s later: the whole fade has to fall into the
    // last part of the slide.
    game().advance(0.8f);
    EXPECT_EQ(backdrop->getOpacity(), 0);
    game().advance(0.25f);
    EXPECT_EQ(popup->getPosition(), Vec2(0, 0));
    EXPECT_EQ(backdrop->getOpacity(), 255);
}

// The controls are tapped where they are at moments of the slide, the last when the panel has
// nearly arrived.
TEST_F(PauseScreenTest, NoControlActsDuringTheSlide)
{
    open();
    // The waits add up, so the taps come at about 0.3, 0.6 and 0.9 s, all before the panel is at
    // rest.
    for (float moment : {0.3f, 0.3f, 0.3f}) {
        game().advance(moment);
        for (const char* control : {"Soud.png", "Pause_Back.png", "RateUs_Continue.png", "RateUs_Level.png"}) {
            tapPicture(control);
        }
    }
    EXPECT_TRUE(isPlaySond);
    EXPECT_TRUE(urlsOpened().empty());
    EXPECT_TRUE(game().director().eventDispatcher().isEnabled());
    EXPECT_EQ(tapSounds(), 0);
    // Outlasts the delays of the levels and continue buttons, so an action wrongly queued during
    // the slide would have happened by now.
    game().advance(3.0f);
    // Asserted before isOpen() is called, because that reads playarea_, which is of use only while
    // the play screen is still running.
    ASSERT_EQ(screenType(), "Playarea");
    EXPECT_FALSE(game().director().isInTransition());
    EXPECT_TRUE(isOpen());
}

struct SwitchCase
{
    std::string name;
    bool soundOnAtOpen;
    friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }
};

class PauseSoundSwitch : public PauseScreenTest, public testing::WithParamInterface<SwitchCase>
{
protected:
    // Compares the flag, the label, the track picture, the knob and both volumes with one state.
    // Label and knob swap sides: when on, the label is at x 124 and the knob at 45; when off, they
    // are at 53 and 133.
    void expectSwitch(bool on)
    {
        auto* audio = engine::Engine::get().audio();
        EXPECT_EQ(isPlaySond, on);
        EXPECT_EQ(stateLabel()->getString(), on ? "ON" : "OFF");
        EXPECT_EQ(stateLabel()->getPosition(), on ? Vec2(124, 43) : Vec2(53, 43));
        EXPECT_EQ(findSprite(overlay_, on ? "OnBack.png" : "OffBack.png") != nullptr, true);
        EXPECT_EQ(picture("Soud.png")->getPosition(), on ? Vec2(45, 47) : Vec2(133, 47));
        EXPECT_EQ(audio->getEffectsVolume(), on ? 1.0f : 0.0f);
        EXPECT_EQ(audio->getBackgroundMusicVolume(), on ? 1.0f : 0.0f);
    }
};

// Sound off at opening shows the off state at once; each knob tap flips it with its volumes.
TEST_P(PauseSoundSwitch, KnobFlipsStateAndVolumes)
{
    bool on = GetParam().soundOnAtOpen;
    // Flag and volumes are set to agree before the overlay opens, since the first check expects
    // the opening state to match without any tap.
    isPlaySond = on;
    engine::Engine::get().audio()->setEffectsVolume(on ? 1.0f : 0.0f);
    engine::Engine::get().audio()->setBackgroundMusicVolume(on ? 1.0f : 0.0f);
    openAndWaitForTheSlide();
    expectSwitch(on);

    tapPicture("Soud.png");
    game().advance(0.15f);
    expectSwitch(!on);
    EXPECT_TRUE(isOpen());

    tapPicture("Soud.png");
    game().advance(0.15f);
    expectSwitch(on);
    // One sound for each tap, the one that switches the sound off included.
    EXPECT_EQ(tapSounds(), 2);
}

INSTANTIATE_TEST_SUITE_P(Opening, PauseSoundSwitch,
                         testing::Values(SwitchCase{"SoundOn", true}, SwitchCase{"SoundOff", false}),
                         NamedCase());

TEST_F(PauseScreenTest, OnlyTheKnobIsTheSwitchsTouchTarget)
{
    openAndWaitForTheSlide();
    engine::Sprite* track = picture("OnBack.png");
    // A point 4 units inside a corner of the track, well away from the knob, given in the track's
    // own coordinates and converted for tap().
    game().tap(track->convertToWorldSpace(Vec2(track->getContentSize().width - 4, 4)));
    EXPECT_TRUE(isPlaySond);
}

TEST_F(PauseScreenTest, RateButtonOpensTheStorePageAndStaysOpen)
{
    gameSettings().storePageUrl = "https://example.org/glimmerbox";
    openAndWaitForTheSlide();
    tapPicture("Pause_Back.png");
    // Asserted because front() on an empty list is undefined.
    ASSERT_EQ(urlsOpened().size(), 1u);
    EXPECT_EQ(urlsOpened().front(), "https://example.org/glimmerbox");
    game().advance(1.0f);
    EXPECT_TRUE(isOpen());
}

TEST_F(PauseScreenTest, ContinueResumesThePlayScreenOnceThePanelHasLeft)
{
    openAndWaitForTheSlide();
    tapPicture("RateUs_Continue.png");
    // The second tap must have no effect: the last check would see a scene change if it had.
    tapPicture("RateUs_Level.png");
    // The overlay has to be there after 1.2 s and gone after 1.4 s, and the play screen stays
    // paused until then.
    game().advance(1.2f);
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(playarea_->isPaused());
    game().advance(0.2f);
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(playarea_->isPaused());
    EXPECT_FALSE(game().director().isInTransition());
}

TEST_F(PauseScreenTest, LevelsLeavesAfterHalfASecondWithTheInterstitialRequested)
{
    openAndWaitForTheSlide();
    tapPicture("RateUs_Level.png");
    EXPECT_FALSE(game().director().eventDispatcher().isEnabled());
    // Event dispatch is off from the first tap on, so this one makes no sound and cannot resume
    // the game. It must be on again when the scene changes, or the next screen would get no input.
    tapPicture("RateUs_Continue.png");
    EXPECT_EQ(tapSounds(), 1);
    EXPECT_EQ(framesUntilSceneChange(), framesOfDelay(0.5f));
    EXPECT_TRUE(game().director().eventDispatcher().isEnabled());
    EXPECT_TRUE(hostCalled("showInterstitialAd"));
    EXPECT_TRUE(playarea_->isPaused());
    finishFade();
    EXPECT_EQ(screenType(), "LevelScreen");
}

TEST_F(PauseScreenTest, BackKeyDoesNothing)
{
    // Waiting first shows that the key is ignored by the open overlay itself, not just during the
    // slide.
    openAndWaitForTheSlide();
    game().key(engine::KeyCode::Back);
    game().advance(1.5f);
    ASSERT_EQ(screenType(), "Playarea");
    EXPECT_FALSE(game().director().isInTransition());
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(playarea_->isPaused());
}

} // namespace
