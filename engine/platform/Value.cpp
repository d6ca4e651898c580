// Value: reading a data tree node as a given type.
#include "engine/platform/Value.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/NumberText.h"
#include "engine/core/SaturatingCast.h"

namespace engine {

namespace {

// Readers switch on the type held and convert it, falling back to a neutral result instead of
// failing. type() is the variant's index, so the enum must list its cases in the variant's order,
// or std::get here would throw. Strings go through parseWhole and parseDecimal, which turn text
// they reject into 0. Lookups go through asArray and asDictionary, which hand out static empty
// containers on a type mismatch, and a miss returns one static null that can be indexed again.
const Value& nullValue()
{
    static const Value null;
    return null;
}

long long parseWhole(const std::string& text)
{
    long long number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check rejects trailing text, so "12px" and "1e3" both give 0 here. A number too
    // large for long long gives 0 as well, which asInt64 takes as a cue to try the decimal
    // reading.
    return (error == std::errc() && end == text.data() + text.size()) ? number : 0;
}

double parseDecimal(const std::string& text)
{
    return parseReal(text).value_or(0.0);
}

} // namespace

bool Value::asBool() const
{
    switch (type()) {
    case Type::Bool: return std::get<bool>(data_);
    case Type::String: {
        const std::string& text = std::get<std::string>(data_);
        return text == "true" || asReal() != 0.0;
    }
    default: return asReal() != 0.0;
    }
}

int Value::asInt() const
{
    long long whole = asInt64();
    // Clamped before narrowing, so 3000000000 reads as 2147483647 instead of wrapping to a
    // negative number.
    return static_cast<int>(std::clamp<long long>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

long long Value::asInt64() const
{
    switch (type()) {
    case Type::Bool: return std::get<bool>(data_) ? 1 : 0;
    case Type::Int: return std::get<long long>(data_);
    case Type::Real: return saturatingCast<long long>(std::get<double>(data_));
    case Type::String: {
        const std::string& text = std::get<std::string>(data_);
        long long whole = parseWhole(text);
        // The whole reading comes first because a double cannot hold every integer above 2^53. A 0
        // means either a real zero or text that is not a plain integer; the decimal reading
        // settles both, so "1e3" still gives 1000.
        return whole != 0 ? whole : saturatingCast<long long>(parseDecimal(text));
    }
    default: return 0;
    }
}

double Value::asReal() const
{
    switch (type()) {
    case Type::Bool: return std::get<bool>(data_) ? 1.0 : 0.0;
    case Type::Int: return static_cast<double>(std::get<long long>(data_));
    case Type::Real: return std::get<double>(data_);
    case Type::String: return parseDecimal(std::get<std::string>(data_));
    default: return 0.0;
    }
}

float Value::asFloat() const
{
    // Converting a double beyond float's range is undefined, so the bounds are applied while the
    // number is still a double. A NaN passes through the clamp unchanged.
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(asReal(), -largest, largest));
}

std::string Value::asString() const
{
    switch (type()) {
    case Type::Bool: return std::get<bool>(data_) ? "true" : "false";
    case Type::Int: return std::to_string(std::get<long long>(data_));
    // The shortest text that reads back as the same number: 0.1 stays "0.1".
    case Type::Real: return formatShortest(std::get<double>(data_));
    case Type::String: return std::get<std::string>(data_);
    default: return {};
    }
}

const Value::Array& Value::asArray() const
{
    static const Array empty;
    const Array* array = std::get_if<Array>(&data_);
    return array ? *array : empty;
}

const Value::Dictionary& Value::asDictionary() const
{
    static const Dictionary empty;
    const Dictionary* dictionary = std::get_if<Dictionary>(&data_);
    return dictionary ? *dictionary : empty;
}

std::size_t Value::size() const
{
    return type() == Type::Array ? asArray().size() : asDictionary().size();
}

bool Value::contains(const std::string& key) const
{
    return asDictionary().count(key) != 0;
}

const Value& Value::operator[](const std::string& key) const
{
    const Dictionary& dictionary = asDictionary();
    auto found = dictionary.find(key);
    // find leaves the map untouched, where the map's own operator[] would insert the key. The
    // reference points into this tree, so it must not outlive the Value.
    return found != dictionary.end() ? found->second : nullValue();
}

const Value& Value::operator[](std::size_t index) const
{
    const Array& array = asArray();
    return index < array.size() ? array[index] : nullValue();
}

// This overload also keeps v[0] unambiguous: a literal 0 would otherwise convert equally well to a
// const char* key or a std::size_t index.
const Value& Value::operator[](int index) const
{
    return index < 0 ? nullValue() : (*this)[static_cast<std::size_t>(index)];
}

} // namespace engine
