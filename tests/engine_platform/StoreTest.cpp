// The store: values survive a reopen and a killed process, broken files are kept aside, and a
// second instance or an unwritable folder leaves the game running on memory.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Store.h"

namespace {

namespace fs = std::filesystem;

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("gb-store-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "store.sqlite").string();
        previous = engine::setLogSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override
    {
        engine::setLogSink(previous);
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }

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
        auto store = engine::Store::open(path);
        EXPECT_FALSE(store->getBool("IsInit"));
        EXPECT_EQ(store->getInt("ReachLevel"), 0);
        EXPECT_EQ(store->getFloat("adScaleRation"), 0.0f);
        store->setBool("IsInit", true);
        store->setInt("ReachLevel", 7);
        store->setFloat("adScaleRation", 1.5f);
        store->flush();
    }
    auto store = engine::Store::open(path);
    EXPECT_TRUE(store->getBool("IsInit"));
    EXPECT_EQ(store->getInt("ReachLevel"), 7);
    EXPECT_EQ(store->getFloat("adScaleRation"), 1.5f);
    std::vector<engine::Store::Entry> entries = store->entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "IsInit");
    EXPECT_EQ(entries[0].type, engine::Store::Type::Bool);
    EXPECT_TRUE(log.empty());
}

TEST_F(StoreTest, KeysAreDataNotSql)
{
    auto store = engine::Store::open(path);
    store->setInt("x'); DROP TABLE entries; --", 3);
    store->flush();
    store.reset();
    EXPECT_EQ(engine::Store::open(path)->getInt("x'); DROP TABLE entries; --"), 3);
}

TEST_F(StoreTest, FlushedValuesSurviveSigkill)
{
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
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(engine::Store::open(path)->getInt("TotalCoins"), 142);
}

TEST_F(StoreTest, CorruptFileIsKeptAsideAndReported)
{
    std::ofstream(path) << "this is not a database, it is a picnic";
    auto store = engine::Store::open(path);
    EXPECT_EQ(store->getInt("ReachLevel"), 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(path), std::string::npos);
    EXPECT_NE(log[0].find("kept it as"), std::string::npos);
    std::vector<fs::path> aside = filesStartingWith("store.sqlite.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs::file_size(aside[0]), 38u);
    store->setInt("ReachLevel", 2);
    store->flush();
    store.reset();
    EXPECT_EQ(engine::Store::open(path)->getInt("ReachLevel"), 2);
}

TEST_F(StoreTest, SecondInstanceRunsOnMemory)
{
    auto first = engine::Store::open(path);
    auto second = engine::Store::open(path);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("in use"), std::string::npos);
    second->setInt("ReachLevel", 9);
    second->flush();
    first->setInt("ReachLevel", 4);
    first->flush();
    first.reset();
    second.reset();
    EXPECT_EQ(engine::Store::open(path)->getInt("ReachLevel"), 4);
}

TEST_F(StoreTest, UnwritableFolderKeepsValuesInMemory)
{
    if (::geteuid() == 0) {
        // root ignores folder permissions; a file size limit stands in for a failing disk
        struct sigaction ignore{};
        ignore.sa_handler = SIG_IGN;
        struct sigaction old{};
        ::sigaction(SIGXFSZ, &ignore, &old);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::vector<std::string> lines;
            engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
            auto store = engine::Store::open(path);
            struct rlimit limit{0, 0};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            store->setInt("ReachLevel", 3);
            store->flush();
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
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    auto store = engine::Store::open(path);
    store->setInt("ReachLevel", 3);
    store->flush();
    EXPECT_EQ(store->getInt("ReachLevel"), 3);
    EXPECT_EQ(log.size(), 1u);
}

} // namespace
