// The conversion to the JVM's string encoding: what changes and what passes as it is.
#include <gtest/gtest.h>

#include "NamedCase.h"
#include "engine/jni/ModifiedUtf8.h"

namespace {

// Feeds standard UTF-8 through the converter and compares the exact bytes, covering text that
// passes unchanged, text that is re-encoded and invalid input.
struct EncodingCase {
    std::string name;
    std::string utf8;
    std::string expected;
};

class ModifiedUtf8Test : public testing::TestWithParam<EncodingCase> {};

TEST_P(ModifiedUtf8Test, Converts)
{
    EXPECT_EQ(engine::toModifiedUtf8(GetParam().utf8), GetParam().expected);
}

// U+1F600 splits into D83D and DE00, each written as three bytes. Each invalid byte becomes its
// own EF BF BD, so a cut-off two-byte rest gives two. The separate "b" literals keep that letter
// out of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, ModifiedUtf8Test,
    testing::Values(
        EncodingCase{"Ascii", "/tmp/a b.png", "/tmp/a b.png"},
        EncodingCase{"TwoAndThreeBytes", "\xC3\xA9\xE2\x82\xAC", "\xC3\xA9\xE2\x82\xAC"},
        EncodingCase{"ZeroByte", std::string("a\0b", 3), "a\xC0\x80" "b"},
        EncodingCase{"SurrogatePair", "\xF0\x9F\x98\x80", "\xED\xA0\xBD\xED\xB8\x80"},
        EncodingCase{"InvalidByte", "a\xFF" "b", "a\xEF\xBF\xBD" "b"},
        EncodingCase{"TruncatedAtTheEnd", "a\xE2\x82", "a\xEF\xBF\xBD\xEF\xBF\xBD"},
        EncodingCase{"EncodedSurrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        EncodingCase{"Empty", "", ""}),
    NamedCase());

} // namespace
