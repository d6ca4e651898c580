// The silent audio player's state: music and its pause, clamped volumes, effect ids and history,
// and which effects still play.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioPlayer.h"

namespace {

// Checks the player purely through the state it reports, with a fresh player in each test. Music
// is a single slot that play replaces, pause and resume toggle, and stop empties. Effects instead
// get rising ids and are recorded in a history, from which the tests also read what was asked for.
TEST(AudioPlayerTest, MusicPausesOnlyWhilePlayingAndStopForgetsIt)
{
    engine::AudioPlayer player;
    player.pauseBackgroundMusic();
    EXPECT_FALSE(player.isBackgroundMusicPaused()) << "nothing to pause";

    player.playBackgroundMusic("BackgroundMusic.mp3", true);
    player.pauseBackgroundMusic();
    EXPECT_TRUE(player.isBackgroundMusicPaused());
    EXPECT_FALSE(player.isBackgroundMusicPlaying());
    // Starting new music while the old is paused must clear the pause and replace the loop flag as
    // well as the name.
    player.playBackgroundMusic("Other.mp3", false);
    EXPECT_FALSE(player.isBackgroundMusicPaused()) << "new music starts playing";
    EXPECT_FALSE(player.isBackgroundMusicLooping());
    EXPECT_EQ(player.backgroundMusic(), "Other.mp3");

    player.stopBackgroundMusic();
    EXPECT_EQ(player.backgroundMusic(), "");
    EXPECT_FALSE(player.isBackgroundMusicPlaying());
    player.resumeBackgroundMusic();
    EXPECT_FALSE(player.isBackgroundMusicPlaying()) << "resume does not bring stopped music back";
}

TEST(AudioPlayerTest, VolumesAreClampedToTheUnitRange)
{
    engine::AudioPlayer player;
    // One value above the range and one below it, so both ends of the clamp are exercised.
    player.setBackgroundMusicVolume(1.5f);
    player.setEffectsVolume(-0.5f);
    EXPECT_FLOAT_EQ(player.getBackgroundMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(player.getEffectsVolume(), 0.0f);
    player.setEffectsVolume(0.25f);
    EXPECT_FLOAT_EQ(player.getEffectsVolume(), 0.25f);
}

TEST(AudioPlayerTest, EffectsPlayUntilStoppedAndKeepWhatWasAskedFor)
{
    engine::AudioPlayer player;
    // Ids start at 1 and rise by one per effect.
    EXPECT_EQ(player.playEffect("TapButton.mp3", false, 1.5f, -0.5f, 0.8f), 1);
    EXPECT_EQ(player.playEffect("ObjectJoint.mp3", true), 2);
    EXPECT_EQ(player.playingEffects(), (std::vector<int>{1, 2}));

    player.stopAllEffects();
    EXPECT_TRUE(player.playingEffects().empty());
    EXPECT_FALSE(player.isEffectPlaying(2));
    // Stopping does not restart the numbering, so an old id cannot come to mean a new effect.
    EXPECT_EQ(player.playEffect("TpaSound1.mp3"), 3);
    EXPECT_EQ(player.playingEffects(), (std::vector<int>{3}));
    EXPECT_FALSE(player.isEffectPlaying(4)) << "an id not handed out yet";
    EXPECT_EQ(player.stopAllCount(), 1);

    // Stopped effects stay in the history: all three are here although only the third still plays.
    ASSERT_EQ(player.effectsPlayed().size(), 3u);
    const engine::AudioPlayer::Effect& first = player.effectsPlayed()[0];
    EXPECT_EQ(first.file, "TapButton.mp3");
    EXPECT_FALSE(first.loop);
    EXPECT_FLOAT_EQ(first.pitch, 1.5f);
    EXPECT_FLOAT_EQ(first.pan, -0.5f);
    EXPECT_FLOAT_EQ(first.gain, 0.8f);
    EXPECT_TRUE(player.effectsPlayed()[1].loop);
}

TEST(AudioPlayerTest, TheHistoryIsBoundedAndKeepsTheLatest)
{
    engine::AudioPlayer player;
    // One more than the limit, so the history has to drop something.
    const int count = static_cast<int>(engine::AudioPlayer::MaxRecordedEffects) + 1;
    for (int i = 0; i < count; ++i) {
        player.playEffect("TapButton.mp3");
    }
    const std::vector<engine::AudioPlayer::Effect>& played = player.effectsPlayed();
    EXPECT_LE(played.size(), engine::AudioPlayer::MaxRecordedEffects);
    // The player may drop a batch at once, but must keep at least half the limit, and the newest
    // entry stays last.
    EXPECT_GE(played.size(), engine::AudioPlayer::MaxRecordedEffects / 2);
    EXPECT_EQ(played.back().id, count);
    // None of these effects was stopped, yet a dropped one no longer counts as playing.
    EXPECT_EQ(player.playingEffects().size(), played.size());
}

} // namespace
