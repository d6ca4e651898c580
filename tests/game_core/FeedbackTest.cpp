// The shared tap feedback: the press pulse and its skip rule, the breathing effect, and the sound
// cues with their files and play parameters.
#include <gtest/gtest.h>

#include <functional>

#include "EngineHarness.h"
#include "GameHarness.h"
#include "NamedCase.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Layer.h"
#include "game/toolkit/Factories.h"
#include "game/toolkit/Feedback.h"

namespace {

// Starts feedback effects on a button in a running scene and reads back its scale, its number of
// running actions and the sounds recorded by the audio player. The fixture lends its own player to
// the engine singleton for the length of a test. Time moves only through the harness: a test
// starts an effect, calls startFrame() for the step at zero, then advances by the effect's
// durations. The last test uses the game harness, whose assets include the particle description
// that the stub lacks.
class FeedbackTest : public testing::Test {
protected:
    FeedbackTest()
    {
        engine::Engine::get().setAudio(&audio_);
        engine::Ptr<engine::Scene> scene = engine::Scene::create();
        // button_ is a plain pointer: the scene owns the sprite, and the harness keeps the scene
        // once it runs it.
        button_ = createSprite(scene.get(), "Button.png", engine::Vec2(320, 568), 0);
        harness_.runScene(scene);
    }
    // Runs before audio_ is destroyed, so the engine never holds a pointer to a dead player.
    ~FeedbackTest() override { engine::Engine::get().setAudio(nullptr); }

    // Actions take their first step (at elapsed 0) on the frame after they were run.
    void startFrame() { harness_.step(); }

