// ChildProcess: runs the built glimmerbox launcher as a child process and collects what it wrote.
#pragma once

#include <string>
#include <vector>

struct ChildResult {
    int exitCode = -1; // -1 when the child did not exit normally
    std::string out;
    std::string err;
};

// Runs `program` with `arguments` (no shell), feeding `input` to its standard input.
ChildResult runChild(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& input = "");

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);
