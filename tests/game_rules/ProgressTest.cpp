// Saved progress on the in-memory store: only ever raised, every write flushed at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Store.h"
#include "engine/core/Log.h"
#include "game/app/Progress.h"
#include "game/app/SavedRanges.h"
#include "game/play/LevelCatalogue.h"

namespace {

// The engine's in-memory store, watched: notes whether anything written still waits for a flush.
class FlushWatchingStore : public engine::Store
{
public:
    bool contains(const std::string& key) const override { return store_->contains(key); }
    bool getBool(const std::string& key) const override { return store_->getBool(key); }
    int getInt(const std::string& key) const override { return store_->getInt(key); }
    float getFloat(const std::string& key) const override { return store_->getFloat(key); }
    // Each setter reports to wrote() before passing the value on. A setter that skipped it would
    // let an unflushed write go unnoticed.
    void setBool(const std::string& key, bool value) override { wrote(); store_->setBool(key, value); }
    void setInt(const std::string& key, int value) override { wrote(); store_->setInt(key, value); }
    void setFloat(const std::string& key, float value) override { wrote(); store_->setFloat(key, value); }
    void flush() override
    {
        // One flush settles all writes made before it, so the flag tells whether the last write
        // was followed by a flush, not whether each had its own.
        unflushed_ = false;
        store_->flush();
    }
    std::vector<Entry> entries() const override { return store_->entries(); }

    bool unflushed() const { return unflushed_; }
    int writes() const { return writes_; }

private:
    void wrote()
    {
        unflushed_ = true;
        ++writes_;
    }

    // Holds the actual values; the watcher only forwards to it and keeps its own notes.
    std::unique_ptr<engine::Store> store_ = engine::Store::inMemory();
    bool unflushed_ = false;
    int writes_ = 0;
};

// Lends each test a fresh watched store through the engine, which is where the progress functions
// find it. The check in TearDown runs after every test, so a test that ends on a direct write to
// store_ must flush it itself.
class Progress : public testing::Test
{
protected:
    void SetUp() override { engine::Engine::get().setStore(&store_); }
    void TearDown() override
    {
        EXPECT_FALSE(store_.unflushed()) << "a write was left unflushed";
        // The engine keeps a plain pointer, so it must let go before store_ is destroyed with the
        // fixture.
        engine::Engine::get().setStore(nullptr);
    }

