// RunningProcess: a program started as a child process without a shell, read line by line while
// it runs, then waited for; the start-up, memory and idle figures each run in a process of their own.
//
// Use: RunningProcess child({program, args...}, {"NAME=value", ...}); read lines with readLine(),
// then wait(). Extra environment entries are added to this process's own. Standard error goes
// to /dev/null unless keepErrors is set. One thread.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

class RunningProcess {
public:
    RunningProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment,
                 bool keepErrors = false);
    ~RunningProcess();
    RunningProcess(const RunningProcess&) = delete;
    RunningProcess& operator=(const RunningProcess&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // The next line of its standard output, without the newline; none at its end.
    std::optional<std::string> readLine();
    // Waits for the end; true when it exited with status 0.
    bool wait();

private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string buffer_;
    bool waited_ = false;
};

// The path of this program, for running it again in one of its child modes.
std::string selfPath();
