// Sounds and the particle description broken in a copy of the asset folder: each is reported
// once, by name, however often the game asks for it, and the game gets silence or an emitter
// that emits nothing instead of a crash.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "NamedCase.h"
#include "engine/audio/sdl/SdlAudioPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/platform/FileUtils.h"

namespace {

namespace fs = std::filesystem;

// Copies the asset folder to a temporary one, deletes or cuts short one file there, and points the
// engine's file lookup at the copy while a log sink gathers the lines. The two suites share that
// fixture: one plays the broken file as music and as an effect, the other builds an emitter from
// it. Both then count the gathered lines that name the file.
struct MediaCase
{
    std::string name;
    std::string file;
    bool truncate = false;
};

class BrokenMediaTest : public testing::TestWithParam<MediaCase>
{
protected:
    void SetUp() override
    {
        fs::copy(fs::path(GB_BIN_DIR) / "assets", folder_.path(), fs::copy_options::recursive);
        fs::path broken = fs::path(folder_.path()) / GetParam().file;
        // A file cut to 20 bytes is still found by the lookup, so the failure comes when it is
        // read. The cast gives both arms the type void, since remove returns a bool and
        // resize_file nothing.
        GetParam().truncate ? fs::resize_file(broken, 20) : static_cast<void>(fs::remove(broken));
        files_.addSearchPath(folder_.path());
        engine::Engine::get().setFiles(&files_);
        previous_ = engine::setLogSink([this](const std::string& line) { lines_.push_back(line); });
    }

    void TearDown() override
    {
        // The sink and the engine's file pointer are global and refer to this fixture's members,
        // so both are put back before those members are destroyed.
        engine::setLogSink(previous_);
        engine::Engine::get().setFiles(nullptr);
    }

    // The lines logged so far that name the broken file.
    std::size_t linesNamingTheFile() const
    {
        std::size_t count = 0;
        for (const std::string& line : lines_) {
            count += line.find(GetParam().file) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    test::TempFolder folder_;
    engine::FileUtils files_;
    std::vector<std::string> lines_;
    engine::LogSink previous_;
};

class BrokenSoundTest : public BrokenMediaTest
{
};

TEST_P(BrokenSoundTest, IsReportedOnceAndStaysSilent)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::SdlAudioPlayer audio([this](const std::string& name) { return files_.fullPathForFilename(name); });
    ASSERT_TRUE(audio.hasDevice());
    // Six requests for the same file, three as music and three as an effect, may log one line
    // between them.
    for (int round = 0; round < 3; ++round) {
        audio.playBackgroundMusic(GetParam().file, true);
        audio.playEffect(GetParam().file);
    }
    audio.playEffect("TapButton.mp3"); // the sound still works for the sound files that are sound
    EXPECT_EQ(linesNamingTheFile(), 1u);
    // A total of one also shows that the intact TapButton.mp3 logged nothing.
    EXPECT_EQ(lines_.size(), 1u) << lines_.back();
}

INSTANTIATE_TEST_SUITE_P(Sounds, BrokenSoundTest,
                         testing::Values(MediaCase{"MissingMusic", "BackgroundMusic.mp3"},
                                         MediaCase{"TruncatedMusic", "BackgroundMusic.mp3", true},
                                         MediaCase{"TruncatedEffect", "ObjectJoint.mp3", true}),
                         NamedCase());

class BrokenParticlesTest : public BrokenMediaTest
{
};

TEST_P(BrokenParticlesTest, IsReportedOnceAndEmitsNothing)
{
    engine::Ptr<engine::ParticleSystem> burst = engine::ParticleSystem::create(GetParam().file);
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->config().maxParticles, 0);
    // Half a second of running time gives an emitter the chance to emit; with a maximum of 0
    // particles the count has to stay 0.
    burst->update(0.5f);
    EXPECT_EQ(burst->particleCount(), 0);
    EXPECT_EQ(linesNamingTheFile(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Particles, BrokenParticlesTest,
                         testing::Values(MediaCase{"Missing", "Tool_Completion_Particle.plist"},
                                         MediaCase{"Truncated", "Tool_Completion_Particle.plist", true}),
                         NamedCase());

} // namespace
