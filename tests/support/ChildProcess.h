// ChildProcess: runs a program as a child process, without a shell, and collects its exit and output.
//
// Use: test::runChild(program, {arguments...}, input, options) blocks until the child has ended
// and returns its exit code (or the signal that ended it) with its standard output and error.
// Standard input holds `input` and then ends. One thread; the result owns its texts.
#pragma once

#include <string>
#include <sys/resource.h>
#include <vector>

namespace test {

struct ChildOptions
{
    // Look `program` up on the PATH when it has no slash.
    bool searchPath = false;
    // Standard error goes into `out` with standard output, in the order written.
    bool errorsIntoOut = false;
    // Run as the unprivileged user "nobody" (root ignores file permissions).
    bool unprivileged = false;
    // RLIM_INFINITY: no limit on the size of files the child writes.
    rlim_t fileSizeLimit = RLIM_INFINITY;
};

struct ChildResult
{
    // -1 when the child did not exit normally or could not be made; 127 when the program would not start.
    int exitCode = -1;
    // The signal that ended the child; 0 when it exited.
    int signal = 0;
    std::string out;
    std::string err;

    // The lines of standard error that contain `text`.
    std::vector<std::string> errLinesWith(const std::string& text) const;
};

ChildResult runChild(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& input = "", const ChildOptions& options = {});
// Whether a folder of the PATH has `program`.
bool onPath(const std::string& program);

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);

} // namespace test
