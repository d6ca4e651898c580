// StartupRun: the named pipe, the child launcher and the two clocks.
#include "StartupRun.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ChildProcess.h"
#include "engine/core/Log.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int patienceMs = 10000;

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Reads the pipe until the writer has closed it; false when nothing came in time.
bool drain(int fd, Clock::time_point& firstByte)
{
    bool any = false;
    for (;;) {
        pollfd watch{fd, POLLIN, 0};
        if (poll(&watch, 1, patienceMs) <= 0) {
            return false;
        }
        char chunk[65536];
        ssize_t got = (watch.revents & POLLIN) ? read(fd, chunk, sizeof chunk) : 0;
        if (got > 0 && !any) {
            firstByte = Clock::now();
            any = true;
        }
        if (got <= 0) {
            return any;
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
    Clock::time_point start = Clock::now();
    ChildProcess child({launcher, "--headless", "--data-dir", dir + "/data", "--script", scriptPath},
                       {"SDL_AUDIODRIVER=dummy"});
    Clock::time_point firstByte;
    bool delivered = fd >= 0 && child.started() && drain(fd, firstByte);
    bool exited = child.wait();
    Clock::time_point end = Clock::now();
    if (fd >= 0) {
        close(fd);
    }
    if (!delivered || !exited) {
        engine::log("bench: the launcher gave no first frame (run %d)", run);
        return std::nullopt;
    }
    return StartupTimes{msBetween(start, firstByte), msBetween(start, end)};
}
