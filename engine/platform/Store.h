// Store: the persistent key-value store (bool, int and float values) in one SQLite file.
//
// Missing keys read as false, 0 and 0.0. Writes are seen by later reads at once; flush() makes
// everything written so far durable (it survives a killed process or a power cut once flush
// returns), all of it in one transaction, and the file never holds a half-written state. A corrupt
// file is reported with one log line, moved aside under a new name (never deleted), and the store
// starts empty. A file that cannot be written (a read-only folder, a full disk, another running
// game holding it) is never moved aside: its saved values are read as last committed and shown,
// one log line says that progress cannot be saved, and a store that holds the file's lock saves at
// the first flush that can. Used from the frame thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Store {
public:
    enum class Type { Bool, Int, Float };
    struct Entry {
        std::string key;
        Type type = Type::Int;
        double value = 0;
    };

    virtual ~Store() = default;

    // Opens (or creates) the store file; never fails: see the header comment for broken files.
    static std::unique_ptr<Store> open(const std::string& path);
    // A store that lives in memory only (tests, and runs with no writable directory).
    static std::unique_ptr<Store> inMemory();

    // Whether the key has a value (a missing key reads as false, 0 or 0.0).
    virtual bool contains(const std::string& key) const = 0;
    virtual bool getBool(const std::string& key) const = 0;
    virtual int getInt(const std::string& key) const = 0;
    virtual float getFloat(const std::string& key) const = 0;
    virtual void setBool(const std::string& key, bool value) = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void flush() = 0;

    // Every key with its type and value, sorted by key.
    virtual std::vector<Entry> entries() const = 0;
};

} // namespace engine
