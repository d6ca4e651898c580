// ChildProcess: fork, set the child up, exec the program; read its two pipes until both close.
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace test {
namespace {

// The user id and group id of "nobody".
constexpr unsigned unprivilegedId = 65534;

// In the child, between fork and exec: only async-signal-safe calls.
[[noreturn]] void execChild(const std::string& program, const std::vector<std::string>& arguments, int in, int out,
                            int err, const ChildOptions& options)
{
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(options.errorsIntoOut ? out : err, 2);
    // Soft and hard limit get the same value. Writing past it raises SIGXFSZ, which by default
    // ends the child and then shows up in ChildResult::signal.
    if (options.fileSizeLimit != RLIM_INFINITY) {
        rlimit limit{options.fileSizeLimit, options.fileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The group goes first: once setuid has given up root, setgid would be refused. If either call
    // fails the child exits with 126, so the program never runs with more rights than asked for.
    if (options.unprivileged && (::setgid(unprivilegedId) != 0 || ::setuid(unprivilegedId) != 0)) {
        ::_exit(126);
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    // exec finds the end of the list by this null; arguments {"-a", "b"} become program, "-a",
    // "b", null.
    argv.push_back(nullptr);
    // exec returns only when it fails, so the line after it is reached just when the program could
    // not be started.
    options.searchPath ? ::execvp(program.c_str(), argv.data()) : ::execv(program.c_str(), argv.data());
    ::_exit(127);
}

// Reads standard output and standard error together, so neither pipe can fill and stall the child.
void collect(int out, int err, ChildResult& result)
{
    pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
    std::string* into[2] = {&result.out, &result.err};
    int open = 2;
    char buffer[4096];
    while (open > 0 && ::poll(fds, 2, -1) > 0) {
        for (int i = 0; i < 2; ++i) {
            // Any event counts, not only POLLIN: a closed pipe may report a hang-up alone, and the
            // read below then returns 0 and retires it.
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            // One read for each ready pipe cannot block. Whatever exceeds the buffer waits for the
            // next round, so 10000 bytes take at least three reads.
            ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                into[i]->append(buffer, static_cast<std::size_t>(got));
            } else {
                // poll skips entries with a negative descriptor, so the other pipe can go on
                // alone. The descriptor itself is closed by runChild.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

// The standard input as an unnamed file: any size, and no broken pipe when the child does not read it.
std::FILE* inputFile(const std::string& input)
{
    std::FILE* file = std::tmpfile();
    // The child reads through the descriptor, not through this stream's buffer, so the text has to
    // be flushed. Parent and child share the file offset, so it has to be back at 0 or the child
    // would see the end at once.
    if (file != nullptr && (std::fwrite(input.data(), 1, input.size(), file) != input.size() ||
                            std::fflush(file) != 0 || std::fseek(file, 0, SEEK_SET) != 0)) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

void waitFor(pid_t child, ChildResult& result)
{
    int status = 0;
    // After a failed fork child is -1, which waitpid would take as any child; skipping it leaves
    // the exit code at -1.
    if (child > 0 && ::waitpid(child, &status, 0) == child) {
        // Just one of the two tells the story: exit 3 gives code 3 and signal 0, a kill by signal
        // 9 gives code -1 and signal 9.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
}

} // namespace

std::vector<std::string> ChildResult::errLinesWith(const std::string& text) const
{
    std::vector<std::string> lines;
    std::istringstream stream(err);
    // getline drops the line break and also returns a last line that has none.
    for (std::string line; std::getline(stream, line);) {
        if (line.find(text) != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

ChildResult runChild(const std::string& program, const std::vector<std::string>& arguments, const std::string& input,
                     const ChildOptions& options)
{
    std::FILE* in = inputFile(input);
    if (in == nullptr) {
        return {};
    }
    int out[2], err[2];
    // Close-on-exec drops the original descriptors when the program starts, while the copies made
    // by dup2 stay open as its standard streams.
    if (::pipe2(out, O_CLOEXEC) != 0) {
        std::fclose(in);
        return {};
    }
    if (::pipe2(err, O_CLOEXEC) != 0) {
        std::fclose(in);
        ::close(out[0]);
        ::close(out[1]);
        return {};
    }
    pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        ::close(err[0]);
        execChild(program, arguments, ::fileno(in), out[1], err[1], options);
    }
    // The parent has to give up its write ends, or the pipes would never report their end and
    // collect() would not return. After a failed fork no writer is left, so both end immediately.
    std::fclose(in);
    ::close(out[1]);
    ::close(err[1]);
    ChildResult result;
    collect(out[0], err[0], result);
    ::close(out[0]);
    ::close(err[0]);
    // Waiting comes after reading: a child blocked on a full pipe would never exit.
    waitFor(child, result);
    return result;
}

bool onPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        // Empty PATH entries are skipped, and only existence is asked for, not the right to
        // execute.
        if (!folder.empty() && std::filesystem::exists(std::filesystem::path(folder) / program)) {
            return true;
        }
    }
    return false;
}

std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened yields an empty string, the same as an empty file.
    text << file.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text)
{
    // Replaces earlier content. The temporary stream is flushed and closed at the end of the
    // statement, so the file can be read straight afterwards.
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace test
