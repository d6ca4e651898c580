// RenderTestSupport: pictures, transforms and pixel checks for the drawing tests.
#include "RenderTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include <unistd.h>

namespace rendertest {

// Makes the pictures, transforms and pixel checks the drawing tests share, and the fixture that
// gives each test its own headless backend. Pictures are packed RGBA rows, four bytes a pixel, top
// row first. A test draws through HeadlessTest::draw, gets an Image back and measures it with
// near, countNear or a bounds function. The fixture's resolver looks in its temporary folder at
// each request, so a test can add files after SetUp.
Image solidImage(int width, int height, Color4B color)
{
    Image image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i) {
        image.rgba.insert(image.rgba.end(), {color.r, color.g, color.b, color.a});
    }
    return image;
}

Image quarteredImage(int size)
{
    Image image = solidImage(size, size, white);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // With an odd size the middle row and column go to the bottom and right quarters: size
            // 5 splits into 2 and 3.
            bool top = y < size / 2;
            bool left = x < size / 2;
            Color4B c = top ? (left ? red : green) : (left ? blue : white);
            std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return image;
}

AffineTransform translation(float x, float y)
{
    return {1, 0, 0, 1, x, y};
}

AffineTransform scaling(float sx, float sy)
{
    return {sx, 0, 0, sy, 0, 0};
}

AffineTransform rotation(float degrees)
{
    float r = degrees * 3.14159265358979f / 180.0f;
    // At 90 degrees this is about {0, -1, 1, 0}: the x axis (1, 0) turns to (0, -1), which points
    // down when y goes up.
    return {std::cos(r), -std::sin(r), std::sin(r), std::cos(r), 0, 0};
}

AffineTransform yUpToPixels(float viewHeight)
{
    // y becomes viewHeight - y: in a view 200 high, 150 lands on row 50 and 0 on the bottom edge.
    return {1, 0, 0, -1, 0, viewHeight};
}

bool near(Color4B actual, Color4B expected, int tolerance)
{
    // Alpha is compared too, so transparent black is not near opaque black.
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
}

std::string describe(Color4B c)
{
    char text[64];
    std::snprintf(text, sizeof text, "(%d, %d, %d, %d)", c.r, c.g, c.b, c.a);
    return text;
}

namespace {

template <class Predicate>
Rect boundsWhere(const Image& image, Predicate inside)
{
    // The box starts inside out, so the first match sets all four sides; x1 still at -1 means
    // nothing matched.
    int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (inside(image.pixel(x, y))) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0) {
        return Rect();
    }
    // Both ends are pixels inside the box, hence the + 1: columns 20 to 119 are 100 wide.
    return Rect(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
                static_cast<float>(y1 - y0 + 1));
}

} // namespace

Rect inkBounds(const Image& image, Color4B background)
{
    return boundsWhere(image, [&](Color4B c) { return !near(c, background, 8); });
}

Rect opaqueBounds(const Image& image)
{
    return boundsWhere(image, [](Color4B c) { return c.a > 0; });
}

int countNear(const Image& image, Color4B color, int tolerance)
{
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            count += near(image.pixel(x, y), color, tolerance) ? 1 : 0;
        }
    }
    return count;
}

std::string testFontPath()
{
    const std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return std::filesystem::exists(path) ? path : std::string();
}

engine::PathResolver testResolver(const std::filesystem::path& folder)
{
    // The folder is captured by value, so the resolver does not depend on the caller's path
    // object.
    return [folder](const std::string& file) -> std::string {
        if (file == "Test.ttf" || file == "Fallback.ttf") {
            return testFontPath();
        }
        std::filesystem::path path = folder / file;
        return std::filesystem::exists(path) ? path.string() : std::string();
    };
}

TempFolder::TempFolder()
{
    static int made = 0;
    // The process id keeps test processes running side by side apart, the counter keeps folders
    // within one process apart.
    path_ = std::filesystem::temp_directory_path() /
            ("gb-render-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder()
{
    // With an error code remove_all reports a file system error there and does not throw it out of
    // the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

LogCapture::LogCapture()
{
    // The sink holds `this`, so the capture must stay in place until its destructor restores the
    // previous sink; nested captures must end in reverse order.
    previous_ = engine::setLogSink([this](const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture()
{
    engine::setLogSink(previous_);
}

void HeadlessTest::SetUp()
{
    engine::BackendOptions options;
    options.viewPixels = viewPixels();
    options.resolver = testResolver(folder_.path());
    backend_ = engine::HeadlessBackend::create(options);
    ASSERT_NE(backend_, nullptr);
}

Image HeadlessTest::draw(const engine::Backend::DrawFunction& drawing)
{
    backend_->renderFrame(drawing);
    return backend_->readFrame();
}

} // namespace rendertest
