// ForwardingStore: a store that passes every call to another one, for test stores that watch or
// interrupt one kind of call (a flush) and leave the rest as they are.
#pragma once

#include "engine/platform/Store.h"

class ForwardingStore : public engine::Store
{
public:
    // `inner` stays the caller's and must outlive this store.
    explicit ForwardingStore(engine::Store& inner) : inner_(inner) {}

    bool contains(const std::string& key) const override { return inner_.contains(key); }
    bool getBool(const std::string& key) const override { return inner_.getBool(key); }
    int getInt(const std::string& key) const override { return inner_.getInt(key); }
    float getFloat(const std::string& key) const override { return inner_.getFloat(key); }
    void setBool(const std::string& key, bool value) override { inner_.setBool(key, value); }
    void setInt(const std::string& key, int value) override { inner_.setInt(key, value); }
    void setFloat(const std::string& key, float value) override { inner_.setFloat(key, value); }
    void flush() override { inner_.flush(); }
    std::vector<Entry> entries() const override { return inner_.entries(); }

private:
    engine::Store& inner_;
};
