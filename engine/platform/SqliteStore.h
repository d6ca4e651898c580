// SqliteStore: the key-value store kept in memory and saved to one SQLite file on flush.
//
// Reads come from memory; writes change memory and are saved, all together in one transaction,
// by flush(). How it saves is chosen when it is made: to an open database; never (memory only, or
// a file another game holds); or, when the file could not be opened for writing (a full disk, a
// read-only folder), by trying to open it again at each flush until that works. A failed save is
// reported once and retried at the next flush. Values that do not fit their type (a damaged file)
// are named in one log line when the store is made and read as the nearest value that fits.
// Frame thread only.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/platform/Store.h"

struct sqlite3;

namespace engine {

class SqliteStore : public Store {
public:
    using Entries = std::map<std::string, Entry>;
    // Opens the store file for writing; null, with what is wrong, when it cannot.
    using Reopen = std::function<sqlite3*(std::string& problem)>;

    // A store of `entries` that saves to `database` (taken over; null: never saved) at `path`.
    SqliteStore(Entries entries, sqlite3* database, std::string path);
    // A store of `entries` whose file could not be opened for writing (already reported): each
    // flush opens it with `reopen` until that works, and saves then.
    SqliteStore(Entries entries, Reopen reopen, std::string path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool contains(const std::string& key) const override { return entries_.count(key) != 0; }
    bool getBool(const std::string& key) const override;
    int getInt(const std::string& key) const override;
    float getFloat(const std::string& key) const override;
    void setBool(const std::string& key, bool value) override;
    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void flush() override;
    std::vector<Entry> entries() const override;

    // Takes over the descriptor of the lock file, held (and released) with the store.
    void holdLock(int lockFd) { lockFd_ = lockFd; }

private:
    void reportUnfitValues() const;
    void set(const std::string& key, Type type, double value);
    double value(const std::string& key) const;
    void reportSaveFailure(const std::string& problem);
    bool save(std::string& problem);

    sqlite3* database_;
    Reopen reopen_;
    std::string path_;
    int lockFd_ = -1;
    Entries entries_;
    std::set<std::string> unsaved_;
    bool saveFailureReported_ = false;
};

} // namespace engine
