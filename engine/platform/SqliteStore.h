// SqliteStore: the key-value store kept in memory and saved to one SQLite file on flush.
//
// Reads come from memory; writes change memory and are saved, all together in one transaction,
// by flush(). A failed save (read-only folder, full disk) is reported once and retried at the next
// flush. Without a database (Store::inMemory, or a file in use by another process) nothing is
// saved. Frame thread only.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/platform/Store.h"

struct sqlite3;

namespace engine {

class SqliteStore : public Store {
public:
    // Takes over an open database (null: memory only).
    SqliteStore(sqlite3* database, std::string path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool getBool(const std::string& key) const override;
    int getInt(const std::string& key) const override;
    float getFloat(const std::string& key) const override;
    void setBool(const std::string& key, bool value) override;
    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void flush() override;
    std::vector<Entry> entries() const override;

    // Reads every row of an open database into memory; false, with what is wrong, when the file
    // is not a sound store.
    bool load(std::string& problem);
    // Takes over the descriptor of the lock file, held (and released) with the store.
    void holdLock(int lockFd) { lockFd_ = lockFd; }

private:
    bool hasEntriesTable() const;
    void set(const std::string& key, Type type, double value);
    double value(const std::string& key) const;
    bool save(std::string& problem);

    sqlite3* database_;
    std::string path_;
    int lockFd_ = -1;
    std::map<std::string, Entry> entries_;
    std::set<std::string> unsaved_;
    bool saveFailureReported_ = false;
};

} // namespace engine
