// The window backend in a real window, on an X server of the test's own (Xvfb); skipped when none
// can be started.
#include <gtest/gtest.h>

#include <memory>

#include "RenderTestSupport.h"
#include "VirtualDisplay.h"
#include "engine/platform/sdl/SdlWindowBackend.h"

namespace rendertest {
namespace {

class KeySink : public engine::BackendSink {
public:
    void keyDown(int code) override { keys.push_back(code); }
    void viewResized(Size pixels) override { sizes.push_back(pixels); }
    void touchDown(int, Vec2 pixel) override { touches.push_back("down " + where(pixel)); }
    void touchMove(int, Vec2 pixel) override { touches.push_back("move " + where(pixel)); }
    void touchUp(int, Vec2 pixel) override { touches.push_back("up " + where(pixel)); }
    static std::string where(Vec2 pixel)
    {
        return std::to_string(static_cast<int>(pixel.x)) + "," + std::to_string(static_cast<int>(pixel.y));
    }
    std::vector<int> keys;
    std::vector<Size> sizes;
    std::vector<std::string> touches;
};

void pushMouse(SDL_Window* window, Uint32 type, int x, int y)
{
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.windowID = SDL_GetWindowID(window);
        event.motion.x = x;
        event.motion.y = y;
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.windowID = SDL_GetWindowID(window);
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

// The X server answers a resize in its own time: polls a bounded number of rounds for it.
void resizeAndWait(engine::SdlWindowBackend& backend, KeySink& sink, int width, int height)
{
    std::size_t before = sink.sizes.size();
    SDL_SetWindowSize(backend.window(), width, height);
    for (int round = 0; round < 300 && sink.sizes.size() == before; ++round) {
        SDL_Delay(5);
        backend.pollEvents(sink);
    }
}

class WindowBackendTest : public testing::Test {
protected:
    // Starts an X server with one screen of that size; false when none can be started.
    bool startDisplay(const std::string& screen = "640x480x24")
    {
        display_.reset();
        display_ = std::make_unique<test::VirtualDisplay>(screen);
        return display_->running();
    }
    static std::unique_ptr<engine::SdlWindowBackend> open(Size view, bool fitDisplay = false)
    {
        engine::BackendOptions options;
        options.viewPixels = view;
        options.fitDisplay = fitDisplay;
        return engine::SdlWindowBackend::create(options);
    }
    static constexpr const char* NoDisplay = "no X server could be started (is Xvfb installed?)";

private:
    std::unique_ptr<test::VirtualDisplay> display_;
};

TEST_F(WindowBackendTest, OpensAWindowDrawsAFrameAndReadsItBack)
{
    if (!startDisplay()) {
        GTEST_SKIP() << NoDisplay;
    }
    auto backend = open(Size(160, 120));
    ASSERT_NE(backend, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(backend->window()), "Glimmerbox");
    EXPECT_EQ(backend->viewSize(), Size(160, 120));

    auto texture = backend->graphics().createTexture(quarteredImage(40), "quarters");
    ASSERT_TRUE(texture);
    backend->renderFrame([&](engine::Renderer& r) {
        r.drawTexture(*texture, Rect(0, 0, 40, 40), yUpToPixels(120) * translation(20, 20), Size(80, 80), white);
    });
    Image frame = backend->readFrame();
    ASSERT_EQ(frame.width, 160);
    ASSERT_EQ(frame.height, 120);
    EXPECT_TRUE(near(frame.pixel(40, 40), red)) << describe(frame.pixel(40, 40));
    EXPECT_TRUE(near(frame.pixel(80, 40), green)) << describe(frame.pixel(80, 40));
    EXPECT_TRUE(near(frame.pixel(40, 80), blue)) << describe(frame.pixel(40, 80));
    EXPECT_EQ(frame.pixel(150, 10), black);
    EXPECT_GT(backend->clockSeconds(), 0.0);

    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&escape);
    KeySink sink;
    backend->pollEvents(sink);
    EXPECT_EQ(sink.keys, std::vector<int>{6});

    resizeAndWait(*backend, sink, 200, 150);
    ASSERT_EQ(sink.sizes, std::vector<Size>{Size(200, 150)});
    EXPECT_EQ(backend->viewSize(), Size(200, 150));
    EXPECT_EQ(backend->readFrame().width, 200);
}

// A window of another shape than its view: the view keeps its shape, centred between bars, the
// frame is drawn and read in it, and the mouse reaches it only inside.
TEST_F(WindowBackendTest, AWindowOfAnotherShapeKeepsTheViewCentredAndItsBarsDead)
{
    if (!startDisplay()) {
        GTEST_SKIP() << NoDisplay;
    }
    auto backend = open(Size(100, 200));
    ASSERT_NE(backend, nullptr);
    KeySink sink;
    resizeAndWait(*backend, sink, 400, 300);
    ASSERT_EQ(sink.sizes, std::vector<Size>{Size(150, 300)}) << "a wider window, the same shape of view";
    EXPECT_EQ(backend->placement().view(), Rect(125, 0, 150, 300));

    // Quarters drawn over the whole view land in the view, not at the window's corner.
    auto texture = backend->graphics().createTexture(quarteredImage(40), "quarters");
    ASSERT_TRUE(texture);
    backend->renderFrame([&](engine::Renderer& r) {
        r.drawTexture(*texture, Rect(0, 0, 40, 40), yUpToPixels(300), Size(150, 300), white);
    });
    Image frame = backend->readFrame();
    ASSERT_EQ(frame.width, 150);
    ASSERT_EQ(frame.height, 300);
    EXPECT_TRUE(near(frame.pixel(10, 10), red)) << describe(frame.pixel(10, 10));
    EXPECT_TRUE(near(frame.pixel(140, 290), white)) << describe(frame.pixel(140, 290));

    // A press in the left bar reaches nothing, nor its moves and release; one in the view does,
    // and a drag out of the view stays at its edge.
    pushMouse(backend->window(), SDL_MOUSEBUTTONDOWN, 20, 100);
    pushMouse(backend->window(), SDL_MOUSEMOTION, 160, 100);
    pushMouse(backend->window(), SDL_MOUSEBUTTONUP, 160, 100);
    pushMouse(backend->window(), SDL_MOUSEBUTTONDOWN, 135, 50);
    pushMouse(backend->window(), SDL_MOUSEMOTION, 390, 60);
    pushMouse(backend->window(), SDL_MOUSEBUTTONUP, 390, 60);
    backend->pollEvents(sink);
    EXPECT_EQ(sink.touches, (std::vector<std::string>{"down 10,50", "move 149,60", "up 149,60"}));

    int minWidth = 0;
    int minHeight = 0;
    SDL_GetWindowMinimumSize(backend->window(), &minWidth, &minHeight);
    EXPECT_EQ(minWidth, 100) << "a first window smaller than the smallest view keeps its own size";
    EXPECT_EQ(minHeight, 200);
}

TEST_F(WindowBackendTest, TheWindowCannotShrinkBelowA320By568View)
{
    if (!startDisplay()) {
        GTEST_SKIP() << NoDisplay;
    }
    auto backend = open(Size(480, 852));
    ASSERT_NE(backend, nullptr);
    int minWidth = 0;
    int minHeight = 0;
    SDL_GetWindowMinimumSize(backend->window(), &minWidth, &minHeight);
    EXPECT_EQ(minWidth, 320);
    EXPECT_EQ(minHeight, 568);
}

// A first window fitted to the display is at most 90 % of its usable height, of the asked shape.
TEST_F(WindowBackendTest, AFittedFirstWindowFitsTheDisplay)
{
    struct FitCase {
        const char* screen;
        int width;
        int height;
    };
    const FitCase cases[] = {
        {"1366x768x24", 389, 691},
        {"1920x1200x24", 480, 852},
    };
    for (const FitCase& c : cases) {
        if (!startDisplay(c.screen)) {
            GTEST_SKIP() << NoDisplay;
        }
        auto backend = open(Size(480, 852), true);
        ASSERT_NE(backend, nullptr) << c.screen;
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(backend->window(), &width, &height);
        EXPECT_EQ(width, c.width) << c.screen;
        EXPECT_EQ(height, c.height) << c.screen;
        backend.reset();
    }
}

} // namespace
} // namespace rendertest
