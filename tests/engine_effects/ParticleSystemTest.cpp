// The particle emitter: a burst emits at its rate and removes itself; descriptions are read key by
// key, the packaged one loads, a broken one gives a log line and an emitter that emits nothing;
// particles move, grow and fade as described, under the node's tint, the same for one seed; the
// batch node's picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SpriteBatchNode.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Random.h"
#include "support/EngineHarness.h"
#include "support/RecordingRenderer.h"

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

    // The quads an emitter draws now, in its own space.
    std::vector<test::RecordingRenderer::Quad> drawn(engine::ParticleSystem& system)
    {
        test::RecordingRenderer renderer;
        system.draw(renderer, engine::AffineTransform::identity());
        return renderer.quads;
    }

    // Reads a description whose dictionary holds `entries`, from a file found on the search path.
    bool loadDescription(const std::string& entries, engine::ParticleConfig& config)
    {
        std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("gb-particle-description-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "Description.plist") << "<plist version=\"1.0\"><dict>" << entries << "</dict></plist>";
        engine::FileUtils files;
        files.addSearchPath(dir.string());
        engine::Engine::get().setFiles(&files);
        bool loaded = engine::ParticleSystem::loadConfig("Description.plist", config);
        engine::Engine::get().setFiles(nullptr);
        std::filesystem::remove_all(dir);
        return loaded;
    }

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
    ASSERT_EQ(harness.logLines().size(), 1u);
    EXPECT_NE(harness.logLines()[0].find("Broken.plist"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST_F(ParticleSystemTest, EveryKeyOfTheDescriptionReachesItsSetting)
{
    std::string entries;
    auto real = [&entries](const std::string& key, double value) {
        entries += "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
    };
    const char* names[] = {"duration", "angle", "angleVariance", "speed", "speedVariance", "gravityx", "gravityy",
                           "particleLifespan", "particleLifespanVariance", "startParticleSize",
                           "startParticleSizeVariance", "finishParticleSize", "finishParticleSizeVariance",
                           "sourcePositionVariancex", "sourcePositionVariancey", "rotationStart",
                           "rotationStartVariance", "rotationEnd", "rotationEndVariance", "emissionRate"};
    double value = 1.0;
    for (const char* name : names) {
        real(name, value++); // 1 .. 20
    }
    const char* colours[] = {"startColor", "startColorVariance", "finishColor", "finishColorVariance"};
    for (int c = 0; c < 4; ++c) {
        for (const char* part : {"Red", "Green", "Blue", "Alpha"}) {
            real(std::string(colours[c]) + part, value++ / 100.0); // 0.21 .. 0.36
        }
    }
    entries += "<key>maxParticles</key><integer>77</integer><key>textureFileName</key><string>Spark.png</string>";
    engine::ParticleConfig c;
    bool loaded = loadDescription(entries, c);

    ASSERT_TRUE(loaded);
    EXPECT_EQ(c.maxParticles, 77);
    EXPECT_EQ(c.textureFile, "Spark.png");
    const float read[] = {c.duration, c.angle, c.angleVariance, c.speed, c.speedVariance, c.gravity.x, c.gravity.y,
                          c.lifespan, c.lifespanVariance, c.startSize, c.startSizeVariance, c.finishSize,
                          c.finishSizeVariance, c.sourcePositionVariance.x, c.sourcePositionVariance.y,
                          c.rotationStart, c.rotationStartVariance, c.rotationEnd, c.rotationEndVariance,
                          c.emissionRate};
    for (int i = 0; i < 20; ++i) {
        EXPECT_FLOAT_EQ(read[i], static_cast<float>(i + 1)) << names[i];
    }
    const engine::Color4F read4[] = {c.startColor, c.startColorVariance, c.finishColor, c.finishColorVariance};
    for (int i = 0; i < 4; ++i) {
        float first = (21 + 4 * i) / 100.0f;
        EXPECT_FLOAT_EQ(read4[i].r, first) << colours[i];
        EXPECT_FLOAT_EQ(read4[i].g, first + 0.01f) << colours[i];
        EXPECT_FLOAT_EQ(read4[i].b, first + 0.02f) << colours[i];
        EXPECT_FLOAT_EQ(read4[i].a, first + 0.03f) << colours[i];
    }
}

TEST_F(ParticleSystemTest, NumbersBeyondAFloatReadAsTheNearestFloat)
{
    engine::ParticleConfig c;
    bool loaded = loadDescription("<key>maxParticles</key><integer>5</integer><key>startColorRed</key><real>1e39</real>"
                                  "<key>speed</key><real>-1e300</real>",
                                  c);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(c.startColor.r, std::numeric_limits<float>::max());
    EXPECT_EQ(c.speed, -std::numeric_limits<float>::max());
}

// Colours that the arithmetic takes past a float (to infinity, or to no number at all) still draw
// as colours: what is above 1 as full, what is below 0 or no number as none.
TEST_F(ParticleSystemTest, ColoursPastAFloatDrawAsTheNearestColour)
{
    const float huge = std::numeric_limits<float>::max();
    const float infinity = std::numeric_limits<float>::infinity();
    engine::ParticleConfig config;
    config.maxParticles = 1;
    config.emissionRate = 120;
    config.lifespan = 2.0f;
    config.startSize = 10;
    config.textureFile = "Spark.png";
    // Red: a spread past a float. Green: infinity to infinity, a step that is no number. Blue: huge
    // to -huge, a step of minus infinity. Alpha: plain.
    config.startColor = {huge, infinity, huge, 1};
    config.startColorVariance = {huge, 0, 0, 0};
    config.finishColor = {0, infinity, -huge, 1};
    engine::Ptr<engine::ParticleSystem> system = engine::ParticleSystem::createWithConfig(config);
    scene->addChild(system);
    for (float step : {1.0f / 60, 1.0f / 30, 0.25f}) {
        system->update(step);
        std::vector<test::RecordingRenderer::Quad> quads = drawn(*system);
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].modulate.g, 0) << "no number draws as none";
        EXPECT_EQ(quads[0].modulate.b, 0);
        EXPECT_EQ(quads[0].modulate.a, 255);
    }
}

// One particle, no variance: straight up at 120 units a second under a pull of 60 down, growing
// from 10 to 30 and fading out over its one second.
TEST_F(ParticleSystemTest, AParticleMovesGrowsAndFadesAsDescribed)
{
    harness.stubGraphics().setPictureSize("Spark.png", {20, 20});
    engine::ParticleConfig config;
    config.maxParticles = 1;
    config.emissionRate = 120; // the first frame emits it
    config.duration = 0.1f;
    config.angle = 90;
    config.speed = 120;
    config.gravity = engine::Vec2(0, -60);
    config.lifespan = 1.0f;
    config.startSize = 10;
    config.finishSize = 30;
    config.startColor = {1, 0, 0, 1};
    config.finishColor = {1, 0, 0, 0};
    config.textureFile = "Spark.png";
    engine::Ptr<engine::ParticleSystem> system = engine::ParticleSystem::createWithConfig(config);
    scene->addChild(system);
    harness.step(); // emitted and moved by one frame
    harness.step(29);
    std::vector<test::RecordingRenderer::Quad> quads = drawn(*system);
    ASSERT_EQ(quads.size(), 1u);
    engine::Rect box = quads[0].pixelBounds();
    // Half a second: v = 120 - 60 t, so y = 120 t - 30 t^2 = 52.5 (frame steps: within a unit).
    EXPECT_NEAR(box.midX(), 0.0f, 0.01f);
    EXPECT_NEAR(box.midY(), 52.5f, 1.0f);
    EXPECT_NEAR(box.size.width, 20.0f, 0.5f);
    EXPECT_NEAR(quads[0].modulate.a, 128, 3);
    EXPECT_EQ(quads[0].modulate.r, 255);
    EXPECT_EQ(quads[0].modulate.g, 0);
    system->setColor(engine::Color3B{102, 255, 255}); // the node's tint and fade apply on top
    system->setOpacity(128);
    engine::Color4B tinted = drawn(*system)[0].modulate;
    EXPECT_EQ(tinted.r, 102);
    EXPECT_NEAR(tinted.a, 64, 2);

    harness.step(31); // past its life: gone, and the finished emitter removes itself
    EXPECT_EQ(system->particleCount(), 0);
    harness.step(2);
    EXPECT_EQ(system->getParent(), nullptr);
}

TEST_F(ParticleSystemTest, OneSeedGivesTheSameBurst)
{
    engine::ParticleConfig config = burst();
    config.speedVariance = 50;
    auto run = [&](std::uint32_t seed) {
        random.seed(seed);
        auto system = engine::ParticleSystem::createWithConfig(config);
        scene->addChild(system);
        harness.step(10);
        std::vector<engine::Rect> boxes;
        for (const auto& quad : drawn(*system)) {
            boxes.push_back(quad.pixelBounds());
        }
        system->removeFromParent();
        return boxes;
    };
    std::vector<engine::Rect> first = run(5);
    ASSERT_EQ(first.size(), 13u); // 80 a second for 10 frames
    EXPECT_EQ(run(5), first);
    EXPECT_NE(run(6), first);
}

TEST_F(ParticleSystemTest, BatchNodeLoadsItsPictureOnceForAllItsSprites)
{
    auto batch = engine::SpriteBatchNode::create("Coins.png", 12);
    ASSERT_TRUE(batch);
    EXPECT_EQ(batch->getCapacity(), 12);
    EXPECT_EQ(batch->pictureName(), "Coins.png");
    for (int i = 0; i < 3; ++i) {
        batch->addChild(engine::Sprite::createWithTexture(batch->getTexture()))->setPosition(40.0f * i, 0);
    }
    EXPECT_EQ(engine::Sprite::create("Coins.png")->getTexture(), batch->getTexture().get());
    EXPECT_EQ(harness.stubGraphics().loadCount("Coins.png"), 1);
    test::RecordingRenderer renderer;
    batch->visit(renderer, engine::AffineTransform::identity());
    EXPECT_EQ(renderer.names(), (std::vector<std::string>{"Coins.png", "Coins.png", "Coins.png"}));

    harness.stubGraphics().setMissing("Gone.png");
    EXPECT_FALSE(engine::SpriteBatchNode::create("Gone.png"));
    ASSERT_EQ(harness.logLines().size(), 1u);
    EXPECT_NE(harness.logLines()[0].find("Gone.png"), std::string::npos);
}

} // namespace