    FlushWatchingStore store_;
};

TEST_F(Progress, ReachLevelIsOnlyRaised)
{
    store_.setInt("ReachLevel", 7);
    store_.flush();
    setReachLevel(5);
    EXPECT_EQ(getReachLevel(), 7);
    // Writing directly is the way to lower the value here, since setReachLevel refuses to. With 3
    // stored, 5 is a raise and gets written.
    store_.setInt("ReachLevel", 3);
    store_.flush();
    setReachLevel(5);
    EXPECT_EQ(store_.getInt("ReachLevel"), 5);
    // The stored value alone could not tell a skipped write from writing 5 again, so the writes
    // are counted.
    int writes = store_.writes();
    setReachLevel(5);
    EXPECT_EQ(store_.writes(), writes) << "an equal level must not write";
}

TEST_F(Progress, StarsAreOnlyRaisedUnderTheNumberFirstKey)
{
    setNumberOfStar(4, 3);
    // Two is below the three already stored, so the better result stays.
    setNumberOfStar(4, 2);
    EXPECT_EQ(store_.getInt("4LevelStar"), 3);
    EXPECT_EQ(getNumberOfStar(4), 3);
    setNumberOfStar(12, 1);
    EXPECT_EQ(store_.getInt("12LevelStar"), 1);
    // No star was ever saved for level 48, and a missing key reads as 0.
    EXPECT_EQ(getNumberOfStar(48), 0);
}

TEST_F(Progress, CoinsAddUpWithoutBounds)
{
    IncCoins(30);
    // Starting from a missing key, 0 + 30 - 50 gives -20; the total is not held at zero.
    IncCoins(-50);
    EXPECT_EQ(getCoins(), -20);
    EXPECT_EQ(store_.getInt("TotalCoins"), -20);
}

TEST_F(Progress, InitConfigWritesTheDefaultsOnce)
{
    InitConfig();
    auto fresh = store_.entries();
    ASSERT_EQ(fresh.size(), 3u);
    EXPECT_EQ(getReachLevel(), 1);
    EXPECT_EQ(getCoins(), 100);
    EXPECT_TRUE(store_.getBool("IsInit"));
    EXPECT_EQ(fresh[0].type, engine::Store::Type::Bool);
    EXPECT_EQ(fresh[0].key, "IsInit");

    // Both values move off their defaults, so a second InitConfig that wrote again would show: the
    // level would fall back to 1 and the coins to 100 instead of staying at 105.
    setReachLevel(9);
    IncCoins(5);
    InitConfig();
    EXPECT_EQ(getReachLevel(), 9);
    EXPECT_EQ(getCoins(), 105);
    EXPECT_EQ(store_.entries().size(), 3u);
}

// A value under a key as stored, and as it reads.
struct SavedValue {
    const char* key;
    int stored;
    int read;
};

TEST_F(Progress, ADamagedStoreReadsWithinEachValuesMeaningAndSaysSoOnce)
{
    // Each value lies outside its key's range and reads as the nearest end: 11 stars as 3, -2 as
    // 0, level 0 as 1 and language 99 as 10.
    const SavedValue damage[] = {
        {"3LevelStar", 11, 3}, {"5LevelStar", -2, 0}, {"ReachLevel", 0, 1}, {"CurrentLanguage", 99, 10},
    };
    for (const SavedValue& d : damage) {
        store_.setInt(d.key, d.stored);
    }
    // These two must stay out of the report: 2 stars are in range, and coins may be negative.
    store_.setInt("4LevelStar", 2);
    store_.setInt("TotalCoins", -7);
    store_.flush();
    std::vector<std::string> lines;
    // The sink holds a reference to lines, so the previous one is put back before lines goes out
    // of scope.
    engine::LogSink previous = engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    reportSavedValuesOutOfRange(store_);
    engine::setLogSink(previous);

    for (const SavedValue& d : damage) {
        EXPECT_EQ(readSaved(store_, d.key), d.read) << d.key;
        // All four damaged values share a single line; stopping here also keeps lines[0] from
        // being read when nothing was logged.
        ASSERT_EQ(lines.size(), 1u);
        // The report names the key and the stored number, as in "3LevelStar 11", not the number it
        // reads as.
        EXPECT_NE(lines[0].find(std::string(d.key) + " " + std::to_string(d.stored)), std::string::npos) << lines[0];
    }
    EXPECT_EQ(getNumberOfStar(3), 3);
    EXPECT_EQ(getNumberOfStar(5), 0);
    EXPECT_EQ(getNumberOfStar(4), 2);
    EXPECT_EQ(getReachLevel(), 1);
    EXPECT_EQ(getCoins(), -7) << "coins have no range beyond int";
    EXPECT_EQ(lines[0].find("4LevelStar"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("TotalCoins"), std::string::npos) << lines[0];

    // The stored 11 reads as 3, so three stars are no raise and nothing is written.
    setNumberOfStar(3, 3);
    EXPECT_EQ(store_.getInt("3LevelStar"), 11) << "nothing is written back by reading";
    // The stored 0 reads as 1, so 2 is a raise and replaces the damaged value.
    setReachLevel(2);
    EXPECT_EQ(getReachLevel(), 2);
}

// Each range's ends read as stored; one past either end reads as that end. The reached level may
// be one past the last level: the player has won them all.
TEST_F(Progress, EachRangeHoldsItsEndsAndNothingPast)
{
    // With 48 levels, a stored 49 reads as 49, while 50 reads as 49 too.
    const SavedValue edges[] = {
        {"ReachLevel", 1, 1},       {"ReachLevel", levelCount + 1, levelCount + 1},
        {"ReachLevel", levelCount + 2, levelCount + 1},
        {"2LevelStar", 0, 0},       {"2LevelStar", 3, 3}, {"2LevelStar", 4, 3}, {"2LevelStar", -1, 0},
        {"CurrentLanguage", 0, 0}, {"CurrentLanguage", 10, 10}, {"CurrentLanguage", 11, 10},
        {"CurrentLanguage", -1, 0},
    };
    for (const SavedValue& e : edges) {
        store_.setInt(e.key, e.stored);
        store_.flush();
        EXPECT_EQ(readSaved(store_, e.key), e.read) << e.key << " stored as " << e.stored;
    }
}

TEST_F(Progress, MissingKeysStillReadAsZeroAndASoundStoreSaysNothing)
{
    // Zero lies below the range of ReachLevel, which starts at 1: the range applies to a stored
    // value, not to a missing key. A stored 0 would read as 1.
    EXPECT_EQ(getReachLevel(), 0);
    EXPECT_EQ(getNumberOfStar(48), 0);
    EXPECT_EQ(readSaved(store_, "CurrentLanguage"), 0);
    InitConfig();
    setNumberOfStar(48, 3);
    // One past the last level is still in range, so it must not be reported.
    setReachLevel(49);
    std::vector<std::string> lines;
    engine::LogSink previous = engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    reportSavedValuesOutOfRange(store_);
    engine::setLogSink(previous);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(lines.empty()) << lines.front();
    EXPECT_EQ(getReachLevel(), 49);
    EXPECT_EQ(getNumberOfStar(48), 3);
}

} // namespace
