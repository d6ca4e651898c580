// VirtualDisplay: starting and stopping a private Xvfb.
#include "VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern char** environ;

namespace test {

namespace {

// How long the server may take to say which display it took.
constexpr int StartMilliseconds = 10000;

// The display number the server writes to `fd` once it accepts clients, or -1 when it ends or
// stays silent.
int readDisplayNumber(int fd)
{
    std::string text;
    pollfd ready{fd, POLLIN, 0};
    while (poll(&ready, 1, StartMilliseconds) > 0) {
        char c = 0;
        if (read(fd, &c, 1) != 1) {
            break;
        }
        if (c == '\n') {
            return text.empty() ? -1 : std::atoi(text.c_str());
        }
        text += c;
    }
    return -1;
}

} // namespace

VirtualDisplay::VirtualDisplay(std::string screen) : screen_(std::move(screen))
{
    launch();
}

VirtualDisplay::~VirtualDisplay()
{
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

// The server picks a free display number itself and writes it to a pipe, so tests starting servers
// at the same moment never share one (a check for a free number first would race with them).
void VirtualDisplay::launch()
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        return;
    }
    // The server's own copy of the writing end, at a fixed number without close-on-exec.
    constexpr int ServerFd = 3;
    std::string fdText = std::to_string(ServerFd);
    const char* argv[] = {"Xvfb", "-displayfd", fdText.c_str(), "-screen", "0", screen_.c_str(), "-nolisten", "tcp",
                          nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], ServerFd);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    int failed = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (failed) {
        pid_ = 0;
        close(pipeFds[0]);
        return;
    }
    int number = readDisplayNumber(pipeFds[0]);
    close(pipeFds[0]);
    if (number < 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
        return;
    }
    ready_ = true;
    std::string display = ":" + std::to_string(number);
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

} // namespace test
