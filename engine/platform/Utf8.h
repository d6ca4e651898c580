// Utf8: decoding and encoding single UTF-8 characters, strictly (no overlong forms, no encoded
// surrogates, nothing past U+10FFFF). Pure functions; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Utf8Character {
    std::uint32_t code = 0;
    int length = 0; // bytes
};

// The character starting at byte `at` of `text`; nothing if the bytes there are not valid UTF-8.
std::optional<Utf8Character> decodeUtf8(std::string_view text, std::size_t at);
// Appends the code point (at most U+10FFFF) in one to four bytes.
void appendUtf8(std::string& out, std::uint32_t code);

} // namespace engine
