// GameProcess: fork, set the environment up, exec the launcher; read its two pipes until both close.
#include "GameProcess.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace {

// In the child, between fork and exec: only async-signal-safe calls.
[[noreturn]] void execGame(const std::string& program, const std::vector<std::string>& arguments, int in, int out,
                           int err, const GameEnvironment& environment)
{
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    if (environment.fileSizeLimit != RLIM_INFINITY) {
        rlimit limit{environment.fileSizeLimit, environment.fileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (environment.unprivileged && (::setgid(unprivilegedId) != 0 || ::setuid(unprivilegedId) != 0)) {
        ::_exit(126);
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
}

// Reads standard output and standard error together, so neither pipe can fill and stall the child.
void collect(int out, int err, GameOutput& output)
{
    pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
    std::string* into[2] = {&output.out, &output.err};
    int open = 2;
    char buffer[4096];
    while (open > 0 && ::poll(fds, 2, -1) > 0) {
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                into[i]->append(buffer, static_cast<std::size_t>(got));
            } else {
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

} // namespace

std::vector<std::string> GameOutput::errLinesWith(const std::string& text) const
{
    std::vector<std::string> lines;
    std::istringstream stream(err);
    for (std::string line; std::getline(stream, line);) {
        if (line.find(text) != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

GameOutput runGame(const std::vector<std::string>& arguments, const std::string& input,
                   const GameEnvironment& environment)
{
    std::string program = environment.program.empty() ? std::string(GB_BIN_DIR) + "/glimmerbox" : environment.program;
    int in[2], out[2], err[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0) {
        return {};
    }
    pid_t child = ::fork();
    if (child == 0) {
        ::close(in[1]);
        ::close(out[0]);
        ::close(err[0]);
        execGame(program, arguments, in[0], out[1], err[1], environment);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    // Scripts are small: they fit in the pipe, so writing before reading cannot stall.
    ssize_t written = ::write(in[1], input.data(), input.size());
    (void)written;
    ::close(in[1]);
    GameOutput output;
    collect(out[0], err[0], output);
    ::close(out[0]);
    ::close(err[0]);
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        output.exitCode = WEXITSTATUS(status);
    }
    return output;
}
