// StoreFile: Store::open and Store::inMemory: the store file with its lock, integrity check, the
// keeping aside of broken files, and the saved progress shown read-only when the file cannot be
// written.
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
#include "engine/platform/StoreSnapshot.h"

namespace engine {
namespace {

constexpr int lockInUse = -2;

bool folderIsWritable(const std::string& path)
{
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return ::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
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

// What the last call on the database says went wrong.
OpenProblem lastProblem(sqlite3* database)
{
    return {sqlite3_errmsg(database), !isSystemFailure(sqlite3_errcode(database))};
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

bool hasEntriesTable(sqlite3* database)
{
    sqlite3_stmt* statement = nullptr;
    bool found = sqlite3_prepare_v2(database, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'entries'",
                                    -1, &statement, nullptr) == SQLITE_OK &&
                 sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_finalize(statement);
    return found;
}

// Reads every row; a database without the table has none. false, with what is wrong, when the
// rows cannot be read or are not a store's.
bool readEntries(sqlite3* database, SqliteStore::Entries& entries, OpenProblem& problem)
{
    if (!hasEntriesTable(database)) {
        if (sqlite3_errcode(database) != SQLITE_OK) {
            problem = lastProblem(database);
            return false;
        }
        return true; // a new file: no rows yet
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, "SELECT key, type, value FROM entries", -1, &statement, nullptr) != SQLITE_OK) {
        problem = lastProblem(database);
        return false;
    }
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(statement, 0);
        int type = sqlite3_column_int(statement, 1);
        if (key == nullptr || type < 0 || type > static_cast<int>(Store::Type::Float)) {
            problem = {"a row with no key or an unknown value type", true};
            sqlite3_finalize(statement);
            return false;
        }
        Store::Entry entry{reinterpret_cast<const char*>(key), static_cast<Store::Type>(type),
                           sqlite3_column_double(statement, 2)};
        entries[entry.key] = entry;
    }
    if (result != SQLITE_DONE) {
        problem = lastProblem(database);
    }
    sqlite3_finalize(statement);
    return result == SQLITE_DONE;
}

// Opens the file for writing: checks its pages, then its indexes against their tables (an index
// that disagrees passes the first check but fails every later write), reads its rows, and only then
// makes the table if it is missing and switches to the write-ahead log, so a broken file is kept
// aside unchanged. Null (database closed), with what is wrong, when it cannot be written or is
// damaged.
sqlite3* openForWriting(const std::string& path, SqliteStore::Entries& entries, OpenProblem& problem)
{
    // The log's shared-memory file must be made beside the store.
    if (!folderIsWritable(path)) {
        problem = {"a read-only folder", false};
        return nullptr;
    }
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        problem = database ? lastProblem(database) : OpenProblem{"cannot open", false};
        sqlite3_close(database);
        return nullptr;
    }
    sqlite3_busy_timeout(database, 2000);
    const char* schema = "CREATE TABLE entries ("
                         "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value REAL NOT NULL)";
    bool ok = passesCheck(database, "PRAGMA quick_check", false, problem) &&
              passesCheck(database, "PRAGMA integrity_check", true, problem);
    // A file the system lets us write that SQLite still opens read-only has a header that forbids
    // writing (a newer or damaged format version): every save would fail.
    if (ok && sqlite3_db_readonly(database, "main") == 1 && ::access(path.c_str(), W_OK) == 0) {
        problem = {"its format version cannot be written", true};
        ok = false;
    }
    ok = ok && readEntries(database, entries, problem);
    if (ok && !hasEntriesTable(database) && sqlite3_exec(database, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        problem = lastProblem(database);
        ok = false;
    }
    if (!ok) {
        sqlite3_close(database);
        return nullptr;
    }
    // Each committed flush is on disk before flush returns; either journal makes it all-or-nothing.
    sqlite3_exec(database, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(database, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    return database;
}

// The committed rows of the file and its log, read without changing either; false, with what is
// wrong, when they cannot be read or are damaged.
bool readSnapshot(const std::string& path, SqliteStore::Entries& entries, std::string& problem)
{
    sqlite3* memory = openSnapshot(path, problem);
    if (memory == nullptr) {
        return false;
    }
    OpenProblem check;
    bool ok = passesCheck(memory, "PRAGMA quick_check", false, check) && readEntries(memory, entries, check);
    if (!ok) {
        problem = check.what;
    }
    sqlite3_close(memory);
    return ok;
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

// Moves a broken file (and the journals that belong with it) aside; false, with one log line, when
// it cannot be moved.
bool keepAside(const std::string& path, const std::string& problem)
{
    std::string aside = asideName(path);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) {
        log("store: %s is unreadable (%s) and cannot be moved aside (%s); progress is not saved", path.c_str(),
            problem.c_str(), error.message().c_str());
        return false;
    }
    for (const char* companion : {"-journal", "-wal", "-shm"}) {
        if (std::filesystem::exists(path + companion)) {
            std::filesystem::rename(path + companion, aside + companion, error);
        }
    }
    log("store: %s is unreadable (%s); kept it as %s and started an empty store", path.c_str(), problem.c_str(),
        aside.c_str());
    return true;
}

void closeLock(int lock)
{
    if (lock >= 0) {
        ::close(lock);
    }
}

// The lock file beside the store, held while the game runs: its descriptor, lockInUse when another
// running game holds it, -1 when it cannot be made.
int lockBeside(const std::string& path)
{
    std::string lockPath = path + ".lock";
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return lockInUse;
    }
    return fd;
}

// The saved progress of a file that cannot be written (`why`), shown read-only. Only a store that
// holds the lock opens the file again later to save: without it, another game may have changed the
// file since it was read, and saving would put older progress over newer.
std::unique_ptr<Store> readOnlyStore(const std::string& path, const std::string& why, int lock)
{
    SqliteStore::Entries entries;
    std::string unreadable;
    if (!readSnapshot(path, entries, unreadable)) {
        log("store: %s %s and cannot be read (%s); progress is not saved", path.c_str(), why.c_str(),
            unreadable.c_str());
        closeLock(lock);
        return Store::inMemory();
    }
    if (lock < 0) {
        log("store: %s %s; showing its saved progress, but this run's progress is not saved", path.c_str(),
            why.c_str());
        return std::make_unique<SqliteStore>(std::move(entries), nullptr, path);
    }
    log("store: %s %s; showing its saved progress, and saving again once the file can be written", path.c_str(),
        why.c_str());
    auto reopen = [path](std::string& problem) {
        SqliteStore::Entries onDisk;
        OpenProblem open;
        sqlite3* database = openForWriting(path, onDisk, open);
        problem = open.what;
        return database;
    };
    auto store = std::make_unique<SqliteStore>(std::move(entries), reopen, path);
    store->holdLock(lock);
    return store;
}

} // namespace

std::unique_ptr<Store> Store::inMemory()
{
    return std::make_unique<SqliteStore>(SqliteStore::Entries{}, nullptr, "");
}

std::unique_ptr<Store> Store::open(const std::string& path)
{
    int lock = lockBeside(path);
    if (lock == lockInUse) {
        return readOnlyStore(path, "is in use by another running game", -1);
    }
    OpenProblem problem;
    SqliteStore::Entries entries;
    sqlite3* database = openForWriting(path, entries, problem);
    if (database == nullptr && problem.damaged && std::filesystem::exists(path)) {
        if (!keepAside(path, problem.what)) {
            closeLock(lock);
            return inMemory();
        }
        entries.clear();
        database = openForWriting(path, entries, problem);
    }
    if (database == nullptr) {
        // The system failed (or the folder is read-only): the file may be sound and is left as it is.
        return readOnlyStore(path, "cannot be written (" + problem.what + ")", lock);
    }
    auto store = std::make_unique<SqliteStore>(std::move(entries), database, path);
    store->holdLock(lock);
    return store;
}

} // namespace engine
