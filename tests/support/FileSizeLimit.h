// FileSizeLimit: a full disk for this process while it lives, through the file size limit (no root
// needed): writes to regular files past `bytes` fail with EFBIG instead of ending the process.
//
// Use: { test::FileSizeLimit full(4096); ...writes that must fail... } restores the limit and the
// signal's handling. Only the soft limit changes, so it can always be raised again. One at a time.
#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        struct sigaction ignore{};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignore, &signal_);
        ::getrlimit(RLIMIT_FSIZE, &limit_);
        rlimit lower = limit_;
        lower.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &limit_);
        ::sigaction(SIGXFSZ, &signal_, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit limit_{};
    struct sigaction signal_{};
};

} // namespace test
