// RunningProcess: posix_spawn with a pipe for standard output.
#include "RunningProcess.h"

#include <cerrno>
#include <cstring>
#include <csignal>
#include <filesystem>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"

// The constructor spawns the program with its standard output tied to a pipe, and readLine cuts
// what arrives there into lines. Read to the end before calling wait: a child that fills the pipe
// blocks until someone reads, and wait does not read. The destructor ends and reaps a child that
// was not waited for, then closes the pipe.
extern char** environ;

namespace {

// The result points into the given strings, which must stay alive and unchanged until the spawn;
// the closing null marks the end of the list.
std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> out;
    for (std::string& s : strings) {
        out.push_back(s.data());
    }
    out.push_back(nullptr);
    return out;
}

} // namespace

RunningProcess::RunningProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment,
                           bool keepErrors)
{
    std::vector<std::string> arguments = argv;
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        environment.emplace_back(*entry);
    }
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    int pipeEnds[2];
    // Close-on-exec keeps both original ends out of the child; the copy made by dup2 lacks the
    // flag and survives as its standard output.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        engine::log("bench: cannot make a pipe: %s", std::strerror(errno));
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    if (!keepErrors) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    std::vector<char*> args = pointers(arguments);
    std::vector<char*> env = pointers(environment);
    int fault = posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go, or reading would never see the end of the
    // output.
    close(pipeEnds[1]);
    output_ = pipeEnds[0];
    if (fault != 0) {
        engine::log("bench: cannot start %s: %s", args[0], std::strerror(fault));
        pid_ = -1;
    }
}

RunningProcess::~RunningProcess()
{
    if (pid_ > 0 && !waited_) {
        kill(pid_, SIGTERM);
        wait();
    }
    if (output_ >= 0) {
        close(output_);
    }
}

std::optional<std::string> RunningProcess::readLine()
{
    for (;;) {
        std::size_t end = buffer_.find('\n');
        if (end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            return line;
        }
        char chunk[4096];
        ssize_t got = output_ >= 0 ? read(output_, chunk, sizeof chunk) : 0;
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // End of output or a read error; a last piece without a newline is not returned.
        if (got <= 0) {
            return std::nullopt;
        }
        buffer_.append(chunk, static_cast<std::size_t>(got));
    }
}

bool RunningProcess::wait()
{
    if (pid_ <= 0 || waited_) {
        return false;
    }
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    waited_ = true;
    // A child ended by a signal gives false, and so does a second call to wait.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string selfPath()
{
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).string();
}
