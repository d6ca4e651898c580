// ModifiedUtf8: decoding standard UTF-8 and re-encoding it the way the JVM reads strings.
#include "engine/jni/ModifiedUtf8.h"

#include <cstdint>

namespace engine {

namespace {

constexpr std::uint32_t Replacement = 0xFFFD;

// Decodes one character at `at`, advancing it; invalid input gives U+FFFD and skips one byte.
std::uint32_t decode(const std::string& text, std::size_t& at)
{
    auto lead = static_cast<unsigned char>(text[at]);
    int length = lead < 0x80 ? 1 : (lead >= 0xC2 && lead <= 0xDF) ? 2 : (lead >= 0xE0 && lead <= 0xEF) ? 3
               : (lead >= 0xF0 && lead <= 0xF4) ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return Replacement;
    }
    std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return Replacement;
        }
        code = (code << 6) | (next & 0x3F);
    }
    bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++at;
        return Replacement;
    }
    at += length;
    return code;
}

// Writes a UTF-16 unit (or a BMP character) as one to three bytes, zero included as C0 80.
void appendUnit(std::string& out, std::uint32_t unit)
{
    if (unit != 0 && unit < 0x80) {
        out += static_cast<char>(unit);
    } else if (unit < 0x800) {
        out += static_cast<char>(0xC0 | (unit >> 6));
        out += static_cast<char>(0x80 | (unit & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (unit >> 12));
        out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (unit & 0x3F));
    }
}

} // namespace

std::string toModifiedUtf8(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        std::uint32_t code = decode(utf8, at);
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
