// Decodes every sound of the game with SDL_mixer and checks its length, level and loop seam.
#include "AssetPath.h"
#include "support/NamedCase.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

struct SoundCase
{
    std::string name;
    double shortest = 0.0;
    double longest = 0.0;
};

const std::vector<SoundCase> soundCases = {
    {"TpaSound1", 0.05, 3.0}, {"TpaSound2", 0.05, 3.0}, {"ObjectJoint", 0.05, 3.0},
    {"TapButton", 0.05, 3.0}, {"ParticleSound", 0.05, 3.0}, {"MainPanel", 0.05, 3.0},
    {"Delete", 0.05, 3.0}, {"FillSound", 0.05, 3.0}, {"PlaySound", 0.05, 3.0},
    {"BackgroundMusic", 8.0, 120.0},
};

// Decoded samples of one sound, mixed down to the first channel.
struct Decoded
{
    std::vector<std::int16_t> samples;
    double seconds = 0.0;
};

class SoundFileTest : public testing::TestWithParam<SoundCase>
{
protected:
    static void SetUpTestSuite()
    {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_MP3);
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
        Mix_QuerySpec(&frequency_, &format_, &channels_);
    }

    static void TearDownTestSuite()
    {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static Decoded decode(const std::string& name)
    {
        Decoded result;
        Mix_Chunk* chunk = Mix_LoadWAV(assetPath(name + ".mp3").c_str());
        EXPECT_NE(chunk, nullptr) << name << ".mp3: " << Mix_GetError();
        if (chunk == nullptr)
        {
            return result;
        }
        EXPECT_EQ(format_, AUDIO_S16SYS);
        const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        const std::size_t frames = chunk->alen / (2 * channels_);
        for (std::size_t i = 0; i < frames; ++i)
        {
            result.samples.push_back(samples[i * channels_]);
        }
        result.seconds = static_cast<double>(frames) / frequency_;
        Mix_FreeChunk(chunk);
        return result;
    }

    static inline int frequency_ = 0;
    static inline Uint16 format_ = 0;
    static inline int channels_ = 0;
};

int peak(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to)
{
    int highest = 0;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i)
    {
        highest = std::max(highest, std::abs(static_cast<int>(samples[i])));
    }
    return highest;
}

TEST_P(SoundFileTest, DecodesWithASensibleLengthAndLevel)
{
    const SoundCase& c = GetParam();
    const Decoded sound = decode(c.name);
    ASSERT_FALSE(sound.samples.empty());
    EXPECT_GE(sound.seconds, c.shortest);
    EXPECT_LE(sound.seconds, c.longest);
    // Normalised: loud enough to hear, never clipping.
    const int loudest = peak(sound.samples, 0, sound.samples.size());
    EXPECT_GT(loudest, 32768 / 2);
    EXPECT_LT(loudest, 32767);
}

INSTANTIATE_TEST_SUITE_P(EverySound, SoundFileTest, testing::ValuesIn(soundCases), NamedCase());

TEST_F(SoundFileTest, MusicLoopsWithoutAClick)
{
    const Decoded music = decode("BackgroundMusic");
    ASSERT_GT(music.samples.size(), 4096u);
    const std::size_t n = music.samples.size();
    // Both ends sit near silence, so the jump from the last sample back to the first is small.
    const int nearSilence = 32768 / 100;
    EXPECT_LT(peak(music.samples, 0, 64), nearSilence);
    EXPECT_LT(peak(music.samples, n - 64, n), nearSilence);
    EXPECT_LT(std::abs(music.samples.front() - music.samples.back()), nearSilence);
    // And the quiet stretch around the seam is short enough not to be heard as a gap.
    const auto audible = [&](std::int16_t s) { return std::abs(static_cast<int>(s)) > nearSilence; };
    const auto first = std::find_if(music.samples.begin(), music.samples.end(), audible);
    const auto last = std::find_if(music.samples.rbegin(), music.samples.rend(), audible);
    const double gap = static_cast<double>((first - music.samples.begin())
                                           + (last - music.samples.rbegin())) / frequency_;
    EXPECT_LT(gap, 0.15);
}

} // namespace
