// CatalogueReader: recursive descent over the two levels of objects, with full string escapes.
#include "CatalogueReader.h"

#include <cctype>
#include <cstdint>

namespace
{

// Parses the catalogue in one pass from left to right, with a single position in the text.
// readCatalogue calls object() for the outer level; its callback calls object() again for a key's
// languages, and the inner callback reads one string. A false from a callback ends the levels
// above it too, so a fault anywhere gives no catalogue. Cursor refers to the text without owning
// it, so the text must outlive the cursor.
class Cursor
{
public:
    explicit Cursor(const std::string& text) : text_(text) {}

    void skipSpace()
    {
        // These four are the whole of JSON's white space; std::isspace would also let through a
        // vertical tab or a form feed.
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n'
                                       || text_[pos_] == '\r' || text_[pos_] == '\t'))
        {
            ++pos_;
        }
    }

    // On a mismatch only white space has been passed and the character stays, so the caller can
    // try another reading, as object() does with '}' and then a key.
    bool take(char expected)
    {
        skipSpace();
        if (pos_ < text_.size() && text_[pos_] == expected)
        {
            ++pos_;
            return true;
        }
        return false;
    }

    bool atEnd()
    {
        skipSpace();
        return pos_ == text_.size();
    }

    std::optional<std::string> string()
    {
        if (!take('"'))
        {
            return std::nullopt;
        }
        std::string out;
        while (pos_ < text_.size())
        {
            const char c = text_[pos_++];
            if (c == '"')
            {
                return out;
            }
            // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed,
            // and would be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20)
            {
                return std::nullopt;
            }
            if (c != '\\')
            {
                out += c;
            }
            else if (!escape(out))
            {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    // Reads `{ "key": VALUE, ... }`, calling `value(key)` for each member; false on any fault.
    template <class ReadValue>
    bool object(ReadValue value)
    {
        if (!take('{'))
        {
            return false;
        }
        // The empty object is settled here because the loop demands a key each time round. That is
        // also why a comma before the closing brace fails.
        if (take('}'))
        {
            return true;
        }
        do
        {
            const std::optional<std::string> key = string();
            if (!key || !take(':') || !value(*key))
            {
                return false;
            }
        } while (take(','));
        return take('}');
    }

private:
    bool escape(std::string& out)
    {
        if (pos_ >= text_.size())
        {
            return false;
        }
        const char c = text_[pos_++];
        const std::string simple = "\"\\/bfnrt";
        const std::string meaning = "\"\\/\b\f\n\r\t";
        // The two strings match by position: 'n' is at index 5 in the first, and index 5 of the
        // second is the line feed.
        if (const auto at = simple.find(c); at != std::string::npos)
        {
            out += meaning[at];
            return true;
        }
        if (c != 'u' || pos_ + 4 > text_.size())
        {
            return false;
        }
        // The digits are checked first because std::stoul would also accept leading spaces, a sign
        // or a "0x" prefix.
        for (std::size_t i = pos_; i < pos_ + 4; ++i)
        {
            if (std::isxdigit(static_cast<unsigned char>(text_[i])) == 0)
            {
                return false;
            }
        }
        const std::uint32_t code = std::stoul(text_.substr(pos_, 4), nullptr, 16);
        pos_ += 4;
        appendUtf8(out, code);
        return true;
    }

    // Writes a code of at most 0xFFFF as one to three bytes. For 0xE9 the top bits give 0xC0 | 3 =
    // 0xC3 and the low six give 0x80 | 0x29 = 0xA9.
    static void appendUtf8(std::string& out, std::uint32_t code)
    {
        if (code < 0x80)
        {
            out += static_cast<char>(code);
        }
        else if (code < 0x800)
        {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
        else
        {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    const std::string& text_;
    std::size_t pos_ = 0;
};

} // namespace

std::optional<TextCatalogue> readCatalogue(const std::string& json)
{
    Cursor cursor(json);
    TextCatalogue catalogue;
    const bool read = cursor.object([&](const std::string& key) {
        // The entry is made before its members are read, so a key with an empty object is still in
        // the catalogue. A repeated key adds to the same entry, and a repeated language replaces
        // the earlier text.
        auto& texts = catalogue[key];
        return cursor.object([&](const std::string& language) {
            const std::optional<std::string> text = cursor.string();
            if (text)
            {
                texts[language] = *text;
            }
            return text.has_value();
        });
    });
    if (!read || !cursor.atEnd())
    {
        return std::nullopt;
    }
    return catalogue;
}
