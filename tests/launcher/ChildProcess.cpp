// Running the launcher as a child process.
#include "ChildProcess.h"

#include "GameHarness.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

// Runs a program with its standard streams on files in a temporary folder, so neither process can
// block on a full pipe while the parent waits. The input is complete before the fork, and both
// outputs are read after waitpid, when the child has finished writing.
ChildResult runChild(const std::string& program, const std::vector<std::string>& arguments, const std::string& input)
{
    test::TempFolder io;
    writeFile(io.file("in"), input);
    pid_t child = fork();
    if (child == 0) {
        int in = open(io.file("in").c_str(), O_RDONLY);
        int out = open(io.file("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open(io.file("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers inherited
        // from the test process, which exit would run and flush a second time.
        _exit(127);
    }
    ChildResult result;
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    result.out = readFile(io.file("out"));
    result.err = readFile(io.file("err"));
    return result;
}

std::string readFile(const std::string& path)
{
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}
