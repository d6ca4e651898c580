// SyncedStore: the SQLite store in the page's IndexedDB-backed folder. Every flush makes the
// file durable in that folder and then asks the page to copy the folder into IndexedDB, where it
// survives a reload or a closed tab.
//
// Use: SyncedStore(Store::open(path)) after the page has loaded the folder from IndexedDB.
// Frame thread only.
#pragma once

#include <memory>

#include "engine/platform/Store.h"

namespace web {

class SyncedStore : public engine::Store {
public:
    explicit SyncedStore(std::unique_ptr<engine::Store> file) : file_(std::move(file)) {}

    bool contains(const std::string& key) const override { return file_->contains(key); }
    bool getBool(const std::string& key) const override { return file_->getBool(key); }
    int getInt(const std::string& key) const override { return file_->getInt(key); }
    float getFloat(const std::string& key) const override { return file_->getFloat(key); }
    void setBool(const std::string& key, bool value) override { file_->setBool(key, value); }
    void setInt(const std::string& key, int value) override { file_->setInt(key, value); }
    void setFloat(const std::string& key, float value) override { file_->setFloat(key, value); }
    void flush() override;
    std::vector<Entry> entries() const override { return file_->entries(); }

private:
    std::unique_ptr<engine::Store> file_;
};

} // namespace web
