// JsonReader: a recursive-descent JSON parser that stops at the first fault and reports where.
#include "engine/platform/JsonReader.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/platform/Utf8.h"

namespace engine {

namespace {

// Turns JSON text into a Value in one pass, with a single cursor that the parse methods share.
// parseDocument asks parseValue for the top value; parseValue picks a method by the next
// character, and objects and arrays call back into it for what they hold. A parse method starts
// with the cursor on its first character and leaves it just past its last. Faults travel as a
// thrown JsonFault, which parseJson catches and turns into a log line and a null Value; readJson
// loads a file and goes through parseJson.
struct JsonFault {
    std::size_t offset;
    std::string what;
};

class JsonParser {
public:
    explicit JsonParser(const std::string& text) : text_(text) {}

    Value parseDocument()
    {
        skipSpace();
        Value value = parseValue(0);
        skipSpace();
        if (position_ != text_.size()) {
            fail("unexpected text after the value");
        }
        return value;
    }

private:
    // The cursor is the reported offset, so a method that has already moved past the fault must
    // set it back before calling this.
    [[noreturn]] void fail(const std::string& what) const { throw JsonFault{position_, what}; }

    bool atEnd() const { return position_ >= text_.size(); }
    // A NUL byte inside the text also gives '\0', so where the difference matters the caller asks
    // atEnd() as well.
    char peek() const { return atEnd() ? '\0' : text_[position_]; }

    void skipSpace()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) {
            ++position_;
        }
    }

    void expect(char wanted)
    {
        if (peek() != wanted || atEnd()) {
            fail(std::string("expected '") + wanted + "'");
        }
        ++position_;
    }

    Value parseValue(int depth)
    {
        // The top value has depth 0, so 100 nested arrays pass when the innermost is empty, while
        // anything inside that one has depth 100 and fails. The limit bounds the recursion, and
        // with it the stack.
        if (depth >= MaxJsonDepth) {
            fail("nesting deeper than " + std::to_string(MaxJsonDepth));
        }
        switch (peek()) {
        case '{': return parseObject(depth + 1);
        case '[': return parseArray(depth + 1);
        case '"': return Value(parseString());
        case 't': return parseWord("true", Value(true));
        case 'f': return parseWord("false", Value(false));
        case 'n': return parseWord("null", Value());
        default:
            if (peek() == '-' || (peek() >= '0' && peek() <= '9')) {
                return parseNumber();
            }
            fail(atEnd() ? "unexpected end of text" : "unexpected character");
        }
    }

    Value parseWord(const char* word, Value value)
    {
        std::string_view wanted(word);
        // compare() clips at the end of the text, so a cut-off "tru" is just unequal. In "truex"
        // the word matches and the caller then fails on the 'x'.
        if (text_.compare(position_, wanted.size(), wanted) != 0) {
            fail("unknown word");
        }
        position_ += wanted.size();
        return value;
    }

    Value parseObject(int depth)
    {
        Value::Dictionary dictionary;
        expect('{');
        skipSpace();
        if (peek() == '}') {
            ++position_;
            return Value(std::move(dictionary));
        }
        for (;;) {
            skipSpace();
            if (peek() != '"') {
                fail("expected a string key");
            }
            std::string key = parseString();
            skipSpace();
            expect(':');
            skipSpace();
            // A repeated key is no fault; the value read last stays.
            dictionary[key] = parseValue(depth);
            skipSpace();
            if (peek() == '}') {
                ++position_;
                return Value(std::move(dictionary));
            }
            // After a comma the loop insists on another key, which is how a trailing comma is
            // refused.
            expect(',');
        }
    }

    Value parseArray(int depth)
    {
        Value::Array array;
        expect('[');
        skipSpace();
        if (peek() == ']') {
            ++position_;
            return Value(std::move(array));
        }
        for (;;) {
            skipSpace();
            array.push_back(parseValue(depth));
            skipSpace();
            if (peek() == ']') {
                ++position_;
                return Value(std::move(array));
            }
            // A trailing comma sends parseValue to the ']', which it refuses as an unexpected
            // character.
            expect(',');
        }
    }

    std::size_t skipDigits()
    {
        std::size_t start = position_;
        while (peek() >= '0' && peek() <= '9' && !atEnd()) {
            ++position_;
        }
        // The count lets the caller refuse a place where at least one digit must stand, as in "1."
        // or "2e".
        return position_ - start;
    }

