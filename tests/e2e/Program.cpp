// Child processes through posix_spawn.
#include "Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameHarness.h"

// Runs a child process to its end with its output sent to a scratch file, and has small helpers
// for searching the PATH and for reading or writing whole files. The log is read back only after
// the wait, when the child has finished writing.
extern char** environ;

namespace test {

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    TempFolder scratch;
    std::string log = scratch.file("output");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Descriptor 2 duplicates 1 instead of opening the log again, so both streams share one file
    // offset and neither overwrites the other. This must follow the open of 1, since the actions
    // run in the order they were added.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    ProgramRun run;
    if (posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        // A child ended by a signal fails WIFEXITED, so status stays -1.
        if (waitpid(child, &status, 0) == child && WIFEXITED(status)) {
            run.status = WEXITSTATUS(status);
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    run.output = readText(log);
    return run;
}

bool onPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        // Empty entries are skipped, and existence is enough: the execute permission is not
        // tested.
        if (!folder.empty() && std::filesystem::exists(std::filesystem::path(folder) / program)) {
            return true;
        }
    }
    return false;
}

std::string readText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void writeText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace test
