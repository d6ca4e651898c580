// IdleRun: the scripted windowed run, its CPU clock, and the private X server.
#include "IdleRun.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <pthread.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include "RunningProcess.h"
#include "GameHarness.h"
#include "desktop/GameRun.h"
#include "desktop/Options.h"
#include "desktop/Script.h"
#include "engine/core/Log.h"

namespace {

using namespace std::chrono_literals;
constexpr double idleSeconds = 4.0;
// Idle time before and after the measured seconds.
constexpr double settleSeconds = 1.0;

struct Scene {
    const char* name;
    const char* screen;  // the screen type expected at the end
    const char* script;  // taps at the game's own button positions (design units)
    double stillAfter;   // game seconds at which the screen has come to rest
};

// Main screen PLAY at (321, 491); level 1's thumb at (123, 806) after the sweep; the intro's start
// button at (319, 206); the play screen's pause button at (590, 1087).
constexpr Scene scenes[] = {
    {"levels", "LevelScreen", "wait 2.5\ntap 321 491\nwait 5\n", 7.5},
    {"pause", "PauseScreen",
     "wait 2.5\ntap 321 491\nwait 5\ntap 123 806\nwait 2\ntap 319 206\nwait 3\ntap 590 1087\nwait 2\n", 14.5},
};

const Scene* findScene(const std::string& name)
{
    for (const Scene& scene : scenes) {
        if (name == scene.name) {
            return &scene;
        }
    }
    return nullptr;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// CPU seconds of one thread of this process.
double threadCpuSeconds(pthread_t thread)
{
    clockid_t clock{};
    timespec now{};
    if (pthread_getcpuclockid(thread, &clock) != 0 || clock_gettime(clock, &now) != 0) {
        return 0;
    }
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

// User plus system time of another process, from /proc/PID/stat, in seconds.
double processCpuSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int index = 3; fields >> field && index <= 15; ++index) {
        if (index == 14 || index == 15) {
            ticks += std::stod(field);
        }
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void sleepSeconds(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// A private X server on a free display number; stopped by its pid when this goes.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        for (int number = 90; number < 100 && !server_; ++number) {
            if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) {
                continue;
            }
            display_ = ":" + std::to_string(number);
            server_ = std::make_unique<RunningProcess>(
                std::vector<std::string>{"/usr/bin/Xvfb", display_, "-screen", "0", "720x1280x24", "-nolisten", "tcp"},
                std::vector<std::string>{});
            for (int wait = 0; wait < 50 && !std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)); ++wait) {
                sleepSeconds(0.1);
            }
        }
    }
    ~VirtualDisplay()
    {
        if (server_ && server_->started()) {
            kill(server_->pid(), SIGTERM);
            server_->wait();
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool started() const { return server_ && server_->started(); }
    pid_t pid() const { return server_->pid(); }
    const std::string& display() const { return display_; }

private:
    std::string display_;
    std::unique_ptr<RunningProcess> server_;
};

} // namespace

int runIdleChild(const std::string& name)
{
    const Scene* scene = findScene(name);
    if (!scene) {
        return 2;
    }
    test::TempFolder folder;
    std::ostringstream script;
    script << scene->script << "wait " << settleSeconds * 2 + idleSeconds << "\ntree " << folder.file("tree.txt")
           << "\nquit\n";
    ScriptResult parsed = parseScript(script.str());
    Options options;
    options.dataDir = folder.path();
    options.seed = 1;
    // Wall time runs a little ahead of game time (start-up), so the measured seconds lie inside
    // the still stretch.
    // The frame thread (this one) apart from the whole process (sound mixing included).
    double begin = 0, end = 0, frameBegin = 0, frameEnd = 0;
    pthread_t frameThread = pthread_self();
    std::thread clock([&] {
        sleepSeconds(scene->stillAfter + settleSeconds);
        begin = cpuSeconds();
        frameBegin = threadCpuSeconds(frameThread);
        sleepSeconds(idleSeconds);
        end = cpuSeconds();
        frameEnd = threadCpuSeconds(frameThread);
    });
    GameRun run(options, parsed.commands);
    int status = run.run();
    clock.join();
    std::ifstream tree(folder.file("tree.txt"));
    std::string dump((std::istreambuf_iterator<char>(tree)), std::istreambuf_iterator<char>());
    bool reached = dump.find(std::string(scene->screen) + " ") != std::string::npos;
    std::printf("cpu %.6f %.6f\nframe %.6f\nreached %d\n", end - begin, idleSeconds, frameEnd - frameBegin,
                reached ? 1 : 0);
    return status;
}

std::optional<IdleFigures> measureIdle(const std::string& name)
{
    const Scene* scene = findScene(name);
    VirtualDisplay display;
    if (!scene || !display.started()) {
        engine::log("bench: no virtual X server for the idle run");
        return std::nullopt;
    }
    RunningProcess child({selfPath(), "--idle-run", name}, {"DISPLAY=" + display.display(), "SDL_AUDIODRIVER=dummy"});
    sleepSeconds(scene->stillAfter + settleSeconds);
    double serverBegin = processCpuSeconds(display.pid());
    sleepSeconds(idleSeconds);
    double serverSeconds = processCpuSeconds(display.pid()) - serverBegin;
    IdleFigures figures;
    figures.screen = scene->screen;
    double cpu = -1, wall = 0, frameCpu = 0;
    while (std::optional<std::string> line = child.readLine()) {
        std::istringstream words(*line);
        std::string key;
        words >> key;
        if (key == "cpu") {
            words >> cpu >> wall;
        } else if (key == "frame") {
            words >> frameCpu;
        } else if (key == "reached") {
            words >> figures.reached;
        }
    }
    if (!child.wait() || cpu < 0 || wall <= 0) {
        engine::log("bench: the idle run on %s failed", name.c_str());
        return std::nullopt;
    }
    figures.gamePercent = 100.0 * cpu / wall;
    figures.framePercent = 100.0 * frameCpu / wall;
    figures.serverPercent = 100.0 * serverSeconds / idleSeconds;
    return figures;
}
