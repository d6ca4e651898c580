// GameProcess: the glimmerbox launcher run as a child process in a chosen environment (another
// executable path, an ordinary user, a file size limit), with its output collected through pipes
// so that a file size limit cannot cut it short.
#pragma once

#include <string>
#include <sys/resource.h>
#include <vector>

struct GameEnvironment
{
    // The launcher to run; empty: the one built next to the tests.
    std::string program{};
    // Run as the unprivileged user "nobody" (root ignores file permissions).
    bool unprivileged = false;
    // RLIM_INFINITY: no limit on the size of files the game writes.
    rlim_t fileSizeLimit = RLIM_INFINITY;
};

struct GameOutput
{
    // -1 when the game did not exit normally.
    int exitCode = -1;
    std::string out;
    std::string err;

    // The lines of standard error that contain `text`.
    std::vector<std::string> errLinesWith(const std::string& text) const;
};

// Runs the launcher with `arguments` (no shell) and `input` on its standard input.
GameOutput runGame(const std::vector<std::string>& arguments, const std::string& input,
                   const GameEnvironment& environment = {});

// The user id and group id of "nobody".
constexpr unsigned unprivilegedId = 65534;
