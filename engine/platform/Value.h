// Value: a small data tree (null, bool, int, real, string, array, dictionary) read from plist and
// JSON files.
//
// Use: readPlist / readJson give a Value; look inside with operator[] (a missing key or index
// gives a shared null Value, so chains like v["a"][0]["b"].asInt() never fail) and the as*()
// readers, which convert between numbers, bools and numeric strings and give 0 / "" otherwise.
// A Value owns its children; copies are deep. Not thread-safe for writes.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value {
public:
    enum class Type { Null, Bool, Int, Real, String, Array, Dictionary };
    using Array = std::vector<Value>;
    using Dictionary = std::map<std::string, Value>;

    Value() = default;
    Value(bool value) : data_(value) {}
    Value(int value) : data_(static_cast<long long>(value)) {}
    Value(long long value) : data_(value) {}
    Value(double value) : data_(value) {}
    Value(const char* value) : data_(std::string(value)) {}
    Value(std::string value) : data_(std::move(value)) {}
    Value(Array value) : data_(std::move(value)) {}
    Value(Dictionary value) : data_(std::move(value)) {}

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }

    bool asBool() const;
    int asInt() const;
    long long asInt64() const;
    double asReal() const;
    // asReal within a float's range: a larger number reads as the largest float of its sign.
    float asFloat() const;
    // A string as it is; a number or bool written out; empty otherwise.
    std::string asString() const;
    // The array or dictionary itself; an empty one for any other type.
    const Array& asArray() const;
    const Dictionary& asDictionary() const;

    // Elements of an array or entries of a dictionary; 0 otherwise.
    std::size_t size() const;
    bool contains(const std::string& key) const;
    const Value& operator[](const std::string& key) const;
    const Value& operator[](const char* key) const { return (*this)[std::string(key)]; }
    const Value& operator[](std::size_t index) const;
    const Value& operator[](int index) const;

    friend bool operator==(const Value& a, const Value& b) { return a.data_ == b.data_; }

private:
    std::variant<std::monostate, bool, long long, double, std::string, Array, Dictionary> data_;
};

} // namespace engine
