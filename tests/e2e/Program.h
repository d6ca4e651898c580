// Program: runs one of the built programs (or a system tool) as a child process, without a
// shell, with standard output and error captured into files of a scratch folder.
#pragma once

#include <string>
#include <vector>

namespace test {

struct ProgramRun {
    // The exit status; -1 when the program could not start or did not exit normally.
    int status = -1;
    // Standard output and error, together.
    std::string output;
};

// Finds `program` on the PATH when it has no slash.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments);
// Whether the PATH has the program.
bool onPath(const std::string& program);

std::string readText(const std::string& path);
void writeText(const std::string& path, const std::string& text);

} // namespace test
