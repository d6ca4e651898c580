// The SDL_mixer player on the dummy audio driver: MP3 and WAV play, the chunk cache, gains kept
// across volume changes, missing and broken files named once, and no device at all.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "PlatformFixture.h"
#include "engine/audio/sdl/SdlAudioPlayer.h"

namespace {

namespace fs = std::filesystem;

// Ten seconds of 16-bit mono silence: long enough to be still playing when the test looks.
std::string tinyWav()
{
    // WAV numbers are little-endian, so the lowest byte goes first: u32(16) gives the bytes 16, 0,
    // 0, 0.
    auto u32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 24)};
    };
    auto u16 = [](std::uint16_t v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
    // 22050 samples a second for ten seconds.
    const std::uint32_t samples = 220500;
    std::string data(samples * 2, '\0');
    // The RIFF size leaves out its own first 8 bytes, so it is 36 bytes of header plus the
    // samples. The format chunk is 16 bytes long: PCM, one channel, 22050 Hz, 44100 bytes a
    // second, 2 bytes a frame, 16 bits a sample.
    return "RIFF" + u32(36 + samples * 2) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(22050)
         + u32(44100) + u16(2) + u16(16) + "data" + u32(samples * 2) + data;
}

// The longest packaged MP3 (the music), so it is still playing when the test looks.
std::string packagedMp3()
{
    std::string longest;
    std::uintmax_t longestSize = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(GB_ASSET_DIR)) {
        // File size stands in for playing time here. Without any MP3 the result stays empty, which
        // the caller checks.
        if (entry.path().extension() == ".mp3" && entry.file_size() > longestSize) {
            longest = entry.path().string();
            longestSize = entry.file_size();
        }
    }
    return longest;
}

class SdlAudioPlayerTest : public PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        // SDL reads this variable when audio starts, so it has to be set before a test builds its
        // player.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override
    {
        // One test names another driver, and the environment outlives the fixture.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        PlatformFixture::TearDown();
    }
    // Names are looked up in the test folder, as the launcher looks them up in the assets.
    engine::PathResolver resolver()
    {
        // Captures the fixture, so the resolver must not be called after the test has ended. An
        // empty string means not found.
        return [this](const std::string& file) {
            std::string full = path(file);
            return fs::exists(full) ? full : std::string();
        };
    }
};

TEST_F(SdlAudioPlayerTest, PlaysPackagedMp3AsMusicAndAsEffect)
{
    std::string mp3 = packagedMp3();
    ASSERT_FALSE(mp3.empty()) << "no MP3 in " << GB_ASSET_DIR;
    engine::SdlAudioPlayer player;
    ASSERT_TRUE(player.hasDevice());

    player.playBackgroundMusic(mp3, true);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    player.pauseBackgroundMusic();
    // Paused music still counts as playing for SDL_mixer, so the pause needs its own query.
    EXPECT_EQ(Mix_PausedMusic(), 1);
    player.resumeBackgroundMusic();
    EXPECT_EQ(Mix_PausedMusic(), 0);

    player.playEffect(mp3);
    // Channel -1 asks about all channels and gives a count.
    EXPECT_EQ(Mix_Playing(-1), 1);
    player.pauseAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 1);
    player.resumeAllEffects();
    player.stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);

    player.stopBackgroundMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_TRUE(log().empty()) << log().front();
}

TEST_F(SdlAudioPlayerTest, EffectsAreLoadedOnceAndKeepTheirGain)
{
    write("tap.wav", tinyWav());
    engine::SdlAudioPlayer player(resolver());
    ASSERT_TRUE(player.hasDevice());
    player.playEffect("tap.wav", false, 2.0f, -1.0f, 0.5f);
    // From here the resolver finds nothing for this name, so the second play works only if the
    // loaded sound is found by the name itself.
    fs::remove(path("tap.wav"));
    player.playEffect("tap.wav", true); // from the cache: the file is gone
    EXPECT_EQ(Mix_Playing(-1), 2);
    // The player numbers its effects from 1, while the mixer channels queried below start at 0.
    EXPECT_EQ(player.playingEffects(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(log().empty()) << log().front();

    player.setEffectsVolume(0.5f);
    // A volume of -1 only queries. With a maximum of 128 the first channel is at 128 * 0.5 * 0.5 =
    // 32, and the second, played at full gain, at 64.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4) << "effects volume times the first effect's gain";
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME / 2);
    ASSERT_EQ(player.effectsPlayed().size(), 2u);
    EXPECT_FLOAT_EQ(player.effectsPlayed()[0].pitch, 2.0f) << "pitch is kept though not applied";
}

TEST_F(SdlAudioPlayerTest, MissingAndBrokenFilesAreNamedOnceAndPlayNothing)
{
    write("broken.mp3", std::string(4000, 'x'));
    engine::SdlAudioPlayer player(resolver());
    ASSERT_TRUE(player.hasDevice());
    // Six requests for two bad files must leave two log lines; the music adds the third.
    for (int i = 0; i < 3; ++i) {
        player.playEffect("missing.mp3");
        player.playEffect("broken.mp3");
    }
    player.playBackgroundMusic("nomusic.mp3", true);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    ASSERT_EQ(log().size(), 3u);
    EXPECT_NE(log()[0].find("missing.mp3"), std::string::npos) << log()[0];
    EXPECT_NE(log()[1].find("broken.mp3"), std::string::npos) << log()[1];
    EXPECT_NE(log()[2].find("nomusic.mp3"), std::string::npos) << log()[2];
    EXPECT_EQ(player.backgroundMusic(), "nomusic.mp3") << "the state still says what was asked for";
    // Failed requests are still recorded, one for each call, though none of them is playing.
    EXPECT_EQ(player.effectsPlayed().size(), 6u);
    EXPECT_TRUE(player.playingEffects().empty()) << "an effect that could not load is not playing";
}

TEST_F(SdlAudioPlayerTest, WithoutADeviceItLogsOnceAndKeepsTheState)
{
    // No driver has this name, so opening the device fails. It has to replace the fixture's
    // setting before the player is built.
    setenv("SDL_AUDIODRIVER", "gb-no-such-driver", 1);
    write("tap.wav", tinyWav());
    engine::SdlAudioPlayer player(resolver());
    EXPECT_FALSE(player.hasDevice());
    player.playBackgroundMusic("tap.wav", true);
    player.playEffect("tap.wav");
    player.playEffect("missing.mp3");
    player.setBackgroundMusicVolume(2.0f);
    player.pauseAllEffects();
    // The missing effect adds no line of its own: without a device the one message covers
    // everything.
    EXPECT_TRUE(loggedOnce({"no audio device"}));
    EXPECT_TRUE(player.isBackgroundMusicPlaying());
    // The 2.0 asked for is held to the top of the range.
    EXPECT_FLOAT_EQ(player.getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(player.effectsPlayed().size(), 2u);
    EXPECT_TRUE(player.areEffectsPaused());
    // Both effects count as playing, even the missing one, whereas with a device a file that
    // cannot be loaded is left out.
    EXPECT_EQ(player.playingEffects(), (std::vector<int>{1, 2})) << "like the silent player";
}

} // namespace
