// The store: values survive a reopen and a killed process, every kind of broken file is kept aside
// unchanged, and a second instance or an unwritable folder leaves the game running on memory.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "FileSizeLimit.h"
#include "NamedCase.h"
#include "NoSpaceLeft.h"
#include "engine/core/Log.h"
#include "engine/platform/Store.h"

namespace {

namespace fs = std::filesystem;

// Puts real SQLite files into a known state (cleanly closed, killed, broken, read-only or on a
// full disk), opens them with Store::open and checks the values, the log lines and the files set
// aside. Values travel from a setter through flush to disk, and a later open reads them back. A
// store must be destroyed before the next writable open of the same path, since a second live
// instance never saves. Steps that kill the process or give up rights run in a forked child, which
// answers only through its exit status.
std::string contentOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs SQL on a database file outside the store, to build files the store did not write.
void runSql(const std::string& path, const std::string& sql)
{
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(database);
}

// A store file written by the store itself, with enough keys to fill several pages.
void writeSoundStore(const std::string& path)
{
    // The store is destroyed when this function returns, so callers can cut or overwrite the file
    // while no instance holds it.
    auto store = engine::Store::open(path);
    for (int level = 1; level <= 400; ++level) {
        store->setInt(std::to_string(level) + "LevelStar", level % 4);
    }
    store->flush();
}

// Gives each test an own folder, a store path inside it and the log lines written meanwhile. Many
// tests compare the exact number of lines, so one extra message from the store fails them.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The name of a parameterized test has a slash before its case name, which would make a
        // nested path; with a dash it stays one folder.
        std::replace(name.begin(), name.end(), '/', '-');
        dir = fs::temp_directory_path() / ("gb-store-" + std::to_string(::getpid()) + "-" + name);
        // An earlier process with the same id may have left this folder behind, and its files
        // would be taken for the store of this test.
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "store.sqlite").string();
        // The sink captures this fixture, so the sink returned here has to be put back before the
        // fixture is gone.
        previous = engine::setLogSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override
    {
        engine::setLogSink(previous);
        // A test may have taken away the write permission on the folder, without which the files
        // in it cannot be deleted.
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }

    // Compares the start of the file name only, so "store.sqlite" also finds the log and lock
    // files beside the store. Directory order is unspecified, so a caller that expects several
    // files has to sort.
    std::vector<fs::path> filesStartingWith(const std::string& prefix) const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().filename().string().starts_with(prefix)) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    fs::path dir;
    std::string path;
    std::vector<std::string> log;
    engine::LogSink previous;
};

TEST_F(StoreTest, MissingKeysReadAsDefaultsAndValuesSurviveAReopen)
{
    {
        // The inner block destroys this store before the reopen; otherwise the second open would
        // find the file in use.
        auto store = engine::Store::open(path);
        EXPECT_FALSE(store->getBool("IsInit"));
        EXPECT_EQ(store->getInt("ReachLevel"), 0);
        EXPECT_EQ(store->getFloat("adScaleRation"), 0.0f);
        store->setBool("IsInit", true);
        store->setInt("ReachLevel", 7);
        // 1.5 is exact in binary, so it can be compared for equality after its way through the
        // database.
        store->setFloat("adScaleRation", 1.5f);
        store->flush();
    }
    auto store = engine::Store::open(path);
    EXPECT_TRUE(store->getBool("IsInit"));
    EXPECT_EQ(store->getInt("ReachLevel"), 7);
    EXPECT_EQ(store->getFloat("adScaleRation"), 1.5f);
    std::vector<engine::Store::Entry> entries = store->entries();
    ASSERT_EQ(entries.size(), 3u);
    // IsInit comes first both in the order of setting and in the byte order of the keys, so this
    // does not tell which of the two entries() follows.
    EXPECT_EQ(entries[0].key, "IsInit");
    EXPECT_EQ(entries[0].type, engine::Store::Type::Bool);
    EXPECT_TRUE(log.empty());
}

TEST_F(StoreTest, KeysAreDataNotSql)
{
    auto store = engine::Store::open(path);
    // Pasted into a statement, the quote in this key would end the string literal and the rest
    // would run as SQL. Reading 3 back under the same key after a reopen shows it was kept as
    // plain text.
    store->setInt("x'); DROP TABLE entries; --", 3);
    store->flush();
    store.reset();
    EXPECT_EQ(engine::Store::open(path)->getInt("x'); DROP TABLE entries; --"), 3);
}

