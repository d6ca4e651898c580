// VirtualDisplay: starting and stopping a private Xvfb.
#include "VirtualDisplay.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <SDL.h>

extern char** environ;

namespace test {

namespace {

// The process id written in a display's lock file; 0 when there is none to read.
pid_t lockOwner(int number)
{
    std::ifstream lock("/tmp/.X" + std::to_string(number) + "-lock");
    long owner = 0;
    return lock >> owner ? static_cast<pid_t>(owner) : 0;
}

} // namespace

VirtualDisplay::VirtualDisplay(std::string screen) : screen_(std::move(screen))
{
    for (int number = 90; number < 140 && pid_ == 0; ++number) {
        if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)) &&
            !std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) {
            launch(number);
        }
    }
}

VirtualDisplay::~VirtualDisplay()
{
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

void VirtualDisplay::launch(int number)
{
    std::string display = ":" + std::to_string(number);
    const char* argv[] = {"Xvfb", display.c_str(), "-screen", "0", screen_.c_str(), "-nolisten", "tcp", nullptr};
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
    // Wait (bounded) for the server's socket, or for it to give up (another took the number).
    std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    for (int tries = 0; tries < 500 && !ready_; ++tries) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = 0;
            return;
        }
        // The socket alone may be another test's server that took the number first (ours then
        // exits): the lock file names the server that owns the display.
        ready_ = std::filesystem::exists(socket) && lockOwner(number) == pid_;
        SDL_Delay(10);
    }
    if (ready_) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
}

} // namespace test
