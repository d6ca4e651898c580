// Utf8: one character at a time, following the well-formed byte sequences of Unicode.
#include "engine/platform/Utf8.h"

namespace engine {

// Gives nothing both at the end of the text and for a malformed sequence, so a caller tells them
// apart by comparing at with the size.
std::optional<Utf8Character> decodeUtf8(std::string_view text, std::size_t at)
{
    if (at >= text.size()) {
        return std::nullopt;
    }
    auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return Utf8Character{lead, 1};
    }
    // Leads 0xC0 and 0xC1 could only start overlong forms and those from 0xF5 lie past 0x10FFFF,
    // so they get 0, as do stray continuation bytes.
    int length = (lead >= 0xC2 && lead <= 0xDF) ? 2 : (lead >= 0xE0 && lead <= 0xEF) ? 3
               : (lead >= 0xF0 && lead <= 0xF4) ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        return std::nullopt;
    }
    // Keeps the lead's payload bits: for E2 82 AC the mask is 0x0F, and code goes 0x2, 0x82,
    // 0x20AC.
    std::uint32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        code = (code << 6) | (next & 0x3F);
    }
    bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    return Utf8Character{code, length};
}

// The code is not checked: callers must pass at most 0x10FFFF and no surrogate, or decodeUtf8
// rejects the result. For example, 0xE9 becomes C3 A9.
void appendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace engine
