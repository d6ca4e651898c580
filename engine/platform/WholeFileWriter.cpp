// WholeFileWriter: a temporary file beside the target, synced, then renamed (or linked) into place.
#include "engine/platform/WholeFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Why a write failed: the step and the system's error number.
struct Failure {
    const char* step = "";
    int error = 0;
};

WriteOutcome failed(const std::string& path, const Failure& failure)
{
    log("Cannot write \"%s\": %s: %s; nothing was written", path.c_str(), failure.step, std::strerror(failure.error));
    return WriteOutcome::Failed;
}

// Writes every byte, going on after short writes and interruptions; false with errno set.
bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = EIO;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A special file (terminal, pipe, device) takes the bytes as a stream: it has no folder entry to
// replace, and a temporary file beside it would replace the device itself.
WriteOutcome writeInPlace(const std::string& path, std::string_view bytes)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return failed(path, {"open", errno});
    }
    bool ok = writeAll(fd, bytes);
    Failure failure{"write", errno};
    ::close(fd);
    return ok ? WriteOutcome::Written : failed(path, failure);
}

// Creates a new temporary file beside `path`, readable as the user's other files are; -1 (errno
// set) when none can be made.
int createTemporary(const std::string& path, std::string& temporary)
{
    static std::atomic<unsigned> counter{0};
    std::filesystem::path target(path);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = "." + target.filename().string() + "." + std::to_string(::getpid()) + "-" +
                           std::to_string(counter++) + ".tmp";
        temporary = (target.parent_path() / name).string();
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// Renames without replacing anything: -1 with EEXIST when the name is taken. File systems without
// the no-replace rename get a hard link, which fails the same way, and the temporary name goes;
// those without hard links either (a browser page's, FAT) get a look at the name, then a plain
// rename, which a file made in between would lose to.
int renameNoReplace(const std::string& from, const std::string& to)
{
#ifdef SYS_renameat2
    constexpr unsigned renameNoReplaceFlag = 1; // RENAME_NOREPLACE
    if (::syscall(SYS_renameat2, AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), renameNoReplaceFlag) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return -1;
    }
#endif
    if (::link(from.c_str(), to.c_str()) != 0) {
        if (errno != EMLINK && errno != EPERM && errno != ENOTSUP && errno != ENOSYS) {
            return -1;
        }
        struct stat taken{};
        if (::stat(to.c_str(), &taken) == 0) {
            errno = EEXIST;
            return -1;
        }
        return std::rename(from.c_str(), to.c_str());
    }
    ::unlink(from.c_str());
    return 0;
}

// The new name lasts through a power cut once its folder is synced; a folder that cannot be synced
// (some file systems refuse) still holds the complete file under its name.
void syncFolderOf(const std::string& path)
{
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

WriteOutcome writeWholeFile(const std::string& path, std::string_view bytes, ExistingFile existing)
{
    struct stat current{};
    bool exists = ::stat(path.c_str(), &current) == 0;
    if (exists && existing == ExistingFile::Keep) {
        return WriteOutcome::NameTaken;
    }
    if (exists && S_ISDIR(current.st_mode)) {
        return failed(path, {"open", EISDIR});
    }
    if (exists && !S_ISREG(current.st_mode)) {
        return writeInPlace(path, bytes);
    }

    std::string temporary;
    int fd = createTemporary(path, temporary);
    if (fd < 0) {
        return failed(path, {"create a temporary file", errno});
    }
    Failure failure;
    if (!writeAll(fd, bytes)) {
        failure = {"write", errno};
    } else if (::fsync(fd) != 0) {
        failure = {"sync", errno};
    }
    if (::close(fd) != 0 && failure.error == 0) {
        failure = {"close", errno};
    }
    if (failure.error == 0) {
        int renamed = existing == ExistingFile::Replace ? std::rename(temporary.c_str(), path.c_str())
                                                        : renameNoReplace(temporary, path);
        if (renamed == 0) {
            syncFolderOf(path);
            return WriteOutcome::Written;
        }
        failure = {"rename", errno};
    }
    ::unlink(temporary.c_str());
    if (failure.error == EEXIST && existing == ExistingFile::Keep) {
        return WriteOutcome::NameTaken; // made by someone else while this one was written
    }
    return failed(path, failure);
}

} // namespace engine
