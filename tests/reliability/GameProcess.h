// GameProcess: the glimmerbox launcher run as a child process in a chosen environment (another
// executable path, an ordinary user, a file size limit); its output comes through pipes, so that
// a file size limit cannot cut it short.
#pragma once

#include <string>
#include <vector>

#include "ChildProcess.h"

struct GameEnvironment : test::ChildOptions
{
    // The launcher to run; empty: the one built next to the tests.
    std::string program{};
};

// Runs the launcher with `arguments` (no shell) and `input` on its standard input.
test::ChildResult runGame(const std::vector<std::string>& arguments, const std::string& input,
                          const GameEnvironment& environment = {});
