// Decodes every sound of the game with SDL_mixer and checks its length, level and loop seam.
#include "AssetPath.h"
#include "support/NamedCase.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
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

// A second-order Butterworth section (bilinear transform), high- or low-pass.
class Biquad
{
public:
    Biquad(double cutoff, double rate, bool highPass)
    {
        const double k = std::tan(3.14159265358979 * cutoff / rate);
        const double q = 1.0 / std::sqrt(2.0);
        const double norm = 1.0 / (1.0 + k / q + k * k);
        b0_ = highPass ? norm : k * k * norm;
        b1_ = highPass ? -2.0 * b0_ : 2.0 * b0_;
        b2_ = b0_;
        a1_ = 2.0 * (k * k - 1.0) * norm;
        a2_ = (1.0 - k / q + k * k) * norm;
    }

    double operator()(double x)
    {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// The samples through a 1-5 kHz band-pass (fourth order at each side): what a phone's small
// speaker reproduces.
std::vector<double> speakerBand(const std::vector<std::int16_t>& samples, double rate)
{
    std::vector<Biquad> stages{{1000, rate, true}, {1000, rate, true}, {5000, rate, false},
                               {5000, rate, false}};
    std::vector<double> band;
    band.reserve(samples.size());
    for (std::int16_t s : samples)
    {
        double x = s / 32768.0;
        for (Biquad& stage : stages)
        {
            x = stage(x);
        }
        band.push_back(x);
    }
    return band;
}

double decibels(double rms)
{
    return 20.0 * std::log10(std::max(rms, 1e-9));
}

// The RMS level (dB of full scale) of samples [from, to).
double level(const std::vector<double>& x, std::size_t from, std::size_t to)
{
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
    {
        sum += x[i] * x[i];
    }
    return decibels(std::sqrt(sum / std::max<std::size_t>(1, to - from)));
}

// The loudest 50 ms of the sound in the speaker band, in dB of full scale.
double speakerLevel(const std::vector<std::int16_t>& samples, int rate)
{
    const std::vector<double> band = speakerBand(samples, rate);
    const std::size_t window = static_cast<std::size_t>(rate / 20);
    double loudest = -180;
    for (std::size_t from = 0; from < band.size(); from += window / 4)
    {
        loudest = std::max(loudest, level(band, from, std::min(band.size(), from + window)));
    }
    return loudest;
}

TEST_F(SoundFileTest, EveryCueIsAsLoudAsTheTapWhereAPhoneSpeakerPlays)
{
    constexpr double allowedDb = 6.0;
    const double tap = speakerLevel(decode("TpaSound2").samples, frequency_);
    std::printf("Speaker band (1-5 kHz), loudest 50 ms: TpaSound2 %.1f dB\n", tap);
    for (const SoundCase& c : soundCases)
    {
        const double cue = speakerLevel(decode(c.name).samples, frequency_);
        std::printf("  %-16s %6.1f dB (%+.1f dB against the tap)\n", c.name.c_str(), cue, cue - tap);
        if (c.name != "BackgroundMusic")
        {
            EXPECT_NEAR(cue, tap, allowedDb) << c.name;
        }
    }
}

TEST_F(SoundFileTest, MusicLoopsWithoutAClickOrADip)
{
    const Decoded music = decode("BackgroundMusic");
    ASSERT_GT(music.samples.size(), 4096u);
    const std::size_t n = music.samples.size();
    // Two loops back to back, as the player plays them: whatever the decoder leaves at either end
    // (an MP3 encoder's delay and padding) is at the seam.
    std::vector<std::int16_t> twice(music.samples);
    twice.insert(twice.end(), music.samples.begin(), music.samples.end());
    // No click: the step across the seam is no larger than the largest step inside the loop.
    int largestStep = 0;
    for (std::size_t i = 1; i < n; ++i)
    {
        largestStep = std::max(largestStep, std::abs(music.samples[i] - music.samples[i - 1]));
    }
    EXPECT_LE(std::abs(twice[n] - twice[n - 1]), largestStep);
    // No dip: the half second around the seam is within 3 dB of the loop's average level.
    std::vector<double> x(twice.begin(), twice.end());
    for (double& v : x)
    {
        v /= 32768.0;
    }
    const std::size_t half = static_cast<std::size_t>(frequency_ / 4);
    const double average = level(x, 0, n);
    const double seam = level(x, n - half, n + half);
    std::printf("Music: average %.1f dB, the half second around the loop point %.1f dB (%+.1f dB)\n",
                average, seam, seam - average);
    EXPECT_NEAR(seam, average, 3.0);
    // Nor a short silence: no 20 ms stretch around the seam is 20 dB below the average.
    const std::size_t stretch = static_cast<std::size_t>(frequency_ / 50);
    for (std::size_t from = n - half; from + stretch <= n + half; from += stretch / 2)
    {
        EXPECT_GT(level(x, from, from + stretch), average - 20.0) << "a gap at " << from - n << " samples";
    }
}

} // namespace
