// SqliteStore: memory map of entries, loaded from and saved to SQLite with bound parameters.
#include "engine/platform/SqliteStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SaturatingCast.h"

namespace engine {

SqliteStore::SqliteStore(sqlite3* database, std::string path)
    : database_(database), path_(std::move(path))
{
}

SqliteStore::~SqliteStore()
{
    if (database_ != nullptr) {
        sqlite3_close(database_);
    }
    if (lockFd_ >= 0) {
        ::close(lockFd_); // releases the lock
    }
}

bool SqliteStore::hasEntriesTable() const
{
    sqlite3_stmt* statement = nullptr;
    bool found = sqlite3_prepare_v2(database_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'entries'",
                                    -1, &statement, nullptr) == SQLITE_OK &&
                 sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_finalize(statement);
    return found;
}

bool SqliteStore::load(std::string& problem)
{
    // The table is made only when missing, so a read-only file with it still gives its values.
    const char* schema = "CREATE TABLE entries ("
                         "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value REAL NOT NULL)";
    sqlite3_stmt* statement = nullptr;
    if ((!hasEntriesTable() && sqlite3_exec(database_, schema, nullptr, nullptr, nullptr) != SQLITE_OK) ||
        sqlite3_prepare_v2(database_, "SELECT key, type, value FROM entries", -1, &statement, nullptr) != SQLITE_OK) {
        problem = sqlite3_errmsg(database_);
        return false;
    }
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(statement, 0);
        int type = sqlite3_column_int(statement, 1);
        if (key == nullptr || type < 0 || type > static_cast<int>(Type::Float)) {
            problem = "a row with no key or an unknown value type";
            sqlite3_finalize(statement);
            return false;
        }
        Entry entry{reinterpret_cast<const char*>(key), static_cast<Type>(type), sqlite3_column_double(statement, 2)};
        entries_[entry.key] = entry;
    }
    if (result != SQLITE_DONE) {
        problem = sqlite3_errmsg(database_);
    }
    sqlite3_finalize(statement);
    return result == SQLITE_DONE;
}

double SqliteStore::value(const std::string& key) const
{
    auto found = entries_.find(key);
    return found == entries_.end() ? 0.0 : found->second.value;
}

bool SqliteStore::getBool(const std::string& key) const
{
    return value(key) != 0.0;
}

int SqliteStore::getInt(const std::string& key) const
{
    return saturatingCast<int>(value(key));
}

float SqliteStore::getFloat(const std::string& key) const
{
    return static_cast<float>(value(key));
}

void SqliteStore::set(const std::string& key, Type type, double value)
{
    entries_[key] = Entry{key, type, value};
    unsaved_.insert(key);
}

void SqliteStore::setBool(const std::string& key, bool value)
{
    set(key, Type::Bool, value ? 1.0 : 0.0);
}

void SqliteStore::setInt(const std::string& key, int value)
{
    set(key, Type::Int, value);
}

void SqliteStore::setFloat(const std::string& key, float value)
{
    set(key, Type::Float, value);
}

std::vector<Store::Entry> SqliteStore::entries() const
{
    std::vector<Entry> all;
    all.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) {
        all.push_back(entry);
    }
    return all;
}

void SqliteStore::flush()
{
    if (database_ == nullptr || unsaved_.empty()) {
        return;
    }
    std::string problem;
    if (save(problem)) {
        unsaved_.clear();
        saveFailureReported_ = false;
    } else if (!saveFailureReported_) {
        saveFailureReported_ = true;
        engine::log("store: cannot save %s: %s; progress is kept for this run and saved when possible",
                    path_.c_str(), problem.c_str());
    }
}

bool SqliteStore::save(std::string& problem)
{
    if (sqlite3_exec(database_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        problem = sqlite3_errmsg(database_);
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    bool ok = sqlite3_prepare_v2(database_, "INSERT OR REPLACE INTO entries (key, type, value) VALUES (?1, ?2, ?3)",
                                 -1, &statement, nullptr) == SQLITE_OK;
    for (auto key = unsaved_.begin(); ok && key != unsaved_.end(); ++key) {
        const Entry& entry = entries_.at(*key);
        sqlite3_bind_text(statement, 1, entry.key.c_str(), static_cast<int>(entry.key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(statement, 2, static_cast<int>(entry.type));
        sqlite3_bind_double(statement, 3, entry.value);
        ok = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    if (ok && sqlite3_exec(database_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
        return true;
    }
    problem = sqlite3_errmsg(database_); // before the rollback replaces it
    sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

} // namespace engine
