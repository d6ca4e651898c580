// The engine's application base: the newest instance is the current one, and the surface
// attributes reach the director's stored settings.
#include <gtest/gtest.h>

#include <memory>

#include "EngineHarness.h"
#include "engine/core/Application.h"

namespace {

// A minimal concrete application lets the tests create and destroy instances directly and watch
// which one the static accessor returns. It also asks for a depth and sample count, which are read
// back from the harness's director.
class ProbeApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void initGLContextAttrs() override { setGLContextAttrs({.depth = 16, .samples = 4}); }
};

TEST(ApplicationTest, NewestInstanceIsCurrentUntilItGoes)
{
    auto first = std::make_unique<ProbeApplication>();
    EXPECT_EQ(engine::Application::getInstance(), first.get());
    auto second = std::make_unique<ProbeApplication>();
    EXPECT_EQ(engine::Application::getInstance(), second.get());
    // Destroying the older instance must not clear the current pointer, which already belongs to
    // the newer one.
    first.reset();
    EXPECT_EQ(engine::Application::getInstance(), second.get()) << "an older one going changes nothing";
    second.reset();
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
}

TEST(ApplicationTest, SurfaceAttributesGoToTheDirector)
{
    test::EngineHarness harness;
    ProbeApplication application;
    application.initGLContextAttrs();
    const engine::SurfaceAttributes& stored = harness.director().getSurfaceAttributes();
    EXPECT_EQ(stored.depth, 16);
    EXPECT_EQ(stored.samples, 4);
    // The probe names no red size, so this is the default surviving beside the two chosen values.
    EXPECT_EQ(stored.red, 8);
}

} // namespace
