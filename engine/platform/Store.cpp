// Store::open: the store file with its lock, integrity check and the keeping aside of broken files.
#include "engine/platform/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/SqliteStore.h"

namespace engine {
namespace {

// Opens the database and checks it; null (database closed) when it is not a sound store.
sqlite3* openChecked(const std::string& path, std::string& problem)
{
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // A failed open normally still yields a handle, which holds the message and must be
        // closed; it is null only when it could not be allocated.
        problem = database ? sqlite3_errmsg(database) : "cannot open";
        sqlite3_close(database);
        return nullptr;
    }
    sqlite3_busy_timeout(database, 2000);
    // Each committed flush is on disk before flush returns; the journal makes it all-or-nothing.
    bool ok = sqlite3_exec(database, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr,
                           nullptr) == SQLITE_OK;
    sqlite3_stmt* check = nullptr;
    // The chain stops at the first failure, so a statement that was not prepared is never stepped.
    // A sound database answers with the single row "ok"; otherwise the row describes damage.
    ok = ok && sqlite3_prepare_v2(database, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
         sqlite3_step(check) == SQLITE_ROW &&
         std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok") == 0;
    // Finalized before any close, because sqlite3_close refuses a connection that still has a
    // statement.
    sqlite3_finalize(check);
    if (!ok) {
        problem = sqlite3_errmsg(database);
        sqlite3_close(database);
        return nullptr;
    }
    return database;
}

// A name beside the file that no earlier kept-aside copy has: store.sqlite.corrupt-20261222-221530.
std::string asideName(const std::string& path)
{
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::string base = path + ".corrupt-" + stamp;
    std::string name = base;
    // The stamp counts whole seconds, so a second copy within one second gets "-2", the next "-3".
    for (int n = 2; std::filesystem::exists(name); ++n) {
        name = base + "-" + std::to_string(n);
    }
    return name;
}

// Gives the descriptor that holds the lock, -1 when the lock file cannot be opened, or -2 when the
// lock is not obtained. The lock is on a separate file, so moving the database aside leaves it in
// force.
int lockBeside(const std::string& path)
{
    std::string lockPath = path + ".lock";
    // Close-on-exec keeps a started program from inheriting the descriptor, which would hold the
    // lock after the game ends.
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -2;
    }
    return fd;
}

} // namespace

std::unique_ptr<Store> Store::inMemory()
{
    return std::make_unique<SqliteStore>(nullptr, "", -1);
}

std::unique_ptr<Store> Store::open(const std::string& path)
{
    // Locked before the database is touched, so a file another game is using is neither checked
    // nor renamed. A result of -1 does not stop the opening: the store then runs without a lock.
    int lock = lockBeside(path);
    if (lock == -2) {
        engine::log("store: %s is in use by another running game; this run's progress is not saved", path.c_str());
        return inMemory();
    }
    std::string problem;
    sqlite3* database = openChecked(path, problem);
    // Without a file at the path there is nothing to keep, and the failure falls through to the
    // in-memory store below.
    if (database == nullptr && std::filesystem::exists(path)) {
        std::string aside = asideName(path);
        std::error_code error;
        std::filesystem::rename(path, aside, error);
        if (error) {
            engine::log("store: %s is unreadable (%s) and cannot be moved aside (%s); progress is not saved",
                        path.c_str(), problem.c_str(), error.message().c_str());
            if (lock >= 0) {
                ::close(lock);
            }
            return inMemory();
        }
        for (const char* companion : {"-journal", "-wal", "-shm"}) { // they belong with the broken file
            if (std::filesystem::exists(path + companion)) {
                std::filesystem::rename(path + companion, aside + companion, error);
            }
        }
        engine::log("store: %s is unreadable (%s); kept it as %s and started an empty store", path.c_str(),
                    problem.c_str(), aside.c_str());
        // The old name is free now, so this creates a new, empty database; it can still fail,
        // hence the next test.
        database = openChecked(path, problem);
    }
    if (database == nullptr) {
        engine::log("store: cannot open %s (%s); progress is not saved", path.c_str(), problem.c_str());
        if (lock >= 0) {
            ::close(lock);
        }
        return inMemory();
    }
    auto store = std::make_unique<SqliteStore>(database, path, lock);
    if (!store->load()) {
        engine::log("store: cannot read %s; progress is not saved", path.c_str());
        return inMemory();
    }
    return store;
}

} // namespace engine
