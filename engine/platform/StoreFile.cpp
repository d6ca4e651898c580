// StoreFile: Store::open and Store::inMemory: the store file with its lock, integrity check and the
// keeping aside of broken files.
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

bool folderIsWritable(const std::string& path)
{
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return ::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
}

// The SQLite address that opens the file read-only, trusting that nothing changes it meanwhile.
std::string unchangingUri(const std::string& path)
{
    std::string uri = "file:";
    for (char c : std::filesystem::absolute(path).string()) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// Why a store file could not be opened: `damaged` when its content is at fault (then it is kept
// aside); otherwise the file may be sound and the system failed (a full disk, an I/O error).
struct OpenProblem {
    std::string what;
    bool damaged = false;
};

// The failures that come from the system rather than from the file's content. "Out of memory" is
// not one of them: SQLite gives it for some damaged headers too.
bool isSystemFailure(int code)
{
    switch (code) {
    case SQLITE_IOERR: case SQLITE_FULL: case SQLITE_CANTOPEN: case SQLITE_READONLY: case SQLITE_BUSY:
    case SQLITE_LOCKED: case SQLITE_PERM: return true;
    default: return false;
    }
}

// Runs one check pragma; false, with what is wrong, when the file is damaged or cannot be read. A
// check that cannot run at all for another reason (a full check needs to write in a read-only
// folder) says nothing about the file and passes when `mayNotRun` is set.
bool passesCheck(sqlite3* database, const char* pragma, bool mayNotRun, OpenProblem& problem)
{
    sqlite3_stmt* check = nullptr;
    bool ran = sqlite3_prepare_v2(database, pragma, -1, &check, nullptr) == SQLITE_OK &&
               sqlite3_step(check) == SQLITE_ROW;
    const char* verdict = ran ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : nullptr;
    int code = sqlite3_errcode(database);
    bool ok = verdict != nullptr ? std::strcmp(verdict, "ok") == 0 : mayNotRun && isSystemFailure(code);
    if (!ok) {
        problem.what = verdict != nullptr ? verdict : sqlite3_errmsg(database);
        problem.damaged = verdict != nullptr || !isSystemFailure(code);
    }
    sqlite3_finalize(check);
    return ok;
}

// Opens the database and checks its pages, then its indexes against their tables (an index that
// disagrees passes the first check but fails every later write), without changing the file; null
// (database closed), with what is wrong, when it is damaged.
sqlite3* openChecked(const std::string& path, OpenProblem& problem)
{
    sqlite3* database = nullptr;
    // A folder the game cannot write to cannot hold the log's shared-memory file either: the file
    // is then read as unchanging, so its values are still there (and every flush reports failure).
    bool writable = folderIsWritable(path);
    std::string name = writable ? path : unchangingUri(path);
    int flags = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    if (sqlite3_open_v2(name.c_str(), &database, flags, nullptr) != SQLITE_OK) {
        problem.what = database ? sqlite3_errmsg(database) : "cannot open";
        sqlite3_close(database);
        return nullptr;
    }
    sqlite3_busy_timeout(database, 2000);
    if (!passesCheck(database, "PRAGMA quick_check", false, problem) ||
        !passesCheck(database, "PRAGMA integrity_check", true, problem)) {
        sqlite3_close(database);
        return nullptr;
    }
    // A file the system lets us write that SQLite still opens read-only has a header that forbids
    // writing (a newer or damaged format version): every save would fail.
    if (writable && sqlite3_db_readonly(database, "main") == 1 && ::access(path.c_str(), W_OK) == 0) {
        problem = {"its format version cannot be written", true};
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
    for (int n = 2; std::filesystem::exists(name); ++n) {
        name = base + "-" + std::to_string(n);
    }
    return name;
}

// The store of the file with every row read; null, with what is wrong, when it is not a sound store.
std::unique_ptr<SqliteStore> openStore(const std::string& path, OpenProblem& problem)
{
    sqlite3* database = openChecked(path, problem);
    if (database == nullptr) {
        return nullptr;
    }
    auto store = std::make_unique<SqliteStore>(database, path);
    if (!store->load(problem.what)) {
        problem.damaged = true;
        return nullptr; // closes the database
    }
    // Only a sound store is switched to its journal, so a broken file is kept aside unchanged.
    // Each committed flush is on disk before flush returns; either journal makes it all-or-nothing.
    // A file that cannot take the write-ahead log (a read-only folder) keeps its rollback journal:
    // its values are still read, and a failing flush is reported then.
    sqlite3_exec(database, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(database, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    return store;
}

void closeLock(int lock)
{
    if (lock >= 0) {
        ::close(lock);
    }
}

int lockBeside(const std::string& path)
{
    std::string lockPath = path + ".lock";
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
    return std::make_unique<SqliteStore>(nullptr, "");
}

std::unique_ptr<Store> Store::open(const std::string& path)
{
    int lock = lockBeside(path);
    if (lock == -2) {
        engine::log("store: %s is in use by another running game; this run's progress is not saved", path.c_str());
        return inMemory();
    }
    OpenProblem problem;
    std::unique_ptr<SqliteStore> store = openStore(path, problem);
    if (store == nullptr && problem.damaged && std::filesystem::exists(path)) {
        std::string aside = asideName(path);
        std::error_code error;
        std::filesystem::rename(path, aside, error);
        if (error) {
            engine::log("store: %s is unreadable (%s) and cannot be moved aside (%s); progress is not saved",
                        path.c_str(), problem.what.c_str(), error.message().c_str());
            closeLock(lock);
            return inMemory();
        }
        for (const char* companion : {"-journal", "-wal", "-shm"}) { // they belong with the broken file
            if (std::filesystem::exists(path + companion)) {
                std::filesystem::rename(path + companion, aside + companion, error);
            }
        }
        engine::log("store: %s is unreadable (%s); kept it as %s and started an empty store", path.c_str(),
                    problem.what.c_str(), aside.c_str());
        store = openStore(path, problem);
    }
    if (store == nullptr) {
        engine::log("store: cannot open %s (%s); progress is not saved", path.c_str(), problem.what.c_str());
        closeLock(lock);
        return inMemory();
    }
    store->holdLock(lock);
    return store;
}

} // namespace engine
