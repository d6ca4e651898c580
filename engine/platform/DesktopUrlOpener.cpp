// DesktopUrlOpener: starts the opener program with posix_spawnp, reaping it on a detached thread.
#include "engine/platform/DesktopUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

bool DesktopUrlOpener::openUrl(const std::string& url)
{
    if (!isAcceptableUrl(url)) {
        return refuse(url);
    }
    std::string program = options_.program;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        log("url: cannot start %s: %s", program.c_str(), std::strerror(error));
        return false;
    }
    // Not waited for here; the thread only collects the exit status so no zombie is left.
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

} // namespace engine
