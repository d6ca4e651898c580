// The particle emitter: a burst emits at its rate and removes itself; the packaged description
// loads; a broken description gives a log line and an emitter that emits nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Random.h"
#include "support/EngineHarness.h"

namespace {

engine::ParticleConfig burst()
{
    engine::ParticleConfig config;
    config.maxParticles = 40;
    config.emissionRate = 80;
    config.duration = 0.5f;
    config.lifespan = 0.6f;
    config.speed = 200;
    config.angleVariance = 180;
    config.textureFile = "Particle_Star.png";
    return config;
}

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Engine::get().setRandom(&random);
        scene = engine::Scene::create();
        harness.runScene(scene);
    }
    void TearDown() override { engine::Engine::get().setRandom(nullptr); }

    test::EngineHarness harness;
    engine::Random random{7};
    engine::Ptr<engine::Scene> scene;
};

TEST_F(ParticleSystemTest, BurstEmitsAtItsRateThenRemovesItself)
{
    engine::ParticleSystem* system = scene->addChild(engine::ParticleSystem::createWithConfig(burst()));
    harness.advance(0.25f);
    EXPECT_EQ(system->particleCount(), 20); // 80 a second for a quarter of a second
    harness.advance(0.5f);
    EXPECT_LE(system->particleCount(), 40);
    harness.advance(1.0f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, PackagedBurstDescriptionLoads)
{
    engine::ParticleConfig config;
    engine::FileUtils files;
    files.addSearchPath(GB_ASSET_DIR);
    engine::Engine::get().setFiles(&files);
    bool loaded = engine::ParticleSystem::loadConfig("Tool_Completion_Particle.plist", config);
    engine::Engine::get().setFiles(nullptr);
    ASSERT_TRUE(loaded);
    EXPECT_GT(config.maxParticles, 0);
    EXPECT_GT(config.duration, 0.0f);
    EXPECT_FALSE(config.textureFile.empty());
}

TEST_F(ParticleSystemTest, BrokenDescriptionLogsAndEmitsNothing)
{
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "gb-particles";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Broken.plist") << "<plist><dict><key>maxParticles</key>";
    engine::FileUtils files;
    files.addSearchPath(dir.string());
    engine::Engine::get().setFiles(&files);
    auto system = engine::ParticleSystem::create("Broken.plist");
    engine::Engine::get().setFiles(nullptr);
    ASSERT_TRUE(system);
    EXPECT_FALSE(system->isActive());
    EXPECT_TRUE(harness.logContains("Broken.plist"));
    std::filesystem::remove_all(dir);
}

} // namespace
