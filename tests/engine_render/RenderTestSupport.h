// RenderTestSupport: what the drawing tests share: a headless backend with a test font, solid and
// four-colour pictures, transforms, pixel checks, a temporary folder and log capture.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/sdl/HeadlessBackend.h"

namespace rendertest {

using engine::AffineTransform;
using engine::Color4B;
using engine::Image;
using engine::Rect;
using engine::Size;
using engine::Vec2;

inline constexpr Color4B red{255, 0, 0, 255};
inline constexpr Color4B green{0, 255, 0, 255};
inline constexpr Color4B blue{0, 0, 255, 255};
inline constexpr Color4B white{255, 255, 255, 255};
inline constexpr Color4B black{0, 0, 0, 255};

Image solidImage(int width, int height, Color4B color);
// Quarters: red top-left, green top-right, blue bottom-left, white bottom-right.
Image quarteredImage(int size);

AffineTransform translation(float x, float y);
AffineTransform scaling(float sx, float sy);
// Clockwise on screen, in a y-up space.
AffineTransform rotation(float degrees);
// Design units (y up) to the pixels (y down) of a view of the given height, unscaled.
AffineTransform yUpToPixels(float viewHeight);

bool near(Color4B actual, Color4B expected, int tolerance = 3);
std::string describe(Color4B color);
// The box of the pixels that differ from `background`; empty when none do.
Rect inkBounds(const Image& image, Color4B background = {0, 0, 0, 255});
// The box of the pixels whose alpha is above 0.
Rect opaqueBounds(const Image& image);
// How many pixels are near the colour.
int countNear(const Image& image, Color4B color, int tolerance = 40);

// The DejaVu Sans file of fonts-dejavu-core, for text tests; "" when it is not installed.
std::string testFontPath();
// Resolves "Test.ttf" and "Fallback.ttf" to the test font and files under `folder` by name.
engine::PathResolver testResolver(const std::filesystem::path& folder);

// A temporary folder removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Collects engine::log lines while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    engine::LogSink previous_;
};

// A headless backend with the test resolver over a temporary folder.
class HeadlessTest : public testing::Test {
protected:
    void SetUp() override;
    engine::HeadlessBackend& backend() { return *backend_; }
    engine::SdlGraphics& graphics() { return backend_->sdlGraphics(); }
    // Draws with the function and reads the frame back.
    Image draw(const engine::Backend::DrawFunction& drawing);
    virtual Size viewPixels() const { return Size(200, 200); }

    TempFolder folder_;
    std::unique_ptr<engine::HeadlessBackend> backend_;
};

} // namespace rendertest