TEST_F(StoreTest, FlushedValuesSurviveSigkill)
{
    // SIGKILL cannot be caught and runs no destructor, so the parent can find only what flush had
    // written: 142, not the 999 set later.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = engine::Store::open(path);
        store->setInt("TotalCoins", 142);
        store->flush();
        store->setInt("TotalCoins", 999); // never flushed
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Had the child ended in another way, the store might have been closed normally and the test
    // would show nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(engine::Store::open(path)->getInt("TotalCoins"), 142);
}

TEST_F(StoreTest, CorruptFileIsKeptAsideAndReported)
{
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the store opens the file.
    std::ofstream(path) << "this is not a database, it is a picnic";
    auto store = engine::Store::open(path);
    EXPECT_EQ(store->getInt("ReachLevel"), 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(path), std::string::npos);
    EXPECT_NE(log[0].find("kept it as"), std::string::npos);
    std::vector<fs::path> aside = filesStartingWith("store.sqlite.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    // The text written above is 38 bytes long, so the kept file was neither cut nor extended.
    EXPECT_EQ(fs::file_size(aside[0]), 38u);
    // The path must be free again after the file was moved: the replacement store has to save and
    // reopen like a new one.
    store->setInt("ReachLevel", 2);
    store->flush();
    store.reset();
    EXPECT_EQ(engine::Store::open(path)->getInt("ReachLevel"), 2);
}

TEST_F(StoreTest, ASecondGameShowsTheSavedProgressAndNeverSaves)
{
    auto first = engine::Store::open(path);
    first->setInt("ReachLevel", 6);
    first->flush();
    // The first store is still alive here and holds the file, which is what turns the second into
    // one that only shows values.
    auto second = engine::Store::open(path);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("in use"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("not saved"), std::string::npos) << log[0];
    EXPECT_EQ(second->getInt("ReachLevel"), 6) << "the progress the first game saved, still in its log";
    second->setInt("ReachLevel", 9);
    second->flush();
    first->setInt("ReachLevel", 4);
    first->flush();
    first.reset();
    // The file is free by now, yet the second store must still not write: its 9 would replace the
    // 4 the first one saved last.
    second->flush();
    second.reset();
    EXPECT_EQ(engine::Store::open(path)->getInt("ReachLevel"), 4);
    // Neither the repeated flushes of the second store nor the last open may add to the one line
    // logged when it was opened.
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(StoreTest, UnwritableFolderKeepsValuesInMemory)
{
    if (::geteuid() == 0) {
        // root ignores folder permissions; a file size limit stands in for a failing disk
        struct sigaction ignore{};
        // Writing past the limit raises SIGXFSZ, which ends a process by default. Ignored, it lets
        // the write fail with an error the store can report, and the child inherits this setting
        // through fork.
        ignore.sa_handler = SIG_IGN;
        struct sigaction old{};
        ::sigaction(SIGXFSZ, &ignore, &old);
        // The limit also lowers the hard maximum and applies to the whole process, so it is set in
        // a child and ends with it.
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::vector<std::string> lines;
            engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
            // Opened before the limit is set, so that opening succeeds and the flushes are the
            // first to fail.
            auto store = engine::Store::open(path);
            struct rlimit limit{0, 0};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            store->setInt("ReachLevel", 3);
            store->flush();
            // The second flush fails like the first but must not log again, as the check below
            // wants exactly one line.
            store->flush();
            bool ok = store->getInt("ReachLevel") == 3 && lines.size() == 1 &&
                      lines[0].find("cannot save") != std::string::npos;
            ::_exit(ok ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ::sigaction(SIGXFSZ, &old, nullptr);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return;
    }
    // Read and execute let the folder be listed and entered, but no file can be created in it.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    auto store = engine::Store::open(path);
    store->setInt("ReachLevel", 3);
    store->flush();
    EXPECT_EQ(store->getInt("ReachLevel"), 3);
    EXPECT_EQ(log.size(), 1u);
}

// A game killed after its last flush: the progress is in the write-ahead log, not yet in the file.
void saveAndCrash(const std::string& path, int reachLevel)
{
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = engine::Store::open(path);
        store->setInt("ReachLevel", reachLevel);
        store->setFloat("adScaleRation", 1.0f);
        store->flush();
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // SQLite deletes the log when the last connection closes cleanly, so a log with content proves
    // that the progress was left there by the kill.
    ASSERT_GT(fs::file_size(path + "-wal"), 0u);
}

// A store file left with ReachLevel 7 and adScaleRation 1.
struct SavedStoreCase {
    std::string name;
    // A plain function pointer is enough because the lambdas below capture nothing; one that
    // captures would not convert.
    void (*save)(const std::string& path);
};

// Both cases save the same two values. They differ in the end of the store: killed with its log
// left behind, or destroyed normally when the lambda returns.
const SavedStoreCase savedStores[] = {
    {"AfterACrash", [](const std::string& path) { saveAndCrash(path, 7); }},
    {"AfterACleanEnd",
     [](const std::string& path) {
         auto store = engine::Store::open(path);
         store->setInt("ReachLevel", 7);
         store->setFloat("adScaleRation", 1.0f);
         store->flush();
     }},
};

class StoreReadOnlyFolderTest : public StoreTest, public testing::WithParamInterface<SavedStoreCase> {};

// A read-only folder: the saved progress is shown, also what is still in the log after a crash,
// and one line says that nothing of this run is saved.
TEST_P(StoreReadOnlyFolderTest, ShowsTheSavedProgressAndSaysOnceThatNothingIsSaved)
{
    GetParam().save(path);
    // Removed while the folder can still be changed, so that the store meets a folder where the
    // lock file is missing and cannot be made.
    fs::remove(path + ".lock");
    for (const fs::path& file : filesStartingWith("store.sqlite")) {
        // Read permission for others is needed because the child may run as a user who does not
        // own these files.
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                             fs::perms::others_exec);
    // Giving up root cannot be undone, so it happens in a child. The group is changed first, since
    // after setuid the process no longer has the right to do it.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // root ignores permissions, so the child reads as an ordinary user
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(10);
        }
        // What the child logs stays in its own copy of the memory, so it collects and judges the
        // lines itself and reports by exit code.
        std::vector<std::string> lines;
        engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
        auto store = engine::Store::open(path);
        if (store->getInt("ReachLevel") != 7 || store->getFloat("adScaleRation") != 1.0f) {
            ::_exit(11);
        }
        // The new value must be readable for the rest of the run although the two flushes cannot
        // store it.
        store->setInt("ReachLevel", 8);
        store->flush();
        store->flush();
        bool reported = lines.size() == 1 && lines[0].find("cannot be written") != std::string::npos &&
                        lines[0].find("not saved") != std::string::npos;
        ::_exit(store->getInt("ReachLevel") == 8 && reported ? 0 : 12);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that crashed has no exit code, so this has to hold before the code is compared.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: cannot become an ordinary user, 11: the saved progress not shown, "
                                         "12: not one line saying that nothing is saved";
    // Missing write permission is no damage, so the saved file must not be treated as a broken
    // one.
    EXPECT_TRUE(filesStartingWith("store.sqlite.corrupt-").empty());
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreReadOnlyFolderTest, testing::ValuesIn(savedStores), NamedCase());

class StoreFullDiskTest : public StoreTest, public testing::WithParamInterface<SavedStoreCase> {};

// A full disk at open: the saved progress is shown, one line says it cannot be saved for now, the
// file is left alone, and the first flush after the disk has room again saves.
TEST_P(StoreFullDiskTest, ShowsTheSavedProgressAndSavesOnceThereIsRoom)
{
    GetParam().save(path);
    // Declared outside the block because the same store has to live through the full disk and save
    // afterwards.
    std::unique_ptr<engine::Store> store;
    {
        // The limit lasts until the end of this block. The saved store was written before it, so
        // only the open and the flush below run into it.
        test::FileSizeLimit fullDisk(1024);
        store = engine::Store::open(path);
        EXPECT_EQ(store->getInt("ReachLevel"), 7);
        store->setInt("ReachLevel", 8);
        store->flush();
        EXPECT_EQ(store->getInt("ReachLevel"), 8);
    }
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("cannot be written"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("saving again"), std::string::npos) << log[0];
    EXPECT_TRUE(filesStartingWith("store.sqlite.corrupt-").empty());

    // Only TotalCoins changes after the disk has room, but this flush must also write the
    // ReachLevel of 8 whose own flush failed.
    store->setInt("TotalCoins", 140);
    store->flush();
    store.reset();
    auto reopened = engine::Store::open(path);
    EXPECT_EQ(reopened->getInt("ReachLevel"), 8);
    EXPECT_EQ(reopened->getInt("TotalCoins"), 140);
    // This value was neither set nor flushed in this test, so it shows that the late save kept
    // what the file already held.
    EXPECT_EQ(reopened->getFloat("adScaleRation"), 1.0f);
    EXPECT_EQ(log.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreFullDiskTest, testing::ValuesIn(savedStores), NamedCase());

// A disk full in either way: the writes past a file size limit (an I/O error to SQLite), or no space
// left on the device (a full disk to SQLite).
struct FullDiskCase {
    std::string name;
    // A shared_ptr<void> remembers how to destroy the object it was made from, so guards of
    // different types fit one signature and still end properly.
    std::function<std::shared_ptr<void>()> fill; // full while the result lives
};

const FullDiskCase fullDisks[] = {
    {"PastTheFileSizeLimit", [] { return std::make_shared<test::FileSizeLimit>(1024); }},
    {"NoSpaceLeft", [] { return std::make_shared<test::NoSpaceLeft>(); }},
};

class StoreFirstLaunchFullDiskTest : public StoreTest, public testing::WithParamInterface<FullDiskCase> {};

// A full disk at the very first launch: the new store's table cannot be made. That is the system's
// failure, not the file's: nothing is set aside, and the first flush after the disk has room again
// makes the store and saves.
TEST_P(StoreFirstLaunchFullDiskTest, SetsNothingAsideAndSavesOnceThereIsRoom)
{
    std::unique_ptr<engine::Store> store;
    {
        // The result has to be kept in a variable: discarded, it would be destroyed at once and
        // the disk would have room again before the open.
        std::shared_ptr<void> fullDisk = GetParam().fill();
        store = engine::Store::open(path);
        store->setInt("TotalCoins", 100);
        store->flush();
    }
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("cannot be written"), std::string::npos) << log[0];
    EXPECT_TRUE(filesStartingWith("store.sqlite.corrupt-").empty()) << log[0];
    EXPECT_EQ(store->getInt("TotalCoins"), 100);

    // This flush has to create the table as well as write both values, the 100 from the full disk
    // included.
    store->setInt("ReachLevel", 1);
    store->flush();
    store.reset();
    auto reopened = engine::Store::open(path);
    EXPECT_EQ(reopened->getInt("TotalCoins"), 100);
    EXPECT_EQ(reopened->getInt("ReachLevel"), 1);
    EXPECT_EQ(log.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreFirstLaunchFullDiskTest, testing::ValuesIn(fullDisks), NamedCase());

TEST_F(StoreTest, ValuesThatDoNotFitTheirTypeReadAsTheNearestThatDoesWithOneLine)
{
    // The checks below show the types as 0 for bool, 1 for int and 2 for float. Five of the six
    // rows hold a value their type cannot, and only 7LevelStar with 3 fits.
    runSql(path, "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value REAL NOT NULL);"
                 "INSERT INTO entries VALUES ('TotalCoins', 1, 1e308), ('Debt', 1, -1e308), ('ReachLevel', 1, 2.5),"
                 "('adScaleRation', 2, 1e300), ('IsInit', 0, 7), ('7LevelStar', 1, 3)");
    auto store = engine::Store::open(path);
    // Five values are adjusted in one open, yet they share a single line that names each of their
    // keys and leaves out the sound one.
    ASSERT_EQ(log.size(), 1u);
    for (const char* key : {"TotalCoins", "Debt", "ReachLevel", "adScaleRation", "IsInit"}) {
        EXPECT_NE(log[0].find(key), std::string::npos) << key << " in " << log[0];
    }
    EXPECT_EQ(log[0].find("7LevelStar"), std::string::npos) << log[0];
    EXPECT_EQ(store->getInt("TotalCoins"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->getInt("Debt"), std::numeric_limits<int>::min());
    // 2.5 lies as near to 3 as to 2; the expected result is the one that cutting off the fraction
    // gives.
    EXPECT_EQ(store->getInt("ReachLevel"), 2);
    EXPECT_EQ(store->getFloat("adScaleRation"), std::numeric_limits<float>::max());
    EXPECT_TRUE(store->getBool("IsInit"));
    EXPECT_EQ(store->getInt("7LevelStar"), 3);
    EXPECT_EQ(store->getInt("Missing"), 0);
    EXPECT_TRUE(filesStartingWith("store.sqlite.corrupt-").empty()) << "a value out of range is no broken file";
}

struct BrokenFileCase {
    std::string name;
    std::function<void(const std::string& path)> make;
};

class BrokenStoreFileTest : public StoreTest, public testing::WithParamInterface<BrokenFileCase> {};

TEST_P(BrokenStoreFileTest, IsKeptAsideUnchangedAndReplacedByAnEmptyStore)
{
    GetParam().make(path);
    // Read before the open, because the open moves the file to another name.
    std::string original = contentOf(path);
    // Some cases build their file with a store of their own, and lines from that step must not
    // count below.
    log.clear();

    auto store = engine::Store::open(path);
    EXPECT_TRUE(store->entries().empty());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(path), std::string::npos) << log[0];
    std::vector<fs::path> aside = filesStartingWith("store.sqlite.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(log[0].find(aside[0].string()), std::string::npos) << log[0];
    // The contents are compared inside EXPECT_TRUE, as EXPECT_EQ would print thousands of raw
    // bytes on a mismatch.
    EXPECT_TRUE(contentOf(aside[0]) == original) << "the kept file differs from the broken one";

    store->setInt("ReachLevel", 5);
    store->flush();
    store.reset();
    EXPECT_EQ(engine::Store::open(path)->getInt("ReachLevel"), 5);
    EXPECT_EQ(log.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenStoreFileTest,
    testing::Values(
        BrokenFileCase{"NotADatabase",
                       [](const std::string& path) { std::ofstream(path, std::ios::binary) << std::string(5000, 'x'); }},
        BrokenFileCase{"TruncatedDatabase",
                       [](const std::string& path) {
                           writeSoundStore(path);
                           // Half of the pages go, while the beginning of the file still describes
                           // the whole database.
                           fs::resize_file(path, fs::file_size(path) / 2);
                       }},
        BrokenFileCase{"DamagedPages",
                       [](const std::string& path) {
                           writeSoundStore(path);
                           std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
                           // With pages of 4096 bytes this is byte 4104, eight bytes into the
                           // second page. The 2000 bytes end at 6104, so the first page with the
                           // file header stays intact and the damage shows only further in.
                           file.seekp(4096 + 8);
                           file << std::string(2000, '\xff');
                       }},
        BrokenFileCase{"ForeignTableOfTheSameName",
                       [](const std::string& path) {
                           // This is a sound SQLite file with a table of the expected name, so
                           // only its columns tell that it is not a store.
                           runSql(path, "CREATE TABLE entries (name TEXT, score INTEGER);"
                                        "INSERT INTO entries VALUES ('a', 1)");
                       }},
        BrokenFileCase{"UnknownValueType",
                       [](const std::string& path) {
                           // The table is right here, but 9 is none of the known types. Unlike a
                           // number out of range, which is adjusted, such a row makes the whole
                           // file count as broken.
                           runSql(path, "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, "
                                        "type INTEGER NOT NULL, value REAL NOT NULL);"
                                        "INSERT INTO entries VALUES ('ReachLevel', 9, 3)");
                       }}),
    NamedCase());

TEST_F(StoreTest, AnEmptyFileIsAFreshStoreNotABrokenOne)
{
    // This creates a file of zero bytes, which SQLite accepts as a new, empty database.
    std::ofstream(path, std::ios::binary).flush();
    auto store = engine::Store::open(path);
    store->setBool("IsInit", true);
    store->flush();
    store.reset();
    EXPECT_TRUE(engine::Store::open(path)->getBool("IsInit"));
    EXPECT_TRUE(filesStartingWith("store.sqlite.corrupt-").empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(StoreTest, ALaterBrokenFileNeverOverwritesAnEarlierOne)
{
    std::ofstream(path, std::ios::binary) << "first broken file";
    // The reset closes the fresh store made in place of the broken file, so the next line can
    // overwrite that path.
    engine::Store::open(path).reset();
    std::ofstream(path, std::ios::binary) << "second broken file";
    engine::Store::open(path).reset();

    std::vector<fs::path> aside = filesStartingWith("store.sqlite.corrupt-");
    // The two files are set aside within moments of each other, so their names must differ even
    // then.
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents{contentOf(aside[0]), contentOf(aside[1])};
    // The folder may list the two files in either order, so their contents are sorted before the
    // comparison.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first broken file", "second broken file"}));
    EXPECT_EQ(log.size(), 2u);
}

} // namespace
