// StoreSnapshot: a store file as it was last committed, read into memory without changing anything
// on disk: no lock, no shared-memory file, no log file made or checkpointed.
//
// Use: where the file cannot be opened for writing (a read-only folder, a full disk, another game
// holding it): openSnapshot(path, problem) reads the file and its write-ahead log
// (store.sqlite-wal), applies the log's committed transactions as SQLite's own recovery would (the
// frames up to the last commit whose salts and running checksums hold), and returns a read-only
// in-memory database of the result for the caller to read and close. A file that does not exist
// is an empty database. Any thread; no state.
#pragma once

#include <string>

struct sqlite3;

namespace engine {

// The committed content of the store file as a read-only in-memory database (the caller closes
// it); null, with what went wrong, when the files cannot be read.
sqlite3* openSnapshot(const std::string& path, std::string& problem);

} // namespace engine
