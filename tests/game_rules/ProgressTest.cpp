// Saved progress on a recording store: only ever raised, every write flushed at once.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Store.h"
#include "game/app/Progress.h"

namespace {

// Keeps values by key and notes whether anything written is still waiting for a flush.
class RecordingStore : public engine::Store
{
public:
    bool getBool(const std::string& key) const override { return get(key) != 0; }
    int getInt(const std::string& key) const override { return static_cast<int>(get(key)); }
    float getFloat(const std::string& key) const override { return static_cast<float>(get(key)); }
    void setBool(const std::string& key, bool value) override { set(key, Type::Bool, value); }
    void setInt(const std::string& key, int value) override { set(key, Type::Int, value); }
    void setFloat(const std::string& key, float value) override { set(key, Type::Float, value); }
    void flush() override { unflushed_ = false; }

    std::vector<Entry> entries() const override
    {
        std::vector<Entry> all;
        for (const auto& [key, entry] : values_) {
            all.push_back(entry);
        }
        return all;
    }

    bool unflushed() const { return unflushed_; }
    int writes() const { return writes_; }

private:
    double get(const std::string& key) const
    {
        auto found = values_.find(key);
        return found == values_.end() ? 0 : found->second.value;
    }
    void set(const std::string& key, Type type, double value)
    {
        values_[key] = Entry{key, type, value};
        unflushed_ = true;
        ++writes_;
    }

    std::map<std::string, Entry> values_;
    bool unflushed_ = false;
    int writes_ = 0;
};

class Progress : public testing::Test
{
protected:
    void SetUp() override { engine::Engine::get().setStore(&store_); }
    void TearDown() override
    {
        EXPECT_FALSE(store_.unflushed()) << "a write was left unflushed";
        engine::Engine::get().setStore(nullptr);
    }

    RecordingStore store_;
};

TEST_F(Progress, ReachLevelIsOnlyRaised)
{
    store_.setInt("ReachLevel", 7);
    store_.flush();
    setReachLevel(5);
    EXPECT_EQ(getReachLevel(), 7);
    store_.setInt("ReachLevel", 3);
    store_.flush();
    setReachLevel(5);
    EXPECT_EQ(store_.getInt("ReachLevel"), 5);
    int writes = store_.writes();
    setReachLevel(5);
    EXPECT_EQ(store_.writes(), writes) << "an equal level must not write";
}

TEST_F(Progress, StarsAreOnlyRaisedUnderTheNumberFirstKey)
{
    setNumberOfStar(4, 3);
    setNumberOfStar(4, 2);
    EXPECT_EQ(store_.getInt("4LevelStar"), 3);
    EXPECT_EQ(getNumberOfStar(4), 3);
    setNumberOfStar(12, 1);
    EXPECT_EQ(store_.getInt("12LevelStar"), 1);
    EXPECT_EQ(getNumberOfStar(48), 0);
}

TEST_F(Progress, CoinsAddUpWithoutBounds)
{
    IncCoins(30);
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

    setReachLevel(9);
    IncCoins(5);
    InitConfig();
    EXPECT_EQ(getReachLevel(), 9);
    EXPECT_EQ(getCoins(), 105);
    EXPECT_EQ(store_.entries().size(), 3u);
}

} // namespace
