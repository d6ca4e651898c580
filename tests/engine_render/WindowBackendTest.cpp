// The window backend in a real window, on an X server of the test's own (Xvfb); skipped when none
// can be started.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>

#include "RenderTestSupport.h"
#include "engine/platform/sdl/SdlWindowBackend.h"

extern char** environ;

namespace rendertest {
namespace {

// An Xvfb on the first free display number, stopped with the object. DISPLAY points at it meanwhile.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        for (int number = 90; number < 140 && pid_ == 0; ++number) {
            if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)) &&
                !std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) {
                launch(number);
            }
        }
    }
    ~VirtualDisplay()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool running() const { return ready_; }

private:
    void launch(int number)
    {
        std::string display = ":" + std::to_string(number);
        const char* argv[] = {"Xvfb", display.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        int failed = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed) {
            pid_ = -1;
            return;
        }
        // Wait (bounded) for the server's socket, or for it to give up.
        std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        for (int tries = 0; tries < 500 && !ready_; ++tries) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = 0;
                return;
            }
            ready_ = std::filesystem::exists(socket);
            SDL_Delay(10);
        }
        if (ready_) {
            setenv("DISPLAY", display.c_str(), 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
        }
    }

    pid_t pid_ = 0;
    bool ready_ = false;
};

class KeySink : public engine::BackendSink {
public:
    void keyDown(int code) override { keys.push_back(code); }
    void viewResized(Size pixels) override { sizes.push_back(pixels); }
    std::vector<int> keys;
    std::vector<Size> sizes;
};

TEST(WindowBackendTest, OpensAWindowDrawsAFrameAndReadsItBack)
{
    VirtualDisplay display;
    if (!display.running()) {
        GTEST_SKIP() << "no X server could be started (is Xvfb installed?)";
    }
    engine::BackendOptions options;
    options.viewPixels = Size(160, 120);
    auto backend = engine::SdlWindowBackend::create(options);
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

    // The X server answers a resize in its own time: poll a bounded number of rounds for it.
    SDL_SetWindowSize(backend->window(), 200, 150);
    for (int round = 0; round < 300 && sink.sizes.empty(); ++round) {
        SDL_Delay(5);
        backend->pollEvents(sink);
    }
    ASSERT_EQ(sink.sizes, std::vector<Size>{Size(200, 150)});
    EXPECT_EQ(backend->viewSize(), Size(200, 150));
    EXPECT_EQ(backend->readFrame().width, 200);
}

} // namespace
} // namespace rendertest
