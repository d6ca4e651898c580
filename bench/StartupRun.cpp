// StartupRun: the named pipe, the child launcher and the two clocks.
#include "StartupRun.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "RunningProcess.h"
#include "engine/core/Log.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int patienceMs = 10000;

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The moment the child opens the pipe to write its screenshot: its first frame has been drawn
// and read back by then (the picture is encoded only after the file is open).
bool awaitOpen(int watch, Clock::time_point& opened)
{
    pollfd wait{watch, POLLIN, 0};
    if (poll(&wait, 1, patienceMs) <= 0) {
        return false;
    }
    opened = Clock::now();
    return true;
}

// Reads the pipe until the writer has closed it, so the child can finish.
void drain(int fd)
{
    for (;;) {
        pollfd wait{fd, POLLIN, 0};
        if (poll(&wait, 1, patienceMs) <= 0) {
            return;
        }
        char chunk[65536];
        if (!(wait.revents & POLLIN) || read(fd, chunk, sizeof chunk) <= 0) {
            return;
        }
    }
}

} // namespace

std::optional<StartupTimes> measureStartup(const std::string& launcher, const std::string& scratchDir, int run)
{
    std::string dir = scratchDir + "/startup-" + std::to_string(run);
    std::filesystem::create_directories(dir);
    std::string pipePath = dir + "/first-frame.png";
    std::string scriptPath = dir + "/first-frame.script";
    std::ofstream(scriptPath) << "wait 0.01\nscreenshot " << pipePath << "\nquit\n";
    if (mkfifo(pipePath.c_str(), 0600) != 0) {
        engine::log("bench: cannot make the pipe %s", pipePath.c_str());
        return std::nullopt;
    }
    int fd = open(pipePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    bool watching = fd >= 0 && watch >= 0 && inotify_add_watch(watch, pipePath.c_str(), IN_OPEN) >= 0;
    Clock::time_point start = Clock::now();
    RunningProcess child({launcher, "--headless", "--data-dir", dir + "/data", "--script", scriptPath},
                       {"SDL_AUDIODRIVER=dummy"});
    Clock::time_point opened;
    bool delivered = watching && child.started() && awaitOpen(watch, opened);
    if (delivered) {
        drain(fd);
    }
    bool exited = child.wait();
    Clock::time_point end = Clock::now();
    for (int descriptor : {fd, watch}) {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }
    if (!delivered || !exited) {
        engine::log("bench: the launcher gave no first frame (run %d)", run);
        return std::nullopt;
    }
    return StartupTimes{msBetween(start, opened), msBetween(start, end)};
}
