// SqliteStore: memory map of entries, saved to SQLite with bound parameters.
#include "engine/platform/SqliteStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SaturatingCast.h"

namespace engine {
namespace {

// The damaged values named in the one log line; the rest are counted.
constexpr std::size_t namedUnfitValues = 5;

// Keeps entries in a map, their values held as doubles tagged with a type, and writes changed ones
// to SQLite. Getters read the map; setters go through set, which also notes the key in unsaved_.
// flush passes those keys to save, which writes them in one transaction, and forgets them only on
// success. With no open database, flush first tries reopen_, if there is one. The constructors log
// the entries whose value does not fit its type but leave them unchanged in the map; the getters
// bring them into range.
bool fitsItsType(const Store::Entry& entry)
{
    double v = entry.value;
    switch (entry.type) {
    case Store::Type::Bool: return v == 0.0 || v == 1.0;
    // Refuses fractions such as 2.5 and values past the limits such as 2147483648; NaN fails
    // because it is not equal to itself.
    case Store::Type::Int: return v == std::trunc(v) && v >= INT_MIN && v <= INT_MAX;
    case Store::Type::Float: return !std::isnan(v) && v >= -FLT_MAX && v <= FLT_MAX;
    }
    return false;
}

} // namespace

SqliteStore::SqliteStore(Entries entries, sqlite3* database, std::string path)
    : database_(database), path_(std::move(path)), entries_(std::move(entries))
{
    reportUnfitValues();
}

// saveFailureReported_ starts true because the failed open has already been logged; a first
// successful save turns reporting on again.
SqliteStore::SqliteStore(Entries entries, Reopen reopen, std::string path)
    : database_(nullptr), reopen_(std::move(reopen)), path_(std::move(path)), entries_(std::move(entries)),
      saveFailureReported_(true)
{
    reportUnfitValues();
}

SqliteStore::~SqliteStore()
{
    // The database closes before the lock is released, so whoever gets the lock next does not find
    // the file still open here.
    if (database_ != nullptr) {
        sqlite3_close(database_);
    }
    if (lockFd_ >= 0) {
        ::close(lockFd_); // releases the lock
    }
}

void SqliteStore::reportUnfitValues() const
{
    std::string named;
    std::size_t count = 0;
    for (const auto& [key, entry] : entries_) {
        if (fitsItsType(entry)) {
            continue;
        }
        // Counts every misfit but names only the first five: with seven, the line ends in "and 2
        // more".
        if (++count <= namedUnfitValues) {
            char value[32];
            std::snprintf(value, sizeof value, "%g", entry.value);
            named += (named.empty() ? "" : ", ") + key + " " + value;
        }
    }
    if (count > namedUnfitValues) {
        named += " and " + std::to_string(count - namedUnfitValues) + " more";
    }
    if (count > 0) {
        log("store: %s holds values that do not fit their type (%s); they read as the nearest that does",
            path_.c_str(), named.c_str());
    }
}

// A key that is not there reads as 0.0, which the getters turn into false, 0 and 0.0f.
double SqliteStore::value(const std::string& key) const
{
    auto found = entries_.find(key);
    return found == entries_.end() ? 0.0 : found->second.value;
}

bool SqliteStore::getBool(const std::string& key) const
{
    double v = value(key);
    // NaN compares unequal to 0.0 and would read as true without the second test.
    return v != 0.0 && !std::isnan(v);
}

int SqliteStore::getInt(const std::string& key) const
{
    return saturatingCast<int>(value(key));
}

float SqliteStore::getFloat(const std::string& key) const
{
    double v = value(key);
    // Clamped before the cast, since converting a double outside float's range is undefined: 1e300
    // reads as FLT_MAX. NaN is handled first because a clamp would let it through.
    return std::isnan(v) ? 0.0f : static_cast<float>(std::clamp<double>(v, -FLT_MAX, FLT_MAX));
}

// Marks the key even when the value is unchanged. A key set several times between flushes is
// written once, with its last value and type.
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
    // With nothing to save, a file that could not be opened is not tried again either.
    if (unsaved_.empty() || (database_ == nullptr && !reopen_)) {
        return;
    }
    std::string problem;
    if (database_ == nullptr) {
        database_ = reopen_(problem);
        if (database_ == nullptr) {
            reportSaveFailure(problem);
            return;
        }
        // The open database is kept from here on, so the opener and whatever it holds can go.
        reopen_ = nullptr;
    }
    if (save(problem)) {
        unsaved_.clear();
        // A later failure is news again and gets its own log line.
        saveFailureReported_ = false;
    } else {
        reportSaveFailure(problem);
    }
}

void SqliteStore::reportSaveFailure(const std::string& problem)
{
    if (!saveFailureReported_) {
        saveFailureReported_ = true;
        log("store: cannot save %s: %s; progress is kept for this run and saved when possible", path_.c_str(),
            problem.c_str());
    }
}

bool SqliteStore::save(std::string& problem)
{
    // IMMEDIATE takes the write lock at once, so a busy database fails here, before a row is
    // written and with nothing to roll back.
    if (sqlite3_exec(database_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        problem = sqlite3_errmsg(database_);
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    bool ok = sqlite3_prepare_v2(database_, "INSERT OR REPLACE INTO entries (key, type, value) VALUES (?1, ?2, ?3)",
                                 -1, &statement, nullptr) == SQLITE_OK;
    for (auto key = unsaved_.begin(); ok && key != unsaved_.end(); ++key) {
        // at() finds each key, because set fills both containers and nothing removes entries.
        const Entry& entry = entries_.at(*key);
        sqlite3_bind_text(statement, 1, entry.key.c_str(), static_cast<int>(entry.key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(statement, 2, static_cast<int>(entry.type));
        sqlite3_bind_double(statement, 3, entry.value);
        ok = sqlite3_step(statement) == SQLITE_DONE;
        // A statement must be reset before the next round can bind new values to it.
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    if (ok && sqlite3_exec(database_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
        return true;
    }
    problem = sqlite3_errmsg(database_); // before the rollback replaces it
    // Also needed after a failed COMMIT, which can leave the transaction open and make the next
    // BEGIN fail.
    sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

} // namespace engine