    // Walks the cursor over the number to check its form, then converts the characters from
    // `start` to the cursor in one go.
    Value parseNumber()
    {
        std::size_t start = position_;
        bool whole = true;
        if (peek() == '-') {
            ++position_;
        }
        // A leading zero stands alone: in "012" the number ends after the 0, and the caller fails
        // on the 1.
        if (peek() == '0') {
            ++position_;
        } else if (skipDigits() == 0) {
            fail("malformed number");
        }
        if (peek() == '.') {
            ++position_;
            whole = false;
            if (skipDigits() == 0) {
                fail("malformed number");
            }
        }
        if (peek() == 'e' || peek() == 'E') {
            ++position_;
            whole = false;
            if (peek() == '+' || peek() == '-') {
                ++position_;
            }
            if (skipDigits() == 0) {
                fail("malformed number");
            }
        }
        const char* first = text_.data() + start;
        const char* last = text_.data() + position_;
        if (whole) {
            long long integer = 0;
            // A whole number too large for long long, such as 9223372036854775808, fails here and
            // goes on to be read as a real.
            if (std::from_chars(first, last, integer).ec == std::errc()) {
                return Value(integer);
            }
        }
        std::optional<double> real = parseReal(std::string_view(first, static_cast<std::size_t>(last - first)));
        if (!real) {
            // Back to the first character, so that the report points at the number and not behind
            // it.
            position_ = start;
            fail("number out of range");
        }
        return Value(*real);
    }

    // Reads exactly four hex digits, the highest first: "00e9" gives 0, 0, 14 and then 14 * 16 + 9
    // = 233.
    unsigned parseHex4()
    {
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            char c = peek();
            int digit = (c >= '0' && c <= '9') ? c - '0'
                      : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                      : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
            if (digit < 0 || atEnd()) {
                fail("malformed \\u escape");
            }
            code = code * 16 + static_cast<unsigned>(digit);
            ++position_;
        }
        return code;
    }

    // After "\u": one code point, joining a surrogate pair.
    std::uint32_t parseUnicodeEscape()
    {
        std::uint32_t code = parseHex4();
        // A low surrogate is valid only as the second half, which is read further down, so one met
        // first has no partner.
        if (code >= 0xDC00 && code <= 0xDFFF) {
            fail("lone low surrogate in \\u escape");
        }
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (text_.compare(position_, 2, "\\u") != 0) {
                fail("high surrogate without its pair");
            }
            position_ += 2;
            std::uint32_t low = parseHex4();
            if (low < 0xDC00 || low > 0xDFFF) {
                fail("high surrogate without its pair");
            }
            // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        return code;
    }

    void parseEscape(std::string& out)
    {
        char c = peek();
        // The step is taken before the character is known to be good. The default case undoes it,
        // so the fault points at the character, or at the end of the text when nothing follows the
        // backslash.
        ++position_;
        switch (c) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': appendUtf8(out, parseUnicodeEscape()); break;
        default: --position_; fail("unknown escape");
        }
    }

    // Copies one UTF-8 encoded character that starts with a byte of 0x80 or more, checking it.
    void copyUtf8Character(std::string& out)
    {
        std::optional<Utf8Character> character = decodeUtf8(text_, position_);
        if (!character) {
            fail("invalid UTF-8");
        }
        out.append(text_, position_, character->length);
        position_ += character->length;
    }

    std::string parseString()
    {
        std::string out;
        expect('"');
        for (;;) {
            if (atEnd()) {
                fail("unterminated string");
            }
            // Plain char may be signed; without the cast a byte of 0x80 or more could be negative
            // and be refused as a control character.
            auto c = static_cast<unsigned char>(peek());
            if (c == '"') {
                ++position_;
                return out;
            }
            if (c < 0x20) {
                fail("control character in a string");
            }
            if (c == '\\') {
                ++position_;
                parseEscape(out);
            } else if (c >= 0x80) {
                copyUtf8Character(out);
            } else {
                out += static_cast<char>(c);
                ++position_;
            }
        }
    }

    // Borrowed, not copied: the text must outlive the parser.
    const std::string& text_;
    std::size_t position_ = 0;
};

// 1-based line and column of a byte offset.
std::string describePosition(const std::string& text, std::size_t offset)
{
    std::size_t line = 1;
    std::size_t lineStart = 0;
    // The offset may equal the text's size, when the fault is a missing end.
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

} // namespace

Value parseJson(const std::string& text, const std::string& sourceName)
{
    try {
        // A text that is just "null" gives the same result as a fault; only the log line tells
        // them apart.
        return JsonParser(text).parseDocument();
    } catch (const JsonFault& fault) {
        log("json: %s: %s at %s", sourceName.c_str(), fault.what.c_str(),
            describePosition(text, fault.offset).c_str());
        return Value();
    }
}

Value readJson(const std::string& path)
{
    std::error_code error;
    std::ifstream in(path, std::ios::binary);
    // With an error code, is_regular_file answers false for a missing path instead of throwing.
    if (!std::filesystem::is_regular_file(path, error) || !in) { // a folder opens, then reads nothing
        log("json: cannot read %s", path.c_str());
        return Value();
    }
    std::ostringstream content;
    content << in.rdbuf();
    // An empty file gets this far and is reported by the parser as an unexpected end of text.
    return parseJson(content.str(), path);
}

} // namespace engine