    test::EngineHarness harness_;
    engine::AudioPlayer audio_;
    engine::Sprite* button_ = nullptr;
};

TEST_F(FeedbackTest, PressPulseGoesDownByATenthAndComesBack)
{
    // Unequal scales show that the pulse subtracts a fixed 0.1 from each axis: 1.5 to 1.4 and 2.0
    // to 1.9. Taking ten percent off would give 1.35 and 1.8.
    button_->setScale(1.5f, 2.0f);
    TapEffect(button_);
    startFrame();
    harness_.advance(0.3f);
    EXPECT_FLOAT_EQ(button_->getScaleX(), 1.4f);
    EXPECT_FLOAT_EQ(button_->getScaleY(), 1.9f);
    harness_.advance(0.2f);
    EXPECT_FLOAT_EQ(button_->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(button_->getScaleY(), 2.0f);
    // The pulse lasts 0.3 + 0.2 seconds and then leaves the node's action list, which is what lets
    // the next one start.
    EXPECT_EQ(button_->getNumberOfRunningActions(), 0);
}

TEST_F(FeedbackTest, SecondPulseWhileTheFirstRunsIsSkipped)
{
    TapEffect(button_);
    startFrame();
    harness_.advance(0.1f);
    TapEffect(button_);
    // Still one action: the second call is dropped, neither queued nor run beside the first.
    EXPECT_EQ(button_->getNumberOfRunningActions(), 1);
    // 0.1 + 0.4 completes the first pulse's 0.5 seconds. A second pulse begun from the partly
    // shrunken scale would have come back to less than 1.0.
    harness_.advance(0.4f);
    EXPECT_FLOAT_EQ(button_->getScaleX(), 1.0f) << "the pulse ended where it started";
    TapEffect(button_);
    EXPECT_EQ(button_->getNumberOfRunningActions(), 1) << "a new pulse once the first has ended";
}

TEST_F(FeedbackTest, ScreenPulseTimesAreItsOwn)
{
    // The two times are the way down and the way back: 0.9 is reached after 0.2 seconds and 1.0
    // again 0.1 later.
    pressPulse(button_, 0.2f, 0.1f);
    startFrame();
    harness_.advance(0.2f);
    EXPECT_FLOAT_EQ(button_->getScale(), 0.9f);
    harness_.advance(0.1f);
    EXPECT_FLOAT_EQ(button_->getScale(), 1.0f);
}

TEST_F(FeedbackTest, BreathingRepeatsForever)
{
    TapContinueEffect(button_);
    startFrame();
    for (int round = 0; round < 3; ++round) {
        harness_.advance(0.2f);
        EXPECT_FLOAT_EQ(button_->getScale(), 0.9f) << "round " << round;
        harness_.advance(0.2f);
        EXPECT_FLOAT_EQ(button_->getScale(), 1.0f) << "round " << round;
    }
    // After three rounds of 0.4 seconds the button is at full scale, yet the action is still
    // there; it does not end by itself as the pulse does.
    EXPECT_EQ(button_->getNumberOfRunningActions(), 1);
}

// Holds the cue as a callable, so one test body can run every cue function in the table.
struct CueCase {
    std::string name;
    std::function<void()> play;
    std::string file;
};

class SoundCueTest : public FeedbackTest, public testing::WithParamInterface<CueCase> {};

TEST_P(SoundCueTest, PlaysItsFileOnceAtPlainSettings)
{
    GetParam().play();
    // Stops the test if nothing was played, as the next line takes a reference to the first entry.
    ASSERT_EQ(audio_.effectsPlayed().size(), 1u);
    const engine::AudioPlayer::Effect& effect = audio_.effectsPlayed()[0];
    EXPECT_EQ(effect.file, GetParam().file);
    EXPECT_FALSE(effect.loop);
    EXPECT_FLOAT_EQ(effect.pitch, 1.0f);
    EXPECT_FLOAT_EQ(effect.pan, 0.0f);
    EXPECT_FLOAT_EQ(effect.gain, 1.0f);
}

// TapPanelSound and TapMainPanelSound share one file, so the recorded name cannot tell them apart.
INSTANTIATE_TEST_SUITE_P(Cues, SoundCueTest,
                         testing::Values(CueCase{"Tap", TapSound, "TpaSound2.mp3"},
                                         CueCase{"Panel", TapPanelSound, "MainPanel.mp3"},
                                         CueCase{"MainPanel", TapMainPanelSound, "MainPanel.mp3"},
                                         CueCase{"Clear", ClearSound, "Delete.mp3"},
                                         CueCase{"FillColor", FillColorSound, "FillSound.mp3"},
                                         CueCase{"Play", TapPlaySound, "PlaySound.mp3"}),
                         NamedCase());

TEST_F(FeedbackTest, ClearStopsEveryEffectBeforeItsOwn)
{
    TapSound();
    // An ordinary cue leaves other sounds running; only the clear cue below raises the count.
    EXPECT_EQ(audio_.stopAllCount(), 0);
    ClearSound();
    EXPECT_EQ(audio_.stopAllCount(), 1);
    EXPECT_EQ(audio_.effectsPlayed().back().file, "Delete.mp3");
}

TEST_F(FeedbackTest, SoundOffStillPlaysAtVolumeZero)
{
    // Sound off is a volume, not a gate: the cue is still handed to the player and recorded, just
    // at zero.
    audio_.setEffectsVolume(0.0f);
    TapSound();
    ASSERT_EQ(audio_.effectsPlayed().size(), 1u);
    audio_.setEffectsVolume(1.0f);
    TapSound();
    EXPECT_EQ(audio_.effectsPlayed().size(), 2u);
}

TEST_F(FeedbackTest, ParticleCuesPlayTheirSoundEvenWithoutAnEmitter)
{
    // The stub graphics has no particle file: no emitter, but the cue still sounds and the
    // bounced pulse still runs.
    AddParticleWithEffects(button_);
    // Counted before any frame has passed, so the pulse was started by the call itself.
    EXPECT_EQ(button_->getNumberOfRunningActions(), 1);
    AddParticle(button_, engine::Vec2(10, 10));
    startFrame();
    ASSERT_EQ(audio_.effectsPlayed().size(), 2u);
    EXPECT_EQ(audio_.effectsPlayed()[0].file, "ParticleSound.mp3");
    EXPECT_EQ(audio_.effectsPlayed()[1].file, "ParticleSound.mp3");
    // The bounced pulse is over within half a second and returns to the scale it began with.
    harness_.advance(0.5f);
    EXPECT_FLOAT_EQ(button_->getScale(), 1.0f);
}

} // namespace

namespace {

TEST(FeedbackAssetsTest, ParticleBurstsComeFromThePackagedDescription)
{
    test::GameHarness game({.launch = false});
    engine::Ptr<engine::Scene> scene = engine::Scene::create();
    engine::Sprite* button = createSprite(scene.get(), "Mainscreen_PLAY.png", engine::Vec2(320, 491), 0);
    game.engine().runScene(scene);

    AddParticleWithEffects(button);
    AddParticle(scene.get(), engine::Vec2(100, 200));

    std::vector<engine::Node*> bursts = game.findAllByType("ParticleSystem");
    ASSERT_EQ(bursts.size(), 2u);
    // The burst is found by -1, the value of an untagged node, on a button that had no children
    // before.
    engine::Node* onButton = button->getChildByTag(-1);
    ASSERT_NE(onButton, nullptr);
    engine::Size size = button->getContentSize();
    // Half the content size is the button's centre in its own space, so the burst follows the
    // button wherever it stands.
    EXPECT_EQ(onButton->getPosition(), engine::Vec2(size.width / 2, size.height / 2));
    EXPECT_EQ(onButton->getLocalZOrder(), 1000);
    // Takes whichever burst is not the button's, so the order of the search result does not
    // matter.
    engine::Node* inScene = bursts[0] == onButton ? bursts[1] : bursts[0];
    EXPECT_EQ(inScene->getParent(), scene.get());
    EXPECT_EQ(inScene->getPosition(), engine::Vec2(100, 200));
    // A burst at a free point sits at order 100, while the one on a button uses 1000.
    EXPECT_EQ(inScene->getLocalZOrder(), 100);
    EXPECT_EQ(game.audio().effectsPlayed().size(), 2u);
}

} // namespace
