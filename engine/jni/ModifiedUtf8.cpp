// ModifiedUtf8: decoding standard UTF-8 and re-encoding it the way the JVM reads strings.
#include "engine/jni/ModifiedUtf8.h"

#include <cstdint>

#include "engine/platform/Utf8.h"

namespace engine {

namespace {

constexpr std::uint32_t Replacement = 0xFFFD;

// A UTF-16 unit is written like a character of its own value, except that zero becomes C0 80.
void appendUnit(std::string& out, std::uint32_t unit)
{
    if (unit == 0) {
        out += "\xC0\x80";
    } else {
        appendUtf8(out, unit);
    }
}

} // namespace

std::string toModifiedUtf8(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        std::optional<Utf8Character> character = decodeUtf8(utf8, at);
        // An invalid byte stands for one replacement character and is skipped alone.
        std::uint32_t code = character ? character->code : Replacement;
        at += character ? character->length : 1;
        if (code >= 0x10000) {
            code -= 0x10000;
            appendUnit(out, 0xD800 + (code >> 10));
            appendUnit(out, 0xDC00 + (code & 0x3FF));
        } else {
            appendUnit(out, code);
        }
    }
    return out;
}

} // namespace engine
