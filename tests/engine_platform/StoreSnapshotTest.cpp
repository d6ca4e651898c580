// The read-only snapshot of a store file: from the file and its write-ahead log as a killed game
// left them, whole, cut short anywhere or with a damaged frame, it reads exactly what SQLite's own
// recovery reads, and it changes nothing on disk.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "engine/platform/Store.h"
#include "engine/platform/StoreSnapshot.h"

namespace {

namespace fs = std::filesystem;

// The rows as text, in key order; "unreadable: ..." when the query fails.
std::string rowsOf(sqlite3* database)
{
    std::string rows;
    char* error = nullptr;
    auto add = [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) += std::string(values[0]) + "=" + values[1] + "\n";
        return 0;
    };
    if (sqlite3_exec(database, "SELECT key, value FROM entries ORDER BY key", add, &rows, &error) != SQLITE_OK) {
        rows = std::string("unreadable: ") + (error ? error : "");
        sqlite3_free(error);
    }
    return rows;
}

// What SQLite itself reads from a copy of the two files (opening it replays the log).
std::string recoveredRows(const fs::path& store)
{
    fs::path copy = store.parent_path() / "recovered.sqlite";
    fs::copy_file(store, copy, fs::copy_options::overwrite_existing);
    fs::copy_file(store.string() + "-wal", copy.string() + "-wal", fs::copy_options::overwrite_existing);
    sqlite3* database = nullptr;
    sqlite3_open(copy.c_str(), &database);
    std::string rows = rowsOf(database);
    sqlite3_close(database);
    fs::remove(copy);
    fs::remove(copy.string() + "-wal");
    fs::remove(copy.string() + "-shm");
    return rows;
}

std::string snapshotRows(const fs::path& store)
{
    std::string problem;
    sqlite3* snapshot = engine::openSnapshot(store.string(), problem);
    if (snapshot == nullptr) {
        return "no snapshot: " + problem;
    }
    std::string rows = rowsOf(snapshot);
    sqlite3_close(snapshot);
    return rows;
}

std::string contentOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StoreSnapshotTest : public PlatformFixture {
protected:
    // A game that saved `flushes` times (each changing many keys over several pages) and was killed;
    // with `restartAfter`, the log was checkpointed and started again after that many flushes.
    void saveAndCrash(int flushes, int restartAfter = 0)
    {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto store = engine::Store::open(storePath().string());
            for (int flush = 1; flush <= flushes; ++flush) {
                for (int level = 1; level <= 300; level += flush) {
                    store->setInt(std::to_string(level) + "LevelStar", (level + flush) % 4);
                }
                store->setInt("TotalCoins", 100 * flush);
                store->flush();
                if (flush == restartAfter) {
                    sqlite3* other = nullptr;
                    sqlite3_open(storePath().c_str(), &other);
                    sqlite3_exec(other, "PRAGMA wal_checkpoint(RESTART)", nullptr, nullptr, nullptr);
                    sqlite3_close(other);
                }
            }
            ::kill(::getpid(), SIGKILL);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    fs::path storePath() const { return dir_ / "store.sqlite"; }
    fs::path logPath() const { return dir_ / "store.sqlite-wal"; }
};

TEST_F(StoreSnapshotTest, ReadsWhatRecoveryReadsFromALogCutShortAnywhere)
{
    saveAndCrash(12);
    std::uintmax_t logSize = fs::file_size(logPath());
    ASSERT_GT(logSize, 12u * 4096) << "the flushes are in the log";
    std::string wholeLog = contentOf(logPath());
    std::string expectedWhole = recoveredRows(storePath());
    EXPECT_NE(expectedWhole.find("TotalCoins=1200"), std::string::npos) << expectedWhole;
    EXPECT_EQ(snapshotRows(storePath()), expectedWhole);

    // Cut inside the header, at a frame's end, inside a frame, one byte short of the end.
    for (std::uintmax_t cut : {std::uintmax_t{20}, std::uintmax_t{32 + 3 * (24 + 4096)}, logSize / 3, logSize / 2 + 77,
                               logSize - 1}) {
        SCOPED_TRACE("log cut to " + std::to_string(cut) + " bytes");
        std::ofstream(logPath(), std::ios::binary | std::ios::trunc) << wholeLog.substr(0, cut);
        std::string expected = recoveredRows(storePath());
        EXPECT_EQ(snapshotRows(storePath()), expected);
    }
}

TEST_F(StoreSnapshotTest, StopsAtADamagedFrameAsRecoveryDoes)
{
    saveAndCrash(8);
    std::string log = contentOf(logPath());
    log[log.size() / 2] = static_cast<char>(log[log.size() / 2] ^ 0x5a);
    std::ofstream(logPath(), std::ios::binary | std::ios::trunc) << log;
    std::string expected = recoveredRows(storePath());
    EXPECT_EQ(expected.find("TotalCoins=800"), std::string::npos) << "the last flushes are past the damage";
    EXPECT_EQ(snapshotRows(storePath()), expected);
}

TEST_F(StoreSnapshotTest, ReadsOnlyTheNewLogAfterItWasStartedAgain)
{
    saveAndCrash(14, 11);
    std::string expected = recoveredRows(storePath());
    EXPECT_NE(expected.find("TotalCoins=1400"), std::string::npos) << expected;
    EXPECT_EQ(snapshotRows(storePath()), expected);
}

TEST_F(StoreSnapshotTest, ChangesNothingOnDiskAndReadsAMissingFileAsEmpty)
{
    saveAndCrash(3);
    fs::remove(dir_ / "store.sqlite-shm");
    fs::remove(dir_ / "store.sqlite.lock");
    std::string file = contentOf(storePath());
    std::string log = contentOf(logPath());
    EXPECT_NE(snapshotRows(storePath()).find("TotalCoins=300"), std::string::npos);
    EXPECT_EQ(contentOf(storePath()), file);
    EXPECT_EQ(contentOf(logPath()), log);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2) << "no file made beside them";

    std::string problem;
    sqlite3* empty = engine::openSnapshot((dir_ / "none.sqlite").string(), problem);
    ASSERT_NE(empty, nullptr) << problem;
    EXPECT_EQ(rowsOf(empty), "unreadable: no such table: entries");
    sqlite3_close(empty);
}

} // namespace
